// The nets table over the lab's document, its drag and drop, and the texts of its cells.
#include "ui/lab/NetsModel.h"

#include "maze/CourseFiles.h"
#include "ui/lab/LabDocument.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QStringList>

#include <algorithm>

namespace lee::lab {

namespace {

// X and Y go in as they are, while the layer passes through maze::FileLayer first. The translation
// context is spelled out because a free function has no tr() of its own.
QString CellText(const maze::Cell &C) {
  return QCoreApplication::translate("lee::lab::NetsModel", "(%1, %2) слой %3")
      .arg(C.X)
      .arg(C.Y)
      .arg(maze::FileLayer(C.Layer));
}

// Reads back the list that mimeData writes. A missing format gives an empty list and a piece that
// is no integer is skipped. Range, order and duplicates are not checked here: MoveRowsBefore does
// that, and it refuses an empty list.
std::vector<int> RowsOf(const QMimeData *Data) {
  std::vector<int> Rows;
  if (!Data || !Data->hasFormat(QLatin1String(NetsModel::RowsMimeType)))
    return Rows;
  const QString Text = QString::fromLatin1(Data->data(QLatin1String(NetsModel::RowsMimeType)));
  for (const QString &Part : Text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool Ok = false;
    const int Row = Part.toInt(&Ok);
    if (Ok)
      Rows.push_back(Row);
  }
  return Rows;
}

} // namespace

// A tree net shows its first two pins and then the count, so the cell stays short however many
// pins the net has.
QString PinsText(const maze::Net &N) {
  const QString Two = CellText(N.Pin1) + QStringLiteral(" → ") + CellText(N.Pin2);
  if (!N.IsTree())
    return Two;
  return QCoreApplication::translate("lee::lab::NetsModel", "%1 … (выводов: %2)")
      .arg(Two)
      .arg(N.PinCount());
}

// The switch has no default, so a compiler can warn when a new status is not handled. NotTried
// leaves the switch for the general text at the end.
QString StatusText(const maze::NetOutcome &O) {
  switch (O.Status) {
  case maze::NetStatus::Routed:
    return QCoreApplication::translate("lee::lab::NetsModel", "трассирована");
  case maze::NetStatus::PinTaken:
    return QCoreApplication::translate("lee::lab::NetsModel", "нет пути: вывод занят другой цепью");
  case maze::NetStatus::WalledOff:
    return QCoreApplication::translate("lee::lab::NetsModel",
                                       "нет пути: выводы отрезаны друг от друга");
  case maze::NetStatus::NotFound:
    return QCoreApplication::translate("lee::lab::NetsModel", "не найдена этим поиском");
  case maze::NetStatus::LayersApart:
    return QCoreApplication::translate(
        "lee::lab::NetsModel", "не трассирована: этот поиск ведёт трассу только в одном слое");
  case maze::NetStatus::NotTried:
    break;
  }
  return QCoreApplication::translate("lee::lab::NetsModel", "не трассирована");
}

// The two signals have to come as a pair around each change: Begin opens the Qt operation while
// the document still holds the old rows, and End closes the same one once the new rows are in
// place.
NetsModel::NetsModel(LabDocument &Doc, QObject *Parent) : QAbstractTableModel(Parent), Doc(Doc) {
  connect(&Doc, &LabDocument::NetsAboutToChange, this, &NetsModel::Begin);
  connect(&Doc, &LabDocument::NetsChanged, this, &NetsModel::End);
}

void NetsModel::Begin(const NetsChange &C) {
  switch (C.What) {
  // Only cell contents change, which Qt needs no warning of; End reports them afterwards.
  case NetsChange::Rows:
    break;
  case NetsChange::Inserted:
    beginInsertRows({}, C.First, C.Last);
    break;
  case NetsChange::Removed:
    beginRemoveRows({}, C.First, C.Last);
    break;
  // C.Last is the row the net ends up on. From row 2 to row 5 the destination given is 6, since
  // row 2 itself still counts; from row 5 to row 2 it is 2.
  case NetsChange::Moved:
    // Qt counts the destination among the rows before the move.
    beginMoveRows({}, C.First, C.First, {}, C.Last > C.First ? C.Last + 1 : C.Last);
    break;
  case NetsChange::Reordered:
    // Has to go out before the order changes, so that views can store what they must keep as
    // persistent indexes, which End then remaps.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    break;
  case NetsChange::Reset:
    beginResetModel();
    break;
  }
}

void NetsModel::End(const NetsChange &C) {
  switch (C.What) {
  case NetsChange::Rows:
    // An empty range, First above Last, reports nothing. Otherwise the range spans all the
    // columns, as a new outcome touches the status and the figures alike.
    if (C.First <= C.Last)
      emit dataChanged(index(C.First, 0), index(C.Last, ColumnCount - 1));
    break;
  case NetsChange::Inserted:
    endInsertRows();
    break;
  case NetsChange::Removed:
    endRemoveRows();
    break;
  case NetsChange::Moved:
    endMoveRows();
    break;
  case NetsChange::Reordered: {
    // The indexes the views keep (their selection, their current row) follow their nets.
    std::vector<int> NewRow(C.Order.size());
    // C.Order gives the old row of the net now at each row, and the loop inverts it. With Order
    // {2, 0, 1}, NewRow becomes {1, 2, 0}, so an index on old row 0 moves to row 1. Order must
    // hold each row exactly once, or entries of NewRow would stay 0.
    for (int Row = 0; Row < static_cast<int>(C.Order.size()); ++Row)
      NewRow[C.Order[Row]] = Row;
    const QModelIndexList Was = persistentIndexList();
    QModelIndexList Now;
    for (const QModelIndex &I : Was)
      Now << index(NewRow[I.row()], I.column());
    // Was and Now are paired by position. The swap has to come before layoutChanged, when views
    // read their persistent indexes again.
    changePersistentIndexList(Was, Now);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    break;
  }
  case NetsChange::Reset:
    endResetModel();
    break;
  }
}

// The table is flat: a valid parent is a cell, and cells have no children.
int NetsModel::rowCount(const QModelIndex &Parent) const {
  return Parent.isValid() ? 0 : Doc.NetCount();
}

int NetsModel::columnCount(const QModelIndex &Parent) const {
  return Parent.isValid() ? 0 : ColumnCount;
}

QVariant NetsModel::data(const QModelIndex &Index, int Role) const {
  if (!Index.isValid() || Index.row() >= Doc.NetCount())
    return {};
  const LabNet &N = Doc.Net(Index.row());
  const maze::NetOutcome &O = N.Outcome;
  // Cost, length, bends and vias are shown for a routed net only; otherwise their cells stay empty
  // rather than showing zeros.
  const bool Routed = O.Status == maze::NetStatus::Routed;
  if (Role == Qt::TextAlignmentRole)
    return Index.column() == PinsColumn || Index.column() == StatusColumn
               ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (Role == Qt::ToolTipRole) {
    // The whole text, for a column too narrow for it.
    const QString Text = data(Index, Qt::DisplayRole).toString();
    return Text.isEmpty() ? QVariant() : QVariant(Text);
  }
  if (Role != Qt::DisplayRole)
    return {};
  switch (Index.column()) {
  case IdColumn:
    return N.Net.Id;
  case PinsColumn:
    return PinsText(N.Net);
  case StatusColumn:
    return StatusText(O);
  case CostColumn:
    // The figure goes out as a number, not as text, in an integer type that QVariant can hold.
    return Routed ? QVariant(static_cast<qlonglong>(O.Figures.Cost)) : QVariant();
  case LengthColumn:
    return Routed ? QVariant(O.Figures.Length) : QVariant();
  case BendsColumn:
    return Routed ? QVariant(O.Figures.Bends) : QVariant();
  case ViasColumn:
    return Routed ? QVariant(O.Figures.Vias) : QVariant();
  case ExpandedColumn:
    // A failed search settled states too; a net not searched has none to show.
    return Routed || O.Status == maze::NetStatus::WalledOff || O.Status == maze::NetStatus::NotFound
               ? QVariant(static_cast<qlonglong>(O.Expanded))
               : QVariant();
  default:
    return {};
  }
}

QVariant NetsModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Role != Qt::DisplayRole)
    return {};
  // Row headers count positions from 1. They stay in sequence when nets are reordered, unlike the
  // ids in the first column.
  if (Orientation == Qt::Vertical)
    return Section + 1;
  switch (Section) {
  case IdColumn:
    return QStringLiteral("NetID");
  case PinsColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Выводы");
  case StatusColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Состояние");
  case CostColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Стоимость");
  case LengthColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Длина");
  case BendsColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Изгибы");
  case ViasColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Переходы");
  case ExpandedColumn:
    return QCoreApplication::translate("lee::lab::NetsModel", "Раскрыто");
  default:
    return {};
  }
}

// Rows do not accept drops themselves; only the invalid root index does. A view therefore offers
// the gaps between rows and the space below them as targets.
Qt::ItemFlags NetsModel::flags(const QModelIndex &Index) const {
  if (!Index.isValid())
    return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions NetsModel::supportedDragActions() const { return Qt::MoveAction; }
Qt::DropActions NetsModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList NetsModel::mimeTypes() const { return {QLatin1String(RowsMimeType)}; }

// A view passes one index per selected cell, so a fully selected row arrives once for each column.
// Sorting and removing repeats turns rows 5, 5, 3, 3 into "3,5". The caller takes ownership of the
// returned object, as Qt prescribes.
QMimeData *NetsModel::mimeData(const QModelIndexList &Indexes) const {
  std::vector<int> Rows;
  for (const QModelIndex &I : Indexes)
    if (I.isValid())
      Rows.push_back(I.row());
  std::sort(Rows.begin(), Rows.end());
  Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
  QStringList Parts;
  for (const int Row : Rows)
    Parts << QString::number(Row);
  auto *Data = new QMimeData;
  Data->setData(QLatin1String(RowsMimeType), Parts.join(QLatin1Char(',')).toLatin1());
  return Data;
}

// Only the action and the format decide; the position is left to dropMimeData.
bool NetsModel::canDropMimeData(const QMimeData *Data, Qt::DropAction Action, int, int,
                                const QModelIndex &) const {
  return Action == Qt::MoveAction && Data && Data->hasFormat(QLatin1String(RowsMimeType));
}

bool NetsModel::dropMimeData(const QMimeData *Data, Qt::DropAction Action, int Row, int,
                             const QModelIndex &Parent) {
  if (!canDropMimeData(Data, Action, Row, 0, Parent))
    return false;
  // Qt gives Row as -1 when the drop is not between rows. The target is then the row dropped on,
  // or the end of the table when there is none.
  const int Before = Row >= 0 ? Row : Parent.isValid() ? Parent.row() : rowCount();
  return MoveRowsBefore(RowsOf(Data), Before);
}

// DestinationChild is counted among the rows before the move, just as Before is in MoveRowsBefore,
// so it is passed on unchanged.
bool NetsModel::moveRows(const QModelIndex &SourceParent, int SourceRow, int Count,
                         const QModelIndex &DestinationParent, int DestinationChild) {
  if (SourceParent.isValid() || DestinationParent.isValid() || Count < 1)
    return false;
  std::vector<int> Rows;
  for (int i = 0; i < Count; ++i)
    Rows.push_back(SourceRow + i);
  return MoveRowsBefore(std::move(Rows), DestinationChild);
}

// Works out the wanted order first, then reaches it by single MoveNet calls inside one undo macro.
// Rows may come unsorted and with repeats: once they are sorted, checking the first and the last
// bounds them all. Before may equal N, which means the end.
bool NetsModel::MoveRowsBefore(std::vector<int> Rows, int Before) {
  const int N = Doc.NetCount();
  std::sort(Rows.begin(), Rows.end());
  Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
  if (Rows.empty() || Rows.front() < 0 || Rows.back() >= N || Before < 0 || Before > N)
    return false;
  // Where the first moved row lands once the moved rows are out of the way.
  const int First = Before - static_cast<int>(std::count_if(
                                 Rows.begin(), Rows.end(), [Before](int R) { return R < Before; }));
  // Order[k] is the net now at row k and Final[k] the one wanted there, by their rows before.
  std::vector<int> Order(N), Final;
  for (int i = 0; i < N; ++i)
    Order[i] = i;
  for (int i = 0; i < N; ++i)
    if (!std::binary_search(Rows.begin(), Rows.end(), i))
      Final.push_back(i);
  // With six nets, Rows {1, 4} and Before 3, one moved row lies above 3, so First is 2. The others
  // are {0, 2, 3, 5}, and Final becomes {0, 2, 1, 4, 3, 5}.
  Final.insert(Final.begin() + First, Rows.begin(), Rows.end());
  // Rows dropped where they already stand must not leave an empty step in the undo history.
  if (Final == Order)
    return false;
  Doc.History().beginMacro(
      Rows.size() == 1 ? QCoreApplication::translate("lee::lab::NetsModel", "Переместить цепь")
                       : QCoreApplication::translate("lee::lab::NetsModel", "Переместить цепи"));
  // Row by row from the top, the net that belongs there is brought up; the rows above it stay.
  for (int k = 0; k < N; ++k) {
    if (Order[k] == Final[k])
      continue;
    // The rows above k are settled, so the search starts at k. It always succeeds, because Order
    // and Final hold the same nets. In the example above, net 2 goes from row 2 to 1, then net 4
    // from row 4 to 3: two moves in all.
    const int From =
        static_cast<int>(std::find(Order.begin() + k, Order.end(), Final[k]) - Order.begin());
    Doc.MoveNet(From, k);
    // Order has to mirror each move made in the document, or the next From would name the wrong
    // row. From is greater than k here, so the erase does not shift position k.
    Order.erase(Order.begin() + From);
    Order.insert(Order.begin() + k, Final[k]);
  }
  Doc.History().endMacro();
  return true;
}

} // namespace lee::lab
