// Growing nets' trees against the same pins joined pair by pair: each tree of k pins takes k - 1
// searches from the tree so far, the baseline k - 1 searches from pin 1 to each other pin.
#include "maze/Search.h"
#include "maze_boards.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace lee::maze::bench {
namespace {

constexpr unsigned Seed = 20261231;
constexpr int Side = 300;
constexpr int Trees = 40;
constexpr int Reach = 60;

// Trees nets of Pins pins each, within Reach of the first on each axis.
std::vector<Net> TreesOf(int Pins) {
  std::mt19937 Rng(Seed + static_cast<unsigned>(Pins));
  std::uniform_int_distribution<int> Layer(0, 1), At(0, Side - 1), Off(-Reach, Reach);
  std::vector<Net> Nets;
  for (int I = 0; I < Trees; ++I) {
    const Cell First{Layer(Rng), At(Rng), At(Rng)};
    std::vector<Cell> Cells{First};
    while (static_cast<int>(Cells.size()) < Pins) {
      const Cell C{Layer(Rng), std::clamp(First.X + Off(Rng), 0, Side - 1),
                   std::clamp(First.Y + Off(Rng), 0, Side - 1)};
      if (std::find(Cells.begin(), Cells.end(), C) == Cells.end())
        Cells.push_back(C);
    }
    Net N{I + 1, Cells[0], Cells[1]};
    N.MorePins.assign(Cells.begin() + 2, Cells.end());
    Nets.push_back(std::move(N));
  }
  return Nets;
}

// Side x Side of the generated kind: costs 1..9, a tenth blocked, bend 2, via 8.
const Grid &Board300() {
  static const Grid G = GenerateBoard(Side, 0, 1, Seed).G;
  return G;
}

double Seconds(std::chrono::steady_clock::duration D) {
  return std::chrono::duration<double>(D).count();
}

// Each tree's pins joined to pin 1 one by one, alone on the board; the searches found.
int JoinPairs(const std::vector<Net> &Nets, Algorithm A) {
  SearchWorkspace Work;
  CostView View(Board300());
  int Found = 0;
  for (const Net &N : Nets)
    for (int p = 1; p < N.PinCount(); ++p)
      Found += SearchBetweenPins(Work, Board300(), View, Net{N.Id, N.Pin1, N.Pin(p)}, A).Found;
  return Found;
}

void BM_PinPairs(benchmark::State &State, Algorithm A) {
  const std::vector<Net> Nets = TreesOf(static_cast<int>(State.range(0)));
  int Found = 0;
  for (auto _ : State)
    Found = JoinPairs(Nets, A);
  State.counters["Found"] = Found;
}

// The trees grown alone on the board; VsPairs is the time over the pairs' in the same run, Cost
// the trees' total against the pairs' (which count a shared cell once a pair).
void BM_GrowTrees(benchmark::State &State, Algorithm A) {
  const std::vector<Net> Nets = TreesOf(static_cast<int>(State.range(0)));
  const auto Start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(JoinPairs(Nets, A));
  const double Pairs = Seconds(std::chrono::steady_clock::now() - Start);
  SearchWorkspace Work;
  CostView View(Board300());
  double Total = 0;
  std::int64_t Cost = 0;
  int Grown = 0;
  for (auto _ : State) {
    const auto Begin = std::chrono::steady_clock::now();
    Cost = 0;
    Grown = 0;
    for (const Net &N : Nets) {
      const SearchResult R = SearchBetweenPins(Work, Board300(), View, N, A);
      Grown += R.Found;
      Cost += R.Figures.Cost;
    }
    Total += Seconds(std::chrono::steady_clock::now() - Begin);
  }
  State.counters["Grown"] = Grown;
  State.counters["TreeCost"] = static_cast<double>(Cost);
  State.counters["VsPairs"] = Total / static_cast<double>(State.iterations()) / Pairs;
}

BENCHMARK_CAPTURE(BM_PinPairs, AStar, Algorithm::AStar)
    ->Arg(3)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrowTrees, AStar, Algorithm::AStar)
    ->Arg(3)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PinPairs, Lee, Algorithm::Lee)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrowTrees, Lee, Algorithm::Lee)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lee::maze::bench
