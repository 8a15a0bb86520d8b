// The cost searches' monotone priority queues of states: Dial's circular buckets and a radix heap.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lee::maze::detail {

// The searches take Dial's circular buckets while their key span is below this, and a radix heap
// beyond: the buckets are one per key of the span, so their memory and the scans over empty ones
// grow with the costs, where the heap's 65 buckets do not.
constexpr std::uint64_t MaxDialBuckets = 1u << 16;

// A monotone queue of states keyed by integers within Span of the last key taken: circular
// buckets, one per key. Keys must never fall below the last key taken.
struct DialQueue {
  std::vector<std::vector<std::uint32_t>> Buckets;
  std::uint64_t Mask = 0;
  std::uint64_t Cur = 0;
  std::size_t Count = 0;

  void Reset(std::uint64_t Span, std::uint64_t First) {
    const std::uint64_t Size = std::bit_ceil(Span + 1);
    if (Buckets.size() < Size)
      Buckets.resize(Size);
    for (auto &B : Buckets)
      B.clear();
    Mask = Size - 1;
    Cur = First;
    Count = 0;
  }
  bool Empty() const { return Count == 0; }
  void Push(std::uint64_t Key, std::uint32_t S) {
    Buckets[Key & Mask].push_back(S);
    ++Count;
  }
  std::pair<std::uint64_t, std::uint32_t> Pop() {
    while (Buckets[Cur & Mask].empty())
      ++Cur;
    auto &B = Buckets[Cur & Mask];
    const std::uint32_t S = B.back();
    B.pop_back();
    --Count;
    return {Cur, S};
  }
};

// A monotone radix heap for keys of any size: bucket i holds the keys whose highest bit that
// differs from the last key taken is bit i - 1, so a key moves down at most 64 times.
struct RadixQueue {
  using Entry = std::pair<std::uint64_t, std::uint32_t>;
  std::vector<Entry> Buckets[65];
  std::uint64_t Last = 0;
  std::size_t Count = 0;

  static int BucketOf(std::uint64_t Key, std::uint64_t Last) {
    return Key == Last ? 0 : 64 - std::countl_zero(Key ^ Last);
  }
  void Reset(std::uint64_t, std::uint64_t First) {
    for (auto &B : Buckets)
      B.clear();
    Last = First;
    Count = 0;
  }
  bool Empty() const { return Count == 0; }
  void Push(std::uint64_t Key, std::uint32_t S) {
    Buckets[BucketOf(Key, Last)].push_back({Key, S});
    ++Count;
  }
  Entry Pop() {
    if (Buckets[0].empty()) {
      int i = 1;
      while (Buckets[i].empty())
        ++i;
      std::uint64_t Min = Buckets[i][0].first;
      for (const Entry &E : Buckets[i])
        Min = std::min(Min, E.first);
      Last = Min;
      for (const Entry &E : Buckets[i])
        Buckets[BucketOf(E.first, Last)].push_back(E);
      Buckets[i].clear();
    }
    const Entry E = Buckets[0].back();
    Buckets[0].pop_back();
    --Count;
    return E;
  }
};

} // namespace lee::maze::detail
