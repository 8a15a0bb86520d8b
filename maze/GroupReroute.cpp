// Joint moves: a small group of nets taken up together and negotiated again among themselves.
#include "maze/GroupReroute.h"

#include "maze/PassableRoutes.h"

#include <algorithm>
#include <utility>

namespace lee::maze {

namespace {

// The group's negotiation, in integers so that every machine finds the same routes. A cell
// costs the net being routed (Scale x its cost + its history) x (1 + Present x the other group
// nets on it), Present in per mille. The group is small and its nets part within a few
// iterations, so sharing starts dear and grows fast; a group still shared at the budget is
// left as it was.
constexpr std::int64_t Scale = 16;
constexpr std::int64_t PerMille = 1000;
constexpr std::int64_t FirstPresent = 1000;
constexpr std::int64_t PresentGrowth = 1300;
constexpr std::int64_t MaxPresent = 50'000;
constexpr std::int64_t HistoryStep = Scale;
constexpr int Budget = 40;
// Prices stay well inside int32 so that a search's sums cannot overflow.
constexpr std::int64_t MaxPrice = std::int64_t{1} << 29;

} // namespace

struct GroupMoves::Impl {
  Impl(Board &B, std::vector<NetOutcome> &Out, Algorithm A, const std::atomic<bool> *Cancel)
      : B(B), Out(Out), Search(A), Cancel(Cancel), Soft(B, Out), Prices(B.View()),
        Uses(static_cast<std::size_t>(B.G().CellCount()), 0),
        History(static_cast<std::size_t>(B.G().CellCount()), 0),
        InTouched(static_cast<std::size_t>(B.G().CellCount()), 0) {
    for (std::uint32_t P = 0; P < Prices.Costs.size(); ++P)
      if (const std::int32_t C = Prices.Costs[P]; C > 0)
        Prices.Costs.Put(P, static_cast<std::int32_t>(C * Scale));
    Prices.MaxCost = static_cast<std::int32_t>(Prices.MaxCost * Scale);
    Prices.MinCost = static_cast<std::int32_t>(Prices.MinCost * Scale);
    Prices.BendPenalty *= Scale;
    Prices.ViaPenalty *= Scale;
  }

  // Lays Path as net I's on B and shuts it in Prices, or lifts it from both.
  void Lay(int I, const Route &Path) {
    B.Lay(I, Path);
    for (const Cell &C : Path.Cells)
      Prices.Shut(C);
  }
  void Lift(const Route &Path) {
    B.Lift(Path);
    for (const Cell &C : Path.Cells)
      if (B.PinOwner(C) == -1 && B.G().Cost(C) > 0)
        Prices.Set(C, static_cast<std::int32_t>(Scale * B.G().Cost(C)));
  }

  // Net I's cheapest way with the other routes passable at the surcharge, or no cells when it
  // has none cheaper than its route.
  Route WayOf(int I) {
    const NetOutcome &O = Out[I];
    Soft.Mark(O.Path, false);
    SearchResult Way =
        SearchBetweenPins(Work, B.G(), Soft.View(), B.Nets()[I], Search, {nullptr, Cancel});
    Soft.Mark(O.Path, true);
    if (!Way.Found || Way.ViewCost >= O.Figures.Cost)
      return {};
    return std::move(Way.Path);
  }

  // I, the owners on I's way, then the nets that cross those on the other layer, up to
  // MaxGroup nets.
  std::vector<int> GroupAround(int I) {
    std::vector<int> Group{I};
    const auto Add = [&](int Owner) {
      if (Owner >= 0 && Group.size() < MaxGroup &&
          std::find(Group.begin(), Group.end(), Owner) == Group.end())
        Group.push_back(Owner);
    };
    const Route Way = WayOf(I);
    for (const Cell &C : Way.Cells)
      Add(B.RouteOwner(C));
    const std::size_t InWay = Group.size();
    for (std::size_t K = Way.Empty() ? 0 : 1; K < InWay; ++K)
      for (const Cell &C : Out[Group[K]].Path.Cells)
        Add(B.RouteOwner({1 - C.Layer, C.X, C.Y}));
    return Group;
  }

  void Reprice(const Cell &C, std::int64_t Present) {
    const std::size_t i = static_cast<std::size_t>(B.G().Index(C));
    if (B.PinOwner(C) != -1)
      return;
    const std::int64_t Base = Scale * B.G().Cost(C) + History[i];
    const std::int64_t Price = std::min(Base * (PerMille + Present * Uses[i]) / PerMille, MaxPrice);
    Prices.Set(C, static_cast<std::int32_t>(Price));
  }

  // Negotiates the group's nets (their routes lifted) over Prices; true when they part, with
  // their routes in Paths. Every cell it priced is back at its scaled cost afterwards.
  bool Negotiate(const std::vector<int> &Group, std::vector<Route> &Paths, bool &Cancelled) {
    std::vector<Cell> Touched;
    std::int64_t Present = FirstPresent;
    int Shared = 0;
    const auto Take = [&](std::size_t K) {
      for (const Cell &C : Paths[K].Cells) {
        const std::size_t i = static_cast<std::size_t>(B.G().Index(C));
        if (Uses[i]-- == 2)
          --Shared;
        Reprice(C, Present);
      }
      Paths[K].Cells.clear();
    };
    bool Parted = false;
    for (int It = 0; It < Budget && !Parted; ++It) {
      for (std::size_t K = 0; K < Group.size(); ++K) {
        if (It > 0 && std::none_of(Paths[K].Cells.begin(), Paths[K].Cells.end(),
                                   [&](const Cell &C) { return Uses[B.G().Index(C)] > 1; }))
          continue;
        Take(K);
        SearchResult S = SearchBetweenPins(Work, B.G(), Prices, B.Nets()[Group[K]], Search,
                                           {nullptr, Cancel}, static_cast<std::int32_t>(Scale));
        if (S.Cancelled)
          Cancelled = true;
        if (!S.Found) {
          It = Budget;
          break;
        }
        Paths[K] = std::move(S.Path);
        for (const Cell &C : Paths[K].Cells) {
          const std::size_t i = static_cast<std::size_t>(B.G().Index(C));
          if (!InTouched[i]) {
            InTouched[i] = 1;
            Touched.push_back(C);
          }
          if (++Uses[i] == 2)
            ++Shared;
          Reprice(C, Present);
        }
      }
      Parted = It < Budget && Shared == 0;
      if (!Parted) {
        for (const Cell &C : Touched)
          if (const std::size_t i = static_cast<std::size_t>(B.G().Index(C)); Uses[i] > 1)
            History[i] += HistoryStep * (Uses[i] - 1);
        Present = std::min(Present * PresentGrowth / PerMille, MaxPresent);
        for (const Cell &C : Touched)
          Reprice(C, Present);
      }
    }
    for (const Cell &C : Touched) {
      const std::size_t i = static_cast<std::size_t>(B.G().Index(C));
      Uses[i] = 0;
      History[i] = 0;
      InTouched[i] = 0;
      if (B.PinOwner(C) == -1)
        Prices.Set(C, static_cast<std::int32_t>(Scale * B.G().Cost(C)));
    }
    return Parted && !Cancelled;
  }

  bool Try(int I) {
    if (Out[I].Status != NetStatus::Routed)
      return false;
    const std::vector<int> Group = GroupAround(I);
    if (Group.size() < 2)
      return false;
    std::int64_t OldCost = 0;
    for (const int J : Group) {
      OldCost += Out[J].Figures.Cost;
      Lift(Out[J].Path);
    }
    std::vector<Route> Paths(Group.size());
    bool Cancelled = false;
    std::int64_t NewCost = 0;
    std::vector<RouteFigures> Figures;
    if (Negotiate(Group, Paths, Cancelled))
      for (const Route &P : Paths) {
        Figures.push_back(Measure(B.G(), P));
        NewCost += Figures.back().Cost;
      }
    // Net by net in two orders: the group's own, and I last.
    for (const bool ILast : {false, true}) {
      if (Cancelled)
        break;
      std::vector<std::size_t> Order(Group.size());
      for (std::size_t K = 0; K < Order.size(); ++K)
        Order[K] = ILast ? (K + 1) % Order.size() : K;
      std::vector<Route> Routes(Group.size());
      std::vector<RouteFigures> RoutesFigures(Group.size());
      std::int64_t Cost = 0;
      std::size_t Laid = 0;
      for (; Laid < Order.size(); ++Laid) {
        const std::size_t K = Order[Laid];
        SearchResult S = B.Search(Work, Group[K], Search, {nullptr, Cancel});
        Cancelled = Cancelled || S.Cancelled;
        if (!S.Found)
          break;
        Routes[K] = std::move(S.Path);
        RoutesFigures[K] = S.Figures;
        Cost += S.Figures.Cost;
        Lay(Group[K], Routes[K]);
      }
      for (std::size_t L = 0; L < Laid; ++L)
        Lift(Routes[Order[L]]);
      if (Laid == Order.size() && !Cancelled &&
          (Figures.size() != Group.size() || Cost < NewCost)) {
        Paths = std::move(Routes);
        Figures = std::move(RoutesFigures);
        NewCost = Cost;
      }
    }
    if (Figures.size() == Group.size() && NewCost < OldCost) {
      for (const int J : Group)
        Soft.Mark(Out[J].Path, false);
      for (std::size_t K = 0; K < Group.size(); ++K) {
        NetOutcome &O = Out[Group[K]];
        O.Path = std::move(Paths[K]);
        O.Figures = Figures[K];
        O.Proved = false;
        O.LowerBound = 0;
        Lay(Group[K], O.Path);
        Soft.Mark(O.Path, true);
      }
      return true;
    }
    for (const int J : Group)
      Lay(J, Out[J].Path);
    return false;
  }

  Board &B;
  std::vector<NetOutcome> &Out;
  Algorithm Search;
  const std::atomic<bool> *Cancel;
  PassableRoutes Soft;
  // B's view at Scale: the group's negotiation prices over it.
  CostView Prices;
  std::vector<std::int32_t> Uses;    // group nets on the cell
  std::vector<std::int64_t> History; // of the group's fights
  std::vector<std::uint8_t> InTouched;
  SearchWorkspace Work;
};

GroupMoves::GroupMoves(Board &B, std::vector<NetOutcome> &Out, Algorithm Search,
                       const std::atomic<bool> *Cancel)
    : P(std::make_unique<Impl>(B, Out, Search, Cancel)) {}

GroupMoves::~GroupMoves() = default;

bool GroupMoves::Try(int I) { return P->Try(I); }

std::vector<int> DearestNets(const Board &B, const std::vector<NetOutcome> &Out, Algorithm Search,
                             const std::atomic<bool> *Cancel, std::size_t Most) {
  Board Pins(B.G(), B.Nets());
  SearchWorkspace Work;
  std::vector<std::pair<std::int64_t, int>> Over; // (alone less routed, net): dearest first
  for (int I = 0; I < static_cast<int>(Out.size()); ++I) {
    if (Out[I].Status != NetStatus::Routed)
      continue;
    const SearchResult S = Pins.Search(Work, I, Search, {nullptr, Cancel});
    if (S.Cancelled)
      return {};
    if (S.Found && S.Figures.Cost < Out[I].Figures.Cost)
      Over.emplace_back(S.Figures.Cost - Out[I].Figures.Cost, I);
  }
  std::sort(Over.begin(), Over.end());
  std::vector<int> Dearest;
  for (std::size_t K = 0; K < Over.size() && K < Most; ++K)
    Dearest.push_back(Over[K].second);
  return Dearest;
}

} // namespace lee::maze
