// The lab's nets in one piece: making one piece from another.
#include "ui/lab/LabNets.h"

#include <algorithm>
#include <unordered_map>

namespace lee::lab {

std::vector<maze::Net> NetsOf(const NetsPart &P) {
  std::vector<maze::Net> Nets;
  Nets.reserve(P.Nets.size());
  for (const LabNet &N : P.Nets)
    Nets.push_back(N.Net);
  return Nets;
}

std::vector<bool> PinsTaken(const std::vector<maze::Net> &Nets, const maze::Grid &G) {
  std::unordered_map<int, int> Owner; // grid cell -> net, or -2 when shared
  // Two passes, since an earlier net learns of a clash only when a later one claims its cell. If
  // nets 0 and 1 both have a pin on cell 7, Owner[7] goes from 0 to -2 and both count as taken. A
  // net whose own two pins share a cell still owns it and does not.
  for (int I = 0; I < static_cast<int>(Nets.size()); ++I)
    for (const maze::Cell &Pin : Nets[I].Pins())
      if (const auto [It, New] = Owner.emplace(G.Index(Pin), I); !New && It->second != I)
        It->second = -2;
  std::vector<bool> Taken(Nets.size());
  for (int I = 0; I < static_cast<int>(Nets.size()); ++I)
    for (const maze::Cell &Pin : Nets[I].Pins())
      Taken[I] = Taken[I] || Owner[G.Index(Pin)] != I;
  return Taken;
}

maze::NetOutcome NotTried(int Row) {
  maze::NetOutcome O;
  O.Net = Row;
  O.Status = maze::NetStatus::NotTried;
  return O;
}

std::shared_ptr<NetsPart> Unrouted(const std::vector<maze::Net> &Nets, const maze::Grid &G) {
  auto P = std::make_shared<NetsPart>();
  const std::vector<bool> Taken = PinsTaken(Nets, G);
  P->Nets.reserve(Nets.size());
  for (int Row = 0; Row < static_cast<int>(Nets.size()); ++Row) {
    P->Nets.push_back({Nets[Row], NotTried(Row), nullptr});
    if (Taken[Row])
      P->Nets[Row].Outcome.Status = maze::NetStatus::PinTaken;
  }
  return P;
}

namespace {

bool SameNet(const LabNet &X, const LabNet &Y) { return X.Net == Y.Net; }

} // namespace

bool SameNetlist(const NetsPart &A, const NetsPart &B) {
  // The four-iterator form also compares the lengths, so tables of different size are unequal.
  return std::equal(A.Nets.begin(), A.Nets.end(), B.Nets.begin(), B.Nets.end(), SameNet);
}

bool SameRow(const LabNet &A, const LabNet &B) {
  const maze::NetOutcome &X = A.Outcome, &Y = B.Outcome;
  // Record is compared as a pointer, so a search recorded anew makes the row differ even when its
  // route is the same.
  return SameNet(A, B) && X.Status == Y.Status && X.Path.Cells == Y.Path.Cells &&
         X.Figures.Cost == Y.Figures.Cost && X.Expanded == Y.Expanded && A.Record == B.Record;
}

bool SameRouting(const NetsPart &A, const NetsPart &B) {
  // The sizes must be compared first, as this form of std::equal takes B's length on trust.
  return A.Routed == B.Routed && A.Nets.size() == B.Nets.size() &&
         std::equal(A.Nets.begin(), A.Nets.end(), B.Nets.begin(), SameRow);
}

std::shared_ptr<NetsPart> RippedUp(const NetsPart &P, const std::set<int> &Rows) {
  auto Out = std::make_shared<NetsPart>(P);
  Out->Said.reset();
  // Rows must be valid rows of P; the index is not checked.
  for (const int R : Rows)
    Out->Nets[R].Outcome = NotTried(R);
  std::erase_if(Out->Routed, [&Rows](int R) { return Rows.count(R) > 0; });
  return Out;
}

std::shared_ptr<NetsPart> Reordered(const NetsPart &P, const std::vector<int> &Order) {
  auto Out = std::make_shared<NetsPart>();
  // For three nets, Order {2, 0} gives NewRow {1, -1, 0}, and Routed {0, 1, 2} becomes {1, 0}: the
  // routes keep the order they were laid in, and the deleted row falls out.
  std::vector<int> NewRow(P.Nets.size(), -1);
  Out->Nets.reserve(Order.size());
  for (const int Old : Order) {
    NewRow[Old] = static_cast<int>(Out->Nets.size());
    Out->Nets.push_back(P.Nets[Old]);
    // An outcome names its net by row, so it has to follow the net to its new place.
    Out->Nets.back().Outcome.Net = NewRow[Old];
  }
  for (const int Old : P.Routed)
    if (NewRow[Old] >= 0)
      Out->Routed.push_back(NewRow[Old]);
  return Out;
}

} // namespace lee::lab
