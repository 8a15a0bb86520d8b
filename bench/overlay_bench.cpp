// The wave view on the largest board: a full repaint with the view beside one without it, and a
// replay frame beside a plain repaint of the cells that frame changes; the colour-blind palette
// and the zoom beside the plain view; each pair timed in turn.
#include "bench/window_bench.h"
#include "boards.h"
#include "routing/Plata.h"
#include "ui/mainwindow/Image.h"

#include <QApplication>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace lee::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Two Image1 controls on screen with the largest board's lattice: one plain, one showing the
// wave of an empty board from corner to corner, which numbers every cell but the start.
struct Boards {
  Boards() {
    const TArray Read = EmptyBoard();
    TArray Waved = Read;
    int No = 0;
    PropagateWave(Side, Side, Waved, No);
    std::vector<TPoint> Track = {{Side - 1, Side - 1}};
    for (int n = No; n >= 0; --n)
      for (const TNeighbour &s : NeighbourOrder) {
        const TPoint p{Track.back().X + s.Dx, Track.back().Y + s.Dy};
        if (p.X >= 0 && p.Y >= 0 && p.X < Side && p.Y < Side && Waved[p.X][p.Y] == n) {
          Track.push_back(p);
          break;
        }
      }
    Wave = std::make_unique<TWaveModel>(Read, Waved, std::move(Track));
    for (TImage *Image : {&Plain, &Shown}) {
      const TRect r = BoardRect(Side, Side);
      Image->SetBounds(0, 0, r.Width(), r.Height());
      TPlata Plata(Image->Picture(), "15", "15");
      Plata.Draw(Plata.CellsX, Plata.CellsY);
      Image->show();
    }
    Shown.ShowWave(Wave.get(), Wave->LastFrame());
    QCoreApplication::processEvents();
    Plain.installEventFilter(&PlainPaints);
    Shown.installEventFilter(&ShownPaints);
  }

  TImage Plain;
  TImage Shown;
  std::unique_ptr<TWaveModel> Wave;
  PaintCount PlainPaints;
  PaintCount ShownPaints;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Carries out the repaint that update() asked of Image, now.
void Flush(TImage &Image) { QCoreApplication::sendPostedEvents(&Image, QEvent::UpdateRequest); }

void Report(benchmark::State &State, double ViewSeconds, double PlainSeconds) {
  const double n = static_cast<double>(State.iterations());
  State.counters["view_us"] = ViewSeconds / n * 1e6;
  State.counters["plain_us"] = PlainSeconds / n * 1e6;
  State.counters["ratio"] = ViewSeconds / PlainSeconds;
}

// The whole board repainted, with the wave's last frame shown and without it.
void BM_FullRepaint(benchmark::State &State) {
  Boards b;
  double View = 0, Plain = 0;
  for (auto _ : State) {
    const Clock::time_point t0 = Clock::now();
    b.Plain.repaint();
    const Clock::time_point t1 = Clock::now();
    b.Shown.repaint();
    const Clock::time_point t2 = Clock::now();
    Plain += Seconds(t1 - t0);
    View += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t2 - t1));
  }
  if (b.PlainPaints.Events != State.iterations() || b.ShownPaints.Events != State.iterations())
    State.SkipWithError("a repaint did not paint");
  Report(State, View, Plain);
}

// A fresh wave shown after a Run, then repainted, beside a plain full repaint.
void BM_ShowWaveAfresh(benchmark::State &State) {
  Boards b;
  double View = 0, Plain = 0;
  for (auto _ : State) {
    b.Shown.ShowWave(nullptr, 0);
    const Clock::time_point t0 = Clock::now();
    b.Plain.repaint();
    const Clock::time_point t1 = Clock::now();
    b.Shown.ShowWave(b.Wave.get(), b.Wave->LastFrame());
    b.Shown.repaint();
    const Clock::time_point t2 = Clock::now();
    Plain += Seconds(t1 - t0);
    View += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t2 - t1));
  }
  Report(State, View, Plain);
}

// Every step of the replay, pass by pass and then along the track: the frame shown and its
// repaint, beside a plain repaint of the same cells.
void BM_ReplayFrame(benchmark::State &State) {
  Boards b;
  const TWaveModel &Wave = *b.Wave;
  b.Shown.ShowWave(&Wave, 0);
  Flush(b.Shown);
  int Frame = 0;
  double View = 0, Plain = 0, Cells = 0;
  int PlainWanted = 0, ShownWanted = 0;
  b.PlainPaints.Events = b.ShownPaints.Events = 0;
  for (auto _ : State) {
    if (Frame == Wave.LastFrame()) {
      b.Shown.ShowWave(&Wave, 0);
      Flush(b.Shown);
      ++ShownWanted;
      Frame = 0;
    }
    const std::vector<TPoint> Changed = Wave.FrameChanges(Frame, Frame + 1);
    const Clock::time_point t0 = Clock::now();
    b.Shown.ShowWave(&Wave, Frame + 1);
    Flush(b.Shown);
    const Clock::time_point t1 = Clock::now();
    for (const TPoint c : Changed)
      b.Plain.update(ToQRect(CellFillRect(c.X, c.Y)));
    Flush(b.Plain);
    const Clock::time_point t2 = Clock::now();
    View += Seconds(t1 - t0);
    Plain += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t1 - t0));
    Cells += static_cast<double>(Changed.size());
    PlainWanted += !Changed.empty();
    ShownWanted += !Changed.empty();
    ++Frame;
  }
  if (b.PlainPaints.Events != PlainWanted || b.ShownPaints.Events != ShownWanted)
    State.SkipWithError("a frame's repaint did not paint");
  Report(State, View, Plain);
  State.counters["cells_per_frame"] = Cells / static_cast<double>(State.iterations());
}

// The largest board shown in the colour-blind palette (a mapped copy of the picture), or zoomed
// State.range(0) times, beside the plain view: a full repaint, and a cell drawn into the
// picture with its repaint.
void BM_DisplayBesidePlain(benchmark::State &State) {
  Boards b;
  const int Zoom = static_cast<int>(State.range(0));
  TImage Other;
  const TRect r = BoardRect(Side, Side);
  Other.SetBounds(0, 0, r.Width(), r.Height());
  {
    TPlata Plata(Other.Picture(), "15", "15");
    Plata.Draw(Plata.CellsX, Plata.CellsY);
  }
  if (Zoom == 1)
    Other.SetPalette(render::PaletteKind::ColourBlind);
  else
    Other.SetZoom(Zoom);
  Other.show();
  QCoreApplication::processEvents();
  for (TImage *Image : {&b.Plain, &Other})
    Image->Picture().SetBrushColor(clBlack);
  double View = 0, Plain = 0;
  int Cell = 0;
  for (auto _ : State) {
    const TRect Fill = CellFillRect(Cell % Side, Cell / Side % Side);
    ++Cell;
    const Clock::time_point t0 = Clock::now();
    b.Plain.repaint();
    b.Plain.Picture().FillRect(Fill);
    Flush(b.Plain);
    const Clock::time_point t1 = Clock::now();
    Other.repaint();
    Other.Picture().FillRect(Fill);
    Flush(Other);
    const Clock::time_point t2 = Clock::now();
    Plain += Seconds(t1 - t0);
    View += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t2 - t1));
  }
  Report(State, View, Plain);
}

BENCHMARK(BM_FullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowWaveAfresh)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
// 1: the colour-blind palette at the actual size; 2, 4: the ordinary palette zoomed.
BENCHMARK(BM_DisplayBesidePlain)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lee::bench
