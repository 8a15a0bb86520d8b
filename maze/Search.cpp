// The four searches over (cell, direction, via) states, their queues and trace-back, and why the
// cost searches are exact.
#include "maze/Search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace lee::maze {

// Why Dijkstra and A* over these states give the cheapest route.
//
// A state is (cell, direction of the last planar move since the last via, or "fresh": at the start
// or just after a via). A move from a fresh state is never a bend, and a fresh state may not take
// a via unless it is the start, so no walk takes two vias in a row at one (x, y). A walk's cost is
// the sum of its cells' costs (each >= 1) plus the via and bend penalties, the same sum Measure
// takes; the searches return a cheapest walk W from pin 1 to pin 2. Claim: if
// bendPenalty < 2 * viaPenalty + 4, or W holds no via, W never visits a cell twice, so it is a
// route, and the cheapest one since every route is a walk.
//
// Suppose W = w0 .. wn visits a cell twice. Take the smallest i for which some j > i has
// wj = wi, and the largest such j; cut W' = w0 .. wi, w(j+1) .. wn. The move wi -> w(j+1) is the
// move wj -> w(j+1) made from the same cell, so W' is a walk over open cells, unless both the move
// into wi and the move out of wj are vias: then w(i-1) = w(j+1), a cell visited twice before i,
// against the choice of i. W' leaves out the j - i cells w(i+1) .. wj, each costing >= 1, and the
// vias among the moves w(i) -> .. -> w(j). Bends: only the move out of wj can change, since after
// it W and W' are in the same state; so W' has at most one bend more than W outside the loop,
// and no loop bends.
// - A loop with no via: the moves into wi .. out of wj that are planar form one run with no via
//   between them. If the move into wi and the move out of wj differ in direction, the run turns
//   somewhere between them, and that bend is removed with the loop; so W' has no more bends than
//   W and is cheaper by the loop's cells (j - i >= 2 as a planar loop needs two moves). A via
//   next to the loop only makes the joined move a non-bend.
// - A loop with vias: it ends on the layer it started on, so it holds an even number, at least
//   two, of vias; they are not adjacent, so the loop also holds at least two planar moves that
//   leave (x, y) and come back: four moves, four cells. W' saves at least 2 * viaPenalty + 4 and
//   pays at most one bendPenalty: cheaper whenever bendPenalty < 2 * viaPenalty + 4.
// Either way W' would be cheaper than the cheapest W; so W has no repeated cell.
//
// Outside that regime the cheapest walk's cost is still a lower bound on every route. FindRoute
// then checks the walk it traced; if it repeats a cell it searches again with states whose
// direction carries through vias (a bend is any change between two consecutive planar moves).
// There the same cut removes a contiguous stretch of planar moves from the run sequence, which
// never adds a change of direction, and saves at least one cell: those cheapest walks are routes.
// Their cost under this rule is at least Measure's, so the route is reported with Measure's cost
// and the bound, proved optimal only when the two agree.

namespace {

constexpr std::int64_t Unreached = std::numeric_limits<std::int64_t>::max();
constexpr int ExactStates = 5; // directions 0..3, then Fresh
constexpr int Fresh = 4;
constexpr int CarryStates = 10; // (direction 0..3, or 4 = none yet) * 2 + last step was a via
constexpr int NoDirection = 4;
// Dial's circular buckets while a search's key span fits; a radix heap beyond.
constexpr std::uint64_t MaxDialBuckets = 1u << 16;

// Per-state labels for one state model. A cell's labels are valid only when its stamp is the
// current generation, so a new search clears nothing.
struct Labels {
  explicit Labels(int PerCell) : K(PerCell) {}
  int K;
  std::vector<std::int64_t> Dist;
  std::vector<std::uint32_t> Stamp;
  std::uint32_t Gen = 0;

  void Begin(std::size_t Cells) {
    if (Stamp.size() != Cells) {
      Stamp.assign(Cells, 0);
      Dist.assign(Cells * K, Unreached);
      Gen = 0;
    }
    if (++Gen == 0) {
      std::fill(Stamp.begin(), Stamp.end(), 0);
      Gen = 1;
    }
  }
  bool Seen(std::uint32_t P) const { return Stamp[P] == Gen; }
  std::int64_t *Touch(std::uint32_t P) {
    std::int64_t *D = &Dist[static_cast<std::size_t>(P) * K];
    if (Stamp[P] != Gen) {
      Stamp[P] = Gen;
      std::fill(D, D + K, Unreached);
    }
    return D;
  }
  std::int64_t At(std::uint32_t P, int Slot) const {
    return Seen(P) ? Dist[static_cast<std::size_t>(P) * K + Slot] : Unreached;
  }
};

// A monotone queue of states keyed by integers within Span of the last key taken: circular
// buckets, one per key.
struct DialQueue {
  std::vector<std::vector<std::uint32_t>> Buckets;
  std::uint64_t Mask = 0;
  std::uint64_t Cur = 0;
  std::size_t Count = 0;

  void Reset(std::uint64_t Span, std::uint64_t First) {
    const std::uint64_t Size = std::bit_ceil(Span + 1);
    if (Buckets.size() < Size)
      Buckets.resize(Size);
    for (auto &B : Buckets)
      B.clear();
    Mask = Size - 1;
    Cur = First;
    Count = 0;
  }
  bool Empty() const { return Count == 0; }
  void Push(std::uint64_t Key, std::uint32_t S) {
    Buckets[Key & Mask].push_back(S);
    ++Count;
  }
  std::pair<std::uint64_t, std::uint32_t> Pop() {
    while (Buckets[Cur & Mask].empty())
      ++Cur;
    auto &B = Buckets[Cur & Mask];
    const std::uint32_t S = B.back();
    B.pop_back();
    --Count;
    return {Cur, S};
  }
};

// A monotone radix heap for keys of any size.
struct RadixQueue {
  using Entry = std::pair<std::uint64_t, std::uint32_t>;
  std::vector<Entry> Buckets[65];
  std::uint64_t Last = 0;
  std::size_t Count = 0;

  static int BucketOf(std::uint64_t Key, std::uint64_t Last) {
    return Key == Last ? 0 : 64 - std::countl_zero(Key ^ Last);
  }
  void Reset(std::uint64_t, std::uint64_t First) {
    for (auto &B : Buckets)
      B.clear();
    Last = First;
    Count = 0;
  }
  bool Empty() const { return Count == 0; }
  void Push(std::uint64_t Key, std::uint32_t S) {
    Buckets[BucketOf(Key, Last)].push_back({Key, S});
    ++Count;
  }
  Entry Pop() {
    if (Buckets[0].empty()) {
      int i = 1;
      while (Buckets[i].empty())
        ++i;
      std::uint64_t Min = Buckets[i][0].first;
      for (const Entry &E : Buckets[i])
        Min = std::min(Min, E.first);
      Last = Min;
      for (const Entry &E : Buckets[i])
        Buckets[BucketOf(E.first, Last)].push_back(E);
      Buckets[i].clear();
    }
    const Entry E = Buckets[0].back();
    Buckets[0].pop_back();
    --Count;
    return E;
  }
};

} // namespace

struct SearchWorkspace::Impl {
  Labels Exact{ExactStates};
  Labels Carry{CarryStates};
  DialQueue Dial;
  RadixQueue Radix;
  std::vector<std::uint32_t> Now, Next; // Lee's and Hadlock's lists of one wave or detour number
  std::vector<std::uint32_t> TraceStamp;
  std::uint32_t TraceGen = 0;
  std::vector<std::uint32_t> Trail; // padded cells, pin 2 first
};

SearchWorkspace::SearchWorkspace() : P(std::make_unique<Impl>()) {}
SearchWorkspace::~SearchWorkspace() = default;

std::string_view PhaseName(SearchPhase P) {
  return P == SearchPhase::Main ? "main search" : "carry-through search";
}

std::string_view AlgorithmName(Algorithm A) {
  switch (A) {
  case Algorithm::Lee:
    return "lee";
  case Algorithm::Hadlock:
    return "hadlock";
  case Algorithm::Dijkstra:
    return "dijkstra";
  case Algorithm::AStar:
    break;
  }
  return "astar";
}

bool ParseAlgorithm(std::string_view Name, Algorithm &A) {
  for (const Algorithm Each :
       {Algorithm::Lee, Algorithm::Hadlock, Algorithm::Dijkstra, Algorithm::AStar})
    if (AlgorithmName(Each) == Name) {
      A = Each;
      return true;
    }
  return false;
}

bool ExactRegime(const Grid &G) {
  return static_cast<std::int64_t>(G.BendPenalty) < 2 * static_cast<std::int64_t>(G.ViaPenalty) + 4;
}

CostView::CostView(const Grid &G)
    : Costs(static_cast<std::size_t>(G.X + 2) * (G.Y + 2) * 2, 0), BendPenalty(G.BendPenalty),
      ViaPenalty(G.ViaPenalty), X(G.X), Y(G.Y), Stride(G.X + 2) {
  for (int y = 0; y < Y; ++y)
    for (int x = 0; x < X; ++x)
      for (int L = 0; L < 2; ++L) {
        const std::int32_t C = G.Cost({L, x, y});
        if (C > 0)
          Set({L, x, y}, C);
      }
}

namespace {

// One search's fixed inputs.
struct Problem {
  const Grid &G;
  const CostView &View;
  std::uint32_t Src;
  std::uint32_t Dst;
  SearchObserver *Observer;
  std::int32_t Delta[4]; // padded-index step of each direction
};

Problem MakeProblem(const Grid &G, const CostView &View, const Cell &From, const Cell &To,
                    SearchObserver *Observer) {
  const std::int32_t Row = 2 * View.Stride;
  return {G,
          View,
          static_cast<std::uint32_t>(View.Padded(From)),
          static_cast<std::uint32_t>(View.Padded(To)),
          Observer,
          {2, -2, Row, -Row}};
}

void Tell(const Problem &Pb, std::uint32_t P, int Dir, bool AfterVia, std::int64_t Label) {
  Pb.Observer->Settled({Pb.View.CellOfPadded(static_cast<int>(P)), Dir, AfterVia, Label});
}

// Turns the trail (pin 2 first) into the route; false when it holds a cell twice.
bool TakeTrail(SearchWorkspace::Impl &W, const CostView &View, Route &Path) {
  if (W.TraceStamp.size() != View.Costs.size()) {
    W.TraceStamp.assign(View.Costs.size(), 0);
    W.TraceGen = 0;
  }
  if (++W.TraceGen == 0) {
    std::fill(W.TraceStamp.begin(), W.TraceStamp.end(), 0);
    W.TraceGen = 1;
  }
  bool Simple = true;
  Path.Cells.clear();
  Path.Cells.reserve(W.Trail.size());
  for (auto It = W.Trail.rbegin(); It != W.Trail.rend(); ++It) {
    if (W.TraceStamp[*It] == W.TraceGen)
      Simple = false;
    W.TraceStamp[*It] = W.TraceGen;
    Path.Cells.push_back(View.CellOfPadded(static_cast<int>(*It)));
  }
  return Simple;
}

// Lee's wave: breadth-first by number of cells, neighbours in the order East, West, South,
// North, via. Leaves the wave number of each reached cell in the exact labels' first slot.
bool LeeSearch(SearchWorkspace::Impl &W, const Problem &Pb, std::int64_t &Expanded) {
  Labels &L = W.Exact;
  const auto &C = Pb.View.Costs;
  W.Now.clear();
  W.Next.clear();
  L.Touch(Pb.Src)[0] = 0;
  W.Now.push_back(Pb.Src);
  for (std::int64_t Wave = 0; !W.Now.empty(); ++Wave) {
    for (const std::uint32_t P : W.Now) {
      ++Expanded;
      if (Pb.Observer)
        Tell(Pb, P, -1, false, Wave);
      if (P == Pb.Dst)
        return true;
      const auto Visit = [&](std::uint32_t Q) {
        if (C[Q] > 0 && !L.Seen(Q)) {
          L.Touch(Q)[0] = Wave + 1;
          W.Next.push_back(Q);
        }
      };
      for (int d = 0; d < 4; ++d)
        Visit(P + Pb.Delta[d]);
      Visit(P ^ 1);
    }
    std::swap(W.Now, W.Next);
    W.Next.clear();
  }
  return false;
}

void LeeTrace(SearchWorkspace::Impl &W, const Problem &Pb) {
  const Labels &L = W.Exact;
  W.Trail.clear();
  std::uint32_t P = Pb.Dst;
  W.Trail.push_back(P);
  for (std::int64_t Wave = L.At(P, 0); Wave > 0; --Wave) {
    std::uint32_t Back = P ^ 1;
    for (int d = 0; d < 4; ++d)
      if (L.At(P - Pb.Delta[d], 0) == Wave - 1) {
        Back = P - Pb.Delta[d];
        break;
      }
    P = Back;
    W.Trail.push_back(P);
  }
}

// Hadlock's search: breadth-first by detour number, the moves away from pin 2 (counting the
// layer as one more step), so a route's cells are its pins' distance plus twice its detours.
struct HadlockGeometry {
  int Stride;
  int Tx, Ty, Tl;
  std::int64_t Distance(std::uint32_t P) const {
    const int Xy = static_cast<int>(P >> 1);
    return std::abs(Xy % Stride - Tx) + std::abs(Xy / Stride - Ty) +
           (static_cast<int>(P & 1) != Tl ? 1 : 0);
  }
};

HadlockGeometry GeometryOf(const Problem &Pb) {
  const int Xy = static_cast<int>(Pb.Dst >> 1);
  return {Pb.View.Stride, Xy % Pb.View.Stride, Xy / Pb.View.Stride, static_cast<int>(Pb.Dst & 1)};
}

bool HadlockSearch(SearchWorkspace::Impl &W, const Problem &Pb, std::int64_t &Expanded) {
  Labels &L = W.Exact;
  const auto &C = Pb.View.Costs;
  const HadlockGeometry Geo = GeometryOf(Pb);
  W.Now.clear();
  W.Next.clear();
  L.Touch(Pb.Src)[0] = 0;
  W.Now.push_back(Pb.Src);
  for (std::int64_t Detour = 0; !W.Now.empty(); ++Detour) {
    while (!W.Now.empty()) {
      const std::uint32_t P = W.Now.back();
      W.Now.pop_back();
      if (L.At(P, 0) != Detour)
        continue;
      ++Expanded;
      if (Pb.Observer)
        Tell(Pb, P, -1, false, Detour);
      if (P == Pb.Dst)
        return true;
      const std::int64_t Here = Geo.Distance(P);
      const auto Visit = [&](std::uint32_t Q) {
        if (C[Q] <= 0)
          return;
        const bool Away = Geo.Distance(Q) > Here;
        std::int64_t &D = L.Touch(Q)[0];
        const std::int64_t Nd = Detour + (Away ? 1 : 0);
        if (Nd < D) {
          D = Nd;
          (Away ? W.Next : W.Now).push_back(Q);
        }
      };
      for (int d = 0; d < 4; ++d)
        Visit(P + Pb.Delta[d]);
      Visit(P ^ 1);
    }
    std::swap(W.Now, W.Next);
  }
  return false;
}

void HadlockTrace(SearchWorkspace::Impl &W, const Problem &Pb) {
  const Labels &L = W.Exact;
  const HadlockGeometry Geo = GeometryOf(Pb);
  const std::int64_t Start = Geo.Distance(Pb.Src);
  // Cells walked from pin 1: its distance, less the distance left, plus a detour's two steps.
  const auto Steps = [&](std::uint32_t P) {
    const std::int64_t D = L.At(P, 0);
    return D == Unreached ? Unreached : 2 * D + Start - Geo.Distance(P);
  };
  W.Trail.clear();
  std::uint32_t P = Pb.Dst;
  W.Trail.push_back(P);
  for (std::int64_t S = Steps(P); S > 0; --S) {
    std::uint32_t Back = P ^ 1;
    for (int d = 0; d < 4; ++d)
      if (Steps(P - Pb.Delta[d]) == S - 1) {
        Back = P - Pb.Delta[d];
        break;
      }
    P = Back;
    W.Trail.push_back(P);
  }
}

// How far above the key just taken a pushed key can be: one move's cost plus the rise of A*'s
// estimate over that move (at most a via and a cell).
std::uint64_t KeySpan(const Problem &Pb) {
  return static_cast<std::uint64_t>(Pb.View.MaxCost) + Pb.View.MinCost +
         static_cast<std::uint64_t>(
             std::max<std::int64_t>(Pb.View.BendPenalty, 2ll * Pb.View.ViaPenalty));
}

// Dijkstra (Heuristic false) or A* over the exact states (Carry false) or the states whose
// direction carries through vias (Carry true). Leaves the settled pin-2 state in Target.
template <bool Carry, bool Heuristic, class Queue>
bool CostSearch(Labels &L, Queue &Q, const Problem &Pb, std::int64_t &Expanded,
                std::uint32_t &Target) {
  constexpr int K = Carry ? CarryStates : ExactStates;
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  const std::int64_t Cheapest = Pb.View.MinCost;
  const int Stride = Pb.View.Stride;
  const int TXy = static_cast<int>(Pb.Dst >> 1);
  const int Tx = TXy % Stride, Ty = TXy / Stride, Tl = static_cast<int>(Pb.Dst & 1);
  const auto H = [&](int x, int y, int Layer) -> std::int64_t {
    if constexpr (!Heuristic)
      return 0;
    return (std::abs(x - Tx) + std::abs(y - Ty)) * Cheapest + (Layer != Tl ? Via + Cheapest : 0);
  };
  const int StartSlot = Carry ? NoDirection * 2 : Fresh;
  const std::int64_t G0 = C[Pb.Src];
  int Sx = 0, Sy = 0;
  if constexpr (Heuristic) {
    Sx = static_cast<int>(Pb.Src >> 1) % Stride;
    Sy = static_cast<int>(Pb.Src >> 1) / Stride;
  }
  Q.Reset(KeySpan(Pb), static_cast<std::uint64_t>(G0 + H(Sx, Sy, static_cast<int>(Pb.Src & 1))));
  L.Touch(Pb.Src)[StartSlot] = G0;
  Q.Push(static_cast<std::uint64_t>(G0 + H(Sx, Sy, static_cast<int>(Pb.Src & 1))),
         Pb.Src * K + StartSlot);
  while (!Q.Empty()) {
    const auto [Key, S] = Q.Pop();
    const std::uint32_t P = S / K;
    const int Slot = static_cast<int>(S % K);
    const std::int64_t G = L.Dist[S];
    int Px = 0, Py = 0;
    const int Layer = static_cast<int>(P & 1);
    if (Heuristic || Pb.Observer) {
      Px = static_cast<int>(P >> 1) % Stride;
      Py = static_cast<int>(P >> 1) / Stride;
    }
    const std::int64_t F = G + H(Px, Py, Layer);
    if (static_cast<std::uint64_t>(F) != Key)
      continue;
    ++Expanded;
    const int Dir = Carry ? Slot / 2 : Slot;
    const bool AfterVia = Carry ? (Slot & 1) != 0 : (Slot == Fresh && P != Pb.Src);
    if (Pb.Observer)
      Tell(Pb, P, Dir < 4 ? Dir : -1, AfterVia, F);
    if (P == Pb.Dst) {
      Target = S;
      return true;
    }
    for (int d = 0; d < 4; ++d) {
      const std::uint32_t N = P + Pb.Delta[d];
      const std::int32_t Cost = C[N];
      if (Cost <= 0)
        continue;
      const std::int64_t Ng = G + Cost + (Dir < 4 && Dir != d ? Bend : 0);
      const int NSlot = Carry ? d * 2 : d;
      std::int64_t *Dn = L.Touch(N);
      if (Ng < Dn[NSlot]) {
        Dn[NSlot] = Ng;
        Q.Push(static_cast<std::uint64_t>(Ng + H(Px + PlanarDx[d], Py + PlanarDy[d], Layer)),
               N * K + NSlot);
      }
    }
    const bool MayVia = Carry ? !AfterVia : (Slot != Fresh || P == Pb.Src);
    if (MayVia) {
      const std::uint32_t N = P ^ 1;
      const std::int32_t Cost = C[N];
      if (Cost > 0) {
        const std::int64_t Ng = G + Cost + Via;
        const int NSlot = Carry ? Dir * 2 + 1 : Fresh;
        std::int64_t *Dn = L.Touch(N);
        if (Ng < Dn[NSlot]) {
          Dn[NSlot] = Ng;
          Q.Push(static_cast<std::uint64_t>(Ng + H(Px, Py, Layer ^ 1)), N * K + NSlot);
        }
      }
    }
  }
  return false;
}

// Walks back from Target through states whose labels account for each move's cost exactly.
template <bool Carry>
void CostTrace(SearchWorkspace::Impl &W, const Labels &L, const Problem &Pb, std::uint32_t Target) {
  constexpr int K = Carry ? CarryStates : ExactStates;
  const auto &C = Pb.View.Costs;
  const std::int64_t Bend = Pb.View.BendPenalty, Via = Pb.View.ViaPenalty;
  W.Trail.clear();
  std::uint32_t S = Target;
  for (;;) {
    const std::uint32_t P = S / K;
    const int Slot = static_cast<int>(S % K);
    const std::int64_t G = L.Dist[S];
    W.Trail.push_back(P);
    const int Dir = Carry ? Slot / 2 : Slot;
    const bool ByVia = Carry ? (Slot & 1) != 0 : (Slot == Fresh);
    if (P == Pb.Src && Slot == (Carry ? NoDirection * 2 : Fresh))
      return;
    std::uint32_t Prev = 0;
    int Found = -1;
    if (ByVia) {
      Prev = P ^ 1;
      const std::int64_t Want = G - C[P] - Via;
      if constexpr (Carry) {
        if (L.At(Prev, Dir * 2) == Want)
          Found = Dir * 2;
      } else {
        for (int Pd = 0; Pd < ExactStates && Found < 0; ++Pd)
          if ((Pd != Fresh || Prev == Pb.Src) && L.At(Prev, Pd) == Want)
            Found = Pd;
      }
    } else {
      Prev = P - Pb.Delta[Dir];
      for (int Ps = 0; Ps < K && Found < 0; ++Ps) {
        const int Pd = Carry ? Ps / 2 : Ps;
        const std::int64_t Want = G - C[P] - (Pd < 4 && Pd != Dir ? Bend : 0);
        if (L.At(Prev, Ps) == Want)
          Found = Ps;
      }
    }
    if (Found < 0)
      return; // cannot happen: every label was set from a settled state's label
    S = Prev * K + static_cast<std::uint32_t>(Found);
  }
}

template <bool Carry, bool Heuristic>
bool RunCost(SearchWorkspace::Impl &W, const Problem &Pb, std::int64_t &Expanded,
             std::int64_t &Cost) {
  Labels &L = Carry ? W.Carry : W.Exact;
  L.Begin(Pb.View.Costs.size());
  std::uint32_t Target = 0;
  const bool Found = KeySpan(Pb) < MaxDialBuckets
                         ? CostSearch<Carry, Heuristic>(L, W.Dial, Pb, Expanded, Target)
                         : CostSearch<Carry, Heuristic>(L, W.Radix, Pb, Expanded, Target);
  if (Found) {
    Cost = L.Dist[Target];
    CostTrace<Carry>(W, L, Pb, Target);
  }
  return Found;
}

} // namespace

namespace {

std::int64_t ViewCostOf(const CostView &View, const Route &Path) {
  return MeasureWith(Path, View.BendPenalty, View.ViaPenalty,
                     [&View](const Cell &C) { return View.Get(C); })
      .Cost;
}

} // namespace

SearchResult FindRoute(SearchWorkspace &Work, const Grid &G, const CostView &View, const Cell &From,
                       const Cell &To, Algorithm Search, const SearchHooks &Hooks) {
  SearchResult R;
  if (View.Get(From) <= 0 || View.Get(To) <= 0)
    return R;
  SearchObserver *Observer = Hooks.Observer;
  SearchWorkspace::Impl &W = Work.State();
  const Problem Pb = MakeProblem(G, View, From, To, Observer);
  if (Observer)
    Observer->Began(SearchPhase::Main);
  if (!MinimisesCost(Search)) {
    W.Exact.Begin(View.Costs.size());
    if (Search == Algorithm::Lee ? !LeeSearch(W, Pb, R.Expanded)
                                 : !HadlockSearch(W, Pb, R.Expanded))
      return R;
    if (Search == Algorithm::Lee)
      LeeTrace(W, Pb);
    else
      HadlockTrace(W, Pb);
    TakeTrail(W, View, R.Path);
    R.Found = true;
    R.Figures = Measure(G, R.Path);
    R.ViewCost = R.LowerBound = ViewCostOf(View, R.Path);
    return R;
  }
  const bool Heuristic = Search == Algorithm::AStar;
  std::int64_t Cost = 0;
  if (!(Heuristic ? RunCost<false, true>(W, Pb, R.Expanded, Cost)
                  : RunCost<false, false>(W, Pb, R.Expanded, Cost)))
    return R;
  R.Found = true;
  R.LowerBound = Cost;
  if (!TakeTrail(W, View, R.Path)) {
    if (Observer)
      Observer->Began(SearchPhase::CarryThrough);
    std::int64_t CarryCost = 0;
    if (Heuristic)
      RunCost<true, true>(W, Pb, R.Expanded, CarryCost);
    else
      RunCost<true, false>(W, Pb, R.Expanded, CarryCost);
    TakeTrail(W, View, R.Path);
  }
  R.Figures = Measure(G, R.Path);
  R.ViewCost = ViewCostOf(View, R.Path);
  R.Proved = R.ViewCost == R.LowerBound;
  return R;
}

SearchResult SearchBetweenPins(SearchWorkspace &Work, const Grid &G, CostView &View, const Net &N,
                               Algorithm Search, const SearchHooks &Hooks, std::int32_t Scale) {
  View.Set(N.Pin1, PinCost(G.Cost(N.Pin1)) * Scale);
  View.Set(N.Pin2, PinCost(G.Cost(N.Pin2)) * Scale);
  SearchResult R = FindRoute(Work, G, View, N.Pin1, N.Pin2, Search, Hooks);
  View.Shut(N.Pin1);
  View.Shut(N.Pin2);
  return R;
}

SearchResult FindRoute(const Grid &G, const Net &N, Algorithm Search, const SearchHooks &Hooks) {
  CostView View(G);
  SearchWorkspace Work;
  return SearchBetweenPins(Work, G, View, N, Search, Hooks);
}

} // namespace lee::maze
