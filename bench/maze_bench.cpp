// The maze router against a plain binary-heap Dijkstra on generated boards, its peak memory on a
// 2000 x 2000 grid, rip-up and reroute on a crowded course-like board, and the course file
// parser against plain reading of the same file.
#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "maze/Reroute.h"
#include "maze_boards.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace lee::maze::bench {
namespace {

constexpr unsigned Seed = 20240611;

const Generated &Board1000() {
  static const Generated B = GenerateBoard(1000, 150, 250, Seed);
  return B;
}

double Seconds(std::chrono::steady_clock::duration D) {
  return std::chrono::duration<double>(D).count();
}

// Routes every net with the baseline, each over the routes it laid itself.
int RouteAllByBaseline(const Generated &B) {
  BaselineRouter Router(B.G, B.Nets);
  int Routed = 0;
  for (int I = 0; I < static_cast<int>(B.Nets.size()); ++I)
    Routed += Router.Route(I, true) >= 0;
  return Routed;
}

// The baseline's time for the whole of Board1000, taken once per run.
double BaselineSeconds() {
  static const double Time = [] {
    const auto Start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(RouteAllByBaseline(Board1000()));
    return Seconds(std::chrono::steady_clock::now() - Start);
  }();
  return Time;
}

// Nets whose cost differs from the baseline Dijkstra's given the same earlier routes.
int CostMismatches(const Generated &B, const RoutingResult &R) {
  BaselineRouter Router(B.G, B.Nets);
  int Wrong = 0;
  for (const NetOutcome &O : R.Outcomes) {
    const std::int64_t Cost = Router.Route(O.Net, false);
    const std::int64_t Ours = O.Status == NetStatus::Routed ? O.Figures.Cost : -1;
    Wrong += Cost != Ours;
    Router.Shut(O.Path);
  }
  return Wrong;
}

void BM_Baseline1000(benchmark::State &State) {
  int Routed = 0;
  for (auto _ : State)
    Routed = RouteAllByBaseline(Board1000());
  State.counters["Routed"] = Routed;
}

// RouteAll on Board1000; VsBaseline is its time over the baseline's in the same run, and
// Mismatches the nets whose cost is not the baseline Dijkstra's given the same earlier routes
// (0 for the cost searches).
void BM_RouteAll1000(benchmark::State &State, Algorithm A) {
  const Generated &B = Board1000();
  const double Baseline = BaselineSeconds();
  RoutingOptions Options;
  Options.Search = A;
  RoutingResult R;
  double Total = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    R = RouteAll(B.G, B.Nets, Options);
    Total += Seconds(std::chrono::steady_clock::now() - Start);
  }
  std::int64_t Expanded = 0;
  for (const NetOutcome &O : R.Outcomes)
    Expanded += O.Expanded;
  State.counters["Routed"] = R.Routed;
  State.counters["TotalCost"] = static_cast<double>(R.TotalCost);
  State.counters["Expanded"] = static_cast<double>(Expanded);
  State.counters["VsBaseline"] = Total / static_cast<double>(State.iterations()) / Baseline;
  if (MinimisesCost(A)) {
    const int Wrong = CostMismatches(B, R);
    State.counters["Mismatches"] = Wrong;
    if (Wrong != 0)
      State.SkipWithError("a net's cost differs from the baseline Dijkstra's");
  }
}

// Counts the states a search settles: the least an observer that replays a search must do.
class CountingObserver : public SearchObserver {
public:
  void Settled(const SearchStep &Step) override {
    ++Count;
    benchmark::DoNotOptimize(Step.Label);
  }
  std::int64_t Count = 0;
};

// The first ten nets of Board1000, each alone on its grid, searched with and without an observer in
// turn; ObserverRatio is the time with one over the time without.
void BM_ObserverCost(benchmark::State &State) {
  const Generated &B = Board1000();
  SearchWorkspace Work;
  constexpr int Nets = 10;
  std::vector<CostView> Views(Nets, CostView(B.G));
  for (int I = 0; I < Nets; ++I)
    for (const Cell &Pin : {B.Nets[I].Pin1, B.Nets[I].Pin2})
      Views[I].Set(Pin, PinCost(B.G.Cost(Pin)));
  CountingObserver Counter;
  double Without = 0, With = 0;
  const auto RouteTen = [&](SearchObserver *Observer) {
    const auto Start = std::chrono::steady_clock::now();
    for (int I = 0; I < Nets; ++I)
      benchmark::DoNotOptimize(FindRoute(Work, B.G, Views[I], B.Nets[I].Pin1, B.Nets[I].Pin2,
                                         Algorithm::AStar, {Observer}));
    return Seconds(std::chrono::steady_clock::now() - Start);
  };
  RouteTen(nullptr); // the workspace's arrays are allocated once, outside the timing
  for (auto _ : State) {
    Without += RouteTen(nullptr);
    With += RouteTen(&Counter);
  }
  State.counters["Without_ms"] = 1000 * Without / static_cast<double>(State.iterations());
  State.counters["With_ms"] = 1000 * With / static_cast<double>(State.iterations());
  State.counters["ObserverRatio"] = With / Without;
  State.counters["Settled"] = static_cast<double>(Counter.Count) / State.iterations();
}

// 2000 x 2000, both layers, 60 nets; PeakRSS_MiB is the process's peak resident memory so far,
// the largest board of the run, taken before the baseline runs on it. VsBaseline is RouteAll's
// time over the baseline's on the same board, and Mismatches as for Board1000.
void BM_RouteAll2000(benchmark::State &State) {
  const Generated B = GenerateBoard(2000, 60, 600, Seed + 1);
  RoutingResult R;
  double Total = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    R = RouteAll(B.G, B.Nets, {});
    Total += Seconds(std::chrono::steady_clock::now() - Start);
  }
  rusage Usage{};
  ::getrusage(RUSAGE_SELF, &Usage);
  State.counters["Routed"] = R.Routed;
  State.counters["TotalCost"] = static_cast<double>(R.TotalCost);
  State.counters["PeakRSS_MiB"] = static_cast<double>(Usage.ru_maxrss) / 1024.0;
  const auto Start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(RouteAllByBaseline(B));
  const double Baseline = Seconds(std::chrono::steady_clock::now() - Start);
  State.counters["VsBaseline"] = Total / static_cast<double>(State.iterations()) / Baseline;
  const int Wrong = CostMismatches(B, R);
  State.counters["Mismatches"] = Wrong;
  if (Wrong != 0)
    State.SkipWithError("a net's cost differs from the baseline Dijkstra's");
}

// File order, then negotiated rip-up and reroute, on the crowded 500 x 400 board with 830 nets
// (routing_bench has the course-shaped boards).
void BM_RerouteCourseBoard(benchmark::State &State) {
  const Generated B = GenerateCourseBoard(500, 400, 830, Seed);
  RoutingResult First, R;
  RerouteReport Report;
  for (auto _ : State) {
    First = RouteAll(B.G, B.Nets, {});
    R = First;
    Report = RipUpAndReroute(B.G, B.Nets, R, {});
  }
  State.counters["Nets"] = static_cast<double>(B.Nets.size());
  State.counters["RoutedBefore"] = Report.Before.Routed;
  State.counters["RoutedAfter"] = Report.After.Routed;
  State.counters["CostBefore"] = static_cast<double>(Report.Before.TotalCost);
  State.counters["CostAfter"] = static_cast<double>(Report.After.TotalCost);
  State.counters["Iterations"] = Report.Iterations;
  State.counters["SharedAtEnd"] = Report.SharedCells;
}

// Board1000's grid as a course file on disk.
const std::string &GridFile() {
  static const std::string Path = [] {
    const auto P = std::filesystem::temp_directory_path() / "maze_bench_grid.txt";
    WriteFileAtomically(P.string(), FormatGrid(Board1000().G));
    return P.string();
  }();
  return Path;
}

void BM_ReadGridFile(benchmark::State &State) {
  const std::string &Path = GridFile();
  std::size_t Bytes = 0;
  for (auto _ : State) {
    const Grid G = ReadGrid(Path);
    benchmark::DoNotOptimize(G.Costs.data());
    Bytes += std::filesystem::file_size(Path);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(Bytes));
}

// The same file read whole into memory without parsing: how fast it can be read at all.
void BM_ReadFileBytes(benchmark::State &State) {
  const std::string &Path = GridFile();
  std::size_t Bytes = 0;
  for (auto _ : State) {
    const std::string Text = ReadWholeFile(Path);
    benchmark::DoNotOptimize(Text.data());
    Bytes += Text.size();
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(Bytes));
}

// The same file read the plain way, an int at a time from an ifstream.
void BM_ReadGridByIostream(benchmark::State &State) {
  const std::string &Path = GridFile();
  std::size_t Bytes = 0;
  for (auto _ : State) {
    std::ifstream In(Path);
    int X = 0, Y = 0, Bend = 0, Via = 0;
    In >> X >> Y >> Bend >> Via;
    std::vector<std::int32_t> Costs(static_cast<std::size_t>(2) * X * Y);
    for (auto &C : Costs)
      In >> C;
    benchmark::DoNotOptimize(Costs.data());
    Bytes += std::filesystem::file_size(Path);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(Bytes));
}

BENCHMARK(BM_Baseline1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_RouteAll1000, AStar, Algorithm::AStar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, Dijkstra, Algorithm::Dijkstra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, Hadlock, Algorithm::Hadlock)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, Lee, Algorithm::Lee)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, Soukup, Algorithm::Soukup)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, MikamiTabuchi, Algorithm::MikamiTabuchi)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, Hightower, Algorithm::Hightower)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RouteAll1000, Bidirectional, Algorithm::Bidirectional)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObserverCost)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadGridFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGridByIostream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RerouteCourseBoard)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RouteAll2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace lee::maze::bench
