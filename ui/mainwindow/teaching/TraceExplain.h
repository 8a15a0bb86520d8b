// The trace-back explained in words: what a track cell's wave number was, which neighbours held
// one less, which the trace-back took and why; and the wave view's hover that says it in the
// status bar.
#pragma once

#include "routing/TraceExplain.h"

#include <QObject>
#include <QString>

#include <optional>

class QStatusBar;

namespace lee {

class TImage;

// Where a neighbour lies ("справа") and where a step goes ("вправо").
QString NeighbourWord(TStep Step);
QString StepWord(TStep Step);
// NeighbourOrder in words: "вправо, влево, вниз, вверх".
QString TraceOrderWords();

// The sentence for one track cell, e.g. "Клетка (4, 2): волна 6. Соседи с числом 5: слева,
// сверху. Трассировка пошла влево: первый из них по порядку обхода (вправо, влево, вниз,
// вверх)."
QString TraceChoiceText(const TTraceChoice &Choice);

// What hovering cell (x, y) of frame Frame of Wave says: the trace-back's choice at a track cell
// the frame shows, the wave number alone at another numbered cell it shows, nothing elsewhere.
QString WaveCellText(const TWaveModel &Wave, int Frame, int x, int y);

// Watches the pointer over Image while it shows a wave and writes WaveCellText into Bar. Its
// text gives way to any other: it clears only a message of its own. It takes no event away
// from Image, so pressing, dragging and releasing there work as before. At a change of language
// the text it shows is said again in the new one.
class TWaveHover : public QObject {
public:
  TWaveHover(TImage *Image, QStatusBar *Bar);

protected:
  bool event(QEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void Say(const QString &Text);

  TImage *Image_;
  QStatusBar *Bar_;
  QString Said_;
  std::optional<TPoint> Over_; // the cell under the pointer, while it is over the image
};

} // namespace lee
