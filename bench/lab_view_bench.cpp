// The lab view's frames on an 800 x 600 viewport: a 2000 x 2000 grid beside a 50 x 50 one, a
// brush stroke's repaint beside a full repaint, and a top-speed replay frame of a search over a
// 1000 x 1000 grid, as the lab and the comparison step it, beside a full repaint, each pair timed
// in turn in the same run; and how soon the GUI thread answers while a primary-sized board routes
// on a worker thread, beside the same event loop idle.
#include "bench/course_boards.h"
#include "bench/window_bench.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabReplay.h"
#include "ui/lab/LabView.h"
#include "ui/services/WaveReplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>

namespace lee::bench {
namespace {

using Clock = std::chrono::steady_clock;
using lab::LabDocument;
using lab::LabView;

const QSize Viewport(800, 600);

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A Side x Side grid of random costs 1..9 with one cell in twenty blocked, a net every few
// hundred cells, and a view of it on screen at Zoom (0: the whole grid fitted).
struct Board {
  Board(int Side, double Zoom) : View(nullptr) {
    maze::Grid G(Side, Side, 2, 5);
    std::mt19937 Random(Side);
    std::uniform_int_distribution<int> Cost(1, 9), Block(0, 19);
    for (std::int32_t &c : G.Costs)
      c = Block(Random) == 0 ? -1 : Cost(Random);
    std::vector<maze::Net> Nets;
    std::uniform_int_distribution<int> At(0, Side - 1);
    for (int i = 0; i < std::max(2, Side * Side / 400) && i < 2000; ++i)
      Nets.push_back({i + 1, {0, At(Random), At(Random)}, {1, At(Random), At(Random)}});
    Doc.Replace(std::move(G), std::move(Nets), QStringLiteral("доска"));
    Show(Zoom);
  }
  // An empty Side x Side grid with one net from corner to corner routed by Search.
  Board(int Side, maze::Algorithm Search, double Zoom) : View(nullptr) {
    Doc.Replace(maze::Grid(Side, Side, 2, 5), {{1, {0, 0, 0}, {0, Side - 1, Side - 1}}},
                QStringLiteral("доска"));
    Doc.SetSearch(Search);
    Doc.RouteAll();
    Show(Zoom);
  }
  void Show(double Zoom) {
    View = std::make_unique<LabView>(Doc);
    View->resize(Viewport);
    View->show();
    QCoreApplication::processEvents();
    if (Zoom > 0)
      View->SetZoom(Zoom);
    else
      View->ZoomFit();
    View->EnsureVisible(Doc.Grid().X / 2, Doc.Grid().Y / 2);
    QCoreApplication::processEvents();
    View->viewport()->installEventFilter(&Paints);
  }
  // Carries out the repaint that update() asked of the view, now.
  void Flush() { QCoreApplication::sendPostedEvents(View.get(), QEvent::UpdateRequest); }

  LabDocument Doc;
  std::unique_ptr<LabView> View;
  PaintCount Paints;
};

void Report(benchmark::State &State, const char *A, double ASeconds, const char *B,
            double BSeconds) {
  const double n = static_cast<double>(State.iterations());
  State.counters[std::string(A) + "_us"] = ASeconds / n * 1e6;
  State.counters[std::string(B) + "_us"] = BSeconds / n * 1e6;
  State.counters["ratio"] = ASeconds / BSeconds;
}

// A full frame of the viewport showing a 2000 x 2000 grid beside one showing a 50 x 50 grid, at
// the same zoom (state.range(0) cell pixels) or each fitted (0).
void BM_BigGridFrame(benchmark::State &State) {
  const double Zoom = static_cast<double>(State.range(0));
  Board Big(2000, Zoom), Small(50, Zoom);
  double BigSeconds = 0, SmallSeconds = 0;
  for (auto _ : State) {
    const Clock::time_point t0 = Clock::now();
    Small.View->viewport()->repaint();
    const Clock::time_point t1 = Clock::now();
    Big.View->viewport()->repaint();
    const Clock::time_point t2 = Clock::now();
    SmallSeconds += Seconds(t1 - t0);
    BigSeconds += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t2 - t1));
  }
  if (Big.Paints.Events != State.iterations() || Small.Paints.Events != State.iterations())
    State.SkipWithError("a repaint did not paint");
  Report(State, "big", BigSeconds, "small", SmallSeconds);
}

// One move of a brush drag over five cells of the 2000 x 2000 grid, painted through the
// document and repainted, beside a full repaint of the viewport.
void BM_BrushStroke(benchmark::State &State) {
  Board b(2000, 16);
  // Five cells from the one at the viewport's centre.
  const QPoint Middle = *b.View->CellAt(QPointF(b.View->viewport()->rect().center()));
  std::vector<QPoint> Cells;
  for (int i = 0; i < 5; ++i)
    Cells.push_back(Middle + QPoint(i, 0));
  double Stroke = 0, Full = 0;
  int Iteration = 0, Wanted = 0;
  b.Paints.Events = 0;
  for (auto _ : State) {
    ++Iteration;
    const Clock::time_point t0 = Clock::now();
    b.Doc.Paint(0, Cells, Iteration % 2 ? 3 : 7, Iteration);
    b.Flush();
    const Clock::time_point t1 = Clock::now();
    b.View->viewport()->repaint();
    const Clock::time_point t2 = Clock::now();
    Stroke += Seconds(t1 - t0);
    Full += Seconds(t2 - t1);
    Wanted += 2;
    State.SetIterationTime(Seconds(t1 - t0));
  }
  if (b.Paints.Events != Wanted)
    State.SkipWithError("a stroke's repaint did not paint");
  Report(State, "stroke", Stroke, "full", Full);
}

// One frame of a replay at the top speed, stepped as a window's replay steps it (the shared
// controller moves a tick's worth of frames, the cursor gives their states, the view shows them),
// of Lee's search corner to corner over an empty 1000 x 1000 grid, under the lab's plan (a wave
// front a frame; state.range(1) 0) or the comparison's (a state a frame; 1), the grid fitted to
// the viewport (state.range(0) 0) or at that many cell pixels with the labels written; beside a
// full repaint of it. fps is the frames a second the frame's time allows.
void BM_ReplayFrameTopSpeed(benchmark::State &State) {
  Board b(1000, maze::Algorithm::Lee, static_cast<double>(State.range(0)));
  const lab::SearchKept Record = b.Doc.Net(0).Record ? b.Doc.Net(0).Record->Get() : nullptr;
  if (!Record) {
    State.SkipWithError("no search record");
    return;
  }
  QWidget KeyOwner;
  TWaveReplay Replay(&KeyOwner);
  lab::SearchReplay Searches(Replay, {b.View.get()},
                             State.range(1) ? lab::ComparePlan : lab::LabPlan);
  Replay.SetSpeed(TWaveReplay::MaxSpeed);
  Searches.Hold({Record});
  Replay.Seek(0); // paused at the first frame
  b.Flush();
  const maze::ReplayCursor &Cursor = *lab::HeldCursor(Replay);
  const int Stride = Replay.FramesPerTick();
  double Frame = 0, Full = 0;
  for (auto _ : State) {
    if (Cursor.AtEnd()) {
      Replay.Seek(0);
      b.Flush();
    }
    const Clock::time_point t0 = Clock::now();
    Replay.Step(1);
    b.Flush();
    const Clock::time_point t1 = Clock::now();
    b.View->viewport()->repaint();
    const Clock::time_point t2 = Clock::now();
    Frame += Seconds(t1 - t0);
    Full += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t1 - t0));
  }
  if (b.View->ShownRecord() != Record.get() || b.View->ShownStates() != Cursor.Shown())
    State.SkipWithError("the view does not show the cursor's states");
  Report(State, "frame", Frame, "full", Full);
  State.counters["states"] = static_cast<double>(Record->Size());
  State.counters["frames"] = static_cast<double>(Cursor.Frames());
  State.counters["frames_per_tick"] = Stride;
  State.counters["states_per_frame"] =
      static_cast<double>(Record->Size()) * Stride / static_cast<double>(Cursor.Frames());
  State.counters["fps"] = static_cast<double>(State.iterations()) / Frame;
}

// A 2000 x 2000 grid of random costs 1..9 with one net whose Dijkstra search, from near the
// middle towards a corner, settles about two million states: a board of the lab's largest kind,
// on a view that the lab's replay drives.
struct BigSearch {
  BigSearch() {
    maze::Grid G(2000, 2000, 2, 5);
    std::mt19937 Random(2000);
    std::uniform_int_distribution<int> Cost(1, 9);
    for (std::int32_t &c : G.Costs)
      c = Cost(Random);
    Doc.Replace(std::move(G), {{1, {0, 1000, 1000}, {0, 1165, 1165}}}, QStringLiteral("доска"));
    Doc.SetSearch(maze::Algorithm::Dijkstra);
    Doc.RouteAll();
    Record = Doc.Net(0).Record ? Doc.Net(0).Record->Get() : nullptr;
    View = std::make_unique<LabView>(Doc);
    View->resize(Viewport);
    View->show();
    QCoreApplication::processEvents();
    View->ZoomFit();
    QCoreApplication::processEvents();
    Searches = std::make_unique<lab::SearchReplay>(Replay, std::vector<LabView *>{View.get()},
                                                   lab::LabPlan);
  }
  void Flush() { QCoreApplication::sendPostedEvents(View.get(), QEvent::UpdateRequest); }
  // Whether the search was recorded; if not, State is skipped with an error.
  bool Made(benchmark::State &State) const {
    if (!Record)
      State.SkipWithError("no search record");
    return Record != nullptr;
  }
  // Reads every state of the record once, in order, by its index; their labels' sum.
  std::int64_t ReadAll() const {
    std::int64_t Sum = 0;
    for (std::size_t I = 0; I < Record->Size(); ++I)
      Sum += Record->Step(I).Label;
    return Sum;
  }

  LabDocument Doc;
  lab::SearchKept Record;
  std::unique_ptr<LabView> View;
  QWidget KeyOwner;
  TWaveReplay Replay{&KeyOwner};
  std::unique_ptr<lab::SearchReplay> Searches;
};

// The start of a replay in the lab: from having a net's search record (about two million
// states) to its first frame drawn, as the lab's replay starts it (the record held, the replay
// started from frame 0, the view repainted), with the finished search on screen beforehand
// (state.range(0) 1) or nothing (0); beside a full repaint of the viewport, beside reading every
// state of the record once, in order, by its index, and beside making the lab's cursor alone.
void BM_ReplayStart(benchmark::State &State) {
  BigSearch b;
  if (!b.Made(State))
    return;
  TWaveReplay &Replay = b.Replay;
  double Start = 0, Full = 0, Read = 0, Cut = 0;
  std::int64_t Sum = 0;
  for (auto _ : State) {
    Replay.Forget();
    Replay.SetViewOn(State.range(0) != 0);
    if (State.range(0) != 0)
      b.Searches->Hold({b.Record});
    b.Flush();
    const Clock::time_point t0 = Clock::now();
    b.Searches->Hold({b.Record});
    Replay.Replay();
    b.Flush();
    const Clock::time_point t1 = Clock::now();
    b.View->viewport()->repaint();
    const Clock::time_point t2 = Clock::now();
    Sum += b.ReadAll();
    const Clock::time_point t3 = Clock::now();
    const maze::ReplayCursor Made(*b.Record, lab::LabPlan.Pace, lab::LabPlan.MaxFrames);
    const Clock::time_point t4 = Clock::now();
    Sum += static_cast<std::int64_t>(Made.Frames());
    Start += Seconds(t1 - t0);
    Full += Seconds(t2 - t1);
    Read += Seconds(t3 - t2);
    Cut += Seconds(t4 - t3);
    State.SetIterationTime(Seconds(t1 - t0));
  }
  benchmark::DoNotOptimize(Sum);
  const maze::ReplayCursor *Cursor = lab::HeldCursor(Replay);
  if (!Cursor || Cursor->Frame() != 0 || b.View->ShownRecord() != b.Record.get() ||
      b.View->ShownStates() != Cursor->Shown())
    State.SkipWithError("the view does not show the replay's first frame");
  Report(State, "start", Start, "full", Full);
  State.counters["read_all_us"] = Read / static_cast<double>(State.iterations()) * 1e6;
  State.counters["cursor_us"] = Cut / static_cast<double>(State.iterations()) * 1e6;
  State.counters["states"] = static_cast<double>(b.Record->Size());
  State.counters["frames"] = Cursor ? static_cast<double>(Cursor->Frames()) : 0;
}

// A whole replay of the same search at the top speed, from having the record to its last frame
// drawn, a tick's worth of frames at a time as the lab's timer moves it; beside reading every
// state of the record once, in order, by its index.
void BM_ReplayWhole(benchmark::State &State) {
  BigSearch b;
  if (!b.Made(State))
    return;
  TWaveReplay &Replay = b.Replay;
  Replay.SetSpeed(TWaveReplay::MaxSpeed);
  double Whole = 0, Read = 0;
  std::int64_t Sum = 0, Ticks = 0;
  for (auto _ : State) {
    Replay.Forget();
    Replay.SetViewOn(false);
    b.Flush();
    const Clock::time_point t0 = Clock::now();
    b.Searches->Hold({b.Record});
    Replay.Seek(0);
    b.Flush();
    for (const maze::ReplayCursor *Cursor = lab::HeldCursor(Replay); !Cursor->AtEnd(); ++Ticks) {
      Replay.Step(1);
      b.Flush();
    }
    const Clock::time_point t1 = Clock::now();
    Sum += b.ReadAll();
    const Clock::time_point t2 = Clock::now();
    Whole += Seconds(t1 - t0);
    Read += Seconds(t2 - t1);
    State.SetIterationTime(Seconds(t1 - t0));
  }
  benchmark::DoNotOptimize(Sum);
  if (b.View->ShownStates() != b.Record->Size())
    State.SkipWithError("the replay did not reach the last state");
  Report(State, "whole", Whole, "read_all", Read);
  State.counters["states"] = static_cast<double>(b.Record->Size());
  State.counters["ticks"] = static_cast<double>(Ticks) / static_cast<double>(State.iterations());
}

// The longest and the mean gap between the ticks of a 5 ms timer on the GUI thread while Work
// runs on another thread (or, with no Work, for Idle seconds), in milliseconds.
struct Gaps {
  double Longest = 0;
  double Mean = 0;
};

Gaps TickGaps(const std::function<void()> &Work, double Idle) {
  QEventLoop Loop;
  QTimer Tick;
  Tick.setInterval(5);
  QElapsedTimer Clock;
  qint64 Last = 0, Longest = 0, Total = 0;
  int Count = 0;
  QObject::connect(&Tick, &QTimer::timeout, [&] {
    const qint64 Now = Clock.elapsed();
    Longest = std::max(Longest, Now - Last);
    Total += Now - Last;
    Last = Now;
    ++Count;
  });
  std::atomic<bool> Done{false};
  std::thread Worker;
  if (Work)
    Worker = std::thread([&] {
      Work();
      Done = true;
    });
  QTimer Poll;
  Poll.setInterval(1);
  QObject::connect(&Poll, &QTimer::timeout, [&] {
    if (Work ? Done.load() : Clock.elapsed() > Idle * 1000)
      Loop.quit();
  });
  Clock.start();
  Tick.start();
  Poll.start();
  Loop.exec();
  if (Worker.joinable())
    Worker.join();
  return {static_cast<double>(Longest), Count ? static_cast<double>(Total) / Count : 0};
}

// File-order routing of the primary1-like 500 x 400 board with 830 nets, made by the document
// and run on a worker thread as the lab window runs it; the GUI thread's timer meanwhile, beside
// the same loop idle for as long.
void BM_GuiWhilePrimaryRoutes(benchmark::State &State) {
  const maze::bench::Generated B = maze::bench::GenerateShape(maze::bench::CourseShapes[3]);
  LabDocument Doc;
  Doc.Replace(B.G, B.Nets, QStringLiteral("primary"));
  Gaps Busy, Idle;
  double RunSeconds = 0;
  for (auto _ : State) {
    const std::function<lab::RoutingRun()> Run = Doc.MakeRun({});
    const auto Start = Clock::now();
    Busy = TickGaps([&] { benchmark::DoNotOptimize(Run().Nets.size()); }, 0);
    RunSeconds = Seconds(Clock::now() - Start);
    Idle = TickGaps({}, RunSeconds);
    State.SetIterationTime(RunSeconds);
  }
  State.counters["Run_s"] = RunSeconds;
  State.counters["LongestGap_ms"] = Busy.Longest;
  State.counters["MeanGap_ms"] = Busy.Mean;
  State.counters["IdleLongestGap_ms"] = Idle.Longest;
  State.counters["IdleMeanGap_ms"] = Idle.Mean;
  State.counters["MeanGapOverIdle"] = Idle.Mean > 0 ? Busy.Mean / Idle.Mean : 0;
}

BENCHMARK(BM_BigGridFrame)->Arg(0)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrushStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayFrameTopSpeed)
    ->ArgsProduct({{0, 24}, {0, 1}})
    ->ArgNames({"zoom", "compare"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayStart)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("shown")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayWhole)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiWhilePrimaryRoutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace lee::bench
