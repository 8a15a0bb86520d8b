// The main window's "Вид" items for the board's zoom and palette, and Ctrl+wheel over the board.
#include "ui/services/DisplaySettings.h"
#include "ui/mainwindow/Image.h"
#include "ui/services/Language.h"
#include "ui/mainwindow/Unit1.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QScrollArea>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace lee {

namespace {

// One notch of a mouse wheel, in its angle units.
constexpr int WheelNotch = 120;

// Ctrl+wheel over the board zooms one step a notch; the wheel alone still scrolls.
class TCtrlWheel : public QObject {
public:
  // Step receives whole notches with their sign, positive when the wheel turns up. Parent owns the
  // filter as a QObject child, so it needs no delete.
  TCtrlWheel(QObject *Parent, std::function<void(int)> Step)
      : QObject(Parent), Step_(std::move(Step)) {}

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() != QEvent::Wheel)
      return QObject::eventFilter(Watched, Event);
    auto *Wheel = static_cast<QWheelEvent *>(Event);
    // Returning false lets the event go on to the viewport, which scrolls as usual. The notch
    // count is left alone.
    if (!(Wheel->modifiers() & Qt::ControlModifier))
      return false;
    // A fine wheel sends less than a notch at a time: turns of 50, 50 and 50 add up to 150, which
    // gives one step and keeps 30 for later. Division truncates towards zero, so -150 likewise
    // gives -1 and keeps -30.
    Turned_ += Wheel->angleDelta().y();
    const int Notches = Turned_ / WheelNotch;
    Turned_ -= Notches * WheelNotch;
    if (Notches != 0)
      Step_(Notches);
    // The event is consumed even when no full notch has built up, or the board would scroll
    // between zoom steps.
    Wheel->accept();
    return true;
  }

private:
  std::function<void(int)> Step_;
  int Turned_ = 0; // what a fine-grained wheel has turned short of a notch
};

} // namespace

void TMainForm::CreateViewActions() {
  // The lambda keeps Text as a bare pointer, so callers must pass string literals. QT_TR_NOOP only
  // marks them for translation; tr looks them up when the lambda runs.
  const auto Make = [this](const char *Text, QList<QKeySequence> Keys, auto Handler) {
    auto *A = new QAction(this);
    Texts->Bind([A, Text] { A->setText(tr(Text)); });
    A->setShortcuts(Keys);
    connect(A, &QAction::triggered, this, Handler);
    return A;
  };
  ZoomInItem = Make(QT_TR_NOOP("Увеличить"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                    [this] { ZoomTo(Image1->Zoom() + 1); });
  ZoomOutItem = Make(QT_TR_NOOP("Уменьшить"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                     [this] { ZoomTo(Image1->Zoom() - 1); });
  ActualSizeItem = Make(QT_TR_NOOP("Исходный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                        [this] { ZoomTo(TBoardDisplay::MinZoom); });
  FitItem = Make(QT_TR_NOOP("По размеру окна"), {QKeySequence(Qt::CTRL | Qt::Key_9)}, [this] {
    ZoomTo(TBoardDisplay::FitZoom(Image1->Picture().Image().size(),
                                  ScrollBox1->maximumViewportSize(), Image1->pos()));
  });
  PaletteItem = TDisplaySettings::Instance().MakePaletteAction(this);
}

void TMainForm::AddViewActions(QMenu *Menu) {
  Menu->addSeparator();
  Menu->addActions({ZoomInItem, ZoomOutItem, ActualSizeItem, FitItem});
  Menu->addSeparator();
  Menu->addAction(PaletteItem);
}

void TMainForm::ZoomOnCtrlWheel(QWidget *Viewport) {
  Viewport->installEventFilter(
      new TCtrlWheel(Viewport, [this](int Notches) { ZoomTo(Image1->Zoom() + Notches); }));
}

void TMainForm::ZoomTo(int Factor) {
  // The zoom comes first because the scroll range is measured from the control's new size.
  Image1->SetZoom(Factor);
  FitScrollRange();
}

} // namespace lee
