// PropagateWave on the largest boards beside the plain pass-scan and a plain queue breadth-first
// search of the same board, and the wave's time over the search's, both timed in one benchmark.
#include "boards.h"
#include "routing/ShortestPaths.h"
#include "tests/wave_reference.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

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

// Batches of First and of Second, Batch runs each, taken in turns within each iteration so that
// both see the same machine: each one's mean time a run, in microseconds.
template <typename A, typename B>
std::pair<double, double> TimedInTurns(benchmark::State &State, A First, B Second) {
  using Clock = std::chrono::steady_clock;
  constexpr int Batch = 16;
  Clock::duration FirstTime{}, SecondTime{};
  for (auto _ : State) {
    const auto t0 = Clock::now();
    for (int k = 0; k < Batch; ++k)
      First();
    const auto t1 = Clock::now();
    for (int k = 0; k < Batch; ++k)
      Second();
    const auto t2 = Clock::now();
    FirstTime += t1 - t0;
    SecondTime += t2 - t1;
  }
  const double Runs = static_cast<double>(State.iterations()) * Batch;
  const auto Micros = [Runs](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / Runs;
  };
  return {Micros(FirstTime), Micros(SecondTime)};
}

// PropagateWave against the queue search; WaveOverBFS is the wave's time over the search's.
void BM_WaveOverBFS(benchmark::State &State, MakeBoard Make) {
  const TArray Board = Make();
  TArray Cells;
  std::deque<TPoint> Queue;
  int WaveNo = 0, Distance = 0;
  const auto [Wave, Search] = TimedInTurns(
      State,
      [&] {
        Cells = Board;
        PropagateWave(Side, Side, Cells, WaveNo);
        benchmark::DoNotOptimize(Cells.data());
      },
      [&] {
        Cells = Board;
        Distance = QueueDistance(Cells, Queue);
        benchmark::DoNotOptimize(Cells.data());
      });
  if (WaveNo != Distance)
    State.SkipWithError("the wave and the search disagree on the distance");
  State.counters["Wave_us"] = Wave;
  State.counters["BFS_us"] = Search;
  State.counters["WaveOverBFS"] = Wave / Search;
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
// PropagateWave: ShortestOverWave is what "Все кратчайшие пути" costs over the Run's own wave.
void BM_ShortestOverWave(benchmark::State &State, MakeBoard Make) {
  const TArray Board = Make();
  const TPoint Start = Find(Board, ccStart), End = Find(Board, ccEnd);
  TArray Cells;
  int WaveNo = 0;
  std::size_t Shortest = 0;
  const auto [Wave, All] = TimedInTurns(
      State,
      [&] {
        Cells = Board;
        PropagateWave(Side, Side, Cells, WaveNo);
        benchmark::DoNotOptimize(Cells.data());
      },
      [&] {
        const std::vector<TPoint> On = ShortestPathCells(Board, Start, End);
        Shortest = On.size();
        benchmark::DoNotOptimize(On.data());
      });
  State.counters["Wave_us"] = Wave;
  State.counters["Shortest_us"] = All;
  State.counters["ShortestOverWave"] = All / Wave;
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
