// What the lab's course files hold, kept as hashes of the document's grid, nets and routes.
#include "ui/lab/LabSaved.h"

#include "ui/lab/LabDocument.h"

#include <QHashFunctions>

namespace lee::lab {

namespace {

std::size_t Mix(std::size_t Seed, std::int64_t Value) { return qHashMulti(Seed, Value); }

std::size_t MixCell(std::size_t Seed, const maze::Cell &C) {
  return qHashMulti(Seed, C.Layer, C.X, C.Y);
}

// The grid file's and the netlist's content: size, penalties, costs, and the nets in table order.
std::size_t GridPrint(const LabDocument &Doc) {
  const maze::Grid &G = Doc.Grid();
  std::size_t H = qHashMulti(0, G.X, G.Y, G.BendPenalty, G.ViaPenalty);
  H = qHashBits(G.Costs.data(), G.Costs.size() * sizeof(G.Costs.front()), H);
  for (int Row = 0; Row < Doc.NetCount(); ++Row) {
    const maze::Net &N = Doc.Net(Row).Net;
    H = Mix(H, N.Id);
    for (const maze::Cell &Pin : N.Pins())
      H = MixCell(H, Pin);
  }
  return H;
}

// The routes file's content: each net's route in the order they were laid.
std::size_t RoutesPrint(const LabDocument &Doc) {
  std::size_t H = 0;
  for (const int Row : Doc.RoutedOrder()) {
    const LabNet &N = Doc.Net(Row);
    H = Mix(Mix(H, N.Net.Id), static_cast<int>(N.Outcome.Status));
    for (const maze::Cell &C : N.Outcome.Path.Cells)
      H = MixCell(H, C);
    H = Mix(H, -1); // where one route ends
  }
  return H;
}

} // namespace

void SavedFiles::GridKept(const LabDocument &Doc) { Grid = GridPrint(Doc); }

void SavedFiles::RoutesKept(const LabDocument &Doc) { Routes = RoutesPrint(Doc); }

bool SavedFiles::GridSaved(const LabDocument &Doc) const { return Grid == GridPrint(Doc); }

bool SavedFiles::RoutesSaved(const LabDocument &Doc) const {
  return Routes ? *Routes == RoutesPrint(Doc) : Doc.RoutedOrder().empty();
}

void SavedFiles::MarkClean(LabDocument &Doc) const {
  if (GridSaved(Doc) && RoutesSaved(Doc))
    Doc.History().setClean();
}

} // namespace lee::lab
