// The lab's tint of every shortest route over a finished Lee search.
#include "ui/lab/LabShortest.h"

#include "maze/ShortestCells.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabReplay.h"
#include "ui/lab/LabView.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace lee::lab {

ShortestRoutes::ShortestRoutes(LabView &View, TWaveReplay &Replay, QObject *Parent)
    : QObject(Parent), View_(View), Replay_(Replay) {
  Action = new QAction(this);
  NameAction();
  Action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  Action->setCheckable(true);
  // This covers only the switch itself; when the view's frame or the document changes, Follow has
  // to be called from outside.
  connect(Action, &QAction::toggled, this, &ShortestRoutes::Follow);
}

void ShortestRoutes::NameAction() {
  Action->setText(QCoreApplication::translate("lee::lab::LabShortest", "Все кратчайшие пути"));
}

bool ShortestRoutes::event(QEvent *Event) {
  // The window it belongs to passes a change of language on to it.
  if (Event->type() == QEvent::LanguageChange) {
    NameAction();
    return true;
  }
  return QObject::event(Event);
}

void ShortestRoutes::Follow() {
  const SearchKept Held = HeldSearch(Replay_);
  const maze::SearchRecord *Shown = View_.ShownRecord();
  // The view must show the very record the replay keeps, with all its states: at 99 of 100 there
  // is no tint yet.
  const bool Whole = Action->isChecked() && Held && Held.get() == Shown && Shown &&
                     View_.ShownStates() == Shown->Size();
  const LabDocument &Doc = View_.Document();
  int Row = -1;
  // Row stays -1 when no net in the document holds the record any more, which takes the tint away.
  for (int r = 0; Whole && r < Doc.NetCount(); ++r)
    if (Doc.Net(r).Record && Doc.Net(r).Record->Holds(Shown))
      Row = r;
  const maze::SearchRecord *Want = Row >= 0 ? Shown : nullptr;
  // Follow can thus be called at each frame without working out the cells or setting them again.
  if (Want == Tinted_)
    return;
  // Worked_ owns its record, so no new record can take that address and pass for the one already
  // worked out or tinted.
  if (Want && Worked_ != Held) {
    Worked_ = Held;
    const maze::Net &N = Doc.Net(Row).Net;
    Cells_ = maze::ShortestCellsOfSearch(*Worked_, N.Pin1, N.Pin2);
  }
  Tinted_ = Want;
  // Cells_ outlives the tint, so showing the same search again costs only the copy.
  View_.ShowShortest(Want ? Cells_ : std::vector<maze::Cell>());
}

} // namespace lee::lab
