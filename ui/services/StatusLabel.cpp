// The status bar's permanent label, elided to half the bar at most.
#include "ui/services/StatusLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace lee {

TStatusLabel::TStatusLabel(QWidget *Bar) : QLabel(Bar) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  Bar->installEventFilter(this);
  setMaximumWidth(std::max(1, Bar->width() / 2));
}

QSize TStatusLabel::minimumSizeHint() const {
  // A few letters: the rest is elided, not pushed off the bar.
  return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3,
          QLabel::minimumSizeHint().height()};
}

bool TStatusLabel::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == parent() && Event->type() == QEvent::Resize)
    setMaximumWidth(std::max(1, parentWidget()->width() / 2));
  return QLabel::eventFilter(Watched, Event);
}

QString TStatusLabel::Shown() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TStatusLabel::paintEvent(QPaintEvent *) {
  QPainter P(this);
  style()->drawItemText(&P, contentsRect(), alignment(), palette(), isEnabled(), Shown(),
                        foregroundRole());
}

bool TStatusLabel::event(QEvent *Event) {
  if (Event->type() == QEvent::ToolTip) {
    // The whole text, when the label shows only part of it.
    const auto *Help = static_cast<QHelpEvent *>(Event);
    if (Shown() != text())
      QToolTip::showText(Help->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QLabel::event(Event);
}

} // namespace lee
