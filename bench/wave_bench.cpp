// PropagateWave on the largest board beside the plain pass-scan and a plain queue breadth-first
// search of the same board.
#include "boards.h"
#include "tests/wave_reference.h"

#include <benchmark/benchmark.h>

namespace lee::bench {
namespace {

using MakeBoard = TArray (*)();
using Wave = void (*)(int, int, TArray &, int &);

// A wave on a fresh copy of the board each time: PropagateWave, or the plain pass-scan that every
// pass runs over the whole grid.
void RunWave(benchmark::State &State, MakeBoard Make, Wave Run) {
  const TArray Board = Make();
  TArray Cells;
  int No = 0;
  for (auto _ : State) {
    Cells = Board;
    Run(Side, Side, Cells, No);
    benchmark::DoNotOptimize(Cells.data());
  }
  State.counters["WaveNo"] = No;
}

void BM_PropagateWave(benchmark::State &State, MakeBoard Make) {
  RunWave(State, Make, PropagateWave);
}

void BM_PassScan(benchmark::State &State, MakeBoard Make) {
  RunWave(State, Make, test::PropagateWaveByScan);
}

void BM_QueueBFS(benchmark::State &State, MakeBoard Make) {
  const TArray Board = Make();
  TArray Cells;
  std::deque<TPoint> Queue;
  int No = 0;
  for (auto _ : State) {
    Cells = Board;
    No = QueueDistance(Cells, Queue);
    benchmark::DoNotOptimize(Cells.data());
  }
  State.counters["WaveNo"] = No;
}

BENCHMARK_CAPTURE(BM_PropagateWave, EmptyCornerToCorner, EmptyBoard);
BENCHMARK_CAPTURE(BM_PassScan, EmptyCornerToCorner, EmptyBoard);
BENCHMARK_CAPTURE(BM_QueueBFS, EmptyCornerToCorner, EmptyBoard);
BENCHMARK_CAPTURE(BM_PropagateWave, Corridor251Steps, LongestRoute);
BENCHMARK_CAPTURE(BM_PassScan, Corridor251Steps, LongestRoute);
BENCHMARK_CAPTURE(BM_QueueBFS, Corridor251Steps, LongestRoute);
BENCHMARK_CAPTURE(BM_PropagateWave, EndBoxedIn, BoxedIn);
BENCHMARK_CAPTURE(BM_PassScan, EndBoxedIn, BoxedIn);
BENCHMARK_CAPTURE(BM_QueueBFS, EndBoxedIn, BoxedIn);

} // namespace
} // namespace lee::bench
