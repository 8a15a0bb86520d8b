// The picture history on the largest board: the memory 100 steps keep, and the time of a step
// and of its undo.
#include "routing/Plata.h"
#include "surface/History.h"

#include <benchmark/benchmark.h>

#include <random>

namespace lee::bench {
namespace {

constexpr int Side = 60;
constexpr int Steps = 100;

// The largest board with its lattice, as New leaves it.
TBoardSurface LargestBoard() {
  TBoardSurface Picture(Side * CellPitch, Side * CellPitch);
  TPlata Plata(Picture, "15", "15");
  Plata.Draw(Plata.CellsX, Plata.CellsY);
  return Picture;
}

// One stroke over every cell of the board, in Colour.
void FullBoardStroke(TBoardSurface &Picture, TColor Colour) {
  Picture.SetBrushColor(Colour);
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x)
      Picture.FillRect(CellFillRect(y % 2 == 0 ? x : Side - 1 - x, y));
}

// One stroke over 400 random cells, each black or white at random.
void RandomStroke(TBoardSurface &Picture, std::mt19937 &Random) {
  std::uniform_int_distribution<int> Cell(0, Side - 1);
  for (int i = 0; i < 400; ++i) {
    Picture.SetBrushColor(Random() % 2 ? clBlack : clWhite);
    Picture.FillRect(CellFillRect(Cell(Random), Cell(Random)));
  }
}

void Report(benchmark::State &State, const TPictureHistory &History) {
  State.counters["StepsKept"] = static_cast<double>(History.Steps());
  State.counters["HistoryMiB"] = static_cast<double>(History.Bytes()) / (1 << 20);
}

// 100 strokes, each over the whole board, alternately black and white.
void BM_History100FullBoardStrokes(benchmark::State &State) {
  TBoardSurface Picture = LargestBoard();
  TPictureHistory History(Picture);
  for (auto _ : State) {
    History.Clear();
    for (int i = 0; i < Steps; ++i) {
      History.BeginStep();
      FullBoardStroke(Picture, i % 2 ? clWhite : clBlack);
      History.EndStep();
    }
  }
  Report(State, History);
}

// 100 strokes of 400 random cells in random colours: pictures that compress less well.
void BM_History100RandomStrokes(benchmark::State &State) {
  TBoardSurface Picture = LargestBoard();
  TPictureHistory History(Picture);
  std::mt19937 Random(7);
  for (auto _ : State) {
    History.Clear();
    for (int i = 0; i < Steps; ++i) {
      History.BeginStep();
      RandomStroke(Picture, Random);
      History.EndStep();
    }
  }
  Report(State, History);
}

// Undoing and redoing one step that covered the whole board.
void BM_HistoryUndoRedoFullBoard(benchmark::State &State) {
  TBoardSurface Picture = LargestBoard();
  TPictureHistory History(Picture);
  History.BeginStep();
  FullBoardStroke(Picture, clBlack);
  History.EndStep();
  for (auto _ : State) {
    History.Undo();
    History.Redo();
  }
  Report(State, History);
}

BENCHMARK(BM_History100FullBoardStrokes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_History100RandomStrokes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HistoryUndoRedoFullBoard)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lee::bench
