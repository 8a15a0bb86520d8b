// The desktop habits of both windows: recent files, remembered places, the help menu, and every
// command within the keyboard's reach.
#include "mainform.h"
#include "named.h"
#include "settings.h"

#include "ui/lab/LabDocument.h"
#include "ui/lab/LabWindow.h"
#include "ui/services/HelpMenu.h"
#include "ui/services/RecentFiles.h"
#include "ui/services/WindowHabits.h"
#include "version/Version.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace lee::test {
namespace {

// The text must match exactly, and the first match wins. Children are searched at every depth, so
// once the lab is open as a child of the main window, a search from the main window reaches the
// lab's actions too.
QAction *ActionNamed(QWidget *Window, const QString &Text) {
  for (QAction *A : Window->findChildren<QAction *>())
    if (A->text() == Text)
      return A;
  return nullptr;
}

// Searches as ActionNamed does, by the menu's title; null when there is no such menu, which
// Offered relies on.
QMenu *MenuNamed(QWidget *Window, const QString &Title) {
  for (QMenu *M : Window->findChildren<QMenu *>())
    if (M->title() == Title)
      return M;
  return nullptr;
}

// The recent list as its menu offers it, after the menu above it opens.
QStringList Offered(QWidget *Window) {
  QMenu *Recent = MenuNamed(Window, QStringLiteral("Недавние файлы"));
  // A marker item instead of an empty list: several tests expect an empty list, and a missing menu
  // must not pass for one.
  if (!Recent)
    return {QStringLiteral("no menu")};
  // The signal is sent by hand, so the list is brought up to date without a menu popping up. The
  // parent has to be a menu, as the cast's result is used at once.
  emit qobject_cast<QMenu *>(Recent->parent())->aboutToShow();
  QStringList Items;
  for (QAction *A : Recent->actions())
    Items << A->text();
  return Items;
}

TEST(RecentFilesList, KeepsTheLatestFirstOnceEachAndAtMostTen) {
  const TemporarySettings Temporary;
  QTemporaryDir Dir;
  QSettings Settings(Dir.filePath(QStringLiteral("recent.ini")), QSettings::IniFormat);
  const QString Key = RecentBoards;
  EXPECT_TRUE(RecentFiles(Settings, Key).isEmpty());
  // Only paths are made, no files: the list keeps a name whether or not the file exists.
  const auto File = [&](int i) { return Dir.filePath(QStringLiteral("b%1.png").arg(i)); };
  AddRecentFile(Settings, Key, File(1));
  AddRecentFile(Settings, Key, File(2));
  // The same file by another spelling of its path is one entry, moved to the front.
  AddRecentFile(Settings, Key, Dir.path() + QStringLiteral("/./b1.png"));
  EXPECT_EQ(RecentFiles(Settings, Key), (QStringList{File(1), File(2)}));
  // With a limit of 10, i runs from 3 to 13. Together with files 1 and 2 that makes 13 names, of
  // which 13 down to 4 are kept and the three oldest fall off.
  for (int i = 3; i <= MaxRecentFiles + 3; ++i)
    AddRecentFile(Settings, Key, File(i));
  const QStringList Kept = RecentFiles(Settings, Key);
  ASSERT_EQ(Kept.size(), MaxRecentFiles);
  EXPECT_EQ(Kept.front(), File(MaxRecentFiles + 3));
  EXPECT_EQ(Kept.back(), File(4));
  // File 7 lies within the kept range of 4 to 13, so taking it out leaves one fewer than the
  // limit.
  RemoveRecentFile(Settings, Key, File(7));
  EXPECT_FALSE(RecentFiles(Settings, Key).contains(File(7)));
  EXPECT_EQ(RecentFiles(Settings, Key).size(), MaxRecentFiles - 1);
  // The other window's list is its own.
  EXPECT_TRUE(RecentFiles(Settings, RecentGrids).isEmpty());
}

class DesktopTest : public MainFormTest {
protected:
  QString Path(const char *Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  // The tests call this repeatedly and count on getting the same window while it lives.
  lab::LabWindow *Lab() { return ShowLab(*Form); }
  TemporarySettings Settings;
  QTemporaryDir Dir;
};

// Before anything is saved the menu is there but disabled. The two boards differ in size, so the
// comparison after the menu's second item is triggered shows that a.png really replaced the 3 x 1
// board.
TEST_F(DesktopTest, BoardsOpenedAndSavedComeBackFromTheRecentMenu) {
  EXPECT_EQ(Offered(Form.get()), QStringList());
  EXPECT_FALSE(MenuNamed(Form.get(), QStringLiteral("Недавние файлы"))->isEnabled());
  New(QStringLiteral("2"), QStringLiteral("2"));
  ClickCell(Qt::LeftButton, 0, 0);
  ASSERT_TRUE(Form->SaveBoard(Path("a.png")));
  const std::vector<std::string> Saved = Board();
  New(QStringLiteral("3"), QStringLiteral("1"));
  ASSERT_TRUE(Form->SaveBoard(Path("b & c.png")));
  const QStringList Items = Offered(Form.get());
  ASSERT_EQ(Items.size(), 2);
  // The single & before the number makes the digit the item's access key. The & in the file's name
  // is doubled, or the menu would take it for an access key and not show it.
  EXPECT_EQ(Items[0], QStringLiteral("&1 ") + QDir::toNativeSeparators(Path("b && c.png")));
  EXPECT_EQ(Items[1], QStringLiteral("&2 ") + QDir::toNativeSeparators(Path("a.png")));

  MenuNamed(Form.get(), QStringLiteral("Недавние файлы"))->actions()[1]->trigger();
  EXPECT_EQ(Board(), Saved);
  // Opening it put it first.
  EXPECT_TRUE(Offered(Form.get()).front().endsWith(QStringLiteral("a.png")));
}

// The file is deleted behind the program's back, and the menu still offers it: its absence comes
// to light only when the item is chosen. The 1 x 1 board made in between would change if anything
// were opened.
TEST_F(DesktopTest, ARecentFileThatIsGoneIsDroppedWithAWarningAndNothingOpens) {
  New(QStringLiteral("2"), QStringLiteral("2"));
  ASSERT_TRUE(Form->SaveBoard(Path("gone.png")));
  ASSERT_TRUE(QFile::remove(Path("gone.png")));
  New(QStringLiteral("1"), QStringLiteral("1"));
  const std::vector<std::string> Before = Board();
  ASSERT_EQ(Offered(Form.get()).size(), 1);
  SeenBox Seen;
  AnswerBox(Seen);
  MenuNamed(Form.get(), QStringLiteral("Недавние файлы"))->actions()[0]->trigger();
  EXPECT_EQ(Seen.Icon, QMessageBox::Warning);
  EXPECT_EQ(Seen.Text, QStringLiteral("Файл %1 не найден; он убран из недавних файлов.")
                           .arg(QDir::toNativeSeparators(Path("gone.png"))));
  EXPECT_EQ(Board(), Before);
  EXPECT_EQ(Offered(Form.get()), QStringList());
}

TEST_F(DesktopTest, TheLabsRecentMenuHoldsItsGridFiles) {
  lab::LabWindow *W = Lab();
  ASSERT_TRUE(W->SaveGrid(Path("lab.grid")));
  // The saved grid is 40 wide; replacing it with a 3 x 3 one means that the 40 at the end must
  // come from the file.
  W->Document().NewGrid(3, 3, 0, 0);
  EXPECT_EQ(Offered(W),
            QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(Path("lab.grid"))});
  EXPECT_EQ(Offered(Form.get()), QStringList()) << "the main window's list is of boards";
  MenuNamed(W, QStringLiteral("Недавние файлы"))->actions()[0]->trigger();
  EXPECT_EQ(W->Document().Grid().X, 40);
}

TEST_F(DesktopTest, AWindowComesBackWhereItWasClosed) {
  const QRect Place(120, 140, 700, 500);
  {
    // The block destroys the first window before the second asks for its place, so the place can
    // pass between them only through the settings. RememberGeometry puts the second window there
    // at once, before it is shown.
    QWidget Window;
    RememberGeometry(&Window, MainWindowGeometry);
    Window.setGeometry(Place);
    Window.show();
    Window.close();
  }
  QWidget Again;
  RememberGeometry(&Again, MainWindowGeometry);
  EXPECT_EQ(Again.geometry(), Place);
  QWidget Other;
  const QRect Unsaved = Other.geometry();
  RememberGeometry(&Other, LabWindowGeometry);
  EXPECT_EQ(Other.geometry(), Unsaved) << "nothing saved under the lab's key";
}

TEST_F(DesktopTest, TheLabComesBackWhereItWasClosed) {
  const QRect Place(60, 80, 900, 640);
  lab::LabWindow *W = Lab();
  W->setGeometry(Place);
  W->close();
  // Closing alone would leave the window object with its geometry, and Lab() could hand it back
  // unchanged. Deleting it forces a new window, which has to read the saved place.
  delete W;
  EXPECT_EQ(Lab()->geometry(), Place);
}

// Every command is reachable from the keyboard: its action has a key or sits in a menu, and each
// tool button is named for a screen reader. A bar's place for a widget is no command, nor is a
// menu's own action (it opens the menu), nor the switch of a dock that cannot be closed.
void ExpectKeyboardReach(QWidget *Window) {
  for (QAction *A : Window->findChildren<QAction *>()) {
    if (A->isSeparator() || !A->isVisible() || qobject_cast<QWidgetAction *>(A))
      continue;
    // Qt makes a menu the parent of its own action, which is how that action is told from the
    // commands inside the menu.
    if (const auto *Menu = qobject_cast<QMenu *>(A->parent()); Menu && Menu->menuAction() == A)
      continue;
    if (const auto *Dock = qobject_cast<QDockWidget *>(A->parent());
        Dock && !Dock->features().testFlag(QDockWidget::DockWidgetClosable))
      continue;
    // An action may be placed on several widgets, such as a toolbar and a menu; one menu or menu
    // bar among them is enough.
    bool InMenu = false;
    for (QObject *O : A->associatedObjects())
      InMenu = InMenu || qobject_cast<QMenu *>(O) || qobject_cast<QMenuBar *>(O);
    EXPECT_TRUE(InMenu || !A->shortcut().isEmpty())
        << Window->windowTitle().toStdString() << ": '" << A->text().toStdString() << "'";
  }
  const QList<QToolButton *> Buttons = Window->findChildren<QToolButton *>();
  // Without a single button the loop below would pass without checking anything.
  EXPECT_FALSE(Buttons.isEmpty());
  for (QToolButton *B : Buttons) {
    EXPECT_FALSE(B->accessibleName().isEmpty()) << B->objectName().toStdString();
    // A button with text is named by that text. One with no text but a status tip is named by the
    // tip, as ButtonRun is. One with neither must bear the general name.
    if (!B->text().isEmpty() || B->statusTip().isEmpty()) {
      EXPECT_EQ(B->accessibleName(),
                B->text().isEmpty() ? QStringLiteral("Другие команды") : B->text());
    } else {
      EXPECT_EQ(B->accessibleName(), B->statusTip()) << "a picture-only button is its hint";
    }
  }
}

TEST_F(DesktopTest, EveryCommandOfBothWindowsIsWithinTheKeyboardsReach) {
  // The main window is checked before the lab exists, since its search for children would
  // otherwise take in the lab's actions and buttons as well.
  ExpectKeyboardReach(Form.get());
  EXPECT_EQ(Child<QToolButton>("ButtonRun")->accessibleName(),
            QStringLiteral("Запустить трасировку"));
  EXPECT_TRUE(Child<QToolButton>("ButtonRun")->text().isEmpty())
      << "the buttons show their pictures only";
  // The main window's buttons: Run by F5, the two switches by their menu items.
  EXPECT_NE(ActionNamed(Form.get(), QStringLiteral("Запустить трасировку")), nullptr);
  EXPECT_EQ(ActionNamed(Form.get(), QStringLiteral("Запустить трасировку"))->shortcut(),
            QKeySequence(Qt::Key_F5));
  // Triggering the menu item must press the button too, so the two never show different states.
  Child<QAction>("ObstaclesItem")->trigger();
  EXPECT_TRUE(Child<QToolButton>("ButtonObstacles")->isChecked());
  Child<QAction>("ShowWaveItem")->trigger();
  EXPECT_TRUE(Child<QToolButton>("ButtonWave")->isChecked());
  ExpectKeyboardReach(Lab());
  // A button's name follows its action's text.
  QAction &Layer = Named<QAction>(*Lab(), "layerAction");
  // Toggling changes the action's text to that of the second layer. The button is found through
  // its default action, not by name, because the name is what is being tested.
  Layer.toggle();
  int LayerButtons = 0;
  for (QToolButton *B : Lab()->findChildren<QToolButton *>()) {
    if (B->defaultAction() != &Layer)
      continue;
    ++LayerButtons;
    EXPECT_EQ(B->accessibleName(), QStringLiteral("Слой 2"));
  }
  // Exactly one button must have been met, or the name check in the loop might never have run.
  EXPECT_EQ(LayerButtons, 1);
}

// A recorded wave is the sign that the key started a run; each mouse button has placed its point
// first, at opposite ends of the board.
TEST_F(DesktopTest, F5RunsAsTheRunButtonDoes) {
  New(QStringLiteral("3"), QStringLiteral("1"));
  ClickCell(Qt::LeftButton, 0, 0);
  ClickCell(Qt::RightButton, 2, 0);
  QTest::keyClick(Form.get(), Qt::Key_F5);
  ASSERT_NE(Form->LastWave(), nullptr);
}

// The page shown has its text and every picture it names.
void ExpectPageLoaded(const QTextBrowser *Browser, const QString &Section) {
  // The address is compared in two parts: the page is the same for both windows, and only the
  // fragment, its section, differs.
  EXPECT_EQ(Browser->source().toString(QUrl::RemoveFragment), HelpPage);
  EXPECT_EQ(Browser->source().fragment(), Section);
  const QTextDocument *Page = Browser->document();
  EXPECT_TRUE(Page->toPlainText().contains(QStringLiteral("Обратный ход")));
  EXPECT_TRUE(Page->toPlainText().contains(QStringLiteral("Хэдлок")));
  int Pictures = 0;
  for (QTextBlock B = Page->begin(); B.isValid(); B = B.next())
    for (auto F = B.begin(); !F.atEnd(); ++F) {
      // A fragment of plain text gives an invalid image format and is passed over.
      const QTextImageFormat Image = F.fragment().charFormat().toImageFormat();
      if (!Image.isValid())
        continue;
      ++Pictures;
      // The document may hold a picture ready made or as the raw bytes of its file, so the bytes
      // are decoded when the first form yields nothing.
      const QVariant Loaded = Page->resource(QTextDocument::ImageResource, QUrl(Image.name()));
      QImage Picture = Loaded.value<QImage>();
      if (Picture.isNull())
        Picture.loadFromData(Loaded.toByteArray());
      EXPECT_FALSE(Picture.isNull()) << Image.name().toStdString();
    }
  // The count also catches a page whose pictures were not found at all, where the loop would have
  // checked none.
  EXPECT_EQ(Pictures, 2);
}

TEST_F(DesktopTest, F1OpensTheHowItWorksPageAtEachWindowsSection) {
  QTest::keyClick(Form.get(), Qt::Key_F1);
  auto *Help = Form->findChild<THelpDialog *>();
  ASSERT_NE(Help, nullptr);
  EXPECT_TRUE(Help->isVisible());
  ExpectPageLoaded(&Named<QTextBrowser>(*Help, "Browser"), HelpWave);
  Help->close();
  QTest::keyClick(Form.get(), Qt::Key_F1);
  // Pressing F1 after closing must show the same dialog again. The count is taken before the lab
  // opens, as the lab's own help dialog would also be found below the main window.
  EXPECT_EQ(Form->findChildren<THelpDialog *>().size(), 1) << "one page a window";

  lab::LabWindow *W = Lab();
  ActionNamed(W, QStringLiteral("Как это работает"))->trigger();
  auto *LabHelp = W->findChild<THelpDialog *>();
  ASSERT_NE(LabHelp, nullptr);
  ExpectPageLoaded(&Named<QTextBrowser>(*LabHelp, "Browser"), HelpLab);
  EXPECT_EQ(ActionNamed(W, QStringLiteral("Как это работает"))->shortcut(),
            QKeySequence(Qt::Key_F1));
}

TEST_F(DesktopTest, AboutGivesTheVersionAndTheLicence) {
  for (QWidget *W : {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(Lab())}) {
    QString Text;
    // The handler is set before the action is triggered, because the box holds up that call until
    // it is accepted. The text is copied out first, while the box still exists.
    OnModal<QMessageBox>([&Text](QMessageBox *Box) {
      Text = Box->text();
      Box->accept();
    });
    ActionNamed(W, QStringLiteral("О программе"))->trigger();
    EXPECT_TRUE(Text.contains(QStringLiteral("Версия %1").arg(QString::fromLatin1(Version))));
    EXPECT_TRUE(Text.contains(QStringLiteral("MIT")));
    ASSERT_NE(MenuNamed(W, QStringLiteral("Справка")), nullptr);
    // The help menu must stand last in the menu bar.
    EXPECT_EQ(W->findChild<QMenuBar *>()->actions().back()->text(), QStringLiteral("Справка"));
  }
}

} // namespace
} // namespace lee::test
