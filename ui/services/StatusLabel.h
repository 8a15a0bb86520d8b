// A status bar's permanent label that gives way to the bar's messages: at most half the bar wide,
// its text elided to fit, the whole text in its tooltip.
#pragma once

#include <QLabel>

namespace lee {

// Added to Bar with addPermanentWidget, it never takes more than half of Bar's width, so that the
// messages on the left keep the other half; a text too long for its width is drawn elided, and
// text() and the tooltip hold it whole.
class TStatusLabel : public QLabel {
  Q_OBJECT

public:
  explicit TStatusLabel(QWidget *Bar);

  QSize minimumSizeHint() const override;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void paintEvent(QPaintEvent *Event) override;
  bool event(QEvent *Event) override;

private:
  // The text as it fits the label's width now.
  QString Shown() const;
};

} // namespace lee
