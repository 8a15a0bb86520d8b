// Growing a net's tree: the exact programme against trying every set of cells, the growth
// against the exact trees within its guarantees, and a worst case known by heart.
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/Trees.h"
#include "maze_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <random>

namespace lee::maze::test {
namespace {

// The cheapest set of open cells of V holding N's pins that is connected by planar moves and
// vias: its cells' prices plus the via penalty for each via a spanning tree needs (the planar
// pieces less one). Tries every set, so only for a dozen cells or so.
std::int64_t CheapestCellSet(const Grid &G, const CostView &V, const Net &N) {
  const int Cells = G.CellCount();
  std::int64_t Best = -1;
  std::vector<int> Piece(static_cast<std::size_t>(Cells));
  for (std::uint32_t Set = 0; Set < (1u << Cells); ++Set) {
    const auto In = [&](const Cell &C) {
      return G.Contains(C) && (Set >> G.Index(C) & 1u) && V.Get(C) > 0;
    };
    bool Ok = true;
    std::int64_t Cost = 0;
    for (int i = 0; i < Cells && Ok; ++i)
      if (Set >> i & 1u) {
        Ok = V.Get(G.CellOf(i)) > 0;
        Cost += V.Get(G.CellOf(i));
      }
    for (int p = 0; p < N.PinCount() && Ok; ++p)
      Ok = In(N.Pin(p));
    if (!Ok)
      continue;
    // Planar pieces, then whether vias join them all.
    std::fill(Piece.begin(), Piece.end(), -1);
    int Pieces = 0;
    for (int i = 0; i < Cells; ++i) {
      if (!(Set >> i & 1u) || Piece[i] >= 0)
        continue;
      std::vector<int> Stack{i};
      Piece[i] = Pieces;
      while (!Stack.empty()) {
        const Cell C = G.CellOf(Stack.back());
        Stack.pop_back();
        for (int d = 0; d < 4; ++d) {
          const Cell Q{C.Layer, C.X + PlanarDx[d], C.Y + PlanarDy[d]};
          if (In(Q) && Piece[G.Index(Q)] < 0) {
            Piece[G.Index(Q)] = Pieces;
            Stack.push_back(G.Index(Q));
          }
        }
      }
      ++Pieces;
    }
    std::vector<int> Joined(static_cast<std::size_t>(Pieces));
    std::iota(Joined.begin(), Joined.end(), 0);
    const auto Root = [&](int P) {
      while (Joined[P] != P)
        P = Joined[P];
      return P;
    };
    int Groups = Pieces;
    for (int i = 0; i < Cells; i += 2)
      if ((Set >> i & 1u) && (Set >> (i + 1) & 1u) && Root(Piece[i]) != Root(Piece[i + 1])) {
        Joined[Root(Piece[i])] = Root(Piece[i + 1]);
        --Groups;
      }
    if (Groups != 1)
      continue;
    Cost += static_cast<std::int64_t>(G.ViaPenalty) * (Pieces - 1);
    if (Best < 0 || Cost < Best)
      Best = Cost;
  }
  return Best;
}

// A net of Pins distinct open cells of G (pins on blocked cells now and then, as the course
// allows), or fewer when G has too few.
Net RandomTree(std::mt19937 &Rng, const Grid &G, int Pins) {
  std::vector<Cell> Cells;
  for (int i = 0; i < G.CellCount(); ++i)
    Cells.push_back(G.CellOf(i));
  std::shuffle(Cells.begin(), Cells.end(), Rng);
  Net N{7, Cells[0], Cells[1]};
  N.MorePins.assign(Cells.begin() + 2, Cells.begin() + std::min<int>(Pins, G.CellCount()));
  return N;
}

struct ExactCase {
  unsigned Seed;
  int X, Y, Pins, Via, MaxCost;
};

class ExactTree : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactTree, IsTheCheapestConnectedSetOfCells) {
  const ExactCase &c = GetParam();
  std::mt19937 Rng(c.Seed);
  int Joined = 0;
  for (int Round = 0; Round < 20; ++Round) {
    const Grid G = RandomGrid(Rng, c.X, c.Y, 0, c.Via, c.MaxCost);
    const Net N = RandomTree(Rng, G, c.Pins);
    const CostView V = ViewFor(G, N);
    const TreeBound B = CheapestTreeCost(V, N);
    ASSERT_TRUE(B.Tried);
    const std::int64_t Want = CheapestCellSet(G, V, N);
    EXPECT_EQ(B.Found, Want >= 0) << "round " << Round;
    if (B.Found) {
      EXPECT_EQ(B.Cost, Want) << "round " << Round;
    }
    Joined += B.Found;
  }
  EXPECT_GT(Joined, 0); // the rounds met nets that can be joined
}

INSTANTIATE_TEST_SUITE_P(Maze, ExactTree,
                         ::testing::Values(ExactCase{1, 3, 2, 2, 0, 5}, ExactCase{2, 3, 2, 3, 2, 5},
                                           ExactCase{3, 2, 3, 4, 1, 9}, ExactCase{4, 4, 1, 3, 5, 3},
                                           ExactCase{5, 3, 2, 5, 0, 1}));

TEST(ExactTree, NotTriedBeyondItsLimits) {
  const Grid Big(50, 50, 0, 0);
  EXPECT_FALSE(CheapestTreeCost(CostView(Big), Net{1, {0, 0, 0}, {0, 1, 0}}).Tried);
  const Grid Small(10, 10, 0, 0);
  Net Many{1, {0, 0, 0}, {0, 1, 0}};
  for (int x = 0; x < MaxExactPins - 1; ++x)
    Many.MorePins.push_back({1, x, 5});
  EXPECT_FALSE(CheapestTreeCost(CostView(Small), Many).Tried);
}

// The growth's tree against the exact tree on random boards: valid as the checker reads it from
// its routes file, never cheaper than the exact tree, and within the bound the board's costs
// give: 2(1 - 1/k) on boards of one cost without a bend penalty, k - 1 with dearer cells.
struct GrowthCase {
  const char *Name;
  unsigned Seed;
  int X, Y, Pins, Via, MaxCost;
  Algorithm Search;
};

class Growth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(Growth, StaysWithinItsBoundOfTheExactTree) {
  const GrowthCase &c = GetParam();
  std::mt19937 Rng(c.Seed);
  int Compared = 0;
  double Worst = 1, Sum = 0;
  for (int Round = 0; Round < 60; ++Round) {
    const Grid G = RandomGrid(Rng, c.X, c.Y, 0, c.Via, c.MaxCost);
    const Net N = RandomTree(Rng, G, c.Pins);
    const int K = N.PinCount();
    const TreeBound B = CheapestTreeCost(ViewFor(G, N), N);
    const SearchResult S = FindRoute(G, N, c.Search);
    ASSERT_TRUE(B.Tried);
    ASSERT_EQ(S.Found, B.Found) << "round " << Round;
    if (!S.Found)
      continue;
    const std::vector<Net> Nets{N};
    const CheckReport R =
        Check(G, Nets, ParseRoutes(FormatRoutes(Nets, {{0, S.Path}}), "r.txt", G, Nets),
              OptimalityScope::None);
    ASSERT_TRUE(R.Nets[0].Valid) << R.Nets[0].Reason << " round " << Round;
    EXPECT_EQ(R.Nets[0].Figures.Cost, S.Figures.Cost);
    EXPECT_GE(S.Figures.Cost, B.Cost) << "round " << Round;
    // Lee's wave counts cells, which is the cost on one cost without a via penalty.
    if (MinimisesCost(c.Search) || (c.MaxCost == 1 && c.Via == 0)) {
      // Bound * exact, as a fraction with denominator K.
      const std::int64_t Allowed = c.MaxCost == 1 ? 2 * (K - 1) * B.Cost : K * (K - 1) * B.Cost;
      EXPECT_LE(S.Figures.Cost * K, Allowed) << "round " << Round;
    }
    if (MinimisesCost(c.Search)) {
      EXPECT_GE(S.LowerBound, 1);
      EXPECT_LE(S.LowerBound, B.Cost);
    }
    const double Ratio = static_cast<double>(S.Figures.Cost) / static_cast<double>(B.Cost);
    Worst = std::max(Worst, Ratio);
    Sum += Ratio;
    ++Compared;
  }
  ASSERT_GT(Compared, 20);
  RecordProperty("worst_ratio", std::to_string(Worst));
  RecordProperty("mean_ratio", std::to_string(Sum / Compared));
  std::cout << c.Name << ": " << Compared << " trees, worst ratio " << Worst << ", mean "
            << Sum / Compared << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Maze, Growth,
    ::testing::Values(GrowthCase{"OneCostThreePins", 11, 6, 5, 3, 0, 1, Algorithm::Dijkstra},
                      GrowthCase{"OneCostFivePinsVias", 12, 6, 5, 5, 3, 1, Algorithm::AStar},
                      GrowthCase{"OneCostSixPins", 13, 7, 6, 6, 1, 1, Algorithm::Dijkstra},
                      GrowthCase{"DearerCellsFourPins", 14, 6, 5, 4, 2, 9, Algorithm::AStar},
                      GrowthCase{"DearerCellsSixPins", 15, 6, 6, 6, 0, 30, Algorithm::Dijkstra},
                      GrowthCase{"LeeOneCost", 16, 6, 5, 4, 0, 1, Algorithm::Lee},
                      GrowthCase{"HadlockDearerCells", 17, 6, 5, 4, 2, 9, Algorithm::Hadlock}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Three pins A, B, C around D, a cell of cost 1,000; the ways round D cost 1,002 a pin, through
// it 1,003. The growth joins the nearest pin round D, then the last one round D too: 2,005,
// against the exact tree through D, 1,006. Layer 2 is blocked.
//   C  is (2, 0), c (2, 1), A (0, 2), a (1, 2), D (2, 2), b (3, 2), B (4, 2).
TEST(Growth, ThreePinsAroundADearCell) {
  Grid G = AsciiGrid({"9.C.9", ".#c#.", "AaDbB", ".###.", "..9.."},
                     {"#####", "#####", "#####", "#####", "#####"}, 0, 0);
  for (const Cell C : {Cell{0, 0, 0}, Cell{0, 4, 0}})
    G.Cost(C) = 999;
  G.Cost({0, 2, 4}) = 995;
  G.Cost({0, 2, 2}) = 1000;
  for (const Cell C :
       {Cell{0, 2, 0}, Cell{0, 2, 1}, Cell{0, 0, 2}, Cell{0, 1, 2}, Cell{0, 3, 2}, Cell{0, 4, 2}})
    G.Cost(C) = 1;
  Net N{7, {0, 0, 2}, {0, 4, 2}};
  N.MorePins.push_back({0, 2, 0});
  EXPECT_EQ(CheapestTreeCost(ViewFor(G, N), N).Cost, 1006);
  for (const Algorithm A : {Algorithm::Dijkstra, Algorithm::AStar}) {
    const SearchResult S = FindRoute(G, N, A);
    ASSERT_TRUE(S.Found);
    EXPECT_EQ(S.Figures.Cost, 2005) << AlgorithmName(A);
    EXPECT_EQ(S.LowerBound, 1003);
    EXPECT_FALSE(S.Proved);
  }
}

TEST(Growth, UnreachablePinAndCancelledGrowthFindNothing) {
  const Grid G = AsciiGrid({"..#.."}, {"..#.."}, 0, 0);
  Net N{7, {0, 0, 0}, {0, 1, 0}};
  N.MorePins.push_back({1, 4, 0});
  for (const Algorithm A : {Algorithm::Lee, Algorithm::AStar})
    EXPECT_FALSE(FindRoute(G, N, A).Found);
  const Grid Open = AsciiGrid({"....."}, {"....."}, 0, 0);
  const std::atomic<bool> Stop{true};
  const SearchResult S = FindRoute(Open, N, Algorithm::Dijkstra, {nullptr, &Stop});
  EXPECT_TRUE(S.Cancelled);
  EXPECT_FALSE(S.Found);
}

} // namespace
} // namespace lee::maze::test
