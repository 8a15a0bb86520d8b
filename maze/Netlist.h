// Routing a netlist net by net: the board of pins and routes that each search sees, the net
// orders, and RouteAll.
#pragma once

#include "maze/Grid.h"
#include "maze/Search.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lee::maze {

enum class NetStatus { Routed, PinTaken, WalledOff };

// "routed", "pin taken", "walled off".
std::string_view StatusName(NetStatus S);

// The pins and routes laid on a grid. Every net's pin cells are reserved for it from the start;
// a laid route's cells are shut to every other net.
class Board {
public:
  Board(const Grid &G, const std::vector<Net> &Nets);

  // True when a pin of net I is also a pin of another net, so that I can never be routed.
  bool PinTaken(int I) const;
  // The route of net I over the open cells, its own pins opened for the search.
  SearchResult Search(SearchWorkspace &Work, int I, Algorithm A,
                      SearchObserver *Observer = nullptr);
  // Shuts Path's cells as net I's, or opens them again.
  void Lay(int I, const Route &Path);
  void Lift(const Route &Path);
  // The net whose route holds C, or -1.
  int RouteOwner(const Cell &C) const { return Owner[G.Index(C)]; }
  // The net whose pin C is: -1 for none, SharedPin when it is a pin of more than one net.
  int PinOwner(const Cell &C) const;
  static constexpr int SharedPin = -2;

  const Grid &G;
  const std::vector<Net> &Nets;
  CostView View;

private:
  std::int32_t PinCost(const Cell &C) const;
  std::vector<std::int32_t> Owner;   // per grid cell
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
};

// Makes O the routed outcome of the search S that found its route.
void TakeRoute(NetOutcome &O, SearchResult S);

enum class NetOrder { File, ShortFirst, Given };

struct RoutingOptions {
  Algorithm Search = Algorithm::AStar;
  NetOrder Order = NetOrder::File;
  std::vector<int> Given; // net indices for NetOrder::Given; nets left out follow in file order
  // Told after each net: nets done, nets in all.
  std::function<void(int, int)> Progress;
};

// Every net's outcome in the order the nets were routed, and the course's ranking figures.
struct RoutingResult {
  std::vector<NetOutcome> Outcomes;
  int Routed = 0;
  std::int64_t TotalCost = 0;
};

// The order in which RouteAll takes the nets: file order, shortest pin distance first (ties in
// file order), or Options.Given.
std::vector<int> NetOrderOf(const std::vector<Net> &Nets, const RoutingOptions &Options);

// Routes the nets one after the other in the chosen order, each over the cells that the earlier
// routes and the other nets' pins leave open.
RoutingResult RouteAll(const Grid &G, const std::vector<Net> &Nets, const RoutingOptions &Options);

// Sums the routed nets and their costs.
void Tally(RoutingResult &R);

} // namespace lee::maze
