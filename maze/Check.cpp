// The checker: route validity block by block, and the optimality verdicts.
#include "maze/Check.h"

#include "maze/Netlist.h"
#include "maze/Search.h"
#include "maze/Trees.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace lee::maze {

namespace {

// A fault of Kind at cell C, with the values More after it.
Fault At(FaultKind Kind, const Cell &C, std::vector<std::int64_t> More = {}) {
  // The cell's x, y and file layer number come first; callers append the other cell, pin or net Id
  // that the fault is about.
  std::vector<std::int64_t> Values{C.X, C.Y, FileLayer(C.Layer)};
  Values.insert(Values.end(), More.begin(), More.end());
  return {Kind, std::move(Values)};
}

// The route of one block, or the first thing wrong with it.
struct Walk {
  // After a fault this still holds the cells accepted before it, so Check clears it.
  Route Path;
  bool Valid = true;
  Fault Why;
  int ReasonLine = 0;
};

// Takes the block's lines in one pass and stops at the first fault. The block must have at least
// one step, since the end tests read the last step and the last cell. B is only read here; Check
// lays the path afterwards.
Walk ReadWalk(const Grid &G, const Board &B, const RouteBlock &Block) {
  Walk W;
  const Net &N = B.Nets()[Block.Net];
  const auto Fail = [&W](int Line, Fault Why) {
    W.Valid = false;
    W.Why = std::move(Why);
    W.ReasonLine = Line;
    return W;
  };
  const auto &Steps = Block.Steps;
  // A tree's walk may step back over a step it took before; any other step to a cell already
  // walked closes a loop.
  const bool Tree = N.IsTree();
  std::unordered_set<std::int64_t> Taken;
  // The smaller index goes in the high half, so a step has one key in both directions: cells 7 and
  // 3 give (3 << 32) | 7 either way round.
  const auto StepKey = [&G](const Cell &A, const Cell &B) {
    const int Ia = G.Index(A), Ib = G.Index(B);
    const auto [Low, High] = std::minmax(Ia, Ib);
    return (static_cast<std::int64_t>(Low) << 32) | High;
  };
  std::unordered_set<int> Used;
  const RouteBlock::Step *Via = nullptr; // a via line waiting for its second cell
  for (std::size_t i = 0; i < Steps.size(); ++i) {
    const RouteBlock::Step &S = Steps[i];
    // A via line names no layer, so layer 0 stands in just to let the bounds test look at its x
    // and y.
    const Cell C{S.Layer == ViaLine ? 0 : LayerOfFile(S.Layer), S.X, S.Y};
    if (!G.Contains(C))
      return Fail(S.Line, {FaultKind::CellOutsideGrid, {S.X, S.Y}});
    const Cell *Prev = W.Path.Cells.empty() ? nullptr : &W.Path.Cells.back();
    if (S.Layer == ViaLine) {
      if (!Prev || Via || Prev->X != S.X || Prev->Y != S.Y)
        return Fail(S.Line, {FaultKind::ViaNotAfterCell, {S.X, S.Y}});
      // A via line adds no cell. It stays pending until the next cell line shows whether the layer
      // really changes there.
      Via = &S;
      continue;
    }
    if (Prev) {
      const bool SameXy = Prev->X == C.X && Prev->Y == C.Y;
      if (Via && !IsVia(*Prev, C))
        return Fail(Via->Line, {FaultKind::ViaNotBetweenLayers, {Via->X, Via->Y}});
      if (!Via && IsVia(*Prev, C))
        return Fail(S.Line, {FaultKind::LayerChangeWithoutVia, {C.X, C.Y}});
      // A step that keeps x and y skips this test: it is either an accepted via or the same cell
      // again, which the Used test below catches. From (2,3) to (3,4) the distance is 2, so that
      // step fails.
      if (!SameXy &&
          (Prev->Layer != C.Layer || std::abs(Prev->X - C.X) + std::abs(Prev->Y - C.Y) != 1))
        return Fail(S.Line,
                    At(FaultKind::StepNotToNeighbour, *Prev, {C.X, C.Y, FileLayer(C.Layer)}));
    } else if (C != N.Pin1) {
      return Fail(S.Line,
                  At(FaultKind::StartNotAtPin1, C, {N.Pin1.X, N.Pin1.Y, FileLayer(N.Pin1.Layer)}));
    }
    Via = nullptr;
    // The first cell always inserts, so Prev is not null inside this branch.
    if (!Used.insert(G.Index(C)).second) {
      if (!Tree || *Prev == C)
        return Fail(S.Line, At(FaultKind::CellUsedTwice, C));
      // In a tree walked A, B, C, B, D the second B is allowed because step B-C was taken. Going
      // from D to A would be refused, even between neighbours, as D-A was not.
      if (!Taken.contains(StepKey(*Prev, C)))
        return Fail(S.Line, At(FaultKind::StepClosesLoop, *Prev, {C.X, C.Y, FileLayer(C.Layer)}));
      // The cell is stored again so that the next step is measured from it. The pin, blocked and
      // owner tests are skipped because it passed them on its first visit.
      W.Path.Cells.push_back(C);
      continue;
    }
    // Recorded only when C is new to the walk, so the recorded steps can never form a loop
    // themselves.
    if (Tree && Prev)
      Taken.insert(StepKey(*Prev, C));
    const bool OwnPin = IsPinOf(N, C);
    // SharedPin has to be told apart before Pin is used as an index into Nets.
    const int Pin = B.PinOwner(C);
    if (Pin != -1 && Pin != Block.Net)
      return Fail(S.Line, Pin == Board::SharedPin
                              ? At(FaultKind::CellIsSharedPin, C)
                              : At(FaultKind::CellIsPinOfNet, C, {B.Nets()[Pin].Id}));
    // A net may stand on its own pin even where the grid marks that cell blocked.
    if (G.Cost(C) < 0 && !OwnPin)
      return Fail(S.Line, At(FaultKind::CellBlocked, C));
    if (const int Owner = B.RouteOwner(C); Owner != -1)
      return Fail(S.Line, At(FaultKind::CellUsedByEarlierNet, C, {B.Nets()[Owner].Id}));
    W.Path.Cells.push_back(C);
  }
  if (Via)
    return Fail(Via->Line, {FaultKind::ViaEndsRoute, {Via->X, Via->Y}});
  // A tree's walk may end anywhere, so each pin is looked up among the visited cells. Pin 0 is
  // left out because the first cell was already matched with Pin1.
  if (Tree) {
    for (int p = 1; p < N.PinCount(); ++p)
      if (!Used.contains(G.Index(N.Pin(p))))
        return Fail(Steps.back().Line, At(FaultKind::PinNotOnRoute, N.Pin(p)));
    return W;
  }
  if (W.Path.Cells.back() != N.Pin2)
    return Fail(Steps.back().Line, At(FaultKind::EndNotAtPin2, W.Path.Cells.back(),
                                      {N.Pin2.X, N.Pin2.Y, FileLayer(N.Pin2.Layer)}));
  return W;
}

// A block written unroutable: optimal when no route (or tree) is open to its net.
void GradeUnroutable(NetCheck &Nc, Board &B, SearchWorkspace &Work) {
  // The verdict stands unless the search finds a route; a net whose pin is taken is not searched
  // at all.
  Nc.Verdict = Optimality::Optimal;
  if (B.PinTaken(Nc.Net))
    return;
  const SearchResult S = B.Search(Work, Nc.Net, Algorithm::AStar);
  if (S.Found) {
    Nc.Verdict = Optimality::NotOptimal;
    Nc.RoutableAfterAll = true;
    Nc.CheaperCost = S.Figures.Cost;
  }
}

void Grade(NetCheck &Nc, Board &B, SearchWorkspace &Work) {
  const SearchResult S = B.Search(Work, Nc.Net, Algorithm::AStar);
  const std::int64_t Cost = Nc.Figures.Cost;
  // With cost 9, lower bound 8 and an unproved search result of 9, the verdict is NotProved; had
  // the search proved its 9, it would be Optimal.
  if (Cost == S.LowerBound || Cost <= S.Figures.Cost) {
    Nc.Verdict = S.Proved || Cost == S.LowerBound ? Optimality::Optimal : Optimality::NotProved;
  } else {
    Nc.Verdict = Optimality::NotOptimal;
    Nc.CheaperCost = S.Figures.Cost;
  }
  if (Nc.Verdict == Optimality::NotProved) {
    Nc.LowerBound = S.LowerBound;
    Nc.BestKnown = std::min(Cost, S.Figures.Cost);
  }
}

// A tree is optimal only when it costs a lower bound on every tree: the exact programme's where it
// runs (the cheapest tree itself without a bend penalty), else the dearest of the cheapest walks
// from pin 1 to each other pin, since the tree holds a route to each that costs no more than it.
void GradeTree(NetCheck &Nc, Board &B, SearchWorkspace &Work) {
  const Grid &G = B.G();
  const Net &N = B.Nets()[Nc.Net];
  CostView View = B.View();
  // The pins must be priced before the calls below, as the exact bound, the walks and the grown
  // tree all read View.
  for (int p = 0; p < N.PinCount(); ++p)
    View.Set(N.Pin(p), PinCost(G.Cost(N.Pin(p))));
  const TreeBound Exact = CheapestTreeCost(View, N);
  const bool Proof = Exact.Tried && Exact.Found;
  // Without an exact cost this starts at 0 and rises to the largest walk bound: bounds of 5, 9 and
  // 7 give 9.
  std::int64_t Lower = Proof ? Exact.Cost : 0;
  if (!Proof)
    for (int p = 1; p < N.PinCount(); ++p)
      Lower =
          std::max(Lower, FindRoute(Work, G, View, N.Pin1, N.Pin(p), Algorithm::AStar).LowerBound);
  const SearchResult Grown = GrowTree(Work, G, View, N, Algorithm::AStar);
  const std::int64_t Cost = Nc.Figures.Cost;
  if (Cost <= Lower) {
    Nc.Verdict = Optimality::Optimal;
  } else if (Proof && G.BendPenalty == 0) {
    // Without a bend penalty the exact cost belongs to a real tree, so it can be reported as the
    // cheaper one. With a penalty it is only a bound, and a cheaper grown tree is needed to show
    // the block is not optimal.
    Nc.Verdict = Optimality::NotOptimal;
    Nc.CheaperCost = Lower;
  } else if (Grown.Found && Grown.Figures.Cost < Cost) {
    Nc.Verdict = Optimality::NotOptimal;
    Nc.CheaperCost = Grown.Figures.Cost;
  } else {
    // Cost 14, bound 11 and a grown tree of 14 end here, with 14 as best known; a grown tree of 13
    // would have made it NotOptimal.
    Nc.Verdict = Optimality::NotProved;
    Nc.LowerBound = Lower;
    Nc.BestKnown = Cost;
  }
}

// Grades a valid block given the routes laid on B.
void GradeNet(NetCheck &Nc, Board &B, SearchWorkspace &Work) {
  // Unroutable blocks are split off first because they have no measured cost to compare. The net's
  // own route must not be on B during grading, or it would block the search.
  if (!Nc.Routed)
    GradeUnroutable(Nc, B, Work);
  else if (B.Nets()[Nc.Net].IsTree())
    GradeTree(Nc, B, Work);
  else
    Grade(Nc, B, Work);
}

} // namespace

std::string_view OptimalityName(Optimality V) {
  switch (V) {
  case Optimality::NotAsked:
    return "";
  case Optimality::Optimal:
    return "optimal";
  case Optimality::NotOptimal:
    return "not optimal";
  case Optimality::NotProved:
    break;
  }
  return "optimality not proved";
}

std::string VerdictText(const NetCheck &N) {
  switch (N.Verdict) {
  case Optimality::NotAsked:
    return {};
  case Optimality::Optimal:
    return N.Routed ? std::string(OptimalityName(N.Verdict)) : "truly unroutable";
  case Optimality::NotOptimal:
    return std::string(OptimalityName(N.Verdict)) +
           (N.RoutableAfterAll ? ": routable after all, at cost " : ": a valid route costs ") +
           std::to_string(N.CheaperCost);
  case Optimality::NotProved:
    break;
  }
  return std::string(OptimalityName(N.Verdict)) + ": lower bound " + std::to_string(N.LowerBound) +
         ", best route known " + std::to_string(N.BestKnown);
}

CheckReport Check(const Grid &G, const std::vector<Net> &Nets,
                  const std::vector<RouteBlock> &Blocks, OptimalityScope Scope) {
  CheckReport R;
  Board B(G, Nets);
  SearchWorkspace Work;
  // Runs parallel to R.Nets, so index i is the same block in both; the second pass relies on this.
  std::vector<Route> Paths; // each block's valid route, empty for the others
  Ranking Rank;
  for (const RouteBlock &Block : Blocks) {
    NetCheck Nc;
    Nc.Net = Block.Net;
    Nc.Line = Block.Line;
    Nc.Routed = !Block.Steps.empty();
    Walk W;
    if (Nc.Routed) {
      W = ReadWalk(G, B, Block);
      if (!W.Valid) {
        Nc.Valid = false;
        // The text is made before Why is moved from.
        Nc.Reason = FaultText(W.Why);
        Nc.Why = std::move(W.Why);
        Nc.ReasonLine = W.ReasonLine;
        ++R.Invalid;
        W.Path.Cells.clear();
      } else {
        Nc.Figures = MeasureNet(G, Nets[Nc.Net], W.Path);
      }
    }
    // Grading comes before Lay, so B holds just the valid routes earlier in the file and not this
    // net's own.
    if (Nc.Valid && Scope == OptimalityScope::Before)
      GradeNet(Nc, B, Work);
    if (Nc.Valid && Nc.Routed) {
      Rank.Add(Nc.Figures);
      B.Lay(Nc.Net, W.Path);
    }
    Paths.push_back(std::move(W.Path));
    R.Nets.push_back(std::move(Nc));
  }
  if (Scope == OptimalityScope::All)
    for (std::size_t i = 0; i < R.Nets.size(); ++i) {
      NetCheck &Nc = R.Nets[i];
      if (!Nc.Valid)
        continue;
      // The net's own route is taken off for its search and put back afterwards, so the next net
      // is again judged against every other valid route.
      B.Lift(Paths[i]);
      GradeNet(Nc, B, Work);
      B.Lay(Nc.Net, Paths[i]);
    }
  for (const NetCheck &Nc : R.Nets)
    R.NotOptimal += Nc.Verdict == Optimality::NotOptimal;
  // Rank was fed only valid routed blocks, so invalid and unroutable ones add nothing to either
  // figure.
  R.Routed = Rank.Routed;
  R.TotalCost = Rank.TotalCost;
  return R;
}

} // namespace lee::maze
