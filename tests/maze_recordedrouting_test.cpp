// Recorded routing: the routes RouteAll, RouteOnBoard and RipUpAndReroute give, in their order,
// with a whole record of each search that ran to its end and none for the others; the cap cuts
// the records, not the routing; a cancel flag set beforehand routes and records nothing.
#include "maze/RecordedRouting.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lee::maze::test {
namespace {

// Net 1 runs along the top and net 5 down the left and along the bottom; net 2's pin 1 is walled
// in on both layers; nets 3 and 4 share the pin (6, 2) on layer 2.
Grid Walled() {
  return AsciiGrid({".......", ".###...", ".#.#...", ".###...", "......."},
                   {".......", ".###...", ".#.#...", ".###...", "......."}, 1, 2);
}
const std::vector<Net> WalledNets{{1, {0, 0, 0}, {0, 6, 0}},
                                  {2, {0, 2, 2}, {0, 6, 4}},
                                  {3, {0, 4, 2}, {1, 6, 2}},
                                  {4, {1, 6, 2}, {0, 0, 4}},
                                  {5, {0, 0, 1}, {0, 5, 3}}};

// The outcomes are the same nets in the same order, with the same routes and figures.
void ExpectSameOutcomes(const RoutingResult &Got, const RoutingResult &Want) {
  ASSERT_EQ(Got.Outcomes.size(), Want.Outcomes.size());
  for (std::size_t i = 0; i < Got.Outcomes.size(); ++i) {
    const NetOutcome &A = Got.Outcomes[i], &B = Want.Outcomes[i];
    EXPECT_EQ(A.Net, B.Net) << "outcome " << i;
    EXPECT_EQ(A.Status, B.Status) << "net " << A.Net;
    EXPECT_EQ(A.Path.Cells, B.Path.Cells) << "net " << A.Net;
    EXPECT_EQ(A.Figures.Cost, B.Figures.Cost) << "net " << A.Net;
    EXPECT_EQ(A.Expanded, B.Expanded) << "net " << A.Net;
  }
  EXPECT_EQ(Got.Routed, Want.Routed);
  EXPECT_EQ(Got.TotalCost, Want.TotalCost);
  EXPECT_EQ(Got.Cancelled, Want.Cancelled);
}

// Which nets have a record: net by net, every net whose search ran to its end, the record being
// that search; after rip-up and reroute, the routed nets, each with a search of its own.
enum class Records { NetByNet, Rerouted };

// The nets that should have a record have their whole search, made by Search, a routed net's
// ending on its pin 2; every other net has none, and Recorded lists the recorded nets in routed
// order.
void ExpectWholeRecords(const RecordedRouting &R, const std::vector<Net> &Nets, Algorithm Search,
                        Records Kind = Records::NetByNet) {
  ASSERT_EQ(R.Records.size(), Nets.size());
  std::vector<int> Recorded;
  for (const NetOutcome &O : R.Result.Outcomes) {
    const auto &Record = R.Records[O.Net];
    if (O.Status != NetStatus::Routed &&
        (Kind == Records::Rerouted || O.Status != NetStatus::WalledOff)) {
      EXPECT_EQ(Record, nullptr) << "net " << O.Net;
      continue;
    }
    Recorded.push_back(O.Net);
    ASSERT_NE(Record, nullptr) << "net " << O.Net;
    EXPECT_EQ(Record->Search(), Search);
    EXPECT_FALSE(Record->Cut());
    ASSERT_GT(Record->Size(), 0u);
    if (Kind == Records::NetByNet) {
      EXPECT_EQ(static_cast<std::int64_t>(Record->Size()), O.Expanded) << "net " << O.Net;
    }
    if (O.Status == NetStatus::Routed) {
      EXPECT_EQ(Record->Get()->Step(Record->Size() - 1).At, Nets[O.Net].Pin2) << "net " << O.Net;
    }
  }
  EXPECT_EQ(R.Recorded, Recorded);
}

struct OrderCase {
  const char *Name = "";
  Algorithm Search = Algorithm::AStar;
  NetOrder Order = NetOrder::File;
  std::vector<int> Given = {};
};

class RecordedRoutingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RecordedRoutingOrder, RoutesAsRouteAllInItsOrderWithEachSearchWhole) {
  const OrderCase &c = GetParam();
  const Grid G = Walled();
  RoutingOptions O;
  O.Search = c.Search;
  O.Order = c.Order;
  O.Given = c.Given;
  int Told = 0;
  O.Progress = [&Told](const RoutingProgress &P) { Told = P.Net; };
  const RecordedRouting R = RouteRecorded(G, WalledNets, O, SearchRecord::DefaultCap);
  ExpectSameOutcomes(R.Result, RouteAll(G, WalledNets, O));
  std::vector<int> Order;
  for (const NetOutcome &Out : R.Result.Outcomes)
    Order.push_back(Out.Net);
  EXPECT_EQ(Order, NetOrderOf(WalledNets, O));
  EXPECT_EQ(Told, static_cast<int>(WalledNets.size()));
  EXPECT_EQ(R.Result.Routed, 2);
  ExpectWholeRecords(R, WalledNets, c.Search);
}

INSTANTIATE_TEST_SUITE_P(
    Maze, RecordedRoutingOrder,
    ::testing::Values(OrderCase{.Name = "Lee", .Search = Algorithm::Lee},
                      OrderCase{.Name = "Hadlock", .Search = Algorithm::Hadlock},
                      OrderCase{.Name = "Dijkstra", .Search = Algorithm::Dijkstra},
                      OrderCase{.Name = "AStar", .Search = Algorithm::AStar},
                      OrderCase{.Name = "ShortFirst", .Order = NetOrder::ShortFirst},
                      OrderCase{.Name = "Given", .Order = NetOrder::Given, .Given = {4, 1, 0}},
                      OrderCase{.Name = "LeeGiven",
                                .Search = Algorithm::Lee,
                                .Order = NetOrder::Given,
                                .Given = {3}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Past the cap a record keeps its first states and says it was cut; the routes stay the same.
TEST(RecordedRouting, TheCapCutsTheRecordsNotTheRouting) {
  const Grid G = Walled();
  constexpr std::size_t Cap = 3;
  const RecordedRouting R = RouteRecorded(G, WalledNets, {}, Cap);
  ExpectSameOutcomes(R.Result, RouteAll(G, WalledNets, {}));
  int Cut = 0;
  for (const int I : R.Recorded) {
    const auto &Record = R.Records[I];
    ASSERT_NE(Record, nullptr);
    const NetOutcome &O = *std::find_if(R.Result.Outcomes.begin(), R.Result.Outcomes.end(),
                                        [I](const NetOutcome &Out) { return Out.Net == I; });
    EXPECT_EQ(Record->Cut(), O.Expanded > static_cast<std::int64_t>(Cap)) << "net " << I;
    EXPECT_EQ(Record->Size(), std::min<std::size_t>(Cap, static_cast<std::size_t>(O.Expanded)));
    Cut += Record->Cut();
  }
  EXPECT_GT(Cut, 0);
}

// On a board partly routed, the nets asked for are routed as RouteOnBoard routes them, around
// the routes laid; only they get records, and their routes are laid on the board.
TEST(RecordedRouting, RoutesTheRestOfABoardAsRouteOnBoard) {
  const Grid G = Walled();
  const RoutingResult First = RouteAll(G, WalledNets, {});
  const auto Laid = [&] {
    Board B(G, WalledNets);
    B.Lay(0, First.Outcomes[0].Path);
    return B;
  };
  Board B = Laid(), Plain = Laid();
  const std::vector<int> Order{4, 1, 2};
  RoutingOptions O;
  O.Search = Algorithm::Dijkstra;
  const RecordedRouting R = RouteRecorded(B, Order, O, SearchRecord::DefaultCap);
  ExpectSameOutcomes(R.Result, RouteOnBoard(Plain, Order, O));
  ExpectWholeRecords(R, WalledNets, Algorithm::Dijkstra);
  EXPECT_EQ(R.Records[0], nullptr);
  EXPECT_EQ(R.Recorded, (std::vector<int>{4, 1}));
  ASSERT_EQ(R.Result.Outcomes[0].Status, NetStatus::Routed);
  for (const Cell &C : R.Result.Outcomes[0].Path.Cells)
    EXPECT_EQ(B.RouteOwner(C), 4);
  EXPECT_EQ(B.RouteOwner(First.Outcomes[0].Path.Cells[1]), 0);
}

// Net 1 runs straight along row 1, which net 2 must cross; row 3 leaves net 1 a way round.
Grid Crossing() {
  return AsciiGrid({".....", ".....", ".....", "....."}, {"#####", "#####", "#####", "#####"}, 1,
                   1);
}
const std::vector<Net> CrossingNets{{1, {0, 0, 1}, {0, 4, 1}}, {2, {0, 2, 0}, {0, 2, 2}}};

// Rip-up and reroute keeps what RipUpAndReroute keeps; each routed net then has the record of
// a cost search for its route among the others, in the result's order.
TEST(RecordedRouting, ReroutedNetsHaveTheirCostSearchRecorded) {
  const Grid G = Crossing();
  for (const Algorithm A : {Algorithm::Lee, Algorithm::Dijkstra}) {
    RoutingOptions Net;
    Net.Search = A;
    RerouteOptions O;
    O.Search = A;
    const RoutingResult Start = RouteAll(G, CrossingNets, Net);
    ASSERT_EQ(Start.Routed, 1);
    RoutingResult Want = Start;
    const RerouteReport Plain = RipUpAndReroute(G, CrossingNets, Want, O);
    const RecordedReroute R = RerouteRecorded(G, CrossingNets, Start, O, SearchRecord::DefaultCap);
    ASSERT_TRUE(R.Report.Kept);
    EXPECT_EQ(R.Report.Iterations, Plain.Iterations);
    ExpectSameOutcomes(R.Routing.Result, Want);
    EXPECT_EQ(R.Routing.Result.Routed, 2);
    ExpectWholeRecords(R.Routing, CrossingNets, CostSearchOf(A), Records::Rerouted);
  }
}

// A cancel asked after the first net (from the progress callback, say) keeps that net's route
// and record; the nets after it are not tried and have none.
TEST(RecordedRouting, ACancelBetweenNetsKeepsWhatWasDone) {
  const Grid G = Walled();
  std::atomic<bool> Stop{false};
  RoutingOptions O;
  O.Cancel = &Stop;
  O.Progress = [&Stop](const RoutingProgress &) { Stop = true; };
  const RecordedRouting R = RouteRecorded(G, WalledNets, O, SearchRecord::DefaultCap);
  EXPECT_TRUE(R.Result.Cancelled);
  ASSERT_EQ(R.Result.Outcomes.size(), WalledNets.size());
  EXPECT_EQ(R.Result.Outcomes[0].Status, NetStatus::Routed);
  for (std::size_t i = 1; i < R.Result.Outcomes.size(); ++i)
    EXPECT_EQ(R.Result.Outcomes[i].Status, NetStatus::NotTried) << "net " << i;
  ExpectWholeRecords(R, WalledNets, Algorithm::AStar);
  EXPECT_EQ(R.Recorded, std::vector<int>{0});
}

// A routing that rip-up and reroute cannot better is given back as it was, with no records.
TEST(RecordedRouting, ARoutingNotBetteredKeepsNoRecords) {
  const Grid G = Crossing();
  const std::vector<Net> Nets{CrossingNets[0]};
  const RoutingResult Start = RouteAll(G, Nets, {});
  const RecordedReroute R = RerouteRecorded(G, Nets, Start, {}, SearchRecord::DefaultCap);
  EXPECT_FALSE(R.Report.Kept);
  ExpectSameOutcomes(R.Routing.Result, Start);
  EXPECT_EQ(R.Routing.Records, std::vector<std::shared_ptr<const KeptRecord>>(1));
  EXPECT_TRUE(R.Routing.Recorded.empty());
}

// A cancel flag set before the run: every net is left not tried and no search is recorded, on
// a fresh board, on a board partly routed and in rip-up and reroute.
TEST(RecordedRouting, ACancelSetBeforehandRoutesAndRecordsNothing) {
  const std::atomic<bool> Stop{true};
  const auto ExpectNothing = [](const RecordedRouting &R, std::size_t Nets) {
    EXPECT_TRUE(R.Result.Cancelled);
    EXPECT_EQ(R.Result.Routed, 0);
    for (const NetOutcome &O : R.Result.Outcomes)
      EXPECT_EQ(O.Status, NetStatus::NotTried) << "net " << O.Net;
    EXPECT_EQ(R.Records, std::vector<std::shared_ptr<const KeptRecord>>(Nets));
    EXPECT_TRUE(R.Recorded.empty());
  };
  const Grid G = Walled();
  RoutingOptions O;
  O.Cancel = &Stop;
  const RecordedRouting All = RouteRecorded(G, WalledNets, O, SearchRecord::DefaultCap);
  EXPECT_EQ(All.Result.Outcomes.size(), WalledNets.size());
  ExpectNothing(All, WalledNets.size());
  Board B(G, WalledNets);
  const RecordedRouting Rest = RouteRecorded(B, {0, 4}, O, SearchRecord::DefaultCap);
  EXPECT_EQ(Rest.Result.Outcomes.size(), 2u);
  ExpectNothing(Rest, WalledNets.size());
  EXPECT_EQ(B.RouteOwner({0, 1, 0}), -1);

  RerouteOptions Ro;
  Ro.Cancel = &Stop;
  const RoutingResult Start = RouteAll(Crossing(), CrossingNets, {});
  const RecordedReroute R =
      RerouteRecorded(Crossing(), CrossingNets, Start, Ro, SearchRecord::DefaultCap);
  EXPECT_TRUE(R.Report.Cancelled);
  EXPECT_FALSE(R.Report.Kept);
  EXPECT_EQ(R.Routing.Records, std::vector<std::shared_ptr<const KeptRecord>>(2));
  EXPECT_TRUE(R.Routing.Recorded.empty());
}

// The grid a routing's records search again on: the caller's own when it is given, so that the
// routings of one board hold it once, else a copy of their own. The records made again are the
// same either way.
TEST(RecordedRouting, RecordsKeepTheGridTheyAreGiven) {
  const auto G = std::make_shared<const Grid>(Walled());
  const auto C = std::make_shared<const Grid>(Crossing());
  Board B(*G, WalledNets);
  const std::pair<std::shared_ptr<const Grid>, RecordedRouting> Made[] = {
      {G, RouteRecorded(*G, WalledNets, {}, SearchRecord::DefaultCap, nullptr, G)},
      {G, RouteRecorded(B, {0, 4}, {}, SearchRecord::DefaultCap, nullptr, G)},
      {C, RerouteRecorded(*C, CrossingNets, RouteAll(*C, CrossingNets, {}), {},
                          SearchRecord::DefaultCap, nullptr, C)
              .Routing}};
  for (const auto &[Given, R] : Made) {
    ASSERT_FALSE(R.Recorded.empty());
    for (const int Net : R.Recorded)
      EXPECT_EQ(R.Records[Net]->Source().Board->G, Given) << "net " << Net;
  }
  const RecordedRouting Own = RouteRecorded(*G, WalledNets, {}, SearchRecord::DefaultCap);
  const SearchSource &Copied = Own.Records[0]->Source();
  EXPECT_NE(Copied.Board->G, G);
  EXPECT_EQ(*Copied.Board->G, *G);
  const auto Again = SearchAgain(Copied);
  const auto Shared = SearchAgain(Made[0].second.Records[0]->Source());
  ASSERT_EQ(Again->Size(), Shared->Size());
  for (std::size_t i = 0; i < Again->Size(); ++i)
    ASSERT_TRUE(Again->Step(i).At == Shared->Step(i).At &&
                Again->Step(i).Label == Shared->Step(i).Label)
        << "state " << i;
}

} // namespace
} // namespace lee::maze::test
