// The help page's dialog, the about box and the "Справка" menu that opens them.
#include "ui/services/HelpMenu.h"

#include "ui/services/Language.h"
#include "ui/services/WindowHabits.h"
#include "version/Version.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

// The page and its pictures live in the library's resources, which a static library must load.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace lee {

namespace {

constexpr int PageWidth = 760;
constexpr int PageHeight = 640;

// These constants only mark the source texts for translation; Tr looks them up when they are
// shown, in the language then installed.
constexpr char HowItWorks[] = QT_TRANSLATE_NOOP("lee::HelpMenu", "Как это работает");
constexpr char AboutTitle[] = QT_TRANSLATE_NOOP("lee::HelpMenu", "О программе");

QString Tr(const char *Text) { return QCoreApplication::translate("lee::HelpMenu", Text); }

} // namespace

QString CurrentHelpPage() {
  return CurrentLanguage() == TLanguage::English ? HelpPageEnglish : HelpPage;
}

THelpDialog::THelpDialog(QWidget *Parent) : QDialog(Parent) {
  // Comes before any page is loaded, because the browser reads the page from these resources.
  InitHelpResources();
  auto *Texts = new TTexts(this);
  Texts->Bind([this] { setWindowTitle(Tr(HowItWorks)); });
  // Not run now, when Browser does not exist yet. Until ShowSection has been called, Section_ is
  // empty and a change of language loads no page.
  Texts->OnChange([this] {
    if (!Section_.isEmpty())
      ShowSection(Section_);
  });
  resize(PageWidth, PageHeight);
  auto *Column = new QVBoxLayout(this);
  Browser = new QTextBrowser(this);
  SetObjectNames({{Browser, "Browser"}});
  // Links to outside addresses open in the system's browser instead of replacing the help page.
  Browser->setOpenExternalLinks(true);
  Column->addWidget(Browser);
  auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so pressing it emits rejected.
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  Column->addWidget(Buttons);
}

void THelpDialog::ShowSection(const QString &Section) {
  // Remembered so that a change of language can reopen the same section of the other page.
  Section_ = Section;
  QUrl Page(CurrentHelpPage());
  Page.setFragment(Section);
  Browser->setSource(Page);
  // Asked for explicitly, so the section is scrolled to even when the page was already open and
  // the user had moved away from it.
  Browser->scrollToAnchor(Section);
}

QString AboutText() {
  return QCoreApplication::translate("lee::HelpMenu",
                                     "<h3>Волновой алгоритм Ли</h3>"
                                     "<p>Версия %1</p>"
                                     "<p>Волновой алгоритм Ли на печатной плате, лаборатория "
                                     "двухслойной трассировки и команда lee-route.</p>"
                                     "<p>Распространяется по лицензии MIT.<br>"
                                     "© 2026 The lee-wave developers</p>")
      .arg(QString::fromLatin1(Version));
}

QMenu *AddHelpMenu(QMainWindow *Window, const QString &Section) {
  // The menu and its items start without text; the binding at the end fills them at once and again
  // after every change of language.
  QMenu *Menu = Window->menuBar()->addMenu(QString());
  QAction *How = Menu->addAction(QString());
  How->setShortcut(QKeySequence(Qt::Key_F1));
  // The pointer is shared by the copies of the handler and outlives this function. The dialog is
  // made at the first use and then reused; if it has been destroyed, the QPointer is null and the
  // next use makes another.
  auto Dialog = std::make_shared<QPointer<THelpDialog>>();
  QObject::connect(How, &QAction::triggered, Window, [Window, Section, Dialog] {
    if (!*Dialog)
      *Dialog = new THelpDialog(Window);
    (*Dialog)->ShowSection(Section);
    (*Dialog)->show();
    (*Dialog)->raise();
    (*Dialog)->activateWindow();
  });
  QAction *About = Menu->addAction(QString());
  QObject::connect(About, &QAction::triggered, Window,
                   [Window] { QMessageBox::about(Window, Tr(AboutTitle), AboutText()); });
  // The bindings live with the window's own texts, so a caller needs no TTexts to add this menu.
  WindowTexts(Window)->Bind([Menu, How, About] {
    Menu->setTitle(QCoreApplication::translate("lee::HelpMenu", "Справка"));
    How->setText(Tr(HowItWorks));
    About->setText(Tr(AboutTitle));
  });
  return Menu;
}

} // namespace lee
