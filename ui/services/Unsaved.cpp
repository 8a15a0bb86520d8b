// The question before a window with unsaved changes closes, and the program's end.
#include "ui/services/Unsaved.h"

#include "ui/services/Language.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace lee {

namespace {

// Set while QuitProgram or CloseOtherWindows closes windows that have been asked already.
bool Asked = false;

// Every window shown, First (when shown) first.
std::vector<QWidget *> ShownWindows(QWidget *First) {
  std::vector<QWidget *> Windows;
  if (First && First->isVisible())
    Windows.push_back(First);
  for (QWidget *W : QApplication::topLevelWidgets())
    if (W != First && W->isVisible() &&
        (W->windowType() == Qt::Window || W->windowType() == Qt::Dialog))
      Windows.push_back(W);
  return Windows;
}

// Closes Windows without asking again; false when one still refused.
bool CloseAll(const std::vector<QWidget *> &Windows) {
  // A window may take others with it when it closes, or be deleted when closed.
  const std::vector<QPointer<QWidget>> Kept(Windows.begin(), Windows.end());
  const bool Was = Asked;
  Asked = true;
  bool Closed = true;
  for (const QPointer<QWidget> &W : Kept)
    if (W && W->isVisible())
      Closed = W->close() && Closed;
  Asked = Was;
  return Closed;
}

} // namespace

TUnsavedWork::TUnsavedWork(QWidget *Window, std::function<bool()> Unsaved,
                           std::function<bool()> Save, std::function<QString()> Question)
    : QObject(Window), Window(Window), Unsaved(std::move(Unsaved)), Save(std::move(Save)),
      Question(std::move(Question)) {}

bool TUnsavedWork::MayClose() {
  if (Asked || !Unsaved())
    return true;
  QMessageBox Box(QMessageBox::Warning, Window->windowTitle(), Question(),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Window);
  Box.setDefaultButton(QMessageBox::Save);
  switch (Box.exec()) {
  case QMessageBox::Save:
    return Save();
  case QMessageBox::Discard:
    return true;
  default: // Cancel, Esc, the box's own close button
    return false;
  }
}

bool MayQuit(QWidget *First) {
  for (QWidget *W : ShownWindows(First))
    for (TUnsavedWork *Work : W->findChildren<TUnsavedWork *>(Qt::FindDirectChildrenOnly))
      if (!Work->MayClose())
        return false;
  return true;
}

void CloseOtherWindows(QWidget *Except) {
  std::vector<QWidget *> Others = ShownWindows(Except);
  if (!Others.empty() && Others.front() == Except)
    Others.erase(Others.begin());
  CloseAll(Others);
}

void QuitProgram(QWidget *From) {
  if (!MayQuit(From))
    return;
  if (CloseAll(ShownWindows(From)))
    QCoreApplication::quit();
}

QAction *AddQuitItem(QMenu *Menu, QWidget *Window, TTexts *Texts) {
  auto *Quit = new QAction(Window);
  Texts->Bind([Quit] { Quit->setText(QCoreApplication::translate("lee::Unsaved", "Выход")); });
  Quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Quit->setMenuRole(QAction::QuitRole);
  Window->addAction(Quit);
  QObject::connect(Quit, &QAction::triggered, Window, [Window] { QuitProgram(Window); });
  Menu->addSeparator();
  Menu->addAction(Quit);
  return Quit;
}

} // namespace lee
