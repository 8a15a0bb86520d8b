// What both windows do as desktop programs do: remember where they were, name their tool buttons
// for screen readers, give a button its key, and name their parts for scripts.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QAction;
class QKeySequence;
class QObject;
class QTableView;
class QWidget;

namespace lee {

// The settings keys of the two windows' places.
inline const QString MainWindowGeometry = QStringLiteral("geometry/main");
inline const QString LabWindowGeometry = QStringLiteral("geometry/lab");
// The settings key of the lab's nets table's column widths.
inline const QString LabNetsColumns = QStringLiteral("columns/labNets");

// Puts Window where the application's settings (QSettings()) last saw it under Key, if they did,
// and saves its place there each time it closes or hides.
void RememberGeometry(QWidget *Window, const QString &Key);

// Fits Table's columns to their contents as its model's rows come, go and change, until the user
// sizes a column by hand: from then on the widths are the user's, saved in the application's
// settings under Key each time one changes and restored from there now.
void RememberColumns(QTableView *Table, const QString &Key);

// Gives every tool button under Root an accessible name: its text; for a button that shows only
// its picture, its status hint (or tip), and for a bar's extension button "Другие команды".
// Names follow their actions' changes and the window's language (after the bindings of its
// texts made before this).
void NameToolButtons(QWidget *Root);

// Gives each object of Names its name (Latin-1), by which tests and scripts find it with
// findChild.
void SetObjectNames(std::initializer_list<std::pair<QObject *, const char *>> Names);

// A window-wide shortcut Key that clicks Button, for a button that has no menu item; it is named
// as Button's status hint is, in the window's language.
QAction *AddButtonKey(QWidget *Window, QAbstractButton *Button, const QKeySequence &Key);

} // namespace lee
