// The lab's "Все кратчайшие пути": over a finished replay of a net's Lee search, the cells of
// every route as short as the one it found.
#pragma once

#include "maze/Grid.h"
#include "maze/SearchRecord.h"

#include <QObject>

#include <memory>
#include <vector>

class QAction;

namespace lee {
class TWaveReplay;
}

namespace lee::lab {

class LabView;

class ShortestRoutes : public QObject {
public:
  // Action, checkable, switches the tint on View for the search that Replay keeps; its text
  // follows the language of the window that is Parent.
  ShortestRoutes(LabView &View, TWaveReplay &Replay, QObject *Parent);

  QAction *Action;

  // Brings the tint up to date with what the view shows: on while Action is checked and the
  // view shows the whole of a Lee search kept by the replay, of a net still in the document.
  void Follow();

protected:
  bool event(QEvent *Event) override;

private:
  void NameAction();

  LabView &View_;
  TWaveReplay &Replay_;
  // The search whose cells were worked out last, kept alive with them, and the one tinted now.
  std::shared_ptr<const maze::SearchRecord> Worked_;
  std::vector<maze::Cell> Cells_;
  const maze::SearchRecord *Tinted_ = nullptr;
};

} // namespace lee::lab
