// The board of pins and routes, and routing a netlist in order.
#include "maze/Netlist.h"

#include "maze/Deadline.h"
#include "maze/LineProbe.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <numeric>

namespace lee::maze {

// Keeps a board's pins and laid routes, and routes nets over it one at a time. The board holds the
// grid costs, the view the searches read and the tables of pin and route owners in step: Lay, Lift
// and SetCost leave a pin, a routed cell or a cell without a positive cost shut in the view.
// RouteOnBoard takes the nets in order, searches that view and lays each route before the next
// search, so later nets must go round it. RouteAll builds the board and the order for it.
std::string_view StatusName(NetStatus S) {
  switch (S) {
  case NetStatus::Routed:
    return "routed";
  case NetStatus::PinTaken:
    return "pin taken";
  case NetStatus::WalledOff:
    return "walled off";
  case NetStatus::NotTried:
    return "not tried";
  case NetStatus::NotFound:
    return "not found by this search";
  case NetStatus::LayersApart:
    break;
  }
  return "pins on two layers";
}

NetStatus MissedStatus(Algorithm Search, const Net &N) {
  if (LayersApart(Search, N))
    return NetStatus::LayersApart;
  return ProbesLines(Search) ? NetStatus::NotFound : NetStatus::WalledOff;
}

std::string_view PhaseName(RoutingPhase P) {
  switch (P) {
  case RoutingPhase::NetByNet:
    return "net by net";
  case RoutingPhase::Negotiation:
    return "negotiation";
  case RoutingPhase::Refinement:
    break;
  }
  return "refinement";
}

Board::Board(Grid G, std::vector<Net> Nets) : Board(BoardGrid(std::move(G)), std::move(Nets)) {}

Board::Board(const Grid &G, std::vector<Net> Nets, ReadGridInPlace)
    : Board(BoardGrid::Lent(G), std::move(Nets)) {}

// The parameter G has been moved from and hides the method of the same name, so the body reads the
// grid through this->G().
Board::Board(BoardGrid G, std::vector<Net> Nets)
    : Layout(std::move(G)), NetList(std::move(Nets)), Open(Layout.Get()) {
  Owner = RouteOwners(static_cast<std::size_t>(this->G().CellCount()));
  for (int I = 0; I < static_cast<int>(NetList.size()); ++I)
    for (int p = 0; p < NetList[I].PinCount(); ++p) {
      const Cell &Pin = NetList[I].Pin(p);
      const auto [It, New] = Pins.emplace(this->G().Index(Pin), I);
      // A pin repeated within one net keeps that net as owner. A second net turns it into
      // SharedPin, which equals no net index, so a third net leaves it so.
      if (!New && It->second != I)
        It->second = SharedPin;
      Open.Shut(Pin);
    }
}

// The zeroed block already reads as no owner, since Get subtracts one. At least one value is asked
// for because calloc may return null for size zero, which would pass for a failed allocation.
RouteOwners::RouteOwners(std::size_t Cells)
    : Count(Cells), Owners(static_cast<std::uint32_t *>(std::calloc(Cells ? Cells : 1, 4))) {
  if (!Owners)
    throw std::bad_alloc();
}

RouteOwners::RouteOwners(const RouteOwners &Other) : RouteOwners(Other.Count) {
  // Only what is written is copied, so the copy is backed where the original is.
  for (std::size_t I = 0; I < Count; ++I)
    if (Other.Owners[I] != 0)
      Owners[I] = Other.Owners[I];
}

RouteOwners &RouteOwners::operator=(const RouteOwners &Other) {
  // The copy is complete before the old block is released, so a failed allocation leaves this
  // table as it was.
  if (this != &Other)
    *this = RouteOwners(Other);
  return *this;
}

// The block comes from calloc, so it must go back through free and not delete[].
void RouteOwners::Free::operator()(std::uint32_t *P) const { std::free(P); }

int Board::PinOwner(const Cell &C) const {
  const auto It = Pins.find(G().Index(C));
  return It == Pins.end() ? -1 : It->second;
}

bool Board::PinTaken(int I) const {
  const Net &N = NetList[I];
  for (int p = 0; p < N.PinCount(); ++p)
    if (PinOwner(N.Pin(p)) != I)
      return true;
  return false;
}

SearchResult Board::Search(SearchWorkspace &Work, int I, Algorithm A, const SearchHooks &Hooks) {
  return SearchBetweenPins(Work, G(), Open, NetList[I], A, Hooks);
}

void Board::Lay(int I, const Route &Path) {
  for (const Cell &C : Path.Cells) {
    Owner.Set(static_cast<std::size_t>(G().Index(C)), I);
    Open.Shut(C);
  }
}

// Clears the owner whichever net it was, so laid routes must not share cells: lifting one would
// open a cell the other still uses.
void Board::Lift(const Route &Path) {
  for (const Cell &C : Path.Cells) {
    Owner.Set(static_cast<std::size_t>(G().Index(C)), -1);
    // Pins stay reserved after their route is gone, and blocked cells stay shut.
    if (PinOwner(C) == -1 && G().Cost(C) > 0)
      Open.Set(C, G().Cost(C));
  }
}

void Board::SetCost(const Cell &C, std::int32_t Cost) {
  Layout.Edit().Cost(C) = Cost;
  // The grid has the new cost already, so a routed cell that is no pin takes it up in the view
  // when Lift reopens it.
  if (PinOwner(C) != -1 || RouteOwner(C) != -1)
    return;
  if (Cost > 0)
    Open.Set(C, Cost);
  else
    Open.Shut(C);
}

std::vector<int> NetOrderOf(const std::vector<Net> &Nets, const RoutingOptions &Options) {
  std::vector<int> Order(Nets.size());
  std::iota(Order.begin(), Order.end(), 0);
  if (Options.Order == NetOrder::ShortFirst)
    std::stable_sort(Order.begin(), Order.end(),
                     [&](int A, int B) { return PinDistance(Nets[A]) < PinDistance(Nets[B]); });
  // Indices out of range and repeats are dropped: with four nets, Given 2, 7, 2, 0 yields the
  // order 2, 0, 1, 3.
  if (Options.Order == NetOrder::Given) {
    std::vector<bool> Taken(Nets.size());
    Order.clear();
    for (const int I : Options.Given)
      if (I >= 0 && I < static_cast<int>(Nets.size()) && !Taken[I]) {
        Taken[I] = true;
        Order.push_back(I);
      }
    for (int I = 0; I < static_cast<int>(Nets.size()); ++I)
      if (!Taken[I])
        Order.push_back(I);
  }
  return Order;
}

void Tally(RoutingResult &R) {
  Ranking Rank;
  for (const NetOutcome &O : R.Outcomes)
    if (O.Status == NetStatus::Routed)
      Rank.Add(O.Figures);
  R.Routed = Rank.Routed;
  R.TotalCost = Rank.TotalCost;
}

std::vector<NetRoute> RoutesOf(const RoutingResult &R) {
  std::vector<NetRoute> Routes;
  Routes.reserve(R.Outcomes.size());
  for (const NetOutcome &O : R.Outcomes)
    Routes.push_back({O.Net, O.Path});
  return Routes;
}

Board BoardBefore(const Grid &G, const std::vector<Net> &Nets, const std::vector<NetRoute> &Routes,
                  std::size_t K) {
  Board B(G, Nets);
  // A K beyond the end lays every route.
  for (std::size_t i = 0; i < K && i < Routes.size(); ++i)
    B.Lay(Routes[i].Net, Routes[i].Path);
  return B;
}

void TakeRoute(NetOutcome &O, SearchResult S) {
  O.Status = NetStatus::Routed;
  O.Path = std::move(S.Path);
  O.Figures = S.Figures;
  O.Proved = S.Proved;
  O.LowerBound = S.LowerBound;
  O.Expanded = S.Expanded;
}

RoutingResult RouteAll(const Grid &G, const std::vector<Net> &Nets, const RoutingOptions &Options) {
  Board B(G, Nets, ReadGridInPlace{});
  return RouteOnBoard(B, NetOrderOf(Nets, Options), Options);
}

RoutingResult RouteOnBoard(Board &B, const std::vector<int> &Order, const RoutingOptions &Options) {
  SearchWorkspace Work;
  RoutingResult R;
  R.Outcomes.reserve(Order.size());
  const Deadline Clock(Options.TimeLimit, Options.Cancel);
  for (const int I : Order) {
    NetOutcome O;
    O.Net = I;
    // Both flags stay set once raised, so every remaining net still gets an outcome, as NotTried.
    // Cancellation is checked first and keeps a run from being marked timed out as well.
    R.Cancelled = R.Cancelled || (Options.Cancel && Options.Cancel->load());
    R.TimedOut = R.TimedOut || (!R.Cancelled && Clock.Passed());
    if (R.Cancelled || R.TimedOut) {
      O.Status = NetStatus::NotTried;
    } else if (B.PinTaken(I)) {
      O.Status = NetStatus::PinTaken;
    } else {
      SearchHooks Hooks{Options.ObserverFor ? Options.ObserverFor(I) : nullptr, Clock.Flag()};
      // Stands between a line probe and the caller's observer to count lines; other searches keep
      // the caller's observer, and their count stays 0.
      LineCount Lines(Hooks.Observer);
      if (ProbesLines(Options.Search))
        Hooks.Observer = &Lines;
      SearchResult S = B.Search(Work, I, Options.Search, Hooks);
      if (S.Found) {
        TakeRoute(O, std::move(S));
        // S has given up its path to O by now, so the route is laid from O.
        B.Lay(I, O.Path);
      } else if (S.Cancelled) {
        O.Status = NetStatus::NotTried;
        // The clock's flag is raised by the caller's too.
        const bool Cancelled = Options.Cancel && Options.Cancel->load();
        (Clock.Limited() && !Cancelled ? R.TimedOut : R.Cancelled) = true;
      } else {
        O.Status = MissedStatus(Options.Search, B.Nets()[I]);
        O.Expanded = S.Expanded;
      }
      if (O.Status != NetStatus::NotTried)
        O.Lines = Lines.Lines;
    }
    // Stored before the report, so Net counts from 1 and includes nets that failed or were not
    // tried.
    R.Outcomes.push_back(std::move(O));
    if (Options.Progress)
      Options.Progress({.Phase = RoutingPhase::NetByNet,
                        .Net = static_cast<int>(R.Outcomes.size()),
                        .Nets = static_cast<int>(Order.size())});
  }
  Tally(R);
  return R;
}

} // namespace lee::maze
