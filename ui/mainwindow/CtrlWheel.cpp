// Ctrl+wheel over the board's scroll box turned into zoom steps.
#include "ui/mainwindow/CtrlWheel.h"

#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

#include <utility>

namespace lee {

namespace {

// One notch of a mouse wheel, in its angle units.
constexpr int WheelNotch = 120;

class TCtrlWheel : public QObject {
public:
  TCtrlWheel(QObject *Parent, std::function<void(int)> Step)
      : QObject(Parent), Step_(std::move(Step)) {}

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() != QEvent::Wheel)
      return QObject::eventFilter(Watched, Event);
    auto *Wheel = static_cast<QWheelEvent *>(Event);
    if (!(Wheel->modifiers() & Qt::ControlModifier))
      return false;
    Turned_ += Wheel->angleDelta().y();
    const int Notches = Turned_ / WheelNotch;
    Turned_ -= Notches * WheelNotch;
    if (Notches != 0)
      Step_(Notches);
    Wheel->accept();
    return true;
  }

private:
  std::function<void(int)> Step_;
  int Turned_ = 0; // what a fine-grained wheel has turned short of a notch
};

} // namespace

void ZoomOnCtrlWheel(QWidget *Viewport, std::function<void(int Notches)> Step) {
  Viewport->installEventFilter(new TCtrlWheel(Viewport, std::move(Step)));
}

} // namespace lee
