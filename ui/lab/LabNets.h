// The lab's nets as its document keeps them: the table in one piece that never changes once
// made, and the rules that make one such piece from another.
#pragma once

#include "ui/lab/LabDocument.h"

#include <memory>
#include <set>
#include <vector>

namespace lee::lab {

// The nets in table order and the rows in the order their routes were laid. Shared between the
// document and its undo steps and never changed once made, so that a step costs a pointer and a
// run on another thread can read it while the document moves on.
struct NetsPart {
  std::vector<LabNet> Nets;
  std::vector<int> Routed;
  // What the run that made this routing said of it; a copy made to be changed drops it.
  std::shared_ptr<const RunSaid> Said;
};
using NetsPtr = std::shared_ptr<const NetsPart>;

std::vector<maze::Net> NetsOf(const NetsPart &P);

// For each net, whether a pin of it is a pin of another net too (maze::Board::PinTaken) without
// building a board.
std::vector<bool> PinsTaken(const std::vector<maze::Net> &Nets, const maze::Grid &G);

// The outcome of the net at Row before any routing.
maze::NetOutcome NotTried(int Row);

// Nets on G before any routing: each not tried, or PinTaken when another net shares a pin, since
// such a net can never be routed and the table says so from the start.
std::shared_ptr<NetsPart> Unrouted(const std::vector<maze::Net> &Nets, const maze::Grid &G);

// The same nets (NetIDs and pins) in the same rows.
bool SameNetlist(const NetsPart &A, const NetsPart &B);
// The same net routed the same: status, route, cost, states settled and record; a row of the
// table that shows nothing new.
bool SameRow(const LabNet &A, const LabNet &B);
// The same routing: every row the same and the same routed order.
bool SameRouting(const NetsPart &A, const NetsPart &B);

// P with the routes of Rows taken up: those nets not tried, their last search kept.
std::shared_ptr<NetsPart> RippedUp(const NetsPart &P, const std::set<int> &Rows);

// P's nets in a new order: Order[k] is the old row of new row k; rows left out are deleted.
std::shared_ptr<NetsPart> Reordered(const NetsPart &P, const std::vector<int> &Order);

} // namespace lee::lab
