// The lab's inspector line for one cell.
#include "ui/lab/Inspect.h"

#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "ui/lab/LabDocument.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace lee::lab {

namespace {

// Whether the route changes layer at C's (x, y).
bool ViaAt(const maze::Route &Path, const maze::Cell &C) {
  // Neighbouring cells are compared in pairs, so a path of fewer than two cells has no via. C's
  // layer is not compared: any layer at that x and y matches.
  for (std::size_t i = 1; i < Path.Cells.size(); ++i) {
    const maze::Cell &A = Path.Cells[i - 1], &B = Path.Cells[i];
    if (maze::IsVia(A, B) && A.X == C.X && A.Y == C.Y)
      return true;
  }
  return false;
}

// Pins are looked up before routes, so a pin cell that a route also covers is named as a pin. A
// cell with neither gives an empty string.
QString Occupant(const LabDocument &Document, const maze::Cell &C) {
  const int PinRow = Document.PinOwner(C);
  // Tested before PinRow is used as a row, since a shared pin belongs to no single net.
  if (PinRow == maze::Board::SharedPin)
    return QCoreApplication::translate("lee::lab::Inspect", "вывод нескольких цепей");
  if (PinRow >= 0) {
    const maze::Net &N = Document.Net(PinRow).Net;
    int Pin = 0;
    // Stops at the last pin at the latest, so Pin stays a valid index. If C is the second of three
    // pins, Pin ends at 1 and is shown as 2.
    while (Pin + 1 < N.PinCount() && N.Pin(Pin) != C)
      ++Pin;
    return QCoreApplication::translate("lee::lab::Inspect", "вывод %1 цепи %2")
        .arg(Pin + 1)
        .arg(N.Id);
  }
  const int RouteRow = Document.RouteOwner(C);
  if (RouteRow < 0)
    return {};
  const LabNet &N = Document.Net(RouteRow);
  return ViaAt(N.Outcome.Path, C)
             ? QCoreApplication::translate("lee::lab::Inspect", "переход трассы цепи %1")
                   .arg(N.Net.Id)
             : QCoreApplication::translate("lee::lab::Inspect", "трасса цепи %1").arg(N.Net.Id);
}

} // namespace

QString InspectCell(const LabDocument &Document, const maze::Cell &C,
                    const maze::SearchRecord *Record, std::size_t Shown) {
  const maze::Grid &G = Document.Grid();
  if (!G.Contains(C))
    return QCoreApplication::translate("lee::lab::Inspect", "Вне сетки");
  QStringList Parts;
  Parts << QCoreApplication::translate("lee::lab::Inspect", "Слой %1, x %2, y %3")
               .arg(maze::FileLayer(C.Layer))
               .arg(C.X)
               .arg(C.Y);
  const std::int32_t Cost = G.Cost(C);
  // A negative cost marks a blocked cell, so the number itself is not shown.
  Parts << (Cost < 0 ? QCoreApplication::translate("lee::lab::Inspect", "заблокирована")
                     : QCoreApplication::translate("lee::lab::Inspect", "стоимость %1").arg(Cost));
  if (const QString Who = Occupant(Document, C); !Who.isEmpty())
    Parts << Who;
  // With no record the line says nothing about the search, not that it failed to arrive.
  if (!Record)
    return Parts.join(QStringLiteral(" · "));
  // The labels of C's states among the first Shown, by the search that settled them.
  std::vector<QString> Labels[2];
  const std::uint32_t Wanted = static_cast<std::uint32_t>(G.Index(C));
  // A Shown of 500 on a record of 120 steps scans 120. Later steps are left out, so the labels
  // match what the replay has reached.
  Shown = std::min(Shown, Record->Size());
  for (std::size_t i = 0; i < Shown; ++i) {
    const maze::SearchStep S = Record->Step(i);
    // Contains comes first because Index needs a cell on the grid. A cell may be settled more than
    // once, so each match is kept.
    if (G.Contains(S.At) && static_cast<std::uint32_t>(G.Index(S.At)) == Wanted)
      Labels[static_cast<int>(Record->PhaseOf(i))].push_back(QString::number(S.Label));
  }
  // Indexed by the same phase number as Labels, so the two orders must agree.
  const QString Names[2] = {
      QCoreApplication::translate("lee::lab::Inspect", "основного поиска"),
      QCoreApplication::translate("lee::lab::Inspect", "поиска с переносом через переходы")};
  bool Any = false;
  for (int Phase = 0; Phase < 2; ++Phase) {
    if (Labels[Phase].empty())
      continue;
    Any = true;
    QStringList List(Labels[Phase].begin(), Labels[Phase].end());
    Parts << (List.size() == 1 ? QCoreApplication::translate("lee::lab::Inspect", "метка %1: %2")
                               : QCoreApplication::translate("lee::lab::Inspect", "метки %1: %2"))
                 .arg(Names[Phase], List.join(QStringLiteral(", ")));
  }
  // Also said when the search settles the cell only after the first Shown steps.
  if (!Any)
    Parts << QCoreApplication::translate("lee::lab::Inspect", "поиск сюда не дошёл");
  return Parts.join(QStringLiteral(" · "));
}

} // namespace lee::lab
