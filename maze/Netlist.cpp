// The board of pins and routes, and routing a netlist in order.
#include "maze/Netlist.h"

#include <algorithm>
#include <numeric>

namespace lee::maze {

std::string_view StatusName(NetStatus S) {
  switch (S) {
  case NetStatus::Routed:
    return "routed";
  case NetStatus::PinTaken:
    return "pin taken";
  case NetStatus::WalledOff:
    break;
  }
  return "walled off";
}

Board::Board(const Grid &G, const std::vector<Net> &Nets)
    : G(G), Nets(Nets), View(G), Owner(static_cast<std::size_t>(G.CellCount()), -1) {
  for (int I = 0; I < static_cast<int>(Nets.size()); ++I)
    for (const Cell &Pin : {Nets[I].Pin1, Nets[I].Pin2}) {
      const auto [It, New] = Pins.emplace(G.Index(Pin), I);
      if (!New && It->second != I)
        It->second = SharedPin;
      View.Shut(Pin);
    }
}

int Board::PinOwner(const Cell &C) const {
  const auto It = Pins.find(G.Index(C));
  return It == Pins.end() ? -1 : It->second;
}

bool Board::PinTaken(int I) const {
  return PinOwner(Nets[I].Pin1) != I || PinOwner(Nets[I].Pin2) != I;
}

std::int32_t Board::PinCost(const Cell &C) const {
  return G.Cost(C) > 0 ? G.Cost(C) : BlockedPinCost;
}

SearchResult Board::Search(SearchWorkspace &Work, int I, Algorithm A, SearchObserver *Observer) {
  const Net &N = Nets[I];
  View.Set(N.Pin1, PinCost(N.Pin1));
  View.Set(N.Pin2, PinCost(N.Pin2));
  SearchResult R = FindRoute(Work, G, View, N.Pin1, N.Pin2, A, Observer);
  View.Shut(N.Pin1);
  View.Shut(N.Pin2);
  return R;
}

void Board::Lay(int I, const Route &Path) {
  for (const Cell &C : Path.Cells) {
    Owner[G.Index(C)] = I;
    View.Shut(C);
  }
}

void Board::Lift(const Route &Path) {
  for (const Cell &C : Path.Cells) {
    Owner[G.Index(C)] = -1;
    if (PinOwner(C) == -1 && G.Cost(C) > 0)
      View.Set(C, G.Cost(C));
  }
}

std::vector<int> NetOrderOf(const std::vector<Net> &Nets, const RoutingOptions &Options) {
  std::vector<int> Order(Nets.size());
  std::iota(Order.begin(), Order.end(), 0);
  if (Options.Order == NetOrder::ShortFirst)
    std::stable_sort(Order.begin(), Order.end(),
                     [&](int A, int B) { return PinDistance(Nets[A]) < PinDistance(Nets[B]); });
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
  R.Routed = 0;
  R.TotalCost = 0;
  for (const NetOutcome &O : R.Outcomes)
    if (O.Status == NetStatus::Routed) {
      ++R.Routed;
      R.TotalCost += O.Figures.Cost;
    }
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
  Board B(G, Nets);
  SearchWorkspace Work;
  RoutingResult R;
  const std::vector<int> Order = NetOrderOf(Nets, Options);
  R.Outcomes.reserve(Order.size());
  for (const int I : Order) {
    NetOutcome O;
    O.Net = I;
    if (B.PinTaken(I)) {
      O.Status = NetStatus::PinTaken;
    } else if (SearchResult S = B.Search(Work, I, Options.Search); S.Found) {
      TakeRoute(O, std::move(S));
      B.Lay(I, O.Path);
    } else {
      O.Expanded = S.Expanded;
    }
    R.Outcomes.push_back(std::move(O));
    if (Options.Progress)
      Options.Progress(static_cast<int>(R.Outcomes.size()), static_cast<int>(Order.size()));
  }
  Tally(R);
  return R;
}

} // namespace lee::maze
