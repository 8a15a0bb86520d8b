// The lab view's mouse tools: brush strokes, picking a net's pins, and inspecting a cell.
#include "ui/lab/LabTools.h"

#include "maze/CourseFiles.h"
#include "ui/lab/Inspect.h"
#include "ui/lab/LabDocument.h"

#include <QCoreApplication>
#include <QPoint>

#include <cstdlib>
#include <vector>

namespace lee::lab {

namespace {

// The cells of the line from From to To, From left out: a drag's move paints every cell it
// crosses, however fast the pointer went.
std::vector<QPoint> LineCells(QPoint From, QPoint To) {
  std::vector<QPoint> Cells;
  // Dx is kept positive and Dy negative so that one error term weighs both axes. From (0,0) to
  // (3,1) gives Dx 3, Dy -1 and Error 2, and the cells (1,0), (2,1), (3,1).
  const int Dx = std::abs(To.x() - From.x()), Dy = -std::abs(To.y() - From.y());
  const int Sx = From.x() < To.x() ? 1 : -1, Sy = From.y() < To.y() ? 1 : -1;
  int Error = Dx + Dy;
  QPoint P = From;
  while (P != To) {
    // Both tests read the error as it stood at the start of the pass, so one pass may step in x
    // and in y, a diagonal move. Equal ends never enter the loop and give an empty list.
    const int E2 = 2 * Error;
    if (E2 >= Dy) {
      Error += Dy;
      P.rx() += Sx;
    }
    if (E2 <= Dx) {
      Error += Dx;
      P.ry() += Sy;
    }
    Cells.push_back(P);
  }
  return Cells;
}

QString CellName(const maze::Cell &C) {
  return QCoreApplication::translate("lee::lab::LabTools", "слой %1, x %2, y %3")
      .arg(maze::FileLayer(C.Layer))
      .arg(C.X)
      .arg(C.Y);
}

} // namespace

void BrushTool::Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) {
  if (Button != Qt::LeftButton && Button != Qt::RightButton)
    return;
  Down = true;
  // The cost is fixed for the whole stroke here; Drag reuses it and does not look at the view's
  // brush cost again.
  Cost = Button == Qt::LeftButton ? View.BrushCost : maze::MinCellCost;
  Last = C;
  ++Stroke;
  View.Document.Paint(C.Layer, {QPoint(C.X, C.Y)}, Cost, Stroke);
}

void BrushTool::Drag(const ToolContext &View, const maze::Cell &C) {
  // Last stays as it was when the layer differs, so a drag that returns to its first layer goes on
  // from the last cell painted there.
  if (!Down || C.Layer != Last.Layer)
    return;
  const std::vector<QPoint> Cells = LineCells({Last.X, Last.Y}, {C.X, C.Y});
  Last = C;
  if (!Cells.empty())
    View.Document.Paint(C.Layer, Cells, Cost, Stroke);
}

void BrushTool::Release(const ToolContext &) { Down = false; }

void AddNetTool::Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) {
  if (Button == Qt::RightButton) {
    if (Pin1) {
      Pin1.reset();
      View.Say(QCoreApplication::translate("lee::lab::LabTools", "Новая цепь отменена"));
    }
    return;
  }
  if (Button != Qt::LeftButton)
    return;
  // Shift counts only while no pin 1 is waiting; with one picked, a Shift+click is taken as the
  // second pin.
  if (!Pin1 && (View.Modifiers & Qt::ShiftModifier)) {
    AddPin(View, C);
    return;
  }
  if (!Pin1) {
    Pin1 = C;
    View.Say(
        QCoreApplication::translate("lee::lab::LabTools", "Вывод 1: %1. Щёлкните второй вывод цепи")
            .arg(CellName(C)));
    return;
  }
  // Pin 1 is copied and dropped before any check, so the next click starts a new net whether this
  // one is added, refused or ends on the same cell.
  const maze::Cell First = *Pin1;
  Pin1.reset();
  if (First == C) {
    View.Say(QCoreApplication::translate("lee::lab::LabTools",
                                         "Выводы цепи должны быть в разных клетках"));
    return;
  }
  if (View.Document.AddNet(First, C))
    View.Say(QCoreApplication::translate("lee::lab::LabTools", "Цепь добавлена: от %1 до %2")
                 .arg(CellName(First), CellName(C)));
  else
    View.Say(QCoreApplication::translate("lee::lab::LabTools",
                                         "Цепь не добавлена: вывод уже занят другой цепью"));
}

void AddNetTool::AddPin(const ToolContext &View, const maze::Cell &C) {
  LabDocument &Doc = View.Document;
  // The row comes from the view and is -1 when no net is selected, so it is checked before Net is
  // asked for it.
  if (View.Selected < 0 || View.Selected >= Doc.NetCount()) {
    View.Say(QCoreApplication::translate(
        "lee::lab::LabTools", "Выберите цепь в таблице: Shift+щелчок добавляет ей вывод"));
    return;
  }
  const int Id = Doc.Net(View.Selected).Net.Id;
  // AddPin tells only whether it worked. The reason is found afterwards: a cell that has an owner
  // is already a pin, and otherwise the net is taken to be full.
  if (Doc.AddPin(View.Selected, C))
    View.Say(QCoreApplication::translate("lee::lab::LabTools", "Вывод %1 добавлен к цепи %2")
                 .arg(CellName(C))
                 .arg(Id));
  else if (Doc.PinOwner(C) != -1)
    View.Say(QCoreApplication::translate("lee::lab::LabTools",
                                         "Вывод не добавлен: клетка уже вывод цепи"));
  else
    View.Say(QCoreApplication::translate("lee::lab::LabTools",
                                         "Вывод не добавлен: у цепи %1 уже %2 выводов")
                 .arg(Id)
                 .arg(maze::MaxNetPins));
}

void InspectTool::Press(const ToolContext &View, const maze::Cell &C, Qt::MouseButton Button) {
  if (Button == Qt::LeftButton)
    View.Say(InspectCell(View.Document, C, View.Record, View.Shown));
}

} // namespace lee::lab
