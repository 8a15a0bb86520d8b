// Window places kept in QSettings, accessible names of tool buttons, keys for buttons and object
// names.
#include "ui/services/WindowHabits.h"

#include "ui/services/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QToolButton>
#include <QWidget>

namespace lee {

namespace {

constexpr char MoreItems[] = QT_TRANSLATE_NOOP("lee::WindowHabits", "Другие команды");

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
  return Button->toolTip().isEmpty() ? QCoreApplication::translate("lee::WindowHabits", MoreItems)
                                     : Button->toolTip();
}

} // namespace

void NameToolButtons(QWidget *Root) {
  const QList<QToolButton *> Buttons = Root->findChildren<QToolButton *>();
  for (QToolButton *Button : Buttons) {
    Button->setAccessibleName(NameOf(Button));
    if (QAction *A = Button->defaultAction())
      QObject::connect(A, &QAction::changed, Button,
                       [Button] { Button->setAccessibleName(NameOf(Button)); });
  }
  // A picture-only button's hint has no signal of its change: its name is read again after the
  // window's texts have taken a new language.
  const QList<QPointer<QToolButton>> Kept(Buttons.begin(), Buttons.end());
  WindowTexts(Root)->OnChange([Kept] {
    for (QToolButton *Button : Kept)
      if (Button)
        Button->setAccessibleName(NameOf(Button));
  });
}

void SetObjectNames(std::initializer_list<std::pair<QObject *, const char *>> Names) {
  for (const auto &[Object, Name] : Names)
    Object->setObjectName(QString::fromLatin1(Name));
}

QAction *AddButtonKey(QWidget *Window, QAbstractButton *Button, const QKeySequence &Key) {
  auto *A = new QAction(Window);
  WindowTexts(Window)->Bind([A, Button] { A->setText(Button->statusTip()); });
  A->setShortcut(Key);
  QObject::connect(A, &QAction::triggered, Button, &QAbstractButton::click);
  Window->addAction(A);
  return A;
}

} // namespace lee
