// A whole Run on the largest board with the longest traced track, on the real picture surface,
// beside the wave alone on the same grid.
#include "boards.h"
#include "tests/picture.h"

#include <benchmark/benchmark.h>

namespace lee::bench {
namespace {

// The corridor board drawn on a picture: obstacles as black cell fills, the two discs.
std::unique_ptr<test::PictureBoard> CorridorPicture() {
  const TArray Grid = LongestRoute();
  auto b = std::make_unique<test::PictureBoard>(Side, Side);
  for (int x = 0; x < Side; ++x)
    for (int y = 0; y < Side; ++y)
      b->Put(x, y,
             Grid[x][y] == ccObstacle ? '#'
             : Grid[x][y] == ccStart  ? 'R'
             : Grid[x][y] == ccEnd    ? 'G'
                                      : '.');
  return b;
}

void BM_RunWholeRouting(benchmark::State &State) {
  int Repaints = 0;
  for (auto _ : State) {
    State.PauseTiming();
    auto b = CorridorPicture();
    b->Picture.SetRepaintHook(
        [&Repaints](TRepaint Kind, const TRect &) { Repaints += Kind == TRepaint::Update; });
    State.ResumeTiming();
    if (!RunRouting(*b->Plata).Routed)
      State.SkipWithError("the corridor did not route");
  }
  State.counters["UpdatesPerRun"] =
      benchmark::Counter(Repaints, benchmark::Counter::kAvgIterations);
}

void BM_RunWaveOnly(benchmark::State &State) {
  const TArray Grid = LongestRoute();
  for (auto _ : State) {
    Cells = Grid;
    PropagateWave(Side, Side, Cells, WaveNo);
    benchmark::DoNotOptimize(Cells.data());
  }
}

BENCHMARK(BM_RunWholeRouting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunWaveOnly)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lee::bench
