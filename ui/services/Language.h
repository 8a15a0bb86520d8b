// The windows' language: Russian (the source texts) or English, its choice, switch and memory.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QDockWidget;
class QAction;
class QKeySequence;
class QMenu;
class QWidget;

namespace lee {

enum class TLanguage { Russian, English };

// The settings key the chosen language is kept under, as "ru" or "en".
inline constexpr char LanguageKey[] = "language";

// "ru" or "en".
QString LanguageCode(TLanguage Language);

// The language a start takes: the one Saved names ("ru" or "en") when it names one, otherwise
// English on an English system and Russian on any other.
TLanguage StartLanguage(const QLocale &System, const QString &Saved);
// StartLanguage for this system and what the settings hold.
TLanguage SettledLanguage();

// Makes Language the windows' language: lee-wave's translation (for Russian, the source, only
// the forms of the texts with a count) and Qt's own for its standard buttons; every open window
// has retranslated its texts on return.
void ApplyLanguage(TLanguage Language);
// ApplyLanguage, and Language is kept in the settings for the next start.
void ChooseLanguage(TLanguage Language);
TLanguage CurrentLanguage();
// The locale the windows write numbers in: Russian or English, as the language.
QLocale UiLocale();

// The texts of one window that follow the language: each binding is run again whenever the window
// hears that the language changed. Made as a child of that window.
class TTexts : public QObject {
  Q_OBJECT

public:
  explicit TTexts(QWidget *Window);
  // Runs Set now and again after every change of language.
  void Bind(std::function<void()> Set);
  // Runs Set after every change of language only: for texts that show what happened last.
  void OnChange(std::function<void()> Set);

protected:
  bool event(QEvent *Event) override;

private:
  std::vector<std::function<void()>> Bindings;
};

// The texts of Window: the TTexts among its children (the first made), or a new one when it has
// none. Lets code that adds to a window's menus follow the window's language with its own texts,
// after the bindings the window has made so far.
TTexts *WindowTexts(QWidget *Window);

// Qt's dock widget names its title bar's buttons for screen readers in the language current when
// it was made, and names them again only at a change of style: Texts has Dock's named anew at
// every change of language.
void RenameDockButtons(QDockWidget *Dock, TTexts *Texts);

// A new action of Window whose text is Text (a QT_TR_NOOP source of Window's class) in the
// windows' language, following every change, with the shortcut Key unless it is empty. It is
// added to Window, so that its key works whether or not a menu shows it.
QAction *MakeTextAction(QWidget *Window, TTexts *Texts, const char *Text, const QKeySequence &Key);

// Adds to Menu the submenu "Язык" with the exclusive items "Русский" and "English", which choose
// the language; its check follows the language, whichever window chose it.
QMenu *AddLanguageMenu(QMenu *Menu, TTexts *Texts);

} // namespace lee
