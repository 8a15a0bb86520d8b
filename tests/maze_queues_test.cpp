// The cost searches' two monotone queues, Dial's buckets and the radix heap, held to the same
// behaviour: keys come out in order, ties each once, over wide key spans, and again after Reset.
#include "maze/Queues.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace lee::maze::test {
namespace {

using detail::DialQueue;
using detail::RadixQueue;

template <class Queue> class MonotoneQueue : public ::testing::Test {};
using BothQueues = ::testing::Types<DialQueue, RadixQueue>;
TYPED_TEST_SUITE(MonotoneQueue, BothQueues);

// Pushes and pops interleaved as a search makes them, every key within Span of the last taken;
// each pop is a smallest entry of a plain ordered reference.
TYPED_TEST(MonotoneQueue, PopsASmallestKeyLikeASortedReference) {
  std::mt19937 Rng(7);
  constexpr std::uint64_t Span = 40, First = 1000;
  TypeParam Q;
  Q.Reset(Span, First);
  std::multimap<std::uint64_t, std::uint32_t> Reference;
  std::uint64_t Last = First;
  std::uint32_t Next = 0;
  const auto Push = [&](std::uint64_t Key) {
    Q.Push(Key, Next);
    Reference.insert({Key, Next++});
  };
  Push(First);
  int Pops = 0;
  while (!Q.Empty()) {
    const auto [Key, Id] = Q.Pop();
    ++Pops;
    ASSERT_FALSE(Reference.empty());
    ASSERT_EQ(Key, Reference.begin()->first) << "pop " << Pops;
    const auto [Lo, Hi] = Reference.equal_range(Key);
    auto It = Lo;
    while (It != Hi && It->second != Id)
      ++It;
    ASSERT_NE(It, Hi) << "pop " << Pops << " gave an entry never pushed with key " << Key;
    Reference.erase(It);
    ASSERT_GE(Key, Last);
    Last = Key;
    if (Next < 5000)
      for (int k = static_cast<int>(Rng() % 4); k > 0; --k)
        Push(Last + Rng() % (Span + 1));
  }
  EXPECT_TRUE(Reference.empty());
  EXPECT_EQ(Pops, static_cast<int>(Next));
}

// Entries of one key all come out, each once, before any of a higher key.
TYPED_TEST(MonotoneQueue, TiesComeOutEachOnceBeforeHigherKeys) {
  TypeParam Q;
  Q.Reset(8, 50);
  for (std::uint32_t i = 0; i < 300; ++i)
    Q.Push(i % 3 == 0 ? 51 : 50, i);
  std::set<std::uint32_t> Seen;
  for (int i = 0; i < 300; ++i) {
    const auto [Key, Id] = Q.Pop();
    EXPECT_EQ(Key, i < 200 ? 50u : 51u) << "pop " << i;
    EXPECT_EQ(Id % 3 == 0, Key == 51) << "id " << Id;
    EXPECT_TRUE(Seen.insert(Id).second) << "id " << Id << " twice";
  }
  EXPECT_TRUE(Q.Empty());
}

// Keys spread over the widest span Dial's buckets take, far from zero, pushed out of order.
TYPED_TEST(MonotoneQueue, WideKeySpanFarFromZero) {
  constexpr std::uint64_t Span = detail::MaxDialBuckets - 1;
  constexpr std::uint64_t First = std::uint64_t{1} << 40;
  TypeParam Q;
  Q.Reset(Span, First);
  // A multiplier coprime to the span's size visits every offset once, in scrambled order.
  for (std::uint64_t i = 0; i <= Span; ++i)
    Q.Push(First + (i * 40503) % (Span + 1), static_cast<std::uint32_t>(i));
  for (std::uint64_t Want = First; Want <= First + Span; ++Want) {
    ASSERT_FALSE(Q.Empty());
    ASSERT_EQ(Q.Pop().first, Want);
  }
  EXPECT_TRUE(Q.Empty());
}

// A queue reset while it still holds entries forgets them, and takes keys below its old ones.
TYPED_TEST(MonotoneQueue, ResetForgetsWhatWasLeftAndStartsLower) {
  TypeParam Q;
  Q.Reset(100, 5000);
  for (std::uint32_t i = 0; i < 50; ++i)
    Q.Push(5000 + i, i);
  for (int i = 0; i < 10; ++i)
    Q.Pop();
  Q.Reset(4, 10);
  EXPECT_TRUE(Q.Empty());
  const std::uint64_t Keys[] = {13, 10, 12, 10, 14, 11};
  for (std::uint32_t i = 0; i < 6; ++i)
    Q.Push(Keys[i], 100 + i);
  const std::uint64_t Sorted[] = {10, 10, 11, 12, 13, 14};
  for (const std::uint64_t Want : Sorted) {
    ASSERT_FALSE(Q.Empty());
    const auto [Key, Id] = Q.Pop();
    EXPECT_EQ(Key, Want);
    EXPECT_GE(Id, 100u);
  }
  EXPECT_TRUE(Q.Empty());
}

} // namespace
} // namespace lee::maze::test
