// Soukup's search, the line probes (Mikami-Tabuchi, Hightower) and the two-sided wave: against
// breadth-first and fewest-bend references on random boards, through the checker, Hightower's miss,
// and what the observer is told. The cancel flag's tests in maze_search_test.cpp run over them too.
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/LineProbe.h"
#include "maze/Netlist.h"
#include "maze/Search.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <random>
#include <string>

namespace lee::maze::test {
namespace {

constexpr Algorithm Further[] = {Algorithm::Soukup, Algorithm::MikamiTabuchi, Algorithm::Hightower,
                                 Algorithm::Bidirectional};

// V with every cell off Layer shut: what a line probe may use.
CostView OnLayer(CostView V, const Grid &G, int Layer) {
  for (int y = 0; y < G.Y; ++y)
    for (int x = 0; x < G.X; ++x)
      V.Shut({1 - Layer, x, y});
  return V;
}

// The fewest bends of a route from From to To over V's open cells on From's layer, by a 0-1
// breadth-first search over (cell, direction): a move on costs nothing, a turn one. -1 for none.
int FewestBends(const Grid &G, const CostView &V, const Cell &From, const Cell &To) {
  if (From == To)
    return 0;
  std::vector<int> Bends(static_cast<std::size_t>(G.X * G.Y * 4), -1);
  std::vector<bool> Done(Bends.size());
  const auto Id = [&](const Cell &C, int d) { return (C.Y * G.X + C.X) * 4 + d; };
  std::deque<std::pair<Cell, int>> Queue;
  for (int d = 0; d < 4; ++d) {
    Bends[Id(From, d)] = 0;
    Queue.push_back({From, d});
  }
  while (!Queue.empty()) {
    const auto [C, d] = Queue.front();
    Queue.pop_front();
    if (Done[Id(C, d)])
      continue;
    Done[Id(C, d)] = true;
    for (int e = 0; e < 4; ++e) {
      const Cell N{C.Layer, C.X + PlanarDx[e], C.Y + PlanarDy[e]};
      if (!G.Contains(N) || V.Get(N) <= 0)
        continue;
      const int B = Bends[Id(C, d)] + (e != d ? 1 : 0);
      int &Nb = Bends[Id(N, e)];
      if (Nb < 0 || B < Nb) {
        Nb = B;
        if (e != d)
          Queue.push_back({N, e});
        else
          Queue.push_front({N, e});
      }
    }
  }
  int Best = -1;
  for (int d = 0; d < 4; ++d)
    if (const int B = Bends[Id(To, d)]; B >= 0 && (Best < 0 || B < Best))
      Best = B;
  return Best;
}

std::vector<std::string> Rows(int Count, const char *Row) {
  return std::vector<std::string>(Count, Row);
}

// Every state a search tells, in order.
struct Recorder : SearchObserver {
  std::vector<SearchStep> Steps;
  void Settled(const SearchStep &S) override { Steps.push_back(S); }
};

RoutingOptions Using(Algorithm A, const std::atomic<bool> *Cancel = nullptr) {
  RoutingOptions O;
  O.Search = A;
  O.Cancel = Cancel;
  return O;
}

bool OnOneLayer(const Route &Path, int Layer) {
  return std::all_of(Path.Cells.begin(), Path.Cells.end(),
                     [Layer](const Cell &C) { return C.Layer == Layer; });
}

// A random board: small ones most of the time, every fifth of medium size.
Grid RandomBoard(std::mt19937 &Rng, int Case) {
  const int Side =
      Case % 5 == 4 ? 20 + static_cast<int>(Rng() % 21) : 2 + static_cast<int>(Rng() % 9);
  return RandomGrid(Rng, Side, 2 + static_cast<int>(Rng() % static_cast<unsigned>(Side + 1)), 3, 4);
}

// On random boards each search is held against its reference: Soukup's and the two-sided wave
// find a route wherever breadth-first search does, the wave of the same length; Mikami-Tabuchi
// finds one wherever breadth-first search does on the pins' layer, with the fewest bends of any
// there; Hightower finds every route of at most one bend; every route found is a route.
TEST(FurtherSearch, EachMeetsItsReferenceOnRandomBoards) {
  std::mt19937 Rng(17);
  int LayerRoutes = 0, MikamiMisses = 0, Bent = 0, Longer = 0;
  for (int t = 0; t < 600; ++t) {
    const Grid G = RandomBoard(Rng, t);
    Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    if (t % 3 != 0)
      N.Pin2.Layer = N.Pin1.Layer; // the line probes' case, most of the time
    const CostView V = ViewFor(G, N);
    const int Length = BfsLength(G, V, N.Pin1, N.Pin2);
    const bool OneLayer = N.Pin1.Layer == N.Pin2.Layer;
    const CostView Layer = OnLayer(V, G, N.Pin1.Layer);
    const int LayerLength = OneLayer ? BfsLength(G, Layer, N.Pin1, N.Pin2) : -1;
    const int Bends = LayerLength >= 0 ? FewestBends(G, Layer, N.Pin1, N.Pin2) : -1;
    SearchWorkspace Work;
    for (const Algorithm A : Further) {
      SCOPED_TRACE("case " + std::to_string(t) + " " + std::string(AlgorithmName(A)));
      const SearchResult R = FindRoute(Work, G, V, N.Pin1, N.Pin2, A);
      EXPECT_FALSE(R.Cancelled);
      if (R.Found) {
        ASSERT_TRUE(IsRoute(G, V, N, R.Path));
        EXPECT_EQ(R.Figures.Cost, Measure(G, R.Path).Cost);
        EXPECT_LE(R.LowerBound, R.ViewCost);
      }
      switch (A) {
      case Algorithm::Soukup:
        ASSERT_EQ(R.Found, Length >= 0);
        if (R.Found) {
          EXPECT_FALSE(R.Proved); // its route need not be the shortest, and is not always
          Longer += R.Figures.Length > Length;
        }
        break;
      case Algorithm::Bidirectional:
        ASSERT_EQ(R.Found, Length >= 0);
        if (R.Found) {
          EXPECT_EQ(R.Figures.Length, Length);
          EXPECT_TRUE(R.Proved);
        }
        break;
      case Algorithm::MikamiTabuchi:
        ASSERT_EQ(R.Found, LayerLength >= 0);
        if (R.Found) {
          EXPECT_TRUE(OnOneLayer(R.Path, N.Pin1.Layer));
          EXPECT_EQ(R.Figures.Bends, Bends);
          ++LayerRoutes;
        } else if (Length >= 0) {
          ++MikamiMisses; // a route only over both layers
        }
        break;
      case Algorithm::Hightower:
        if (R.Found) {
          EXPECT_TRUE(OnOneLayer(R.Path, N.Pin1.Layer));
        }
        if (Bends >= 0 && Bends <= 1) {
          EXPECT_TRUE(R.Found);
          EXPECT_LE(R.Figures.Bends, 1);
        }
        if (Bends > 1 && R.Found)
          ++Bent;
        break;
      default:
        break;
      }
    }
  }
  // The boards reach every branch.
  EXPECT_GT(LayerRoutes, 200);
  EXPECT_GT(MikamiMisses, 5);
  EXPECT_GT(Bent, 20);
  EXPECT_GT(Longer, 5);
}

// Pins on different layers: the line probes try nothing and say so; the others route over both.
TEST(FurtherSearch, LineProbesRouteOnOneLayerOnly) {
  const Grid G = AsciiGrid({"....", "....", "...."}, Rows(3, "...."), 2, 3);
  const std::vector<Net> Nets{{7, {0, 0, 0}, {1, 3, 2}}};
  for (const Algorithm A : Further) {
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    const RoutingResult R = RouteAll(G, Nets, Using(A));
    ASSERT_EQ(R.Outcomes.size(), 1u);
    const NetOutcome &O = R.Outcomes[0];
    EXPECT_EQ(O.Status, ProbesLines(A) ? NetStatus::LayersApart : NetStatus::Routed);
    if (ProbesLines(A)) {
      EXPECT_EQ(O.Expanded, 0);
      EXPECT_EQ(R.Routed, 0);
      EXPECT_EQ(StatusName(O.Status), "pins on two layers");
    }
  }
}

// On this board Hightower's lines from both pins run out. Pin 1's column 3 runs the whole
// height, and its row 7, stopped at (2, 7), leads only round the obstacles of columns 1 and 2 low
// down; pin 2's column 0 runs the whole height too, and its row 7 escapes only up column 1, shut
// at once. The route of two bends, up column 3, across row 1 and down column 0, needs a line
// across the top from a cell of column 3 that is no escape point; Mikami-Tabuchi, drawing a line
// from every cell, finds it.
TEST(Hightower, SaysNotFoundWhereARouteExists) {
  const Grid G = AsciiGrid({"....#", "....#", "..#..", "..#..", ".#...", ".#..#", ".#...", "..#.."},
                           Rows(8, "#####"), 0, 0);
  const std::vector<Net> Nets{{4, {0, 3, 7}, {0, 0, 7}}};
  const RoutingResult H = RouteAll(G, Nets, Using(Algorithm::Hightower));
  ASSERT_EQ(H.Outcomes.size(), 1u);
  EXPECT_EQ(H.Outcomes[0].Status, NetStatus::NotFound);
  EXPECT_EQ(StatusName(H.Outcomes[0].Status), "not found by this search");
  EXPECT_GT(H.Outcomes[0].Expanded, 0);
  EXPECT_EQ(H.Routed, 0);
  const RoutingResult M = RouteAll(G, Nets, Using(Algorithm::MikamiTabuchi));
  ASSERT_EQ(M.Outcomes[0].Status, NetStatus::Routed);
  EXPECT_EQ(M.Outcomes[0].Figures.Bends, 2);
  // A net walled off is not found by a line probe either, and walled off for the others.
  const Grid Wall = AsciiGrid({"..#.."}, {"..#.."}, 0, 0);
  const std::vector<Net> Apart{{5, {0, 0, 0}, {0, 4, 0}}};
  for (const Algorithm A : Further)
    EXPECT_EQ(RouteAll(Wall, Apart, Using(A)).Outcomes[0].Status,
              ProbesLines(A) ? NetStatus::NotFound : NetStatus::WalledOff)
        << AlgorithmName(A);
}

// Routing whole netlists, each route found reads back through the checker as valid, with the
// figures the router gave.
TEST(FurtherSearch, RoutesPassTheChecker) {
  std::mt19937 Rng(23);
  for (int t = 0; t < 30; ++t) {
    const Grid G =
        RandomGrid(Rng, 8 + static_cast<int>(Rng() % 25), 8 + static_cast<int>(Rng() % 25), 2, 5);
    std::vector<Net> Nets = RandomNets(Rng, G, 6);
    for (std::size_t i = 0; i < Nets.size(); i += 2)
      Nets[i].Pin2.Layer = Nets[i].Pin1.Layer;
    for (const Algorithm A : Further) {
      SCOPED_TRACE("case " + std::to_string(t) + " " + std::string(AlgorithmName(A)));
      const RoutingResult R = RouteAll(G, Nets, Using(A));
      const auto Blocks = ParseRoutes(FormatRoutes(Nets, RoutesOf(R)), "r.txt", G, Nets);
      const CheckReport C = Check(G, Nets, Blocks, OptimalityScope::None);
      EXPECT_EQ(C.Invalid, 0);
      EXPECT_EQ(C.Routed, R.Routed);
      EXPECT_EQ(C.TotalCost, R.TotalCost);
    }
  }
}

// The two-sided wave ends where its fronts meet, about half way: over random boards it settles
// far fewer cells than Lee's, and on an open board fewer on every net. It is not fewer on every
// board: a pin at the end of a corridor into an open room waits while the other side's wave
// fills the room (the last case).
TEST(FurtherSearch, TwoSidedWaveTouchesFewerCellsThanLee) {
  std::mt19937 Rng(29);
  std::int64_t Lee = 0, TwoSided = 0;
  SearchWorkspace Work;
  for (int t = 0; t < 300; ++t) {
    const Grid G = RandomBoard(Rng, t);
    const Net N{1, RandomCell(Rng, G), RandomCell(Rng, G)};
    const CostView V = ViewFor(G, N);
    const SearchResult L = FindRoute(Work, G, V, N.Pin1, N.Pin2, Algorithm::Lee);
    const SearchResult B = FindRoute(Work, G, V, N.Pin1, N.Pin2, Algorithm::Bidirectional);
    ASSERT_EQ(L.Found, B.Found);
    if (L.Found) {
      Lee += L.Expanded;
      TwoSided += B.Expanded;
    }
  }
  EXPECT_LT(TwoSided * 4, Lee * 3);
  const Grid Open(30, 30, 1, 1);
  for (int t = 0; t < 50; ++t) {
    const Net N{1, RandomCell(Rng, Open), RandomCell(Rng, Open)};
    if (PinDistance(N) < 4)
      continue;
    EXPECT_LT(FindRoute(Open, N, Algorithm::Bidirectional).Expanded,
              FindRoute(Open, N, Algorithm::Lee).Expanded)
        << "net " << t;
  }
  const Grid Room =
      AsciiGrid({"..........##########", "#########...........", "#########...........",
                 "#########...........", "#########...........", "#########..........."},
                Rows(6, "####################"), 0, 0);
  const Net Corridor{1, {0, 0, 0}, {0, 9, 1}};
  const SearchResult L = FindRoute(Room, Corridor, Algorithm::Lee);
  const SearchResult B = FindRoute(Room, Corridor, Algorithm::Bidirectional);
  ASSERT_TRUE(B.Found);
  EXPECT_EQ(B.Figures.Length, L.Figures.Length);
  EXPECT_GT(B.Expanded, L.Expanded);
}

// Every search tells each state once, in order, the labels never falling; Soukup's and the
// two-sided wave begin at pin 1, and a line probe tells its lines one after the other, each from
// its origin (no direction) straight out one way and then the other.
TEST(FurtherSearch, ObserverIsToldEachStateInOrder) {
  const Grid G =
      AsciiGrid({"..3....", ".#.#.#.", ".......", "##.##.#", "......."}, Rows(5, "......."), 2, 3);
  const Net N{1, {0, 0, 0}, {0, 6, 4}};
  for (const Algorithm A : Further) {
    SCOPED_TRACE(std::string(AlgorithmName(A)));
    Recorder Rec;
    const SearchResult R = FindRoute(G, N, A, {&Rec});
    ASSERT_TRUE(R.Found);
    ASSERT_EQ(static_cast<std::int64_t>(Rec.Steps.size()), R.Expanded);
    EXPECT_EQ(Rec.Steps.front().At, N.Pin1);
    for (std::size_t i = 1; i < Rec.Steps.size(); ++i)
      ASSERT_LE(Rec.Steps[i - 1].Label, Rec.Steps[i].Label) << "step " << i;
    EXPECT_EQ(R.Expanded, FindRoute(G, N, A).Expanded);
    if (!ProbesLines(A))
      continue;
    LineCount Count;
    FindRoute(G, N, A, {&Count});
    std::int64_t Lines = 0;
    Cell Origin, Last;
    int Dir = -1;
    bool Turned = false; // the line runs the other way from its origin now
    for (const SearchStep &S : Rec.Steps) {
      ASSERT_EQ(S.At.Layer, N.Pin1.Layer);
      if (S.Dir < 0) {
        ++Lines;
        Origin = Last = S.At;
        Dir = -1;
        Turned = false;
        continue;
      }
      Cell From = Last;
      if (Dir >= 0 && S.Dir != Dir) {
        ASSERT_FALSE(Turned);
        ASSERT_EQ(S.Dir, Dir ^ 1); // East and West, South and North
        Turned = true;
        From = Origin;
      }
      ASSERT_EQ(S.At.X, From.X + PlanarDx[S.Dir]);
      ASSERT_EQ(S.At.Y, From.Y + PlanarDy[S.Dir]);
      Last = S.At;
      Dir = S.Dir;
    }
    EXPECT_EQ(Count.Lines, Lines);
    const RoutingResult Routed = RouteAll(G, {N}, Using(A));
    EXPECT_EQ(Routed.Outcomes[0].Lines, Lines);
    EXPECT_EQ(Routed.Outcomes[0].Expanded, R.Expanded);
    EXPECT_EQ(Count.Cells, R.Expanded);
    EXPECT_GE(Lines, 4); // two from each pin
  }
}

} // namespace
} // namespace lee::maze::test
