// The lab document's undo steps: small tasks, each one change of the document, and the steps of
// its edits made of them.
#pragma once

#include "ui/lab/LabDocument.h"
#include "ui/lab/LabNets.h"

#include <QPoint>
#include <QUndoCommand>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lee::lab {

// A task that changes a LabDocument, undone exactly: the one way into the document's state. A
// task is an undo step of its own, or one of the tasks of a step (a child command, done in order
// and undone in reverse).
class LabTask : public QUndoCommand {
public:
  // The document's nets as they are, to make a step from.
  static const NetsPtr &Nets(const LabDocument &Doc) { return Doc.Nets(); }

protected:
  LabTask(LabDocument &Doc, const QString &Text, QUndoCommand *Parent);

  void ApplyNets(NetsPtr To, const NetsChange &Change) { Doc.ApplyNets(std::move(To), Change); }
  void ApplyCells(const std::vector<std::pair<int, std::int32_t>> &Cells) { Doc.ApplyCells(Cells); }
  void ApplyPenalties(std::int32_t Bend, std::int32_t Via) { Doc.ApplyPenalties(Bend, Via); }
  void ApplyBoard(std::shared_ptr<const maze::Grid> G, NetsPtr N) {
    Doc.ApplyBoard(std::move(G), std::move(N));
  }

  LabDocument &Doc;
};

// The nets From made To, which the table reaches from From as Change says; undone, the way back.
// Change is Rows for a new routing of the same nets, Inserted for a net added, Moved or
// Reordered for rows in a new order.
class NetsTask : public LabTask {
public:
  NetsTask(LabDocument &Doc, NetsPtr From, NetsPtr To, NetsChange Change, const QString &Text,
           QUndoCommand *Parent = nullptr);
  void redo() override;
  void undo() override;

private:
  NetsPtr From, To;
  NetsChange Forward, Back;
};

// Rows deleted from the nets From, leaving To: block by block from the bottom, so that the table
// loses each block as it goes; undone, the blocks come back from the top.
class DeleteRowsTask : public LabTask {
public:
  // Rows sorted, each a row of From.
  DeleteRowsTask(LabDocument &Doc, NetsPtr From, const std::vector<int> &Rows,
                 QUndoCommand *Parent);
  // The nets left.
  const NetsPtr &Result() const { return To; }
  void redo() override;
  void undo() override;

private:
  // From without the blocks from Block on.
  NetsPtr Without(std::size_t Block) const;

  NetsPtr From, To;
  std::vector<std::pair<int, int>> Blocks; // first and last row, top to bottom
};

// Cells of the grid given new costs, and the routes through them taken up. The calls of one
// stroke (the same Stroke, not negative) merge into one step.
class PaintTask : public LabTask {
public:
  PaintTask(LabDocument &Doc, int Stroke, const QString &Text);
  // Sets cell Index to Cost, noting its cost before unless the task has set it already.
  void Edit(int Index, std::int32_t Old, std::int32_t Cost);
  bool HasEdit(int Index) const { return CellAt.count(Index) > 0; }
  bool Empty() const { return Edits.empty(); }
  // The routes the edit takes up: the nets From made To.
  void RipUp(NetsPtr From, NetsPtr To, NetsChange Change);

  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand *Other) override;

private:
  struct CellEdit {
    int Index;
    std::int32_t Old;
    std::int32_t New;
  };
  int Stroke;
  std::vector<CellEdit> Edits;
  std::unordered_map<int, std::size_t> CellAt;
  NetsPtr OldNets, NewNets; // both set or neither
  NetsChange Ripped;
};

// The bend and via penalties set; the tasks under it price the routes anew.
class PenaltiesTask : public LabTask {
public:
  PenaltiesTask(LabDocument &Doc, std::int32_t Bend, std::int32_t Via, const QString &Text);
  void redo() override;
  void undo() override;

private:
  std::int32_t OldBend, OldVia, NewBend, NewVia;
};

// Another grid and nets in place of the document's.
class BoardTask : public LabTask {
public:
  BoardTask(LabDocument &Doc, maze::Grid G, NetsPtr Nets, const QString &Text);
  void redo() override;
  void undo() override;

private:
  std::shared_ptr<const maze::Grid> OldGrid, NewGrid;
  NetsPtr OldNets, NewNets;
};

// The steps of the document's edits, each as its LabDocument method of the same name says, or
// null when that edit is refused or would change nothing. The document pushes them.
namespace steps {

std::unique_ptr<QUndoCommand> Paint(LabDocument &Doc, int Layer, const std::vector<QPoint> &Cells,
                                    std::int32_t Cost, int Stroke);
std::unique_ptr<QUndoCommand> SetPenalties(LabDocument &Doc, std::int32_t Bend, std::int32_t Via);
std::unique_ptr<QUndoCommand> Replace(LabDocument &Doc, maze::Grid G, std::vector<maze::Net> Nets,
                                      const QString &What);
std::unique_ptr<QUndoCommand> AddNet(LabDocument &Doc, const maze::Cell &Pin1,
                                     const maze::Cell &Pin2);
std::unique_ptr<QUndoCommand> AddPin(LabDocument &Doc, int Row, const maze::Cell &Pin);
std::unique_ptr<QUndoCommand> DeleteNets(LabDocument &Doc, std::vector<int> Rows);
std::unique_ptr<QUndoCommand> MoveNet(LabDocument &Doc, int From, int To);
std::unique_ptr<QUndoCommand> SortShortFirst(LabDocument &Doc);
std::unique_ptr<QUndoCommand> RipUp(LabDocument &Doc, const std::vector<int> &Rows);
// Another routing of the same nets (a run's, a routes file's) named What.
std::unique_ptr<QUndoCommand> Route(LabDocument &Doc, NetsPtr To, const QString &What);

} // namespace steps

} // namespace lee::lab
