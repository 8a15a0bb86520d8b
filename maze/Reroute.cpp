// Negotiated congestion over a priced view of the grid, the net-by-net fallback for nets that
// stay shared, and the refinement on a board of hard obstacles.
#include "maze/Reroute.h"

#include "maze/Deadline.h"
#include "maze/GroupReroute.h"
#include "maze/PassableRoutes.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <thread>

namespace lee::maze {

namespace {

// The negotiation's schedules, in one place. For the net being routed a cell costs
//   (Scale x its cost + its history) x (1 + Present x the number of other nets on it),
// all in integers so that every machine computes the same prices and so the same routes. The
// figures were tuned on generated boards shaped like the course's (bench/course_boards.h: the
// rows drawn after the real files and the older shapes) and on a crowded one where a routing of
// every net is known to exist.
// - Scale 16: history steps of a sixteenth of a cell keep the fights' memory fine-grained
//   without a float.
// - Present starts at FirstPresent per mille per other net and grows by PresentGrowth per mille
//   an iteration: slower growth gives cheaper routings but more iterations, faster growth the
//   reverse.
// - Present stops at 50 cells per other net. Beyond that every shared cell's price hits the cap
//   and only history tells the cells apart; uncapped, the crowded board's last few fights went
//   round and round instead of settling.
// - History grows by HistoryStep per extra net on a shared cell per iteration: it remembers
//   where the fights were, so that the nets that can go elsewhere stop coming back and the ones
//   that cannot keep the cell.
// - Only the first iteration routes every net; after it only the nets on a shared cell are
//   taken up and routed again, where the work is left: routing every net in the first two or
//   three iterations cost time and gained nothing.
// - Budget: 150 iterations. The course-shaped boards end with no cell shared within 60, the
//   crowded one within 90 under the first schedule; what is still shared at the budget falls
//   back to net-by-net routing.
struct Schedule {
  std::int64_t FirstPresent = 1000; // per mille
  std::int64_t PresentGrowth = 1300;
  std::int64_t HistoryStep = 16;

  static constexpr std::int64_t Scale = 16;
  static constexpr std::int64_t PerMille = 1000;
  static constexpr std::int64_t MaxPresent = 50'000;
  static constexpr std::int64_t MaxHistory = 1'000'000'000;
  static constexpr int FullIterations = 1;
  static constexpr int Budget = 150;
  // Prices stay well inside int32 so that a search's sums cannot overflow.
  static constexpr std::int64_t MaxPrice = std::int64_t{1} << 29;
};

// The rerouter runs the whole routing once per schedule, side by side, and keeps the cheapest.
// Neither schedule wins on every board; together they never do worse than the first alone.
// - The first: sharing at one cell per other net, 30% more an iteration, a cell of history per
//   fight. It settles in 10 to 20 iterations and wins on most of the older shapes, where bends
//   and vias are cheap and the nets crowd into bands and hot spots.
// - The second: sharing twice as dear from the start, 5% more an iteration, an eighth of a cell
//   of history: the nets part early where a detour is cheap and then feel their way apart
//   slowly, so that of two nets that cross, the one whose hop to the other layer costs less (two
//   vias in place of two bends) is most often the one that moves. It wins on most of the row
//   boards (bend 10, via 20), where the price of a routing is mostly the via pairs of the nets
//   that hop over others, in 40 to 55 iterations. This pair, with the joint moves both runs end
//   with, routes every row board and older shape drawn 0.1 to 1.1% cheaper than the pair before
//   it, whose second schedule grew by 15% an iteration with half a cell of history.
constexpr Schedule Schedules[] = {
    {.FirstPresent = 1000, .PresentGrowth = 1300, .HistoryStep = Schedule::Scale},
    {.FirstPresent = 2000, .PresentGrowth = 1050, .HistoryStep = Schedule::Scale / 8},
};

// Says when a run must stop: the caller's cancel flag, or the time limit when one was asked for.
// With a limit the searches poll the clock's flag, so that a search under way ends at the limit
// too and not only the next one is refused.
class Stop {
public:
  explicit Stop(const RerouteOptions &O) : Cancel(O.Cancel), Clock(O.TimeLimit, O.Cancel) {}
  bool Cancelled() const { return Cancel && Cancel->load(std::memory_order_relaxed); }
  bool OutOfTime() {
    TimedOut = TimedOut || Clock.Passed();
    return TimedOut;
  }
  bool Now() { return Cancelled() || OutOfTime(); }
  bool Limited() const { return Clock.Limited(); }
  double Left() const { return Clock.Left(); } // seconds, with a limit
  // The flag a search is to poll.
  const std::atomic<bool> *Searches() const { return Clock.Flag(); }
  bool TimedOut = false;

private:
  const std::atomic<bool> *Cancel;
  Deadline Clock;
};

// The nets' routes while cells may be shared: how many nets use each cell, each cell's history,
// and the prices the searches see.
class Negotiation {
public:
  Negotiation(const Grid &G, const std::vector<Net> &Nets, const Schedule &S, Algorithm A,
              const std::atomic<bool> *Cancel)
      : G(G), Nets(Nets), S(S), Present(S.FirstPresent), Search(A), Cancel(Cancel), Prices(G),
        Uses(static_cast<std::size_t>(G.CellCount()), 0),
        History(static_cast<std::size_t>(G.CellCount()), 0),
        IsPin(static_cast<std::size_t>(G.CellCount()), 0), Paths(Nets.size()) {
    std::int32_t Cheapest = CheapestCell(G);
    for (const Net &N : Nets)
      for (const Cell &Pin : {N.Pin1, N.Pin2}) {
        IsPin[G.Index(Pin)] = 1;
        Prices.Shut(Pin);
        Cheapest = std::min(Cheapest, PinCost(G.Cost(Pin)));
      }
    Prices.BendPenalty = Schedule::Scale * G.BendPenalty;
    Prices.ViaPenalty = Schedule::Scale * G.ViaPenalty;
    RepriceAll();
    // No price is below a cell's scaled cost, so this keeps A*'s estimate a lower bound.
    Prices.MinCost = static_cast<std::int32_t>(Schedule::Scale * Cheapest);
  }

  // Routes net I afresh over the prices, its old route taken out first; false when no route
  // exists even through other nets' cells, or when the search was cancelled.
  bool Reroute(int I) {
    Take(I);
    SearchResult Found = SearchBetweenPins(Work, G, Prices, Nets[I], Search, {nullptr, Cancel},
                                           static_cast<std::int32_t>(Schedule::Scale));
    if (!Found.Found)
      return false;
    Paths[I] = std::move(Found.Path);
    for (const Cell &C : Paths[I].Cells) {
      const std::size_t i = static_cast<std::size_t>(G.Index(C));
      if (++Uses[i] == 2)
        ++Shared;
      Reprice(i);
    }
    return true;
  }

  // Takes net I's route off the grid.
  void Take(int I) {
    for (const Cell &C : Paths[I].Cells) {
      const std::size_t i = static_cast<std::size_t>(G.Index(C));
      if (Uses[i]-- == 2)
        --Shared;
      Reprice(i);
    }
    Paths[I].Cells.clear();
  }

  bool OnSharedCell(int I) const {
    return std::any_of(Paths[I].Cells.begin(), Paths[I].Cells.end(),
                       [&](const Cell &C) { return Uses[G.Index(C)] > 1; });
  }
  int NetsOnSharedCells() const {
    int Count = 0;
    for (int I = 0; I < static_cast<int>(Paths.size()); ++I)
      Count += OnSharedCell(I);
    return Count;
  }
  int SharedCellsOf(int I) const {
    return static_cast<int>(std::count_if(Paths[I].Cells.begin(), Paths[I].Cells.end(),
                                          [&](const Cell &C) { return Uses[G.Index(C)] > 1; }));
  }

  // Ends an iteration: shared cells remember the fight, and sharing costs more from now on.
  void Raise() {
    for (std::size_t i = 0; i < Uses.size(); ++i)
      if (Uses[i] > 1)
        History[i] = std::min(History[i] + S.HistoryStep * (Uses[i] - 1), Schedule::MaxHistory);
    Present = std::min(Present * S.PresentGrowth / Schedule::PerMille, Schedule::MaxPresent);
    RepriceAll();
  }

  int SharedCells() const { return Shared; }
  const Route &PathOf(int I) const { return Paths[I]; }

private:
  void Reprice(std::size_t i) {
    if (G.Costs[i] <= 0 || IsPin[i])
      return;
    const std::int64_t Base = Schedule::Scale * G.Costs[i] + History[i];
    const std::int64_t Others = Uses[i];
    const std::int64_t Price = std::min(
        Base * (Schedule::PerMille + Present * Others) / Schedule::PerMille, Schedule::MaxPrice);
    Prices.Set(G.CellOf(static_cast<int>(i)), static_cast<std::int32_t>(Price));
  }
  void RepriceAll() {
    for (std::size_t i = 0; i < Uses.size(); ++i)
      Reprice(i);
  }

  const Grid &G;
  const std::vector<Net> &Nets;
  const Schedule &S;
  std::int64_t Present;
  Algorithm Search;
  const std::atomic<bool> *Cancel;
  CostView Prices;
  std::vector<std::int32_t> Uses; // nets whose route holds the cell
  std::vector<std::int64_t> History;
  std::vector<std::uint8_t> IsPin;
  std::vector<Route> Paths; // by net
  int Shared = 0;           // cells with Uses > 1
  SearchWorkspace Work;
};

// A routing as the rerouter builds it: each net's outcome by net index.
using Outcomes = std::vector<NetOutcome>;

Ranking RankOf(const Outcomes &Out) {
  Ranking R;
  for (const NetOutcome &O : Out)
    if (O.Status == NetStatus::Routed)
      R.Add(O.Figures);
  return R;
}

// The result to write: routed nets in netlist order, then the others in netlist order.
RoutingResult ResultOf(const Outcomes &Out) {
  RoutingResult R;
  for (const bool Routed : {true, false})
    for (const NetOutcome &O : Out)
      if ((O.Status == NetStatus::Routed) == Routed)
        R.Outcomes.push_back(O);
  Tally(R);
  return R;
}

// R's outcomes by net index, the nets it leaves out walled off (or their pins taken), its routes
// laid on B, which holds none yet.
Outcomes LayInput(Board &B, const RoutingResult &R) {
  const int N = static_cast<int>(B.Nets().size());
  Outcomes Out(B.Nets().size());
  for (int I = 0; I < N; ++I) {
    Out[I].Net = I;
    Out[I].Status = B.PinTaken(I) ? NetStatus::PinTaken : NetStatus::WalledOff;
  }
  for (const NetOutcome &O : R.Outcomes)
    if (O.Net >= 0 && O.Net < N) {
      Out[O.Net] = O;
      if (O.Status == NetStatus::Routed)
        B.Lay(O.Net, O.Path);
    }
  return Out;
}

// Takes the search S for net I as its outcome when it found a route.
void TakeSearch(NetOutcome &O, int I, SearchResult S) {
  O.Net = I;
  if (S.Found)
    TakeRoute(O, std::move(S));
}

// The refinement's bookkeeping: the cells each route change freed, in order, and where in that
// list each net's last search stood. A net can only be made cheaper by a route through a cell
// freed since its last search (any other route was open to that search), and only through one
// close enough to its pins: a route through C holds at least the cells of the two Manhattan
// distances, each at the cheapest cost.
class Freed {
public:
  Freed(const Grid &G, std::size_t Nets)
      : Cheapest(std::min(CheapestCell(G), BlockedPinCost)), SeenUpTo(Nets, NotSearched) {}

  void Add(const Route &Path) { Cells.insert(Cells.end(), Path.Cells.begin(), Path.Cells.end()); }
  void Searched(int I) { SeenUpTo[I] = Cells.size(); }

  // True when net N (index I) may have a route cheaper than Cost (any route when it has none).
  bool MayImprove(int I, const Net &N, bool Routed, std::int64_t Cost) const {
    if (SeenUpTo[I] == NotSearched)
      return true;
    for (std::size_t k = SeenUpTo[I]; k < Cells.size(); ++k) {
      const Cell &C = Cells[k];
      const std::int64_t Through = (std::abs(C.X - N.Pin1.X) + std::abs(C.Y - N.Pin1.Y) +
                                    std::abs(C.X - N.Pin2.X) + std::abs(C.Y - N.Pin2.Y) + 1) *
                                   static_cast<std::int64_t>(Cheapest);
      if (!Routed || Through < Cost)
        return true;
    }
    return false;
  }

private:
  static constexpr std::size_t NotSearched = static_cast<std::size_t>(-1);
  std::int32_t Cheapest;
  std::vector<Cell> Cells;
  std::vector<std::size_t> SeenUpTo;
};

// Refinement passes on B, which holds every route of Out laid: each net in turn is taken out and
// routed again at its cheapest given all the others, until a whole pass over every net changes
// nothing, so that no single net can then be made cheaper alone. Between those whole passes, a
// pass searches only the nets that a freed cell may help. Returns false when stopped.
bool Refine(Board &B, Outcomes &Out, Algorithm A, const RerouteOptions &Options, Stop &Halt,
            RerouteReport &Report) {
  SearchWorkspace Work;
  const int N = static_cast<int>(Out.size());
  Freed Log(B.G(), Out.size());
  for (bool Whole = true;;) {
    bool Changed = false;
    ++Report.RefinePasses;
    for (int I = 0; I < N; ++I) {
      if (Halt.Now())
        return false;
      NetOutcome &O = Out[I];
      const bool Had = O.Status == NetStatus::Routed;
      if (O.Status == NetStatus::PinTaken ||
          (!Whole && !Log.MayImprove(I, B.Nets()[I], Had, O.Figures.Cost)))
        continue;
      if (Had)
        B.Lift(O.Path);
      SearchResult S = B.Search(Work, I, A, {nullptr, Halt.Searches()});
      if (S.Cancelled) {
        if (Had)
          B.Lay(I, O.Path);
        return false;
      }
      Log.Searched(I);
      if (S.Found && (!Had || S.Figures.Cost < O.Figures.Cost)) {
        Log.Add(O.Path);
        TakeRoute(O, std::move(S));
        Changed = true;
        ++Report.Refined;
      } else if (Had) {
        // The route stands; what the search learnt says whether it is proved the cheapest.
        O.Proved = O.Figures.Cost == S.LowerBound || (S.Proved && O.Figures.Cost <= S.ViewCost);
        O.LowerBound = std::min(S.LowerBound, O.Figures.Cost);
        O.Expanded = S.Expanded;
      } else {
        O.Expanded = S.Expanded;
      }
      if (O.Status == NetStatus::Routed)
        B.Lay(I, O.Path);
      if (Options.Progress)
        Options.Progress({.Phase = RoutingPhase::Refinement,
                          .Net = I + 1,
                          .Nets = N,
                          .Iteration = Report.RefinePasses});
    }
    if (!Changed && Whole)
      return true;
    Whole = !Changed;
  }
}

// A move that puts a net back on a cheaper route by displacing the nets in its way: the net's
// route is searched with the other routes' cells passable at a surcharge, the nets on that route
// are taken up, the net is routed first and they after it, each at its cheapest given the rest,
// and the change is kept only when their total is lower. It reaches what refining one net at a
// time cannot: two nets that cross, where the cheaper of the two ways to part them needs both to
// move at once.
class Displacement {
public:
  // B holds every route of Out laid.
  Displacement(Board &B, Outcomes &Out, Algorithm A, const std::atomic<bool> *Cancel)
      : B(B), Out(Out), Search(A), Cancel(Cancel), Soft(B, Out) {}

  // Tries the move for net I; true when it lowered the total, and then B and Out hold the new
  // routes. A cancelled search undoes the move.
  bool Try(int I) {
    NetOutcome &O = Out[I];
    if (O.Status != NetStatus::Routed)
      return false;
    Soft.Mark(O.Path, false);
    const SearchResult Way =
        SearchBetweenPins(Work, B.G(), Soft.View(), B.Nets()[I], Search, {nullptr, Cancel});
    Soft.Mark(O.Path, true);
    // Its surcharges below the route's cost: the nets in the way may cost less to move.
    if (!Way.Found || Way.ViewCost >= O.Figures.Cost)
      return false;
    std::vector<int> Moved{I};
    for (const Cell &C : Way.Path.Cells)
      if (const int Owner = B.RouteOwner(C);
          Owner >= 0 && std::find(Moved.begin(), Moved.end(), Owner) == Moved.end())
        Moved.push_back(Owner);
    if (Moved.size() == 1)
      return false;
    std::vector<NetOutcome> Old;
    std::int64_t OldCost = 0;
    for (const int J : Moved) {
      Old.push_back(Out[J]);
      OldCost += Out[J].Figures.Cost;
      B.Lift(Out[J].Path);
    }
    std::int64_t NewCost = 0;
    std::size_t Laid = 0; // nets of Moved on their new routes
    while (Laid < Moved.size() && NewCost < OldCost) {
      const int J = Moved[Laid];
      SearchResult S = B.Search(Work, J, Search, {nullptr, Cancel});
      if (!S.Found)
        break;
      TakeRoute(Out[J], std::move(S));
      B.Lay(J, Out[J].Path);
      NewCost += Out[J].Figures.Cost;
      ++Laid;
    }
    if (Laid == Moved.size() && NewCost < OldCost) {
      for (std::size_t K = 0; K < Moved.size(); ++K) {
        Soft.Mark(Old[K].Path, false);
        Soft.Mark(Out[Moved[K]].Path, true);
      }
      return true;
    }
    for (std::size_t K = 0; K < Laid; ++K)
      B.Lift(Out[Moved[K]].Path);
    for (std::size_t K = 0; K < Moved.size(); ++K) {
      Out[Moved[K]] = std::move(Old[K]);
      B.Lay(Moved[K], Out[Moved[K]].Path);
    }
    return false;
  }

private:
  Board &B;
  Outcomes &Out;
  Algorithm Search;
  const std::atomic<bool> *Cancel;
  PassableRoutes Soft;
  SearchWorkspace Work;
};

// Joint moves (GroupMoves) for the dearest nets of Out over their cost alone, on B holding every
// route of Out laid; the number that lowered the total.
int MoveGroups(Board &B, Outcomes &Out, Algorithm A, Stop &Halt) {
  GroupMoves Moves(B, Out, A, Halt.Searches());
  int Gained = 0;
  for (const int I : DearestNets(B, Out, A, Halt.Searches(), GroupMoves::MaxTried)) {
    if (Halt.Now())
      break;
    Gained += Moves.Try(I);
  }
  return Gained;
}

// Refinement passes on B (holding every route of Out laid), then displacement rounds, each
// refined, until a round lowers nothing, with one round of joint moves for the dearest nets the
// first time: the routing left is then the last refinement's, where no net alone can be made
// cheaper. Stops early when Halt says so.
void Improve(Board &B, Outcomes &Out, Algorithm A, const RerouteOptions &Options, Stop &Halt,
             RerouteReport &Report) {
  const int N = static_cast<int>(Out.size());
  if (!Refine(B, Out, A, Options, Halt, Report))
    return;
  bool GroupsMoved = false;
  for (int Round = 1;; ++Round) {
    Displacement Moves(B, Out, A, Halt.Searches());
    int Gained = 0;
    for (int I = 0; I < N && !Halt.Now(); ++I) {
      Gained += Moves.Try(I);
      if (Options.Progress)
        Options.Progress({.Phase = RoutingPhase::Refinement,
                          .Net = I + 1,
                          .Nets = N,
                          .Iteration = Report.RefinePasses,
                          .Round = Round});
    }
    Report.Displaced += Gained;
    if (Gained == 0 && !GroupsMoved && !Halt.Now()) {
      GroupsMoved = true;
      Gained = MoveGroups(B, Out, A, Halt);
      Report.Displaced += Gained;
    }
    if (Gained == 0 || Halt.Now() || !Refine(B, Out, A, Options, Halt, Report))
      return;
  }
}

// With a time limit, says when negotiation must end for the nets on shared cells to be routed net
// by net before the limit, each in the mean time of a negotiation search so far: a search around
// hard routes takes two to four times as long, but fewer nets fall back than sit on shared cells,
// and on the course-shaped boards the two about cancel. It looks before the first search of each
// iteration after the first (whose nets must all have a route first) and every Every searches
// after that; without a limit, never.
class Reserve {
public:
  bool Search(Negotiation &Work, int I) {
    const auto Start = std::chrono::steady_clock::now();
    const bool Found = Work.Reroute(I);
    Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    ++Searches;
    return Found;
  }
  bool Due(const Negotiation &Work, const Stop &Halt, int It) {
    if (!Halt.Limited() || It <= Schedule::FullIterations || Searches == 0 ||
        (It == LookedIn && Searches - LookedAt < Every))
      return false;
    LookedIn = It;
    LookedAt = Searches;
    Ended = Halt.Left() < Work.NetsOnSharedCells() * (Seconds / Searches);
    return Ended;
  }
  bool Ended = false; // negotiation ended to leave that time

private:
  static constexpr int Every = 64;
  double Seconds = 0;
  int Searches = 0;
  int LookedIn = 0;
  int LookedAt = 0;
};

// What one schedule's run made: each net's outcome by net index (a routing only when Finished:
// a run cancelled while negotiating has none) and its report.
struct Attempt {
  Outcomes Out;
  RerouteReport Report;
  bool Finished = false;
};

// The whole rerouting of R (with its nets in Order) under schedule S: negotiation, the fallback of
// the nets still shared, the input instead where it is better, then refinement and displacement
// until neither lowers the cost. Options.Progress, when set, is told throughout.
Attempt RunSchedule(const Grid &G, const std::vector<Net> &Nets, const RoutingResult &R,
                    const std::vector<int> &Order, const Schedule &S,
                    const RerouteOptions &Options) {
  Attempt Run;
  RerouteReport &Report = Run.Report;
  Stop Halt(Options);
  const Algorithm A = CostSearchOf(Options.Search);
  const int N = static_cast<int>(Nets.size());
  Board B(G, Nets);

  Negotiation Work(G, Nets, S, A, Halt.Searches());
  std::vector<std::uint8_t> Walled(Nets.size(), 0);
  Reserve Pace;
  for (int It = 1; It <= Schedule::Budget; ++It) {
    Report.Iterations = It;
    int Done = 0;
    for (const int I : Order) {
      if (Halt.Now())
        break;
      ++Done;
      if (B.PinTaken(I) || Walled[I])
        continue;
      if (It > Schedule::FullIterations && !Work.OnSharedCell(I))
        continue;
      if (Pace.Due(Work, Halt, It))
        break;
      // Through other nets' cells a net is walled off only by blocked cells and pins, which
      // never change: one failed search says so for good.
      if (!Pace.Search(Work, I) && !Halt.Now())
        Walled[I] = 1;
      if (Options.Progress)
        Options.Progress({.Phase = RoutingPhase::Negotiation,
                          .Net = Done,
                          .Nets = N,
                          .Iteration = It,
                          .SharedCells = Work.SharedCells(),
                          .MaxIterations = Schedule::Budget});
    }
    if (Halt.Now() || Pace.Ended || Work.SharedCells() == 0)
      break;
    Work.Raise();
  }
  Report.SharedCells = Work.SharedCells();
  if (Halt.Cancelled()) {
    Report.Cancelled = true;
    return Run;
  }

  // What is still shared falls back: nets are taken off the shared cells, the one on the most of
  // them first, until none is shared; the rest is a valid routing, and the nets taken off are
  // routed net by net around it, as many as the time limit leaves time for. Taking a net off
  // only lowers the others' counts, so a net counted at no more than the most found so far in a
  // round is not counted again: the same nets fall back as when every count is fresh.
  std::vector<int> Fallback;
  std::vector<int> SharedOf(Nets.size());
  for (const int I : Order)
    SharedOf[I] = Work.SharedCellsOf(I);
  while (Work.SharedCells() > 0) {
    int Worst = -1, WorstShared = 0;
    for (const int I : Order) {
      if (SharedOf[I] <= WorstShared)
        continue;
      SharedOf[I] = Work.SharedCellsOf(I);
      if (SharedOf[I] > WorstShared) {
        Worst = I;
        WorstShared = SharedOf[I];
      }
    }
    Work.Take(Worst);
    SharedOf[Worst] = 0;
    Fallback.push_back(Worst);
  }
  Report.FellBack = static_cast<int>(Fallback.size());
  Outcomes Out(Nets.size());
  for (int I = 0; I < N; ++I) {
    NetOutcome &O = Out[I];
    O.Net = I;
    O.Status = B.PinTaken(I) ? NetStatus::PinTaken : NetStatus::WalledOff;
    if (!Work.PathOf(I).Empty()) {
      O.Status = NetStatus::Routed;
      O.Path = Work.PathOf(I);
      O.Figures = Measure(G, O.Path);
      O.Proved = false;
      O.LowerBound = 0;
      B.Lay(I, O.Path);
    }
  }
  SearchWorkspace Search;
  for (const int I : Fallback) {
    if (Halt.Now())
      break;
    SearchResult S = B.Search(Search, I, A, {nullptr, Halt.Searches()});
    if (S.Found) {
      TakeSearch(Out[I], I, std::move(S));
      B.Lay(I, Out[I].Path);
    }
  }

  // The input may still be better where negotiation could not settle: keep the better, then
  // refine it.
  if (!RankOf(Out).Beats(R.Rank())) {
    B = Board(G, Nets);
    Out = LayInput(B, R);
  }
  if (!Halt.Now())
    Improve(B, Out, A, Options, Halt, Report);
  Report.Cancelled = Halt.Cancelled();
  Report.TimedOut = Halt.OutOfTime() || Pace.Ended;
  Run.Out = std::move(Out);
  Run.Finished = true;
  return Run;
}

} // namespace

RerouteReport RipUpAndReroute(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                              const RerouteOptions &Options) {
  Tally(R);
  const int N = static_cast<int>(Nets.size());
  // The order of the input routing, then any net it left out.
  std::vector<int> Order;
  std::vector<std::uint8_t> Listed(Nets.size(), 0);
  for (const NetOutcome &O : R.Outcomes)
    if (O.Net >= 0 && O.Net < N && !Listed[O.Net]) {
      Listed[O.Net] = 1;
      Order.push_back(O.Net);
    }
  for (int I = 0; I < N; ++I)
    if (!Listed[I])
      Order.push_back(I);

  // One run per schedule, the others each on a thread of its own and told no progress; each run
  // reads only its inputs and writes only its own result, so that the one kept is the same
  // whichever finishes first.
  constexpr std::size_t Runs = std::size(Schedules);
  std::vector<Attempt> Made(Runs);
  {
    RerouteOptions Quiet = Options;
    Quiet.Progress = nullptr;
    std::vector<std::exception_ptr> Failed(Runs);
    std::vector<std::jthread> Side;
    for (std::size_t K = 1; K < Runs; ++K)
      Side.emplace_back([&, K] {
        try {
          Made[K] = RunSchedule(G, Nets, R, Order, Schedules[K], Quiet);
        } catch (...) {
          Failed[K] = std::current_exception();
        }
      });
    Made[0] = RunSchedule(G, Nets, R, Order, Schedules[0], Options);
    for (std::jthread &T : Side)
      T.join();
    for (const std::exception_ptr &E : Failed)
      if (E)
        std::rethrow_exception(E);
  }

  // The cheapest finished run, the first among equals.
  const Attempt *Best = nullptr;
  for (const Attempt &Run : Made)
    if (Run.Finished && (!Best || RankOf(Run.Out).Beats(RankOf(Best->Out))))
      Best = &Run;
  RerouteReport Report = Best ? Best->Report : Made[0].Report;
  Report.Before = Report.After = R.Rank();
  for (const Attempt &Run : Made) {
    Report.Cancelled = Report.Cancelled || Run.Report.Cancelled;
    Report.TimedOut = Report.TimedOut || Run.Report.TimedOut;
  }
  if (Best && RankOf(Best->Out).Beats(R.Rank())) {
    R = ResultOf(Best->Out);
    Report.Kept = true;
  }
  R.Cancelled = Report.Cancelled;
  Report.After = R.Rank();
  return Report;
}

RerouteReport PolishRouting(const Grid &G, const std::vector<Net> &Nets, RoutingResult &R,
                            const RerouteOptions &Options) {
  RerouteReport Report;
  Tally(R);
  Report.Before = Report.After = R.Rank();
  Stop Halt(Options);
  Board B(G, Nets);
  Outcomes Out = LayInput(B, R);
  if (!Halt.Now())
    Improve(B, Out, CostSearchOf(Options.Search), Options, Halt, Report);
  Report.Cancelled = Halt.Cancelled();
  Report.TimedOut = Halt.OutOfTime();
  if (RankOf(Out).Beats(R.Rank())) {
    R = ResultOf(Out);
    Report.Kept = true;
  }
  R.Cancelled = Report.Cancelled;
  Report.After = R.Rank();
  return Report;
}

} // namespace lee::maze
