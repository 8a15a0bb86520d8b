// Window places kept in QSettings, accessible names of tool buttons, keys for buttons and object
// names.
#include "ui/services/WindowHabits.h"

#include "ui/services/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QSettings>
#include <QTableView>
#include <QTimer>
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

// Fits a table's columns to their contents a moment after its rows change (once for many
// changes), until the user sizes one; then saves the widths each time they change.
class TColumnKeeper : public QObject {
public:
  TColumnKeeper(QTableView *Table, QString Key)
      : QObject(Table), Table(Table), Key(std::move(Key)) {
    QHeaderView *Header = Table->horizontalHeader();
    const QByteArray Saved = QSettings().value(this->Key).toByteArray();
    UserSized = !Saved.isEmpty() && Header->restoreState(Saved);
    Fit.setSingleShot(true);
    Fit.setInterval(0);
    connect(&Fit, &QTimer::timeout, this, [this] {
      if (UserSized)
        return;
      Fitting = true;
      this->Table->resizeColumnsToContents();
      Fitting = false;
    });
    connect(Header, &QHeaderView::sectionResized, this, [this](int Section) {
      // The last section stretched follows the table's width, not the user.
      QHeaderView *Header = this->Table->horizontalHeader();
      if (Fitting || (Header->stretchLastSection() && Section == Header->count() - 1))
        return;
      UserSized = true;
      QSettings().setValue(this->Key, this->Table->horizontalHeader()->saveState());
    });
    if (QAbstractItemModel *Model = Table->model()) {
      connect(Model, &QAbstractItemModel::modelReset, &Fit, qOverload<>(&QTimer::start));
      connect(Model, &QAbstractItemModel::layoutChanged, &Fit, qOverload<>(&QTimer::start));
      connect(Model, &QAbstractItemModel::rowsInserted, &Fit, qOverload<>(&QTimer::start));
      connect(Model, &QAbstractItemModel::dataChanged, &Fit, qOverload<>(&QTimer::start));
    }
    Fit.start();
  }

private:
  QTableView *Table;
  QString Key;
  QTimer Fit;
  bool UserSized = false;
  bool Fitting = false;
};

} // namespace

void RememberColumns(QTableView *Table, const QString &Key) { new TColumnKeeper(Table, Key); }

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
