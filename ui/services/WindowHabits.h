// What both windows do as desktop programs do: remember where they were, name their tool buttons
// for screen readers, give a button its key, and go by names that tests and tools find.
#pragma once

#include <QLatin1String>
#include <QString>

class QAbstractButton;
class QAction;
class QKeySequence;
class QWidget;

namespace lee {

// The settings keys of the two windows' places.
inline const QString MainWindowGeometry = QStringLiteral("geometry/main");
inline const QString LabWindowGeometry = QStringLiteral("geometry/lab");

// Puts Window where the application's settings (QSettings()) last saw it under Key, if they did,
// and saves its place there each time it closes or hides.
void RememberGeometry(QWidget *Window, const QString &Key);

// Gives every tool button under Root an accessible name: its text; for a button that shows only
// its picture, its status hint (or tip), and for a bar's extension button "Другие команды".
// Names follow their actions' changes and the window's language (after the bindings of its
// texts made before this).
void NameToolButtons(QWidget *Root);

// A window-wide shortcut Key that clicks Button, for a button that has no menu item; it is named
// as Button's status hint is, in the window's language.
QAction *AddButtonKey(QWidget *Window, QAbstractButton *Button, const QKeySequence &Key);

// Gives Object the object name Name and returns it: a window's widgets and actions are private,
// and go by their members' names, by which a test or an accessibility tool finds them.
template <class T> T *Named(T *Object, const char *Name) {
  Object->setObjectName(QLatin1String(Name));
  return Object;
}

} // namespace lee
