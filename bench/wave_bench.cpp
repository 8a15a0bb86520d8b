// PropagateWave on the largest boards beside the plain pass-scan and a plain queue breadth-first
// search of the same board, and the wave's time over the search's, both timed in one benchmark.
#include "boards.h"
#include "routing/ShortestPaths.h"
#include "tests/wave_reference.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

// Batches of PropagateWave and of the queue search, taken in turns within each iteration so that
// both see the same machine; WaveOverBFS is the wave's total time over the search's.
void BM_WaveOverBFS(benchmark::State &State, MakeBoard Make) {
  using Clock = std::chrono::steady_clock;
  constexpr int Batch = 16;
  const TArray Board = Make();
  TArray Cells;
  std::deque<TPoint> Queue;
  int WaveNo = 0, Distance = 0;
  Clock::duration WaveTime{}, SearchTime{};
  for (auto _ : State) {
    const auto t0 = Clock::now();
    for (int k = 0; k < Batch; ++k) {
      Cells = Board;
      PropagateWave(Side, Side, Cells, WaveNo);
      benchmark::DoNotOptimize(Cells.data());
    }
    const auto t1 = Clock::now();
    for (int k = 0; k < Batch; ++k) {
      Cells = Board;
      Distance = QueueDistance(Cells, Queue);
      benchmark::DoNotOptimize(Cells.data());
    }
    const auto t2 = Clock::now();
    WaveTime += t1 - t0;
    SearchTime += t2 - t1;
  }
  if (WaveNo != Distance)
    State.SkipWithError("the wave and the search disagree on the distance");
  const double Runs = static_cast<double>(State.iterations()) * Batch;
  const auto Micros = [Runs](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / Runs;
  };
  State.counters["Wave_us"] = Micros(WaveTime);
  State.counters["BFS_us"] = Micros(SearchTime);
  State.counters["WaveOverBFS"] = Micros(WaveTime) / Micros(SearchTime);
  State.counters["WaveNo"] = WaveNo;
}

// The cell of Board that holds Code.
TPoint Find(const TArray &Board, std::uint8_t Code) {
  for (int x = 0; x < Side; ++x)
    for (int y = 0; y < Side; ++y)
      if (Board[x][y] == Code)
        return {x, y};
  return {-1, -1};
}

// Every shortest path's cells (two waves and the cells they agree on) against one
// PropagateWave, in batches taken in turns: ShortestOverWave is what "Все кратчайшие пути" costs
// over the Run's own wave.
void BM_ShortestOverWave(benchmark::State &State, MakeBoard Make) {
  using Clock = std::chrono::steady_clock;
  constexpr int Batch = 16;
  const TArray Board = Make();
  const TPoint Start = Find(Board, ccStart), End = Find(Board, ccEnd);
  TArray Cells;
  int WaveNo = 0;
  std::size_t Shortest = 0;
  Clock::duration WaveTime{}, ShortestTime{};
  for (auto _ : State) {
    const auto t0 = Clock::now();
    for (int k = 0; k < Batch; ++k) {
      Cells = Board;
      PropagateWave(Side, Side, Cells, WaveNo);
      benchmark::DoNotOptimize(Cells.data());
    }
    const auto t1 = Clock::now();
    for (int k = 0; k < Batch; ++k) {
      const std::vector<TPoint> On = ShortestPathCells(Board, Start, End);
      Shortest = On.size();
      benchmark::DoNotOptimize(On.data());
    }
    const auto t2 = Clock::now();
    WaveTime += t1 - t0;
    ShortestTime += t2 - t1;
  }
  const double Runs = static_cast<double>(State.iterations()) * Batch;
  const auto Micros = [Runs](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / Runs;
  };
  State.counters["Wave_us"] = Micros(WaveTime);
  State.counters["Shortest_us"] = Micros(ShortestTime);
  State.counters["ShortestOverWave"] = Micros(ShortestTime) / Micros(WaveTime);
  State.counters["Cells"] = static_cast<double>(Shortest);
}

#define LEE_WAVE_BOARD(Name, Make)                                                                 \
  BENCHMARK_CAPTURE(BM_PropagateWave, Name, Make);                                                 \
  BENCHMARK_CAPTURE(BM_PassScan, Name, Make);                                                      \
  BENCHMARK_CAPTURE(BM_QueueBFS, Name, Make);                                                      \
  BENCHMARK_CAPTURE(BM_WaveOverBFS, Name, Make);                                                   \
  BENCHMARK_CAPTURE(BM_ShortestOverWave, Name, Make)

LEE_WAVE_BOARD(EmptyCornerToCorner, EmptyBoard);
LEE_WAVE_BOARD(CentreToCorner, CentreToCorner);
LEE_WAVE_BOARD(RandomWalls30, RandomWalls);
LEE_WAVE_BOARD(EndBoxedIn, BoxedIn);
LEE_WAVE_BOARD(Corridor251Steps, LongestRoute);

} // namespace
} // namespace lee::bench
