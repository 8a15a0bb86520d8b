// What the search files share inside the library: the state models' constants, per-state labels,
// the workspace behind SearchWorkspace, one search's fixed inputs, and the searches themselves.
#pragma once

#include "maze/PagedCells.h"
#include "maze/Queues.h"
#include "maze/Search.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace lee::maze::detail {

constexpr std::int64_t Unreached = std::numeric_limits<std::int64_t>::max();
constexpr int ExactStates = 5; // directions 0..3, then Fresh
constexpr int Fresh = 4;
constexpr int CarryStates = 10; // (direction 0..3, or 4 = none yet) * 2 + last step was a via
constexpr int NoDirection = 4;

// The searches' tables come in pages of a megabyte or more: 2^18 cells of 4 bytes, or 2^17 cells
// of 8-byte labels (one to ten a cell). Small enough to follow a search's region on the largest
// grid (2^18 cells are 32 rows of 4096 cells and their two layers), and large enough that an
// allocator which maps big blocks apart (as the lab asks of glibc's) gives them back to the
// system when a search's workspace goes, rather than keep them in its heap.
constexpr std::size_t SearchPageShift = 18;
constexpr std::size_t LabelPageShift = 17;

// Per-state labels for one state model. A cell's labels are valid only when its stamp is the
// current generation, so a new search clears nothing; they are kept in pages allocated as the
// search first touches them, so a search pays for the cells it reaches, not the grid's. A cell
// at or past Begin's count (a step off the grid's edge) reads as never seen.
struct Labels {
  explicit Labels(int PerCell) : K(PerCell) {}
  int K;
  PagedCells<std::int64_t, LabelPageShift> Dist;
  PagedCells<std::uint32_t, SearchPageShift, 1> Stamp;
  std::uint32_t Gen = 0;

  void Begin(std::size_t Cells) {
    if (Stamp.Cells() != Cells) {
      Stamp.Reset(Cells, 1, 0);
      // A cell's labels are read only once its stamp is current, when Touch has filled them.
      Dist.Reset(Cells, static_cast<std::size_t>(K), 0);
      Gen = 0;
    }
    if (++Gen == 0) {
      Stamp.Reset(Cells, 1, 0);
      Gen = 1;
    }
  }
  bool Seen(std::uint32_t P) const { return P < Stamp.Cells() && *Stamp.Read(P) == Gen; }
  std::int64_t *Touch(std::uint32_t P) {
    std::uint32_t &S = *Stamp.Write(P);
    std::int64_t *D = Dist.Write(P);
    if (S != Gen) {
      S = Gen;
      std::fill(D, D + K, Unreached);
    }
    return D;
  }
  std::int64_t At(std::uint32_t P, int Slot) const {
    return Seen(P) ? Dist.Read(P)[Slot] : Unreached;
  }
  // The label of state S = P * K + Slot, which the search has touched (as Dist[S] reads it).
  std::int64_t Of(std::uint32_t S) const { return Dist[S]; }
};

// The exact states' trace-back for the cost searches, four bytes a cell. Per state, 0 until it
// is settled, then 1 + the slot of the state it was reached from (ExactStates + 1 for the start):
// the move into a state is given by its own slot (a planar move in that direction, or the via
// into Fresh), so the slot it came from names its predecessor. The word's upper half keeps the
// low 16 bits of the cost so far of the cell's first settled state, the cheapest of the cell,
// which tells the search which later moves cannot win. Only the pages a search writes are
// allocated, and a new search puts back only those.
struct Parents {
  static constexpr int Bits = 3;
  static constexpr std::uint32_t Start = ExactStates + 1;
  static constexpr std::uint32_t SlotFields = (1u << (Bits * ExactStates)) - 1;
  PagedCells<std::uint32_t, SearchPageShift, 1> Of;

  void Begin(std::size_t Cells) {
    if (Of.Cells() != Cells)
      Of.Reset(Cells, 1, 0);
    else
      Of.Refill();
  }
  // P's word: its slots, Bits each, and its first cost's low bits; P must be on the table.
  std::uint32_t Word(std::uint32_t P) const { return *Of.Read(P); }
  static int From(std::uint32_t Word, int Slot) {
    return static_cast<int>((Word >> (Bits * Slot)) & 7);
  }
  // The low 16 bits of the cost so far of the first state settled on the word's cell.
  static std::uint16_t FirstCost(std::uint32_t Word) {
    return static_cast<std::uint16_t>(Word >> 16);
  }
  // Settles P's Slot, reached from slot Came (ExactStates at the start) at cost so far G.
  void Settle(std::uint32_t P, int Slot, int Came, std::int64_t G) {
    std::uint32_t &W = *Of.Write(P);
    if ((W & SlotFields) == 0)
      W = static_cast<std::uint32_t>(G & 0xffff) << 16;
    W |= static_cast<std::uint32_t>(Came + 1) << (Bits * Slot);
  }
};

// Reads a search's cancel flag once every CancelPollStates settled states, the first time before
// the first state, so that a flag set before the search stops it before it settles anything.
// One poll serves all of FindRoute's searches for a net, so the count runs on across them.
class CancelPoll {
public:
  void Reset(const std::atomic<bool> *Flag) {
    Cancel = Flag;
    Left = 1;
  }
  // Called once per settled state: true when the search must stop.
  bool Due() {
    if (--Left > 0)
      return false;
    Left = CancelPollStates;
    return Cancel && Cancel->load(std::memory_order_relaxed);
  }

private:
  const std::atomic<bool> *Cancel = nullptr;
  int Left = 1;
};

// Per-cell marks, cleared all at once by a new generation, in pages allocated as they are set.
struct Marks {
  PagedCells<std::uint32_t, SearchPageShift, 1> Stamp;
  std::uint32_t Gen = 0;

  void Begin(std::size_t Cells) {
    if (Stamp.Cells() != Cells) {
      Stamp.Reset(Cells, 1, 0);
      Gen = 0;
    }
    if (++Gen == 0) {
      Stamp.Reset(Cells, 1, 0);
      Gen = 1;
    }
  }
  bool Has(std::uint32_t P) const { return *Stamp.Read(P) == Gen; }
  void Set(std::uint32_t P) { *Stamp.Write(P) = Gen; }
  void Unset(std::uint32_t P) { *Stamp.Write(P) = Gen - 1; }
};

// How a search ended: pin 2 settled, every reachable state settled without it, or stopped.
enum class Ending { Reached, Unreachable, Cancelled };

} // namespace lee::maze::detail

namespace lee::maze {

struct SearchWorkspace::Impl {
  detail::Labels Exact{detail::ExactStates};
  detail::Labels Wave{1}; // Lee's wave numbers and Hadlock's detour numbers, one a cell
  detail::Labels Carry{detail::CarryStates};
  detail::Parents Came; // the exact cost searches' trace-back
  detail::DialQueue Dial;
  detail::RadixQueue Radix;
  std::vector<std::uint32_t> Now, Next; // Lee's and Hadlock's lists of one wave or detour number
  std::vector<std::uint32_t> Trail;     // padded cells, pin 2 first
  std::vector<std::uint32_t> Sorted;    // the trail in order, to find a repeat
  detail::CancelPoll Poll;
  // The proof outside the exact regime: the cheapest walk on from each state to pin 2, the cells
  // of the search region, and the cells on the branch and bound's current route.
  detail::Labels Rest{detail::ExactStates};
  detail::Marks Region, OnPath;
  // The two-sided wave's second front; the line probes' seeds of their next lines.
  std::vector<std::uint32_t> FarNow, FarNext, Seeds;
};

} // namespace lee::maze

namespace lee::maze::detail {

using Work = SearchWorkspace::Impl;

// One search's fixed inputs.
struct Problem {
  const Grid &G;
  const CostView &View;
  std::uint32_t Src;
  std::uint32_t Dst;
  SearchObserver *Observer;
  std::int32_t Delta[4]; // padded-index step of each direction
  // Growing a tree (Lee's wave and the cost searches without A*'s estimate): the search starts
  // at no cost from every cell of Sources, marked in Starts, and ends at the first cell of Ends
  // it settles. Null for a search from Src to Dst.
  const std::vector<std::uint32_t> *Sources = nullptr;
  const Marks *Starts = nullptr;
  const Marks *Ends = nullptr;
  bool IsStart(std::uint32_t P) const { return Starts ? Starts->Has(P) : P == Src; }
  bool IsEnd(std::uint32_t P) const { return Ends ? Ends->Has(P) : P == Dst; }
};

Problem MakeProblem(const Grid &G, const CostView &View, const Cell &From, const Cell &To,
                    SearchObserver *Observer);

// How far padded cells lie from pin 2: on the plane, and counting a change of layer as one more
// step (Hadlock's detours and Soukup's dashes measure by it).
struct TargetDistance {
  int Stride;
  PaddedSpot To;
  std::int64_t Planar(std::uint32_t P) const {
    const PaddedSpot S = DecodePadded(P, Stride);
    return std::abs(S.X - To.X) + std::abs(S.Y - To.Y);
  }
  std::int64_t Distance(std::uint32_t P) const {
    return Planar(P) + ((P & 1) != static_cast<std::uint32_t>(To.Layer) ? 1 : 0);
  }
};
inline TargetDistance DistanceTo(const Problem &Pb) {
  return {Pb.View.Stride, DecodePadded(Pb.Dst, Pb.View.Stride)};
}

// How far above the key just taken a pushed key can be: one move's cost plus the rise of A*'s
// estimate over that move (at most a via and a cell).
inline std::uint64_t KeySpan(const Problem &Pb) {
  return static_cast<std::uint64_t>(Pb.View.MaxCost) + Pb.View.MinCost +
         static_cast<std::uint64_t>(
             std::max<std::int64_t>(Pb.View.BendPenalty, 2ll * Pb.View.ViaPenalty));
}

inline void Tell(const Problem &Pb, std::uint32_t P, int Dir, bool AfterVia, std::int64_t Label) {
  Pb.Observer->Settled({Pb.View.CellOfPadded(static_cast<int>(P)), Dir, AfterVia, Label});
}

// Lee's wave and Hadlock's detour search from Src until Dst is settled. Their trace-backs leave
// the route in the trail.
Ending LeeSearch(Work &W, const Problem &Pb, std::int64_t &Expanded);
void LeeTrace(Work &W, const Problem &Pb);
Ending HadlockSearch(Work &W, const Problem &Pb, std::int64_t &Expanded);
void HadlockTrace(Work &W, const Problem &Pb);

// Dijkstra (Heuristic false) or A* over the exact states (Carry false) or the states whose
// direction carries through vias (Carry true); when it reaches pin 2, Cost is the walk's cost
// under that state model and the trail holds the walk.
Ending CheapestWalk(Work &W, const Problem &Pb, bool Carry, bool Heuristic, std::int64_t &Expanded,
                    std::int64_t &Cost);

// The walk with its loops cut out, as step 3 of the proof in CostSearch.cpp cuts them: take the
// smallest i for which a later wj = wi, the largest such j, drop w(i+1) .. wj, and repeat until
// no cell repeats. The result is a route over the walk's cells with at most one bend more per cut.
Route CutLoops(const Route &Walk);

// Proves Path, of view cost Cost, optimal or finds a cheaper route, when the net's search region
// is small: a branch and bound over simple routes. Proved is set when it finished, and then Path
// is a cheapest route; LowerBound is the cheapest walk's cost.
Ending ProveOptimum(Work &W, const Problem &Pb, std::int64_t LowerBound, Route &Path,
                    std::int64_t &Cost, bool &Proved);

// Which of FindRoute's steps run outside the exact regime after the carry-through search, so that
// the tests can hold the full result against what the carry-through route alone gives.
struct ProofSteps {
  bool CutLoops = true;
  bool BranchAndBound = true;
};

SearchResult FindRouteWith(SearchWorkspace &Work, const Grid &G, const CostView &View,
                           const Cell &From, const Cell &To, Algorithm Search,
                           const SearchHooks &Hooks, ProofSteps Steps);

} // namespace lee::maze::detail
