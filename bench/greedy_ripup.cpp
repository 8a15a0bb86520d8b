// The greedy rip-up and reroute, over a second view of the board in which other nets' routes are
// open at a high extra cost: lee-route's rerouter as it was, built on maze's public headers alone.
#include "greedy_ripup.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <numeric>
#include <random>

namespace lee::maze::bench {

namespace {

// The routing state that rip-up and reroute changes: each net's outcome, both views, and when
// each net was last routed (the order the routes file will record).
class Rerouter {
public:
  Rerouter(const Grid &G, const std::vector<Net> &Nets, const RoutingResult &R, Algorithm A)
      : G(G), Nets(Nets), B(G, Nets), Cross(G), Search(A), Out(Nets.size()), When(Nets.size(), 0),
        History(static_cast<std::size_t>(G.CellCount()), 0) {
    for (const Net &N : Nets) {
      Cross.Shut(N.Pin1);
      Cross.Shut(N.Pin2);
    }
    std::int64_t Dearest = 1;
    for (const std::int32_t C : G.Costs)
      Dearest = std::max<std::int64_t>(Dearest, C);
    // Dear enough that a route crosses as few other routes as it can, yet far from overflow.
    Penalty = static_cast<std::int32_t>(
        std::min<std::int64_t>(20 * (Dearest + G.BendPenalty + G.ViaPenalty), 100'000'000));
    for (const NetOutcome &O : R.Outcomes) {
      Out[O.Net] = O;
      if (O.Status == NetStatus::Routed)
        Lay(O.Net, O.Path);
    }
  }

  // Routes net I over the cells left open; false when it is walled off.
  bool TryRoute(int I) {
    SearchResult S = B.Search(Work, I, Search);
    if (!S.Found)
      return false;
    Commit(I, std::move(S));
    return true;
  }

  // Routes net I through the fewest and cheapest other routes, ripping those up; returns the
  // nets ripped up, or nothing when even that fails.
  bool Force(int I, std::vector<int> &Ripped) {
    const SearchResult S = SearchBetweenPins(Work, G, Cross, Nets[I], Search);
    if (!S.Found)
      return false;
    Ripped.clear();
    for (const Cell &C : S.Path.Cells)
      if (const int Owner = B.RouteOwner(C); Owner != -1 && Owner != I) {
        if (std::find(Ripped.begin(), Ripped.end(), Owner) == Ripped.end())
          Ripped.push_back(Owner);
        History[G.Index(C)] = static_cast<std::int32_t>(
            std::min<std::int64_t>(History[G.Index(C)] + Penalty / 4, 400'000'000));
      }
    for (const int V : Ripped)
      RipUp(V);
    return TryRoute(I);
  }

  void RipUp(int I) {
    B.Lift(Out[I].Path);
    for (const Cell &C : Out[I].Path.Cells)
      if (B.PinOwner(C) == -1 && G.Cost(C) > 0)
        Cross.Set(C, G.Cost(C));
    Out[I].Status = NetStatus::WalledOff;
    Out[I].Path.Cells.clear();
    Out[I].Figures = {};
  }

  Ranking Rank() const {
    Ranking Sum;
    for (const NetOutcome &O : Out)
      if (O.Status == NetStatus::Routed)
        Sum.Add(O.Figures);
    return Sum;
  }

  // The outcomes in the order the nets were last routed, the unroutable ones last.
  RoutingResult Result() const {
    std::vector<int> Order(Nets.size());
    std::iota(Order.begin(), Order.end(), 0);
    std::stable_sort(Order.begin(), Order.end(), [&](int A, int C) {
      const bool Ra = Out[A].Status == NetStatus::Routed, Rc = Out[C].Status == NetStatus::Routed;
      if (Ra != Rc)
        return Ra;
      return Ra && When[A] < When[C];
    });
    RoutingResult R;
    for (const int I : Order)
      R.Outcomes.push_back(Out[I]);
    Tally(R);
    return R;
  }

  const Grid &G;
  const std::vector<Net> &Nets;
  Board B;
  CostView Cross;
  Algorithm Search;
  std::vector<NetOutcome> Out; // by net
  std::vector<std::int64_t> When;

private:
  void Lay(int I, const Route &Path) {
    B.Lay(I, Path);
    for (const Cell &C : Path.Cells)
      if (B.PinOwner(C) == -1)
        Cross.Set(C, static_cast<std::int32_t>(G.Cost(C) + Penalty + History[G.Index(C)]));
    When[I] = ++Clock;
  }
  void Commit(int I, SearchResult S) {
    TakeRoute(Out[I], std::move(S));
    Lay(I, Out[I].Path);
  }

  SearchWorkspace Work;
  std::vector<std::int32_t> History; // extra crossing cost earned by cells fought over
  std::int32_t Penalty = 0;
  std::int64_t Clock = 0;
};

} // namespace

GreedyReport GreedyRipUp(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                         const GreedyOptions &Options) {
  using Clock = std::chrono::steady_clock;
  const auto Start = Clock::now();
  const auto OutOfTime = [&] {
    return std::chrono::duration<double>(Clock::now() - Start).count() > Options.Seconds;
  };
  GreedyReport Report;
  Tally(R);
  Report.RoutedBefore = Report.RoutedAfter = R.Routed;
  Report.CostBefore = Report.CostAfter = R.TotalCost;

  Rerouter Work(G, Nets, R, Options.Search);
  std::deque<int> Queue;
  for (const NetOutcome &O : R.Outcomes)
    if (O.Status == NetStatus::WalledOff)
      Queue.push_back(O.Net);
  RoutingResult Best = R;
  std::vector<int> Ripped;
  std::vector<bool> Queued(Nets.size());
  std::mt19937 Shuffle(1);
  for (int Pass = 0, Stale = 0;
       Pass < Options.MaxPasses && Stale < Options.Patience && !Queue.empty() && !OutOfTime();
       ++Pass) {
    ++Report.Passes;
    std::deque<int> Next;
    std::fill(Queued.begin(), Queued.end(), false);
    // A fixed-seed shuffle keeps two nets from trading the same cells in the same turn forever.
    if (Pass > 0)
      std::shuffle(Queue.begin(), Queue.end(), Shuffle);
    const auto Requeue = [&](int I) {
      if (!Queued[I]) {
        Queued[I] = true;
        Next.push_back(I);
      }
    };
    for (const int I : Queue) {
      if (OutOfTime())
        break;
      if (Work.Out[I].Status == NetStatus::Routed || Work.TryRoute(I))
        continue;
      if (!Work.Force(I, Ripped))
        continue; // walled off by blocked cells and pins alone
      Report.RipUps += static_cast<int>(Ripped.size());
      for (const int V : Ripped)
        if (!Work.TryRoute(V))
          Requeue(V);
    }
    Queue.swap(Next);
    ++Stale;
    if (Work.Rank().Beats(Best.Rank())) {
      Best = Work.Result();
      Stale = 0;
    }
  }
  // Each routed net, taken out and routed again among all the others, can only get cheaper.
  Rerouter Polish(G, Nets, Best, Options.Search);
  for (int Round = 0; Round < 2 && !OutOfTime(); ++Round)
    for (const NetOutcome &O : Best.Outcomes)
      if (O.Status == NetStatus::Routed) {
        Polish.RipUp(O.Net);
        Polish.TryRoute(O.Net);
      }
  RoutingResult Polished = Polish.Result();
  if (Polished.Rank().Beats(Best.Rank()))
    Best = std::move(Polished);
  if (Best.Rank().Beats(R.Rank())) {
    R = std::move(Best);
    Report.Kept = true;
    Report.RoutedAfter = R.Routed;
    Report.CostAfter = R.TotalCost;
  }
  return Report;
}

} // namespace lee::maze::bench
