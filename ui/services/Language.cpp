// The windows' language: the choice at start, the translators, the settings and the menu.
#include "ui/services/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace lee {

namespace {

// Where the build puts the compiled translations (qt_add_translations' resource prefix): the
// English one, and the Russian forms of the texts with a count.
constexpr char OwnTranslation[] = ":/i18n/lee-wave_en.qm";
constexpr char RussianPlurals[] = ":/i18n/lee-wave_ru.qm";
// The settings' names when the application has not set its own.
constexpr char FallbackName[] = "lee-wave";

TLanguage Current = TLanguage::Russian;

QSettings Settings() {
  const auto Or = [](const QString &Name) {
    return Name.isEmpty() ? QString::fromLatin1(FallbackName) : Name;
  };
  return QSettings(Or(QCoreApplication::organizationName()),
                   Or(QCoreApplication::applicationName()));
}

// The two translators, lee-wave's and Qt's, made once and kept by the application.
QTranslator &Translator(int Which) {
  static QTranslator *Made[2] = {nullptr, nullptr};
  if (!Made[Which])
    Made[Which] = new QTranslator(QCoreApplication::instance());
  return *Made[Which];
}

} // namespace

QString LanguageCode(TLanguage Language) {
  return Language == TLanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

TLanguage StartLanguage(const QLocale &System, const QString &Saved) {
  if (Saved == LanguageCode(TLanguage::English))
    return TLanguage::English;
  if (Saved == LanguageCode(TLanguage::Russian))
    return TLanguage::Russian;
  return System.language() == QLocale::English ? TLanguage::English : TLanguage::Russian;
}

TLanguage SettledLanguage() {
  return StartLanguage(QLocale::system(), Settings().value(QLatin1String(LanguageKey)).toString());
}

void ApplyLanguage(TLanguage Language) {
  QTranslator &Own = Translator(0);
  QTranslator &Qt = Translator(1);
  QCoreApplication::removeTranslator(&Own);
  QCoreApplication::removeTranslator(&Qt);
  if (Own.load(
          QString::fromLatin1(Language == TLanguage::English ? OwnTranslation : RussianPlurals)))
    QCoreApplication::installTranslator(&Own);
  // Qt's own texts (the standard buttons); a system without them keeps Qt's English.
  if (Qt.load(QStringLiteral("qtbase_") + LanguageCode(Language),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&Qt);
  Current = Language;
  // The windows hear of the change through posted events; they are delivered now, so that every
  // text is in the new language when this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void ChooseLanguage(TLanguage Language) {
  Settings().setValue(QLatin1String(LanguageKey), LanguageCode(Language));
  if (Language != Current)
    ApplyLanguage(Language);
}

TLanguage CurrentLanguage() { return Current; }

QLocale UiLocale() {
  return Current == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                       : QLocale(QLocale::Russian, QLocale::Russia);
}

TTexts::TTexts(QWidget *Window) : QObject(Window) {}

void TTexts::Bind(std::function<void()> Set) {
  Set();
  Bindings.push_back(std::move(Set));
}

void TTexts::OnChange(std::function<void()> Set) { Bindings.push_back(std::move(Set)); }

bool TTexts::event(QEvent *Event) {
  // A window passes LanguageChange on to its children, this one among them.
  if (Event->type() == QEvent::LanguageChange) {
    for (const std::function<void()> &Set : Bindings)
      Set();
    return true;
  }
  return QObject::event(Event);
}

TTexts *WindowTexts(QWidget *Window) {
  if (auto *Texts = Window->findChild<TTexts *>(QString(), Qt::FindDirectChildrenOnly))
    return Texts;
  return new TTexts(Window);
}

void RenameDockButtons(QDockWidget *Dock, TTexts *Texts) {
  Texts->OnChange([Dock] {
    QEvent StyleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(Dock, &StyleChange);
  });
}

QAction *MakeTextAction(QWidget *Window, TTexts *Texts, const char *Text, const QKeySequence &Key) {
  auto *A = new QAction(Window);
  const char *Context = Window->metaObject()->className();
  Texts->Bind([A, Context, Text] { A->setText(QCoreApplication::translate(Context, Text)); });
  if (!Key.isEmpty())
    A->setShortcut(Key);
  Window->addAction(A);
  return A;
}

QMenu *AddLanguageMenu(QMenu *Menu, TTexts *Texts) {
  QMenu *Languages = Menu->addMenu(QString());
  auto *Group = new QActionGroup(Languages);
  auto *Russian = new QAction(Group);
  auto *English = new QAction(QStringLiteral("English"), Group);
  for (QAction *A : {Russian, English})
    A->setCheckable(true);
  Languages->addActions({Russian, English});
  QObject::connect(Russian, &QAction::triggered, [] { ChooseLanguage(TLanguage::Russian); });
  QObject::connect(English, &QAction::triggered, [] { ChooseLanguage(TLanguage::English); });
  Texts->Bind([Languages, Russian, English] {
    Languages->setTitle(QCoreApplication::translate("lee::Language", "Язык"));
    Russian->setText(QCoreApplication::translate("lee::Language", "Русский"));
    (CurrentLanguage() == TLanguage::English ? English : Russian)->setChecked(true);
  });
  return Languages;
}

} // namespace lee
