// GrowTree: a net's tree grown branch by branch with the searches' multi-source start, and
// written as a walk.
#include "maze/SearchParts.h"
#include "maze/Trees.h"

#include <unordered_map>

namespace lee::maze {

namespace {

using namespace detail;

// The tree from Root, each cell's branches by padded index, as a walk: depth first, stepping back
// after each branch but the last one walked.
Route WalkOf(std::uint32_t Root,
             const std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> &Branches,
             const CostView &View) {
  struct Frame {
    std::uint32_t P;
    std::size_t Next;
  };
  Route Walk;
  std::vector<Frame> Stack{{Root, 0}};
  Walk.Cells.push_back(View.CellOfPadded(static_cast<int>(Root)));
  std::size_t LastNew = 0;
  while (!Stack.empty()) {
    const std::size_t Top = Stack.size() - 1;
    const auto It = Branches.find(Stack[Top].P);
    if (It != Branches.end() && Stack[Top].Next < It->second.size()) {
      const std::uint32_t Q = It->second[Stack[Top].Next++];
      Walk.Cells.push_back(View.CellOfPadded(static_cast<int>(Q)));
      LastNew = Walk.Cells.size() - 1;
      Stack.push_back({Q, 0});
      continue;
    }
    Stack.pop_back();
    if (!Stack.empty())
      Walk.Cells.push_back(View.CellOfPadded(static_cast<int>(Stack.back().P)));
  }
  Walk.Cells.resize(LastNew + 1);
  return Walk;
}

} // namespace

SearchResult GrowTree(SearchWorkspace &Work, const Grid &G, const CostView &View, const Net &N,
                      Algorithm Search, const SearchHooks &Hooks) {
  SearchResult R;
  for (int p = 0; p < N.PinCount(); ++p)
    if (View.Get(N.Pin(p)) <= 0)
      return R;
  detail::Work &W = Work.State();
  W.Poll.Reset(Hooks.Cancel);
  SearchObserver *Observer = Hooks.Observer;
  const bool ByCost = MinimisesCost(Search);
  // The searches that run, whose labels the observer is told: costs so far, or wave numbers.
  if (Observer)
    Observer->Searching(ByCost ? Algorithm::Dijkstra : Algorithm::Lee);
  const std::size_t Size = View.Costs.size();
  Marks InTree, Ends;
  InTree.Begin(Size);
  Ends.Begin(Size);
  const std::uint32_t Root = static_cast<std::uint32_t>(View.Padded(N.Pin1));
  std::vector<std::uint32_t> Sources{Root};
  InTree.Set(Root);
  int Left = 0;
  for (int p = 1; p < N.PinCount(); ++p) {
    const std::uint32_t P = static_cast<std::uint32_t>(View.Padded(N.Pin(p)));
    if (!InTree.Has(P) && !Ends.Has(P)) {
      Ends.Set(P);
      ++Left;
    }
  }
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> Branches;
  Problem Pb = MakeProblem(G, View, N.Pin1, N.Pin1, Observer);
  Pb.Sources = &Sources;
  Pb.Starts = &InTree;
  Pb.Ends = &Ends;
  for (bool First = true; Left > 0; First = false) {
    if (Observer)
      Observer->Began(SearchPhase::Main);
    std::int64_t Cost = 0;
    Ending E = Ending::Reached;
    if (ByCost) {
      E = CheapestWalk(W, Pb, false, false, R.Expanded, Cost);
    } else {
      W.Wave.Begin(Size);
      E = LeeSearch(W, Pb, R.Expanded);
      if (E == Ending::Reached) {
        // The pin the wave reached: one of the least wave number.
        Problem To = Pb;
        std::int64_t Least = Unreached;
        for (int p = 1; p < N.PinCount(); ++p) {
          const std::uint32_t P = static_cast<std::uint32_t>(View.Padded(N.Pin(p)));
          if (Ends.Has(P) && W.Wave.At(P, 0) < Least) {
            Least = W.Wave.At(P, 0);
            To.Dst = P;
          }
        }
        LeeTrace(W, To);
      }
    }
    if (E == Ending::Cancelled) {
      SearchResult Stop;
      Stop.Cancelled = true;
      Stop.Expanded = R.Expanded;
      return Stop;
    }
    if (E != Ending::Reached)
      return R;
    // The trail runs from the pin back to the tree; outside the exact regime a cheapest walk may
    // repeat a cell, and its loops are cut out. The branch leaves the tree at its last tree cell.
    Route Branch;
    for (auto It = W.Trail.rbegin(); It != W.Trail.rend(); ++It)
      Branch.Cells.push_back(View.CellOfPadded(static_cast<int>(*It)));
    Branch = CutLoops(Branch);
    std::size_t From = 0;
    for (std::size_t i = 0; i < Branch.Cells.size(); ++i)
      if (InTree.Has(static_cast<std::uint32_t>(View.Padded(Branch.Cells[i]))))
        From = i;
    if (First && ByCost)
      R.LowerBound = View.Get(N.Pin1) + Cost;
    std::uint32_t Prev = static_cast<std::uint32_t>(View.Padded(Branch.Cells[From]));
    for (std::size_t i = From + 1; i < Branch.Cells.size(); ++i) {
      const std::uint32_t P = static_cast<std::uint32_t>(View.Padded(Branch.Cells[i]));
      Branches[Prev].push_back(P);
      InTree.Set(P);
      Sources.push_back(P);
      if (Ends.Has(P)) {
        Ends.Unset(P);
        --Left;
      }
      Prev = P;
    }
  }
  R.Path = WalkOf(Root, Branches, View);
  R.Found = true;
  R.Figures = MeasureTree(G, R.Path);
  R.ViewCost =
      MeasureTreeWith(
          R.Path, View.BendPenalty, View.ViaPenalty, [&View](const Cell &C) { return View.Get(C); },
          [&View](const Cell &C) { return View.Padded(C); })
          .Cost;
  R.Proved = ByCost && R.ViewCost == R.LowerBound;
  return R;
}

} // namespace lee::maze
