// How close rerouting under a time limit ends to its limit: primary1's rows and the same at four
// times the size (3,320 nets), each rerouted from the net-by-net routing and from no route at all,
// at limits of half a second to two; and the whole of `lee-route route --reroute --time-limit`,
// the net-by-net routing that the limit covers too and the rerouting in the time left.
// TimeOverLimit is the time the run took over the limit asked for, so 1 is on time; Routed and Cost
// are what the limited run wrote.
#include "course_boards.h"
#include "maze/Netlist.h"
#include "maze/Reroute.h"
#include "maze/StartRouting.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace lee::maze::bench {
namespace {

const Generated &Rows(bool Big) {
  static const Generated Small = GenerateRows(RowShapes[2], RowSeeds[0]);
  static const Generated Large = GenerateRows(BigRowShape, RowSeeds[0]);
  return Big ? Large : Small;
}

// The net-by-net routing in file order that `lee-route route --reroute` starts from, made once
// per board (the big board's takes many seconds: its walled-off nets search the whole grid), and
// the seconds it took without a limit.
struct Timed {
  RoutingResult R;
  double Seconds = 0;
};
Timed RouteTimed(const Generated &B) {
  const auto Began = std::chrono::steady_clock::now();
  Timed T{RouteAll(B.G, B.Nets, {}), 0};
  T.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
  return T;
}
const Timed &FileOrderTimed(bool Big) {
  static const Timed Small = RouteTimed(Rows(false));
  static const Timed Large = RouteTimed(Rows(true));
  return Big ? Large : Small;
}
const RoutingResult &FileOrder(bool Big) { return FileOrderTimed(Big).R; }

void BM_RerouteWithinLimit(benchmark::State &State) {
  const bool Big = State.range(0) != 0;
  const bool FromNone = State.range(1) != 0;
  const Generated &B = Rows(Big);
  const RoutingResult Start = FromNone ? RerouteStart({}, B.Nets.size()) : FileOrder(Big);
  RerouteOptions Options;
  Options.TimeLimit = static_cast<double>(State.range(2)) / 1000;
  double Seconds = 0;
  RoutingResult R;
  for (auto _ : State) {
    R = Start;
    const auto Began = std::chrono::steady_clock::now();
    RipUpAndReroute(B.G, B.Nets, R, Options);
    Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
  }
  State.counters["TimeOverLimit"] = Seconds / Options.TimeLimit;
  State.counters["Routed"] = R.Routed;
  State.counters["Cost"] = static_cast<double>(R.TotalCost);
}

BENCHMARK(BM_RerouteWithinLimit)
    ->ArgNames({"big", "from_none", "limit_ms"})
    ->ArgsProduct({{0, 1}, {0, 1}, {500, 1000, 2000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The whole route under the limit, net by net then rerouting, as `lee-route route --reroute
// --time-limit` runs it. NetByNetOverLimit is the net-by-net routing alone without a limit, timed
// in the same run, over the limit; Rerouted is 1 when the limit left time for rerouting.
void BM_RouteWithinLimit(benchmark::State &State) {
  const bool Big = State.range(0) != 0;
  const Generated &B = Rows(Big);
  const double Unlimited = FileOrderTimed(Big).Seconds;
  RerouteOptions Options;
  Options.TimeLimit = static_cast<double>(State.range(1)) / 1000;
  double Seconds = 0;
  RoutingResult R;
  RerouteReport Report;
  for (auto _ : State) {
    const auto Began = std::chrono::steady_clock::now();
    Report = RouteAndReroute(B.G, B.Nets, {}, Options, R);
    Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
  }
  State.counters["TimeOverLimit"] = Seconds / Options.TimeLimit;
  State.counters["NetByNetOverLimit"] = Unlimited / Options.TimeLimit;
  State.counters["Rerouted"] = Report.Iterations > 0;
  State.counters["Routed"] = R.Routed;
  State.counters["Cost"] = static_cast<double>(R.TotalCost);
}

BENCHMARK(BM_RouteWithinLimit)
    ->ArgNames({"big", "limit_ms"})
    ->ArgsProduct({{0, 1}, {500, 1000, 2000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace lee::maze::bench
