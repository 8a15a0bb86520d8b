// How close rerouting under a time limit ends to its limit: primary1's rows and the same at four
// times the size (3,320 nets), each rerouted from the net-by-net routing and from no route at all,
// at limits of half a second to two. TimeOverLimit is the time the rerouting took over the limit
// asked for, so 1 is on time; Routed and Cost are what the limited run wrote.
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
// per board (the big board's takes many seconds: its walled-off nets search the whole grid).
const RoutingResult &FileOrder(bool Big) {
  static const RoutingResult Small = RouteAll(Rows(false).G, Rows(false).Nets, {});
  static const RoutingResult Large = RouteAll(Rows(true).G, Rows(true).Nets, {});
  return Big ? Large : Small;
}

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

} // namespace
} // namespace lee::maze::bench
