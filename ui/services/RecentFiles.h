// The recent files of each window, kept in the user's settings, and their "Недавние файлы" menu.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QSettings;

namespace lee {

// The settings keys of the two lists: the main window's boards, the lab's grid files.
inline const QString RecentBoards = QStringLiteral("recent/boards");
inline const QString RecentGrids = QStringLiteral("recent/grids");
// The most files a list keeps; the oldest goes first.
constexpr int MaxRecentFiles = 10;

// The list under Key, the latest first.
QStringList RecentFiles(const QSettings &Settings, const QString &Key);
// Puts File first in the list under Key, as an absolute path, once, dropping the oldest beyond
// MaxRecentFiles.
void AddRecentFile(QSettings &Settings, const QString &Key, const QString &File);
void RemoveRecentFile(QSettings &Settings, const QString &Key, const QString &File);
// The same in the application's settings (QSettings()).
void AddRecentFile(const QString &Key, const QString &File);

// Adds the "Недавние файлы" submenu to Menu before Before (at the end when null), filled from
// the list under Key each time Menu opens. Choosing a file calls Open with it; a file that no
// longer exists gets a warning box and leaves the list instead. Its title follows the language.
QMenu *AddRecentMenu(QMenu *Menu, QAction *Before, const QString &Key,
                     std::function<void(const QString &)> Open);

} // namespace lee
