// The record budget: records dropped oldest first past the limit, the total never above it, and a
// dropped record searched again on demand, the same record state by state, for every way the
// lab routes (net by net, the rest of a board, rip-up and reroute).
#include "maze/RecordBudget.h"
#include "maze/RecordedRouting.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace lee::maze::test {
namespace {

// Nets 1 and 2 cross in the middle, so the second routed goes round the first or changes layer;
// net 3 runs along the bottom under a wall, net 4 is short.
Grid Crowded(std::int32_t Bend, std::int32_t Via) {
  return AsciiGrid({".........", "....#....", ".........", "..###....", "........."},
                   {".........", ".........", "....#....", ".........", "........."}, Bend, Via);
}
const std::vector<Net> CrowdedNets{{1, {0, 0, 2}, {0, 8, 2}},
                                   {2, {0, 4, 0}, {0, 4, 4}},
                                   {3, {0, 0, 4}, {1, 8, 3}},
                                   {4, {0, 6, 0}, {0, 7, 1}}};

constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

// The same record: the same search, size and cut, and every state the same.
void ExpectSameRecord(const SearchRecord &Got, const SearchRecord &Want, int Net) {
  ASSERT_EQ(Got.Size(), Want.Size()) << "net " << Net;
  EXPECT_EQ(Got.Search(), Want.Search()) << "net " << Net;
  EXPECT_EQ(Got.Cut(), Want.Cut()) << "net " << Net;
  for (std::size_t i = 0; i < Want.Size(); ++i) {
    const SearchStep A = Got.Step(i), B = Want.Step(i);
    ASSERT_TRUE(A.At == B.At && A.Dir == B.Dir && A.AfterVia == B.AfterVia && A.Label == B.Label &&
                Got.PhaseOf(i) == Want.PhaseOf(i) && Got.StartsPhase(i) == Want.StartsPhase(i))
        << "net " << Net << ", state " << i;
  }
}

enum class Way { NetByNet, RestOfBoard, Reroute };

struct AgainCase {
  const char *Name = "";
  Way How = Way::NetByNet;
  Algorithm Search = Algorithm::AStar;
  NetOrder Order = NetOrder::File;
  std::int32_t Bend = 1;
  std::int32_t Via = 2;
  std::size_t Cap = SearchRecord::DefaultCap;
};

// The routing the lab would make this way, its records kept under Budget.
RecordedRouting Routed(const AgainCase &c, const std::shared_ptr<RecordBudget> &Budget) {
  const Grid G = Crowded(c.Bend, c.Via);
  RoutingOptions O;
  O.Search = c.Search;
  O.Order = c.Order;
  switch (c.How) {
  case Way::NetByNet:
    return RouteRecorded(G, CrowdedNets, O, c.Cap, Budget);
  case Way::RestOfBoard: {
    // Net 2 laid first, then the others around it.
    Board B(G, CrowdedNets);
    B.Lay(1, RouteAll(G, {CrowdedNets[1]}, O).Outcomes[0].Path);
    return RouteRecorded(B, {3, 0, 2}, O, c.Cap, Budget);
  }
  case Way::Reroute:
    break;
  }
  RerouteOptions R;
  R.Search = c.Search;
  return RerouteRecorded(G, CrowdedNets, RouteAll(G, CrowdedNets, O), R, c.Cap, Budget).Routing;
}

void PrintTo(const AgainCase &c, std::ostream *Os) { *Os << c.Name; }

class SearchedAgain : public ::testing::TestWithParam<AgainCase> {};

// Under a budget of nothing every record is dropped as soon as it is kept; each one asked for is
// then searched again, and is the record an unlimited budget kept, state by state.
TEST_P(SearchedAgain, ADroppedRecordIsSearchedAgainAsTheSameRecord) {
  const AgainCase &c = GetParam();
  const RecordedRouting Whole = Routed(c, std::make_shared<RecordBudget>(Unlimited));
  const auto None = std::make_shared<RecordBudget>(0);
  const RecordedRouting Dropped = Routed(c, None);
  ASSERT_EQ(Dropped.Recorded, Whole.Recorded);
  ASSERT_FALSE(Whole.Recorded.empty());
  for (const int N : Whole.Recorded) {
    const KeptRecord &K = *Dropped.Records[N];
    EXPECT_FALSE(K.Kept()) << "net " << N;
    EXPECT_EQ(K.Size(), Whole.Records[N]->Size()) << "net " << N;
    EXPECT_EQ(K.Cut(), Whole.Records[N]->Cut()) << "net " << N;
    const std::shared_ptr<const SearchRecord> Again = K.Get();
    ASSERT_NE(Again, nullptr);
    ExpectSameRecord(*Again, *Whole.Records[N]->Get(), N);
    EXPECT_EQ(None->Used(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maze, SearchedAgain,
    ::testing::Values(
        AgainCase{.Name = "LeeNetByNet", .Search = Algorithm::Lee},
        AgainCase{.Name = "HadlockShortFirst",
                  .Search = Algorithm::Hadlock,
                  .Order = NetOrder::ShortFirst},
        AgainCase{.Name = "DijkstraNetByNet", .Search = Algorithm::Dijkstra},
        AgainCase{.Name = "AStarNetByNet"},
        // Bends dearer than two vias and four cells: the carry-through search runs too.
        AgainCase{.Name = "AStarCarryThrough", .Bend = 12, .Via = 1},
        AgainCase{.Name = "CutAtFiveStates", .Search = Algorithm::Lee, .Cap = 5},
        AgainCase{.Name = "LeeRestOfBoard", .How = Way::RestOfBoard, .Search = Algorithm::Lee},
        AgainCase{.Name = "AStarRestOfBoard", .How = Way::RestOfBoard},
        AgainCase{.Name = "LeeRerouted", .How = Way::Reroute, .Search = Algorithm::Lee},
        AgainCase{.Name = "AStarRerouted", .How = Way::Reroute}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Records of a routing, each kept under a budget of its own without limit, as material to keep.
std::vector<std::shared_ptr<const SearchRecord>> SomeRecords() {
  const RecordedRouting R =
      Routed({.Search = Algorithm::Lee}, std::make_shared<RecordBudget>(Unlimited));
  std::vector<std::shared_ptr<const SearchRecord>> Records;
  for (const int N : R.Recorded)
    Records.push_back(R.Records[N]->Get());
  return Records;
}

// Kept one after another past the limit, the oldest go first: what stays is the newest records
// that fit, and the total is theirs, never above the limit.
TEST(RecordBudget, DropsTheOldestFirstAndNeverHoldsMoreThanItsLimit) {
  std::vector<std::shared_ptr<const SearchRecord>> Records = SomeRecords();
  for (int Round = 0; Round < 2; ++Round) // twice over, so that there are more than fit
    for (std::size_t i = 0, n = Records.size(); i < n; ++i)
      Records.push_back(Records[i]);
  ASSERT_GE(Records.size(), 6u);
  const std::size_t Limit = Records[0]->BytesUsed() + Records[1]->BytesUsed() + 1;
  const auto Budget = std::make_shared<RecordBudget>(Limit);
  std::vector<std::shared_ptr<const KeptRecord>> Kept;
  for (std::size_t k = 0; k < Records.size(); ++k) {
    Kept.push_back(Budget->Keep(Records[k], {}));
    // The newest records that fit, from the newest back.
    std::size_t Fit = 0, Sum = 0;
    for (std::size_t j = k + 1; j-- > 0 && Sum + Records[j]->BytesUsed() <= Limit;) {
      Sum += Records[j]->BytesUsed();
      ++Fit;
    }
    EXPECT_LE(Budget->Used(), Limit);
    EXPECT_EQ(Budget->Used(), Sum) << "after " << k + 1;
    EXPECT_EQ(Budget->Count(), Fit) << "after " << k + 1;
    for (std::size_t j = 0; j <= k; ++j)
      EXPECT_EQ(Kept[j]->Kept(), j + Fit > k) << "record " << j << " after " << k + 1;
  }
  // A lower limit drops the oldest down to it; letting a record go takes it out.
  Budget->SetLimit(Records.back()->BytesUsed());
  EXPECT_EQ(Budget->Count(), 1u);
  EXPECT_TRUE(Kept.back()->Kept());
  Kept.pop_back();
  EXPECT_EQ(Budget->Used(), 0u);
  EXPECT_EQ(Budget->Count(), 0u);
}

// A record asked for again comes back as the newest, and the oldest make room for it; one still
// held elsewhere (by a replay) when it was dropped comes back as it is, without a search.
TEST(RecordBudget, ARecordAskedForIsKeptAsTheNewest) {
  const auto Budget = std::make_shared<RecordBudget>(Unlimited);
  const RecordedRouting R = Routed({.Search = Algorithm::Lee}, Budget);
  ASSERT_GE(R.Recorded.size(), 3u);
  const KeptRecord &First = *R.Records[R.Recorded[0]];
  const KeptRecord &Second = *R.Records[R.Recorded[1]];
  const std::shared_ptr<const SearchRecord> Held = First.Get();
  Budget->SetLimit(Budget->Used() - 1);
  EXPECT_FALSE(First.Kept());
  EXPECT_TRUE(Second.Kept());
  EXPECT_TRUE(First.Holds(Held.get()));
  EXPECT_EQ(First.Get(), Held);
  EXPECT_TRUE(First.Kept());
  EXPECT_FALSE(Second.Kept());
  EXPECT_LE(Budget->Used(), Budget->Limit());
}

// A record bigger than the whole budget is still given whole to whoever asks, and not kept.
TEST(RecordBudget, ARecordOverTheWholeBudgetIsGivenButNotKept) {
  const auto Budget = std::make_shared<RecordBudget>(1);
  const RecordedRouting R = Routed({.Search = Algorithm::Lee}, Budget);
  const KeptRecord &K = *R.Records[R.Recorded[0]];
  const std::shared_ptr<const SearchRecord> Record = K.Get();
  ASSERT_NE(Record, nullptr);
  EXPECT_EQ(Record->Size(), K.Size());
  EXPECT_FALSE(K.Kept());
  EXPECT_EQ(Budget->Used(), 0u);
}

// The hook hears of the bytes dropped or let go each time they pass its step.
TEST(RecordBudget, TellsItsHookAsRecordsAreFreed) {
  const std::vector<std::shared_ptr<const SearchRecord>> Records = SomeRecords();
  const auto Budget = std::make_shared<RecordBudget>(Unlimited);
  std::size_t All = 0;
  for (const auto &R : Records)
    All += R->BytesUsed();
  int Told = 0;
  Budget->OnFreed([&Told] { ++Told; }, All);
  std::vector<std::shared_ptr<const KeptRecord>> Kept;
  for (const auto &R : Records)
    Kept.push_back(Budget->Keep(R, {}));
  EXPECT_EQ(Told, 0);
  Kept.pop_back();
  EXPECT_EQ(Told, 0);
  Budget->SetLimit(0);
  EXPECT_EQ(Told, 1);
}

} // namespace
} // namespace lee::maze::test
