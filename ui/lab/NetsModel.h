// The lab's table of nets: one row a net in table order, its pins, status and figures, rows
// reordered by dragging; and the routing's one-line summary.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace lee::lab {

class LabDocument;
struct NetsChange;

// "(3, 4) слой 1 → (7, 4) слой 2".
QString PinsText(const maze::Net &N);
// "не трассирована", "трассирована", "нет пути: вывод занят другой цепью", ...
QString StatusText(const maze::NetOutcome &O);

// The document's nets as a table. It follows the document's changes row by row, a whole reset
// only for a new grid, so that the views keep their selection; a row dropped elsewhere moves its
// net through LabDocument::MoveNet (a view wants InternalMove and no overwrite), every other
// change goes through the document too.
class NetsModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum Column {
    IdColumn,
    PinsColumn,
    StatusColumn,
    CostColumn,
    LengthColumn,
    BendsColumn,
    ViasColumn,
    ExpandedColumn,
    ColumnCount
  };
  // The drag's data: the rows dragged, as text "3,5,6".
  static constexpr const char *RowsMimeType = "application/x-lee-lab-net-rows";

  explicit NetsModel(LabDocument &Doc, QObject *Parent = nullptr);

  int rowCount(const QModelIndex &Parent = {}) const override;
  int columnCount(const QModelIndex &Parent = {}) const override;
  QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &Index) const override;

  Qt::DropActions supportedDragActions() const override;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData *mimeData(const QModelIndexList &Indexes) const override;
  bool canDropMimeData(const QMimeData *Data, Qt::DropAction Action, int Row, int Column,
                       const QModelIndex &Parent) const override;
  // Moves the dragged rows, in their order, to stand before Row (or the row dropped on, or the
  // end), as one undo step.
  bool dropMimeData(const QMimeData *Data, Qt::DropAction Action, int Row, int Column,
                    const QModelIndex &Parent) override;
  bool moveRows(const QModelIndex &SourceParent, int SourceRow, int Count,
                const QModelIndex &DestinationParent, int DestinationChild) override;

  // Moves Rows, in their order, to stand before row Before (0..rowCount()), as one undo step;
  // false when nothing moves.
  bool MoveRowsBefore(std::vector<int> Rows, int Before);

private:
  // The document is about to change as C says, and has: the views are told the rows it changes,
  // so that they keep their selection and current row.
  void Begin(const NetsChange &C);
  void End(const NetsChange &C);

  LabDocument &Doc;
};

} // namespace lee::lab
