// The recent files lists in QSettings and the submenu that offers them.
#include "ui/services/RecentFiles.h"

#include "ui/services/Dialogs.h"
#include "ui/services/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace lee {

namespace {

// Keeps lists of file paths, one per settings key, and builds a submenu from such a list. Paths
// are stored and removed in the cleaned absolute form made here, so a relative and an absolute
// spelling of one file match. The submenu is refilled from the settings whenever its parent menu
// is about to open, so code that changes a list need not tell the menu.
QString Absolute(const QString &File) {
  return QDir::cleanPath(QFileInfo(File).absoluteFilePath());
}

// The menu item's text: a number to choose it by, and the path with its ampersands kept.
QString ItemText(int Index, const QString &File) {
  QString Shown = QDir::toNativeSeparators(File);
  Shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  // Indexes 0 to 8 get the digits 1 to 9 as mnemonics; a tenth entry shows its bare path. Index 0
  // with "R&D.txt" gives "&1 R&&D.txt". The path is put in last, so a "%1" inside it stays as it
  // is.
  return Index < 9 ? QStringLiteral("&%1 %2").arg(Index + 1).arg(Shown) : Shown;
}

void Fill(QMenu *Recent, const QString &Key, const std::function<void(const QString &)> &Open) {
  Recent->clear();
  const QStringList Files = RecentFiles(QSettings(), Key);
  Recent->setEnabled(!Files.isEmpty());
  for (int i = 0; i < Files.size(); ++i) {
    const QString File = Files[i];
    QObject::connect(
        Recent->addAction(ItemText(i, File)), &QAction::triggered, Recent, [Key, File, Open] {
          if (QFileInfo(File).isFile()) {
            Open(File);
            return;
          }
          QSettings Settings;
          RemoveRecentFile(Settings, Key, File);
          ShowTranslatedWarning(
              QCoreApplication::translate("lee::RecentFiles",
                                          "Файл %1 не найден; он убран из недавних файлов.")
                  .arg(QDir::toNativeSeparators(File)));
        });
  }
}

} // namespace

QStringList RecentFiles(const QSettings &Settings, const QString &Key) {
  return Settings.value(Key).toStringList();
}

void AddRecentFile(QSettings &Settings, const QString &Key, const QString &File) {
  const QString Path = Absolute(File);
  QStringList Files = RecentFiles(Settings, Key);
  // Removing before prepending moves a known file to the front: with ten kept, adding one of them
  // again drops nothing, while a new one makes eleven and the last goes.
  Files.removeAll(Path);
  Files.prepend(Path);
  while (Files.size() > MaxRecentFiles)
    Files.removeLast();
  Settings.setValue(Key, Files);
}

void RemoveRecentFile(QSettings &Settings, const QString &Key, const QString &File) {
  QStringList Files = RecentFiles(Settings, Key);
  Files.removeAll(Absolute(File));
  Settings.setValue(Key, Files);
}

void AddRecentFile(const QString &Key, const QString &File) {
  QSettings Settings;
  AddRecentFile(Settings, Key, File);
}

QMenu *AddRecentMenu(QMenu *Menu, QAction *Before, const QString &Key,
                     std::function<void(const QString &)> Open) {
  auto *Recent = new QMenu(Menu);
  WindowTexts(Recent)->Bind([Recent] {
    Recent->setTitle(QCoreApplication::translate("lee::RecentFiles", "Недавние файлы"));
  });
  Menu->insertMenu(Before, Recent);
  Fill(Recent, Key, Open);
  // The parent's signal is used because an empty list disables the submenu, which then could not
  // open to refill itself.
  QObject::connect(Menu, &QMenu::aboutToShow, Recent,
                   [Recent, Key, Open = std::move(Open)] { Fill(Recent, Key, Open); });
  return Recent;
}

} // namespace lee
