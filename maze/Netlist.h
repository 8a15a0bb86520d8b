// Routing a netlist net by net: the board of pins and routes that each search sees, the net
// orders, and RouteAll.
#pragma once

#include "maze/Grid.h"
#include "maze/Search.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lee::maze {

// NotTried: a cancelled run, or one the time limit stopped, ended before the net's turn.
// NotFound: a line probe found no route, though one may exist; LayersApart: a line probe was given
// pins on different layers.
enum class NetStatus { Routed, PinTaken, WalledOff, NotTried, NotFound, LayersApart };

// "routed", "pin taken", "walled off", "not tried", "not found by this search", "pins on two
// layers".
std::string_view StatusName(NetStatus S);

// The grid a board reads: its own copy, or its caller's, read in place until the first change
// takes a copy.
class BoardGrid {
public:
  explicit BoardGrid(Grid G) : Own(std::move(G)) {}
  // G itself, which must outlive this and every copy of it until the first Edit.
  static BoardGrid Lent(const Grid &G) {
    BoardGrid B{Grid()};
    B.Borrowed = &G;
    return B;
  }
  const Grid &Get() const { return Borrowed ? *Borrowed : Own; }
  Grid &Edit() {
    if (Borrowed) {
      Own = *Borrowed;
      Borrowed = nullptr;
    }
    return Own;
  }

private:
  Grid Own;
  const Grid *Borrowed = nullptr;
};

// The net whose route holds each grid cell, -1 for none, in one zeroed block (a net is kept one
// above its index) that the system backs with memory only where it is written: a board pays for
// the pages its routes cross, and the block goes back to the system whole when the board goes.
class RouteOwners {
public:
  explicit RouteOwners(std::size_t Cells = 0);
  RouteOwners(const RouteOwners &Other);
  RouteOwners(RouteOwners &&) noexcept = default;
  RouteOwners &operator=(const RouteOwners &Other);
  RouteOwners &operator=(RouteOwners &&) noexcept = default;

  int Get(std::size_t Cell) const { return static_cast<int>(Owners[Cell]) - 1; }
  void Set(std::size_t Cell, int Net) { Owners[Cell] = static_cast<std::uint32_t>(Net + 1); }

private:
  struct Free {
    void operator()(std::uint32_t *P) const;
  };
  std::size_t Count = 0;
  std::unique_ptr<std::uint32_t[], Free> Owners;
};

// Asks a board to read its caller's grid in place rather than copy it (BoardGrid::Lent).
struct ReadGridInPlace {};

// The pins and routes laid on a grid, owning its copy of both. Every net's pin cells are reserved
// for it from the start; a laid route's cells are shut to every other net. Cell costs change only
// through SetCost, so the searches' view never goes stale.
class Board {
public:
  Board(Grid G, std::vector<Net> Nets);
  // The same over G read in place until SetCost first changes a cost, which copies it: G must
  // outlive the board and its copies. Routing a large grid once then holds one copy of it.
  Board(const Grid &G, std::vector<Net> Nets, ReadGridInPlace);

  const maze::Grid &G() const { return Layout.Get(); }
  const std::vector<Net> &Nets() const { return NetList; }
  // What the searches see: other nets' pins and laid routes shut.
  const CostView &View() const { return Open; }

  // True when a pin of net I is also a pin of another net, so that I can never be routed.
  bool PinTaken(int I) const;
  // The route of net I over the open cells, its own pins opened for the search.
  SearchResult Search(SearchWorkspace &Work, int I, Algorithm A, const SearchHooks &Hooks = {});
  // Shuts Path's cells as net I's, or opens them again.
  void Lay(int I, const Route &Path);
  void Lift(const Route &Path);
  // Sets C's grid cost (negative: blocked); a pin or routed cell stays shut in the view.
  void SetCost(const Cell &C, std::int32_t Cost);
  // The net whose route holds C, or -1.
  int RouteOwner(const Cell &C) const { return Owner.Get(static_cast<std::size_t>(G().Index(C))); }
  // The net whose pin C is: -1 for none, SharedPin when it is a pin of more than one net.
  int PinOwner(const Cell &C) const;
  static constexpr int SharedPin = -2;

private:
  Board(BoardGrid G, std::vector<Net> Nets);

  BoardGrid Layout;
  std::vector<Net> NetList;
  CostView Open;
  RouteOwners Owner;
  std::unordered_map<int, int> Pins; // grid cell -> net, or SharedPin
};

// The outcome of one net: routed with its figures, or why not.
struct NetOutcome {
  int Net = 0; // index in the netlist
  NetStatus Status = NetStatus::WalledOff;
  Route Path;
  RouteFigures Figures;
  bool Proved = true;          // no route cheaper (Lee, Hadlock: shorter) given the earlier nets
  std::int64_t LowerBound = 0; // below every route when not Proved
  std::int64_t Expanded = 0;   // states the search settled
  std::int64_t Lines = 0;      // a line probe's lines, Expanded the cells told on them
};

// Why Search, having run to its end, found no route for N: walled off, or for a line probe not
// found or never tried for pins on two layers.
NetStatus MissedStatus(Algorithm Search, const Net &N);

// Makes O the routed outcome of the search S that found its route.
void TakeRoute(NetOutcome &O, SearchResult S);

enum class NetOrder { File, ShortFirst, Given };

// Where a routing run is: net by net (Net of Nets done), negotiating (Iteration of at most
// MaxIterations, Net of Nets done in it, with SharedCells cells still used by more than one net)
// or refining (Iteration is the refinement pass, Net of Nets done; with Round above 0, the
// displacement round under way after that pass, its moves tried for Net of Nets).
enum class RoutingPhase { NetByNet, Negotiation, Refinement };
struct RoutingProgress {
  RoutingPhase Phase = RoutingPhase::NetByNet;
  int Net = 0;
  int Nets = 0;
  int Iteration = 0;
  int SharedCells = 0;
  int MaxIterations = 0;
  int Round = 0;
};
// "net by net", "negotiation", "refinement".
std::string_view PhaseName(RoutingPhase P);
using ProgressReport = std::function<void(const RoutingProgress &)>;

struct RoutingOptions {
  Algorithm Search = Algorithm::AStar;
  NetOrder Order = NetOrder::File;
  std::vector<int> Given;  // net indices for NetOrder::Given; nets left out follow in file order
  ProgressReport Progress; // told after each net
  // Polled between nets and inside each search; once set, the run stops and returns what it
  // finished, the nets not reached NotTried.
  const std::atomic<bool> *Cancel = nullptr;
  // Seconds after which the run stops as a cancelled one does, a search under way too, and is
  // marked TimedOut; 0 for none, and then no clock decides anything.
  double TimeLimit = 0;
  // The observer of net I's search, or nullptr.
  std::function<SearchObserver *(int I)> ObserverFor;
};

// Every net's outcome in the order the nets were routed, and the course's ranking figures.
struct RoutingResult {
  std::vector<NetOutcome> Outcomes;
  int Routed = 0;
  std::int64_t TotalCost = 0;
  bool Cancelled = false; // Cancel stopped the run; every route in Outcomes is still valid
  bool TimedOut = false;  // the time limit stopped it, and the same holds
  Ranking Rank() const { return {Routed, TotalCost}; }
};

// The order in which RouteAll takes the nets: file order, shortest pin distance first (ties in
// file order), or Options.Given.
std::vector<int> NetOrderOf(const std::vector<Net> &Nets, const RoutingOptions &Options);

// Routes the nets one after the other in the chosen order, each over the cells that the earlier
// routes and the other nets' pins leave open.
RoutingResult RouteAll(const Grid &G, const std::vector<Net> &Nets, const RoutingOptions &Options);

// Routes the nets of Order (indices into B.Nets()) one after the other on B, each over the cells
// that the routes already laid on B, the routes laid before it and the other nets' pins leave
// open, and lays each route found: routing the rest of a board that is partly routed. Options'
// Search, Progress, Cancel, TimeLimit and ObserverFor are used, its order is not; the result
// holds only the nets of Order.
RoutingResult RouteOnBoard(Board &B, const std::vector<int> &Order, const RoutingOptions &Options);

// Sums the routed nets and their costs.
void Tally(RoutingResult &R);

// The outcomes' routes in routed order, as a routes file records them.
std::vector<NetRoute> RoutesOf(const RoutingResult &R);

// The board that net Routes[K] was routed on: G and Nets with the routes Routes[0 .. K) laid.
Board BoardBefore(const Grid &G, const std::vector<Net> &Nets, const std::vector<NetRoute> &Routes,
                  std::size_t K);

} // namespace lee::maze
