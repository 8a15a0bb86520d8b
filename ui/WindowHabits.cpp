// Window places kept in QSettings, accessible names of tool buttons, and keys for buttons.
#include "ui/WindowHabits.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QSettings>
#include <QToolButton>
#include <QWidget>

namespace lee {

namespace {

const QString MoreItems = QStringLiteral("Другие команды");

// Saves its window's place when the window closes or hides (which it does before it goes).
class TGeometryKeeper : public QObject {
public:
  TGeometryKeeper(QWidget *Window, QString Key) : QObject(Window), Key(std::move(Key)) {
    Window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Close || Event->type() == QEvent::Hide)
      QSettings().setValue(Key, static_cast<QWidget *>(Watched)->saveGeometry());
    return false;
  }

private:
  QString Key;
};

} // namespace

void RememberGeometry(QWidget *Window, const QString &Key) {
  const QByteArray Saved = QSettings().value(Key).toByteArray();
  if (!Saved.isEmpty())
    Window->restoreGeometry(Saved);
  new TGeometryKeeper(Window, Key);
}

namespace {

// A picture-only button keeps its empty caption; its status hint is what it is called.
QString NameOf(const QToolButton *Button) {
  if (!Button->text().isEmpty())
    return Button->text();
  if (!Button->statusTip().isEmpty())
    return Button->statusTip();
  return Button->toolTip().isEmpty() ? MoreItems : Button->toolTip();
}

} // namespace

void NameToolButtons(QWidget *Root) {
  for (QToolButton *Button : Root->findChildren<QToolButton *>()) {
    Button->setAccessibleName(NameOf(Button));
    if (QAction *A = Button->defaultAction())
      QObject::connect(A, &QAction::changed, Button,
                       [Button] { Button->setAccessibleName(NameOf(Button)); });
  }
}

QAction *AddButtonKey(QWidget *Window, QAbstractButton *Button, const QKeySequence &Key) {
  auto *A = new QAction(Button->statusTip(), Window);
  A->setShortcut(Key);
  QObject::connect(A, &QAction::triggered, Button, &QAbstractButton::click);
  Window->addAction(A);
  return A;
}

} // namespace lee
