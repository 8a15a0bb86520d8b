// The routings rip-up and reroute starts from, and routing net by net then rerouting.
#include "maze/StartRouting.h"

#include "maze/Check.h"

#include <chrono>
#include <cstdint>

namespace lee::maze {

// Makes the routings that rip-up and reroute begins with, and runs it on them. RerouteStart gives
// each net the slot of its own number, CheckedRouting turns a file's blocks into outcomes, and the
// last two functions hand R to RipUpAndReroute as both its start and its result. The two builders
// call Tally last, once their outcomes are complete.
RoutingResult RerouteStart(const RoutingResult &R, std::size_t Nets) {
  RoutingResult Start;
  Start.Outcomes.resize(Nets);
  for (std::size_t I = 0; I < Nets; ++I)
    Start.Outcomes[I].Net = static_cast<int>(I);
  // A net number outside 0..Nets-1 is dropped, and of two outcomes for one net the later stands.
  for (const NetOutcome &O : R.Outcomes)
    if (O.Net >= 0 && static_cast<std::size_t>(O.Net) < Nets)
      Start.Outcomes[O.Net] = O;
  Tally(Start);
  return Start;
}

RoutingResult CheckedRouting(const Grid &G, const std::vector<Net> &Nets,
                             const std::vector<RouteBlock> &Blocks, const std::string &File) {
  const CheckReport Report = Check(G, Nets, Blocks, OptimalityScope::None);
  const Board B(G, Nets);
  RoutingResult R;
  std::vector<std::uint8_t> Routed(Nets.size(), 0);
  for (std::size_t K = 0; K < Blocks.size(); ++K) {
    const NetCheck &Nc = Report.Nets[K];
    if (!Nc.Valid)
      throw FileError(File, Nc.ReasonLine, Nc.Why);
    if (!Nc.Routed)
      continue;
    NetOutcome O;
    O.Net = Nc.Net;
    O.Status = NetStatus::Routed;
    O.Path = PathOf(Blocks[K]);
    O.Figures = Nc.Figures;
    // The check ran with OptimalityScope::None, so nothing here shows the path to be cheapest.
    O.Proved = false;
    R.Outcomes.push_back(std::move(O));
    Routed[Nc.Net] = 1;
  }
  for (std::size_t I = 0; I < Nets.size(); ++I)
    if (!Routed[I]) {
      NetOutcome O;
      O.Net = static_cast<int>(I);
      O.Status = B.PinTaken(static_cast<int>(I)) ? NetStatus::PinTaken : NetStatus::WalledOff;
      R.Outcomes.push_back(std::move(O));
    }
  Tally(R);
  return R;
}

RerouteReport RerouteFrom(const Grid &G, const std::vector<Net> &Nets, const RoutingResult &Given,
                          const RerouteOptions &Options, RoutingResult &R) {
  // R is written before Given is read again below, so the two must be different objects.
  R = RerouteStart(Given, Nets.size());
  const RerouteReport Report = RipUpAndReroute(G, Nets, R, Options);
  if (!Report.Kept) {
    R = Given;
    R.Cancelled = Report.Cancelled;
  }
  return Report;
}

RerouteReport RouteAndReroute(const Grid &G, const std::vector<Net> &Nets, RoutingOptions First,
                              RerouteOptions Options, RoutingResult &R) {
  const auto Start = std::chrono::steady_clock::now();
  First.TimeLimit = Options.TimeLimit;
  R = RouteAll(G, Nets, First);
  if (Options.TimeLimit > 0) {
    Options.TimeLimit -=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    // A limit of 10 s with 4 spent leaves 6. A remainder of 0 or less must stop here, since this
    // function itself reads such a limit as none.
    if (R.TimedOut || Options.TimeLimit <= 0) {
      RerouteReport Report;
      Report.Before = Report.After = R.Rank();
      Report.TimedOut = true;
      return Report;
    }
  }
  return RipUpAndReroute(G, Nets, R, Options);
}

} // namespace lee::maze
