// The "Справка" menu of both windows: the illustrated page on how the routing works, and the
// box about the program.
#pragma once

#include <QDialog>
#include <QString>

class QMainWindow;
class QMenu;
class QTextBrowser;

namespace lee {

// The page's sections a window opens it at: the main window's wave, the lab's searches.
inline const QString HelpWave = QStringLiteral("wave");
inline const QString HelpLab = QStringLiteral("lab");
// The page itself, a resource of the library, in Russian and in English.
inline const QString HelpPage = QStringLiteral("qrc:/help/help.html");
inline const QString HelpPageEnglish = QStringLiteral("qrc:/help/help_en.html");
// The page in the windows' current language.
QString CurrentHelpPage();

// "Как это работает": the page in a browser, opened at a section; at a change of language it
// shows the page in the new one, at the same section.
class THelpDialog : public QDialog {
  Q_OBJECT

public:
  explicit THelpDialog(QWidget *Parent = nullptr);
  // Shows the page in the current language scrolled to Section.
  void ShowSection(const QString &Section);

private:
  QTextBrowser *Browser; // its object name is its member's
  QString Section_;
};

// Adds the "Справка" menu to Window's menu bar: "Как это работает" (F1), which opens the page at
// Section in a dialog of the window's own, and "О программе", the version and the licence; their
// texts follow the window's language.
QMenu *AddHelpMenu(QMainWindow *Window, const QString &Section);
// The text of the "О программе" box, in the current language.
QString AboutText();

} // namespace lee
