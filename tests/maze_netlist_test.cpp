// Routing a netlist: routed cells shut for later nets, reserved pins, net orders, and each
// net's cost equal to a lone search given the earlier routes.
#include "maze/Netlist.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <random>

namespace lee::maze::test {
namespace {

TEST(RouteAll, NetMadeUnroutableByTheOneBeforeIt) {
  // Net 1 runs straight along the corridor; net 2 would have to cross it.
  const Grid G = AsciiGrid({"#.#", "...", "#.#"}, {"###", "###", "###"}, 0, 0);
  const std::vector<Net> Nets{{1, {0, 0, 1}, {0, 2, 1}}, {2, {0, 1, 0}, {0, 1, 2}}};
  const RoutingResult R = RouteAll(G, Nets, {});
  ASSERT_EQ(R.Outcomes.size(), 2u);
  EXPECT_EQ(R.Outcomes[0].Status, NetStatus::Routed);
  EXPECT_EQ(R.Outcomes[1].Status, NetStatus::WalledOff);
  EXPECT_EQ(R.Routed, 1);
  EXPECT_EQ(R.TotalCost, 3);

  RoutingOptions Swapped;
  Swapped.Order = NetOrder::Given;
  Swapped.Given = {1, 0};
  const RoutingResult S = RouteAll(G, Nets, Swapped);
  EXPECT_EQ(S.Outcomes[0].Net, 1);
  EXPECT_EQ(S.Outcomes[0].Status, NetStatus::Routed);
  EXPECT_EQ(S.Outcomes[1].Status, NetStatus::WalledOff);
}

TEST(RouteAll, PinsAreReservedBeforeAnyNetIsRouted) {
  // Net 1's cheapest way runs through (1, 0), net 2's pin: it must go round below.
  const Grid G = AsciiGrid({"...", "..."}, {"###", "###"}, 0, 0);
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 2, 0}}, {2, {0, 1, 0}, {0, 1, 0}}};
  const RoutingResult R = RouteAll(G, Nets, {});
  ASSERT_EQ(R.Outcomes[0].Status, NetStatus::Routed);
  EXPECT_EQ(R.Outcomes[0].Figures.Length, 5);
  EXPECT_EQ(R.Outcomes[1].Status, NetStatus::Routed);
  EXPECT_EQ(R.Outcomes[1].Figures.Length, 1);
}

TEST(RouteAll, PinOnBlockedCellIsUsableByItsOwnNetOnly) {
  const Grid G = AsciiGrid({"#.#", "...", "..."}, {"###", "###", "###"}, 0, 0);
  // Net 1's pins are blocked cells, each costing it 1; net 2's pin (1, 0) keeps it off row 0,
  // and net 1's route and pins then wall net 2 in.
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 2, 0}}, {2, {0, 1, 0}, {0, 1, 2}}};
  const RoutingResult R = RouteAll(G, Nets, {});
  ASSERT_EQ(R.Outcomes[0].Status, NetStatus::Routed);
  EXPECT_EQ(R.Outcomes[0].Figures.Cost, 5);
  EXPECT_EQ(R.Outcomes[0].Figures.Length, 5);
  EXPECT_EQ(R.Outcomes[1].Status, NetStatus::WalledOff);
}

TEST(RouteAll, SharedPinIsTakenForBothNets) {
  const Grid G(3, 1, 0, 0);
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 1, 0}}, {2, {0, 1, 0}, {0, 2, 0}}};
  const RoutingResult R = RouteAll(G, Nets, {});
  EXPECT_EQ(R.Outcomes[0].Status, NetStatus::PinTaken);
  EXPECT_EQ(R.Outcomes[1].Status, NetStatus::PinTaken);
  EXPECT_EQ(R.Routed, 0);
}

TEST(RouteAll, ShortFirstOrdersByPinDistanceKeepingFileOrderOnTies) {
  const std::vector<Net> Nets{{10, {0, 0, 0}, {0, 5, 0}},
                              {11, {0, 0, 1}, {0, 1, 1}},
                              {12, {0, 0, 2}, {0, 3, 2}},
                              {13, {0, 4, 3}, {0, 5, 3}}};
  RoutingOptions O;
  O.Order = NetOrder::ShortFirst;
  EXPECT_EQ(NetOrderOf(Nets, O), (std::vector<int>{1, 3, 2, 0}));
  O.Order = NetOrder::File;
  EXPECT_EQ(NetOrderOf(Nets, O), (std::vector<int>{0, 1, 2, 3}));
  O.Order = NetOrder::Given;
  O.Given = {2, 2, 7, 0};
  EXPECT_EQ(NetOrderOf(Nets, O), (std::vector<int>{2, 0, 1, 3}));
}

// On random boards every net's cost is that of Dijkstra given the earlier routes, and no two
// routes share a cell or cross another net's pin.
TEST(RouteAll, EachNetIsCheapestGivenTheEarlierRoutes) {
  std::mt19937 Rng(17);
  for (int t = 0; t < 20; ++t) {
    const Grid G = RandomGrid(Rng, 20, 15, 2, 8, 9);
    const std::vector<Net> Nets = RandomNets(Rng, G, 12, 100);
    RoutingOptions O;
    O.Order = t % 2 ? NetOrder::ShortFirst : NetOrder::File;
    const RoutingResult R = RouteAll(G, Nets, O);
    const std::vector<NetRoute> Routes = RoutesOf(R);
    SearchWorkspace Work;
    std::vector<int> Owner(static_cast<std::size_t>(G.CellCount()), -1);
    for (std::size_t k = 0; k < R.Outcomes.size(); ++k) {
      const NetOutcome &Out = R.Outcomes[k];
      Board B = BoardBefore(G, Nets, Routes, k);
      if (B.PinTaken(Out.Net)) {
        EXPECT_EQ(Out.Status, NetStatus::PinTaken);
        continue;
      }
      const SearchResult D = B.Search(Work, Out.Net, Algorithm::Dijkstra);
      ASSERT_EQ(D.Found, Out.Status == NetStatus::Routed) << "case " << t;
      if (!D.Found)
        continue;
      EXPECT_EQ(Out.Figures.Cost, D.Figures.Cost) << "case " << t << " net " << Out.Net;
      // A path costs the same as a tree.
      EXPECT_EQ(MeasureTree(G, Out.Path).Cost, Out.Figures.Cost) << "case " << t;
      for (const Cell &C : Out.Path.Cells) {
        EXPECT_EQ(Owner[G.Index(C)], -1);
        const int Pin = B.PinOwner(C);
        EXPECT_TRUE(Pin == -1 || Pin == Out.Net);
        Owner[G.Index(C)] = Out.Net;
      }
    }
  }
}

// Routing the rest of a board that is partly routed: the nets after the first, routed on the
// board the first left, come out as RouteAll routes them after it, and the routes already laid
// stay shut to them.
TEST(RouteOnBoard, RoutesTheRestAsRouteAllWouldAfterTheLaidRoutes) {
  std::mt19937 Rng(23);
  for (int t = 0; t < 10; ++t) {
    const Grid G = RandomGrid(Rng, 16, 12, 2, 8, 9);
    const std::vector<Net> Nets = RandomNets(Rng, G, 8);
    const RoutingResult All = RouteAll(G, Nets, {});
    Board B(G, Nets);
    const RoutingResult First = RouteOnBoard(B, {0, 1, 2}, {});
    const RoutingResult Rest = RouteOnBoard(B, {3, 4, 5, 6, 7}, {});
    ASSERT_EQ(First.Outcomes.size() + Rest.Outcomes.size(), All.Outcomes.size());
    EXPECT_EQ(First.Routed + Rest.Routed, All.Routed) << "case " << t;
    EXPECT_EQ(First.TotalCost + Rest.TotalCost, All.TotalCost) << "case " << t;
    for (std::size_t k = 0; k < All.Outcomes.size(); ++k) {
      const NetOutcome &O = k < 3 ? First.Outcomes[k] : Rest.Outcomes[k - 3];
      EXPECT_EQ(O.Net, All.Outcomes[k].Net);
      EXPECT_EQ(O.Status, All.Outcomes[k].Status);
      EXPECT_EQ(O.Path.Cells, All.Outcomes[k].Path.Cells) << "case " << t << " net " << k;
      for (const Cell &C : O.Path.Cells)
        EXPECT_EQ(B.RouteOwner(C), O.Net);
    }
  }
}

// Records every state a search settles, with where each phase began.
struct Recorder : SearchObserver {
  std::vector<SearchStep> Steps;
  std::vector<std::size_t> Phases; // the step at which each search began
  void Began(SearchPhase) override { Phases.push_back(Steps.size()); }
  void Settled(const SearchStep &S) override { Steps.push_back(S); }
};

// The observer RouteAll gives each net sees the same search as a replay of that net alone on the
// board the earlier nets left.
TEST(RouteAll, EachNetsObserverMatchesAReplayOnTheBoardBeforeIt) {
  std::mt19937 Rng(19);
  const Grid G = RandomGrid(Rng, 14, 10, 2, 8, 9);
  const std::vector<Net> Nets = RandomNets(Rng, G, 8);
  std::vector<Recorder> Seen(Nets.size());
  RoutingOptions O;
  O.Order = NetOrder::ShortFirst;
  O.ObserverFor = [&Seen](int I) { return &Seen[I]; };
  const RoutingResult R = RouteAll(G, Nets, O);
  const std::vector<NetRoute> Routes = RoutesOf(R);
  SearchWorkspace Work;
  int Replayed = 0;
  for (std::size_t k = 0; k < R.Outcomes.size(); ++k) {
    const int I = R.Outcomes[k].Net;
    Board B = BoardBefore(G, Nets, Routes, k);
    if (B.PinTaken(I)) {
      EXPECT_TRUE(Seen[I].Steps.empty());
      continue;
    }
    Recorder Again;
    const SearchResult S = B.Search(Work, I, O.Search, {&Again});
    EXPECT_EQ(S.Found, R.Outcomes[k].Status == NetStatus::Routed);
    ASSERT_EQ(Again.Steps.size(), Seen[I].Steps.size()) << "net " << I;
    EXPECT_EQ(Again.Phases, Seen[I].Phases);
    EXPECT_EQ(static_cast<std::int64_t>(Again.Steps.size()), R.Outcomes[k].Expanded);
    for (std::size_t i = 0; i < Again.Steps.size(); ++i) {
      EXPECT_EQ(Again.Steps[i].At, Seen[I].Steps[i].At);
      EXPECT_EQ(Again.Steps[i].Label, Seen[I].Steps[i].Label);
    }
    ++Replayed;
  }
  EXPECT_GT(Replayed, 4);
}

// A net's route depends on the cells open to it alone, not on which nets were searched before:
// a checker's search must find the route the router's found on the same cells. Costs 2 and 3 and
// blocked pins, which open at a lower cost than any other cell.
TEST(Board, RouteDoesNotDependOnEarlierSearches) {
  std::mt19937 Rng(61);
  for (int t = 0; t < 100; ++t) {
    Grid G(14, 10, t % 2 ? 40 : 2, t % 2 ? 0 : 6);
    std::uniform_int_distribution<int> Cost(2, 3), Percent(0, 99);
    for (auto &C : G.Costs)
      C = Percent(Rng) < 15 ? -1 : Cost(Rng);
    const std::vector<Net> Nets{{1, RandomCell(Rng, G), RandomCell(Rng, G)},
                                {2, RandomCell(Rng, G), RandomCell(Rng, G)}};
    G.Cost(Nets[0].Pin1) = G.Cost(Nets[0].Pin2) = -1;
    SearchWorkspace Work;
    Board Fresh(G, Nets), After(G, Nets);
    After.Search(Work, 0, Algorithm::AStar);
    if (Fresh.PinTaken(1))
      continue;
    const SearchResult A = Fresh.Search(Work, 1, Algorithm::AStar);
    const SearchResult B = After.Search(Work, 1, Algorithm::AStar);
    ASSERT_EQ(A.Found, B.Found);
    EXPECT_EQ(A.Path.Cells, B.Path.Cells) << "case " << t;
  }
}

// The board owns its grid: a cost changed through it is what the next search sees, while pins
// and laid routes stay shut whatever their cost becomes.
TEST(Board, CostEditsGoThroughTheBoard) {
  Grid G = AsciiGrid({".....", "....."}, {"#####", "#####"}, 0, 0);
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 4, 0}}, {2, {0, 0, 1}, {0, 4, 1}}};
  Board B(G, Nets);
  G.Cost({0, 2, 0}) = -1; // the caller's copy is not the board's
  SearchWorkspace Work;
  EXPECT_EQ(B.Search(Work, 0, Algorithm::AStar).Figures.Cost, 5);
  B.SetCost({0, 2, 0}, 9);
  EXPECT_EQ(B.G().Cost({0, 2, 0}), 9);
  EXPECT_EQ(B.Search(Work, 0, Algorithm::AStar).Figures.Cost, 7); // round by row 1, 7 cells
  B.SetCost({0, 2, 0}, 2);
  EXPECT_EQ(B.Search(Work, 0, Algorithm::AStar).Figures.Cost, 2 + 4); // straight again
  B.SetCost({0, 2, 0}, -1);
  const SearchResult Walled = B.Search(Work, 0, Algorithm::AStar);
  EXPECT_EQ(Walled.Figures.Length, 7);
  B.Lay(0, Walled.Path);
  B.SetCost({0, 2, 1}, 1);
  EXPECT_LE(B.View().Get({0, 2, 1}), 0);
  B.SetCost({0, 0, 1}, 5);
  EXPECT_LE(B.View().Get({0, 0, 1}), 0);
}

// A board that reads its caller's grid in place, and its copies, hold no grid of their own until
// a cost changes: then the board changed takes a copy, and the caller's grid and the other
// board stay as they were.
TEST(Board, ReadingTheGridInPlaceCopiesItAtTheFirstChange) {
  const Grid G = AsciiGrid({"....."}, {"#####"}, 0, 0);
  const std::vector<Net> Nets{{1, {0, 0, 0}, {0, 4, 0}}};
  Board B(G, Nets, ReadGridInPlace{});
  const Board Twin = B;
  EXPECT_EQ(&B.G(), &G);
  EXPECT_EQ(&Twin.G(), &G);
  B.SetCost({0, 2, 0}, 9);
  EXPECT_NE(&B.G(), &G);
  EXPECT_EQ(B.G().Cost({0, 2, 0}), 9);
  EXPECT_EQ(G.Cost({0, 2, 0}), 1);
  EXPECT_EQ(Twin.G().Cost({0, 2, 0}), 1);
  SearchWorkspace Work;
  EXPECT_EQ(B.Search(Work, 0, Algorithm::AStar).Figures.Cost, 4 + 9);
  Board Later = Twin;
  const SearchResult Straight = Later.Search(Work, 0, Algorithm::AStar);
  EXPECT_EQ(Straight.Figures.Cost, 5);
  // Route owners are copied with the board, and each copy's own from then on.
  Later.Lay(0, Straight.Path);
  Board Lifted = Later;
  Lifted.Lift(Straight.Path);
  EXPECT_EQ(Later.RouteOwner({0, 2, 0}), 0);
  EXPECT_EQ(Lifted.RouteOwner({0, 2, 0}), -1);
  EXPECT_EQ(Twin.RouteOwner({0, 2, 0}), -1);
}

} // namespace
} // namespace lee::maze::test
