// What the benchmarks that draw windows share: a count of the paint events a widget gets.
#pragma once

#include <QEvent>
#include <QObject>

namespace lee::bench {

// Counts the paint events its widget gets, to check that a timed repaint happened.
class PaintCount : public QObject {
public:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    Events += Event->type() == QEvent::Paint;
    return QObject::eventFilter(Watched, Event);
  }
  int Events = 0;
};

} // namespace lee::bench
