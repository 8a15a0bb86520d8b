// How well each way of routing a netlist does on boards shaped like the course's files: nets
// routed, total cost over the solo bound, and time, for file order, short-first, the greedy rip-up
// baseline (older shapes only) and maze's rerouter, on both families of course_boards.h; a table
// of the same after the benchmarks.
#include "course_boards.h"
#include "greedy_ripup.h"
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "maze/Reroute.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lee::maze::bench {
namespace {

// The greedy rip-up stops starting new rounds after this long per board (it had 50 s), so that all
// the shapes together stay within a couple of minutes; negotiation has no clock and runs until it
// ends.
constexpr double RerouteSeconds = 10.0;

// The solo bound: each net's cheapest route alone (SoloCosts), their sum and how long it took.
struct LowerBound {
  std::vector<std::int64_t> Alone; // by net; -1 when pins alone wall the net off
  std::int64_t Total = 0;
  int Routable = 0;
  double Seconds = 0;
};

double SecondsSince(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

LowerBound BoundOf(const Generated &B) {
  const auto Start = std::chrono::steady_clock::now();
  LowerBound L;
  L.Alone = SoloCosts(B);
  for (const std::int64_t Cost : L.Alone)
    if (Cost >= 0) {
      L.Total += Cost;
      ++L.Routable;
    }
  L.Seconds = SecondsSince(Start);
  return L;
}

// The bound of the nets that R routed, which its cost is measured against.
std::int64_t BoundOfRouted(const LowerBound &L, const RoutingResult &R) {
  std::int64_t Sum = 0;
  for (const NetOutcome &O : R.Outcomes)
    if (O.Status == NetStatus::Routed)
      Sum += L.Alone[O.Net];
  return Sum;
}

// What lee-route check finds wrong with R written as a routes file, or "" when every route is
// valid and the grade's figures are R's.
std::string Fault(const Generated &B, const RoutingResult &R) {
  const std::string Text = FormatRoutes(B.Nets, RoutesOf(R));
  const CheckReport C =
      Check(B.G, B.Nets, ParseRoutes(Text, "routes", B.G, B.Nets), OptimalityScope::None);
  if (C.Invalid != 0)
    return std::to_string(C.Invalid) + " invalid routes";
  if (C.Routed != R.Routed || C.TotalCost != R.TotalCost)
    return "the grade's figures differ from the router's";
  return {};
}

// One line of the table printed after the benchmarks.
struct TableRow {
  std::string Shape;
  std::string Method;
  int Nets = 0;
  int Routed = 0;
  std::int64_t Cost = 0;
  std::int64_t Bound = 0; // of the nets routed
  double Ratio = 0;       // Cost / Bound
  double GapPct = 0;
  double Seconds = 0;
};

std::vector<TableRow> &Table() {
  static std::vector<TableRow> Rows;
  return Rows;
}

struct Method {
  const char *Counter; // the counters' prefix
  const char *Name;    // in the table
  std::function<RoutingResult(const Generated &)> Run;
};

RoutingResult FileOrder(const Generated &B) { return RouteAll(B.G, B.Nets, {}); }

RoutingResult ShortFirst(const Generated &B) {
  RoutingOptions Options;
  Options.Order = NetOrder::ShortFirst;
  return RouteAll(B.G, B.Nets, Options);
}

RoutingResult FileOrderThenGreedy(const Generated &B) {
  RoutingResult R = FileOrder(B);
  GreedyOptions Options;
  Options.Seconds = RerouteSeconds;
  GreedyRipUp(B.G, B.Nets, R, Options);
  return R;
}

RoutingResult FileOrderThenReroute(const Generated &B) {
  RoutingResult R = FileOrder(B);
  RipUpAndReroute(B.G, B.Nets, R, RerouteOptions{});
  return R;
}

// The methods run on the older shapes; the row shapes leave out the greedy rip-up, whose rounds
// take their whole time on every board and which lee-route no longer uses.
const std::vector<Method> &Methods(bool WithGreedy) {
  static const std::vector<Method> All{
      {"FileOrder", "file order", FileOrder},
      {"ShortFirst", "short-first", ShortFirst},
      {"Greedy", "file order + greedy rip-up", FileOrderThenGreedy},
      {"Reroute", "file order + negotiation", FileOrderThenReroute},
  };
  static const std::vector<Method> NoGreedy{All[0], All[1], All[3]};
  return WithGreedy ? All : NoGreedy;
}

// Every method once on board B, named Name. Counters: Nets; Bound, the sum of each net's cheapest
// route alone, and Bound_PerNet; then per method _Routed, _Cost, _Ratio (cost over the bound of
// the nets that method routed), _GapPct (the same less one, in percent) and _s (its whole time,
// the file-order routing under a rip-up included); Reroute_VsGreedy, where the greedy rip-up ran,
// is the maze rerouter's time over the greedy one's.
void BM_Board(benchmark::State &State, const std::string &Name, const Generated &B,
              bool WithGreedy) {
  const std::vector<Method> &Run = Methods(WithGreedy);
  const LowerBound L = BoundOf(B);
  std::vector<TableRow> Rows;
  std::string Wrong;
  for (auto _ : State) {
    Rows.clear();
    Rows.push_back({Name, "each net alone (bound)", static_cast<int>(B.Nets.size()), L.Routable,
                    L.Total, L.Total, 1.0, 0.0, L.Seconds});
    for (const Method &M : Run) {
      const auto Start = std::chrono::steady_clock::now();
      const RoutingResult R = M.Run(B);
      const double Seconds = SecondsSince(Start);
      if (Wrong = Fault(B, R); !Wrong.empty()) {
        Wrong = std::string(M.Counter) + ": " + Wrong;
        break;
      }
      const std::int64_t Bound = BoundOfRouted(L, R);
      const double Ratio =
          Bound > 0 ? static_cast<double>(R.TotalCost) / static_cast<double>(Bound) : 1.0;
      Rows.push_back({Name, M.Name, static_cast<int>(B.Nets.size()), R.Routed, R.TotalCost, Bound,
                      Ratio, 100.0 * (Ratio - 1), Seconds});
    }
  }
  // A routing that the grader rejects has no figures worth showing.
  if (!Wrong.empty()) {
    State.SkipWithError(Wrong.c_str());
    return;
  }
  State.counters["Nets"] = static_cast<double>(B.Nets.size());
  State.counters["Bound"] = static_cast<double>(L.Total);
  State.counters["Bound_PerNet"] = L.Routable > 0 ? static_cast<double>(L.Total) / L.Routable : 0.0;
  for (std::size_t I = 0; I < Run.size(); ++I) {
    const std::string P = Run[I].Counter;
    const TableRow &Row = Rows[I + 1];
    State.counters[P + "_Routed"] = Row.Routed;
    State.counters[P + "_Cost"] = static_cast<double>(Row.Cost);
    State.counters[P + "_Ratio"] = Row.Ratio;
    State.counters[P + "_GapPct"] = Row.GapPct;
    State.counters[P + "_s"] = Row.Seconds;
  }
  const auto SecondsOf = [&](std::string_view Counter) {
    for (std::size_t I = 0; I < Run.size(); ++I)
      if (Run[I].Counter == Counter)
        return Rows[I + 1].Seconds;
    return 0.0;
  };
  if (WithGreedy)
    State.counters["Reroute_VsGreedy"] = SecondsOf("Reroute") / SecondsOf("Greedy");
  Table().insert(Table().end(), Rows.begin(), Rows.end());
}

// The table as Markdown, one row per shape and method.
void PrintTable() {
  if (Table().empty())
    return;
  std::printf("\n| shape | method | nets | routed | cost | bound | cost / bound | s |\n"
              "|---|---|---:|---:|---:|---:|---:|---:|\n");
  for (const TableRow &R : Table())
    std::printf("| %s | %s | %d | %d | %lld | %lld | %.3f | %.2f |\n", R.Shape.c_str(),
                R.Method.c_str(), R.Nets, R.Routed, static_cast<long long>(R.Cost),
                static_cast<long long>(R.Bound), R.Ratio, R.Seconds);
  std::printf("\nbound: the sum of each routed net's cheapest route alone (the solo bound). The "
              "greedy rip-up starts no new round after %.0f s.\n",
              RerouteSeconds);
}

} // namespace
} // namespace lee::maze::bench

int main(int Argc, char **Argv) {
  using namespace lee::maze::bench;
  const auto Register = [](const std::string &Name, auto Make, bool WithGreedy) {
    benchmark::RegisterBenchmark(("BM_CourseShape/" + Name).c_str(),
                                 [Name, Make, WithGreedy](benchmark::State &State) {
                                   BM_Board(State, Name, Make(), WithGreedy);
                                 })
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
  };
  for (const RowShape &S : RowShapes)
    for (const unsigned Seed : RowSeeds)
      Register(
          std::string(S.Name) + "-" + std::to_string(Seed),
          [&S, Seed] { return GenerateRows(S, Seed); }, false);
  for (const CourseShape &S : CourseShapes)
    Register(
        std::string(S.Name), [&S] { return GenerateShape(S); }, true);
  benchmark::Initialize(&Argc, Argv);
  if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
