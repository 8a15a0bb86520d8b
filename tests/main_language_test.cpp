// The windows' language: the choice at start, the "Язык" menu, English texts everywhere, the way
// back.
#include "compare_wait.h"
#include "mainform.h"
#include "named.h"
#include "pdf_tools.h"
#include "ui/lab/CompareWindow.h"
#include "ui/lab/LabWindow.h"
#include "ui/lab/NetsModel.h"
#include "ui/lab/NewGridDialog.h"
#include "ui/mainwindow/RunReport.h"
#include "ui/mainwindow/Worksheet.h"
#include "ui/mainwindow/teaching/Exercise.h"
#include "ui/services/HelpMenu.h"
#include "ui/services/Language.h"
#include "ui/services/RecentFiles.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lee::test {
namespace {

// Every text an object shows in the properties a window's widgets and actions have.
constexpr const char *TextProperties[] = {
    "windowTitle",    "toolTip",        "statusTip",        "whatsThis",
    "text",           "title",          "iconText",         "placeholderText",
    "prefix",         "suffix",         "specialValueText", "format",
    "windowIconText", "accessibleName",
};

// Each text Window shows, with where it is, in a fixed order: its widgets' and actions' texts,
// the menus reached from its menu bar, combo box items and item views' headers and cells.
QStringList TextsOf(QWidget *Window) {
  QStringList Texts;
  // The same object can be reached from the menu bar and again through findChildren. Seen lets
  // only the first visit write lines, and the order of the lines comes from the walk, not from the
  // set's pointer order.
  std::set<QObject *> Seen;
  const auto Add = [&](QObject *O) {
    if (!O || !Seen.insert(O).second)
      return;
    // Where starts each line with the class and object name, so tests can look up one exact line.
    // A menu without an object name gives "QMenu : title = Язык", with nothing between the space
    // and the colon.
    const QString Where = QString::fromLatin1(O->metaObject()->className()) + QLatin1Char(' ') +
                          O->objectName() + QStringLiteral(": ");
    for (const char *Name : TextProperties) {
      // A property the object's class lacks comes back as an invalid QVariant, fails the type
      // check and is skipped, so one list of names serves every class. Empty strings are skipped
      // too, so a text that turns empty in one language changes the number of lines.
      const QVariant V = O->property(Name);
      if (V.typeId() == QMetaType::QString && !V.toString().isEmpty())
        Texts << Where + QString::fromLatin1(Name) + QStringLiteral(" = ") + V.toString();
    }
    // Items, headers and cells are no properties of the widget, so they are read through the box
    // or the model. Unlike the properties, they are listed even when empty.
    if (auto *Box = qobject_cast<QComboBox *>(O))
      for (int I = 0; I < Box->count(); ++I)
        Texts << Where + QStringLiteral("item = ") + Box->itemText(I);
    // A view without a model has nothing to list. The rows and columns are those under the root
    // index, so the children of a tree's rows would not be listed.
    if (auto *View = qobject_cast<QAbstractItemView *>(O); View && View->model()) {
      const QAbstractItemModel *M = View->model();
      for (int C = 0; C < M->columnCount(); ++C)
        Texts << Where + QStringLiteral("header = ") + M->headerData(C, Qt::Horizontal).toString();
      for (int R = 0; R < M->rowCount(); ++R)
        for (int C = 0; C < M->columnCount(); ++C)
          Texts << Where + QStringLiteral("cell = ") + M->index(R, C).data().toString();
    }
  };
  // The function calls itself for submenus, which a lambda held in auto could not do by its own
  // name, hence the std::function with its type spelled out.
  const std::function<void(QMenu *)> AddMenu = [&](QMenu *Menu) {
    Add(Menu);
    for (QAction *A : Menu->actions()) {
      Add(A);
      if (A->menu())
        AddMenu(A->menu());
    }
  };
  // The window comes first, then the menu bar in its visible order, then the remaining descendants
  // in child order. This fixed walk is what lets two listings of an unchanged window be compared
  // line by line.
  Add(Window);
  if (auto *Main = qobject_cast<QMainWindow *>(Window))
    for (QAction *A : Main->menuBar()->actions()) {
      Add(A);
      if (A->menu())
        AddMenu(A->menu());
    }
  // Only widgets and actions count here. Layouts, models and other helper objects among the
  // children would add lines that are no text on the screen.
  for (QObject *O : Window->findChildren<QObject *>())
    if (qobject_cast<QWidget *>(O) || qobject_cast<QAction *>(O))
      Add(O);
  return Texts;
}

// Texts one a line, as a failed comparison shows them.
std::string Lines(const QStringList &Texts) { return Texts.join(QLatin1Char('\n')).toStdString(); }

// The texts among Texts with a Cyrillic letter, one a line.
std::string Cyrillic(const QStringList &Texts) {
  // The result is an empty string when no text has a Cyrillic letter, so comparing it with ""
  // prints exactly the offending lines on failure. The pattern is static, so it is built once.
  static const QRegularExpression Letter(QStringLiteral("\\p{Cyrillic}"));
  return Lines(Texts.filter(Letter));
}

// Finds a language's item one level down, in the submenus of ViewMenu, and returns null when there
// is none. The English item reads "English" whichever language is on, but the Russian one is
// looked for under both its names, so the search works before and after a switch.
QAction *LanguageItem(QMenu *ViewMenu, TLanguage Language) {
  const QString Text =
      Language == TLanguage::English ? QStringLiteral("English") : QStringLiteral("Russian");
  for (QAction *A : ViewMenu->actions())
    if (A->menu())
      for (QAction *Item : A->menu()->actions())
        if (Item->text() == Text ||
            (Language == TLanguage::Russian && Item->text() == QStringLiteral("Русский")))
          return Item;
  return nullptr;
}

// Reads the stored choice through a QSettings of its own, under the same organization and
// application names that SetUp clears. With nothing saved the result is an empty string.
QString SavedLanguage() {
  return QSettings(QStringLiteral("lee-wave"), QCoreApplication::applicationName())
      .value(QLatin1String(LanguageKey))
      .toString();
}

// Starts each test in Russian with empty settings and puts Russian back at the end. The language
// belongs to the process and not to a window, so one test's choice would otherwise reach the next.
class LanguageTest : public MainFormTest {
protected:
  void SetUp() override {
    // The chosen language is kept in a settings folder of the test's own, never the user's.
    static QTemporaryDir Folder;
    // A fatal check: without the folder the test ends here, before the settings are cleared below.
    ASSERT_TRUE(Folder.isValid());
    // setPath counts only for QSettings objects made afterwards, so both formats are redirected
    // before the first one is made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path());
    // The folder is static and outlives a single test, so a choice saved by an earlier test in the
    // same process has to be cleared here.
    QSettings(QStringLiteral("lee-wave"), QCoreApplication::applicationName()).clear();
    // As the program does before it makes its windows: Qt's own texts are Russian too.
    ApplyLanguage(TLanguage::Russian);
    // The base comes last, so that its window is built with the language and the settings folder
    // already in place.
    MainFormTest::SetUp();
  }
  void TearDown() override {
    ApplyLanguage(TLanguage::Russian);
    MainFormTest::TearDown();
  }
  // The lab window, opened from the main window's menu.
  lab::LabWindow *OpenLab() {
    // The lab is looked up among the main window's children, so it has to be parented to Form.
    Child<QAction>("LabItem")->trigger();
    auto *Lab = Form->findChild<lab::LabWindow *>();
    // A fatal assertion can't stand in a function that returns a value, so this one only records
    // the failure. Callers assert on the pointer again before they use it.
    EXPECT_NE(Lab, nullptr);
    return Lab;
  }
};

// Lists both windows' texts in Russian, switches to English from the main window's menu, then goes
// back from the lab's menu and demands the first listings again. Nothing but the language may
// change between the listings, or the last comparison fails.
TEST_F(LanguageTest, EnglishReachesEveryTextAndRussianComesBackExactly) {
  // A board with a Run's track and two points more, and the lab holding it as one net.
  New("2", "3");
  ClickCell(Qt::LeftButton, 1, 1);
  ClickCell(Qt::RightButton, 4, 6);
  Run();
  ASSERT_FALSE(Child<QLabel>("StatsLabel")->text().isEmpty());
  // The left button places the start point and the right one the end point. The board has 8 × 12
  // cells, so (7, 11) is its last cell.
  ClickCell(Qt::LeftButton, 7, 0);
  ClickCell(Qt::RightButton, 7, 11);
  lab::LabWindow *Lab = OpenLab();
  ASSERT_NE(Lab, nullptr);
  ASSERT_TRUE(Lab->TakeMainBoard());
  ASSERT_EQ(Lab->Document().NetCount(), 1);

  const QStringList Main = TextsOf(Form.get()), InLab = TextsOf(Lab);
  // Shows that the listing does find Russian texts. Without this, an empty result in English would
  // prove nothing.
  EXPECT_NE(Cyrillic(Main), "");
  EXPECT_TRUE(Main.contains(QStringLiteral("QMenu : title = Язык")));
  EXPECT_EQ(CurrentLanguage(), TLanguage::Russian);

  QAction *English = LanguageItem(Child<QMenu>("ViewMenu1"), TLanguage::English);
  ASSERT_NE(English, nullptr);
  EXPECT_FALSE(English->isChecked());
  // Triggering the item takes the user's path, which switches the language and also saves it. The
  // saved value is checked below as "en".
  English->trigger();
  EXPECT_EQ(CurrentLanguage(), TLanguage::English);
  EXPECT_EQ(SavedLanguage(), QStringLiteral("en"));

  const QStringList MainEnglish = TextsOf(Form.get()), LabEnglish = TextsOf(Lab);
  EXPECT_EQ(Cyrillic(MainEnglish), "");
  EXPECT_EQ(Cyrillic(LabEnglish), "");
  // The same number of lines means that no text vanished or appeared with the switch, which the
  // search for Cyrillic letters alone would not notice.
  EXPECT_EQ(MainEnglish.size(), Main.size());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lee's wave algorithm"));
  EXPECT_EQ(Child<QMenu>("File1")->title(), QStringLiteral("File"));
  EXPECT_EQ(Child<QAction>("NewFile")->text(), QStringLiteral("New"));
  EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("New file"));
  EXPECT_EQ(Lab->windowTitle(), QStringLiteral("Routing lab"));
  EXPECT_EQ(Named<QPushButton>(*Lab, "routeAllButton").text(), QStringLiteral("Route all"));
  EXPECT_EQ(Named<QTableView>(*Lab, "netsTable")
                .model()
                ->headerData(lab::NetsModel::StatusColumn, Qt::Horizontal)
                .toString(),
            QStringLiteral("Status"));
  // The Run's figures in English numbers and words: "Track: 5 cells · ...".
  const QString Stats = Child<QLabel>("StatsLabel")->text();
  // Only the beginning is compared, because the report ends with the Run's time, which differs
  // from run to run.
  EXPECT_TRUE(Stats.startsWith(QStringLiteral("Track: "))) << Stats.toStdString();
  // Both windows' menus say which language is on.
  EXPECT_TRUE(English->isChecked());
  // The lab has a language menu of its own. Its mark must have moved although the item triggered
  // was the main window's.
  QAction *LabEnglishItem = LanguageItem(&Named<QMenu>(*Lab, "viewMenu"), TLanguage::English);
  ASSERT_NE(LabEnglishItem, nullptr);
  EXPECT_TRUE(LabEnglishItem->isChecked());

  // Back to Russian from the lab's menu: every text as it was, letter for letter.
  QAction *Russian = LanguageItem(&Named<QMenu>(*Lab, "viewMenu"), TLanguage::Russian);
  ASSERT_NE(Russian, nullptr);
  // While English is on this item has the English name, the reason LanguageItem accepts two texts
  // for Russian.
  EXPECT_EQ(Russian->text(), QStringLiteral("Russian"));
  Russian->trigger();
  EXPECT_EQ(CurrentLanguage(), TLanguage::Russian);
  EXPECT_EQ(SavedLanguage(), QStringLiteral("ru"));
  // The listings are joined into one string each, so this checks their order as well as their
  // words, and a failure shows both in full.
  EXPECT_EQ(Lines(TextsOf(Form.get())), Lines(Main));
  EXPECT_EQ(Lines(TextsOf(Lab)), Lines(InLab));
}

// Brings up the parts that hold text made at run time (a verdict, a help page, a comparison
// table), then switches to English and back as the first test does.
TEST_F(LanguageTest, PanelsHelpAndTheComparisonFollowTheLanguage) {
  // The exercise asked and answered, the help page open, and the lab comparing the board.
  New("2", "3");
  ClickCell(Qt::LeftButton, 2, 2);
  ClickCell(Qt::RightButton, 0, 0);
  // The seed is set before the exercise starts, so the question does not depend on chance.
  Child<TExercisePanel>("Exercise")->SetSeed(7);
  Child<QAction>("ExerciseItem")->trigger();
  ASSERT_TRUE(Child<TExercisePanel>("Exercise")->Active());
  // The check is asked for without giving an answer first. It still puts a verdict in the label,
  // and that text must follow the language too.
  Child<TExercisePanel>("Exercise")->CheckClick();
  ASSERT_FALSE(Child<QLabel>("VerdictLabel")->text().isEmpty());
  QTest::keyClick(Form.get(), Qt::Key_F1);
  auto *Help = Form->findChild<THelpDialog *>();
  ASSERT_NE(Help, nullptr);
  auto *Browser = &Named<QTextBrowser>(*Help, "Browser");
  // The page's plain text is kept apart, since TextsOf does not read a text browser's document. It
  // is compared with the page shown after the return to Russian.
  const QString Page = Browser->document()->toPlainText();
  lab::LabWindow *Lab = OpenLab();
  ASSERT_NE(Lab, nullptr);
  ASSERT_TRUE(Lab->TakeMainBoard());
  Named<QAction>(*Lab, "compareAction").trigger();
  auto *Compare = Lab->findChild<lab::CompareWindow *>();
  ASSERT_NE(Compare, nullptr);
  // The comparison has to be finished before the texts are listed. Cells still filling in would
  // make two listings differ for a reason other than the language.
  ASSERT_TRUE(lab::test::Routed(Compare->Model()));

  const QStringList Main = TextsOf(Form.get()), InLab = TextsOf(Lab);
  EXPECT_TRUE(Main.contains(QStringLiteral("QMenu : title = Недавние файлы"))) << Lines(Main);
  EXPECT_TRUE(Main.contains(QStringLiteral("QAction PaletteItem: text = Палитра для дальтоников")));
  EXPECT_TRUE(InLab.contains(QStringLiteral("QTableWidget compareTable: header = Состояний")))
      << Lines(InLab);

  LanguageItem(Child<QMenu>("ViewMenu1"), TLanguage::English)->trigger();
  ASSERT_EQ(CurrentLanguage(), TLanguage::English);
  const QStringList MainEnglish = TextsOf(Form.get()), LabEnglish = TextsOf(Lab);
  EXPECT_EQ(Cyrillic(MainEnglish), "");
  EXPECT_EQ(Cyrillic(LabEnglish), "");
  EXPECT_EQ(MainEnglish.size(), Main.size());
  EXPECT_EQ(LabEnglish.size(), InLab.size());
  EXPECT_EQ(Child<TExercisePanel>("Exercise")->windowTitle(), QStringLiteral("Exercise"));
  EXPECT_EQ(Compare->windowTitle(), QStringLiteral("Routing comparison"));
  EXPECT_EQ(Named<QPushButton>(*Compare, "compareCopyButton").text(), QStringLiteral("Copy table"));
  EXPECT_TRUE(LabEnglish.contains(QStringLiteral("QTableWidget compareTable: header = States")));
  EXPECT_TRUE(MainEnglish.contains(QStringLiteral("QAction ZoomInItem: text = Zoom in")));
  // The help page is the English one, at the same place.
  EXPECT_EQ(Help->windowTitle(), QStringLiteral("How it works"));
  // The page and the place in it are checked separately: the address without its fragment tells
  // which language's page is loaded, the fragment tells that the reader's place was kept.
  EXPECT_EQ(Browser->source().toString(QUrl::RemoveFragment), HelpPageEnglish);
  EXPECT_EQ(Browser->source().fragment(), HelpWave);
  const QString EnglishPage = Browser->document()->toPlainText();
  EXPECT_TRUE(EnglishPage.contains(QStringLiteral("The trace-back")));
  EXPECT_TRUE(EnglishPage.contains(QStringLiteral("Hadlock")));
  // Splitting the page into lines makes a failure print only the lines with Cyrillic letters and
  // not the whole page.
  EXPECT_EQ(Cyrillic(EnglishPage.split(QLatin1Char('\n'))), "");

  LanguageItem(&Named<QMenu>(*Lab, "viewMenu"), TLanguage::Russian)->trigger();
  ASSERT_EQ(CurrentLanguage(), TLanguage::Russian);
  EXPECT_EQ(Lines(TextsOf(Form.get())), Lines(Main));
  EXPECT_EQ(Lines(TextsOf(Lab)), Lines(InLab));
  EXPECT_EQ(Browser->source().toString(QUrl::RemoveFragment), HelpPage);
  EXPECT_EQ(Browser->document()->toPlainText(), Page);
}

// The status bar's explanation is put together from the hovered cell, so a change of language has
// to build it anew while the pointer stays where it is.
TEST_F(LanguageTest, TheHoveredTraceBackIsExplainedAgainInTheNewLanguage) {
  New("2", "3");
  ClickCell(Qt::LeftButton, 2, 2);
  ClickCell(Qt::RightButton, 0, 0);
  Child<QAction>("ShowWaveItem")->setChecked(true);
  Run();
  auto *StatusBar1 = Child<QStatusBar>("StatusBar1");
  // Cells are 21 pixels apart and 10 more is about the middle of one, so cell (2, 2) is hovered at
  // pixel (52, 52).
  QTest::mouseMove(Image1, QPoint(21 * 2 + 10, 21 * 2 + 10));
  QApplication::processEvents();
  const QString Russian = StatusBar1->currentMessage();
  EXPECT_TRUE(Russian.startsWith(QStringLiteral("Клетка (2, 2), начальная точка: волна 4.")))
      << Russian.toStdString();
  // No mouse event follows this call, so the new message can only come from the change of
  // language.
  ApplyLanguage(TLanguage::English);
  // The wave counts from the end point (0, 0), so (2, 2) has 2 + 2 = 4. Its neighbours (1, 2) and
  // (2, 1) both hold 3, and left comes before up in the order of visiting, so the track goes left.
  EXPECT_EQ(StatusBar1->currentMessage(),
            QStringLiteral("Cell (2, 2), the start point: wave 4. Neighbours numbered 3: to the "
                           "left, above. The trace-back went left: the first of them in the order "
                           "neighbours are visited (right, left, down, up)."));
  QTest::mouseMove(Image1, QPoint(21 * 0 + 10, 21 * 1 + 10));
  QApplication::processEvents();
  EXPECT_EQ(StatusBar1->currentMessage(),
            QStringLiteral("Cell (0, 1): wave 1. The neighbour numbered 0: above. The trace-back "
                           "went up: there is no other such neighbour."));
  // The switch back is made over another cell than the first one, so the message must come from
  // the cell hovered now, not from a remembered Russian text.
  ApplyLanguage(TLanguage::Russian);
  EXPECT_EQ(StatusBar1->currentMessage(),
            QStringLiteral("Клетка (0, 1): волна 1. Сосед с числом 0: сверху. Трассировка пошла "
                           "вверх: другого такого соседа нет."));
  // The pointer leaves the board: a later window's first hover at the same place would else be
  // no move at all.
  QTest::mouseMove(StatusBar1, StatusBar1->rect().center());
  QApplication::processEvents();
}

// The board is set up in Russian and the language changed just before saving, so the sheet must
// take the language at the time it is written.
TEST_F(LanguageTest, TheWorksheetIsWrittenInTheCurrentLanguage) {
  New("2", "3");
  ClickCell(Qt::LeftButton, 2, 2);
  ClickCell(Qt::RightButton, 0, 0);
  ApplyLanguage(TLanguage::English);
  QTemporaryDir Dir;
  const QString File = Dir.filePath(QStringLiteral("sheet.pdf"));
  ASSERT_TRUE(Form->SaveWorksheetTo(File));
  EXPECT_EQ(Child<QStatusBar>("StatusBar1")->currentMessage(),
            QStringLiteral("Worksheet saved: ") + QDir::toNativeSeparators(File));
  // Pages count from 1: the task is on the first and its solution on the second.
  const QString One = PdfText(File, 1), Two = PdfText(File, 2);
  EXPECT_TRUE(One.contains(QStringLiteral("Lee's wave algorithm: worksheet"))) << One.toStdString();
  // A centimetre holds four cells, so 2 × 3 cm gives 8 × 12.
  EXPECT_TRUE(One.contains(QStringLiteral("Board 2 × 3 cm, 8 × 12 cells"))) << One.toStdString();
  EXPECT_TRUE(Two.contains(QStringLiteral("Lee's wave algorithm: solution"))) << Two.toStdString();
  // No Run was made, yet the solution page has the track. From (2, 2) to (0, 0) is four steps,
  // which makes five cells with both ends counted.
  EXPECT_TRUE(Two.contains(QStringLiteral("Track: 5 cells, shown in colour.")))
      << Two.toStdString();
  EXPECT_EQ(Cyrillic((One + Two).split(QLatin1Char('\n'))), "");
}

TEST_F(LanguageTest, DialogsFollowTheLanguageWhileOpen) {
  lab::LabWindow *Lab = OpenLab();
  ASSERT_NE(Lab, nullptr);
  QStringList Russian, English, Again;
  // The handler is set before the action is triggered, because trigger does not return while the
  // modal dialog is open. The switches happen inside it, and reject ends the dialog so that the
  // test can go on.
  OnModal<lab::NewGridDialog>([&](lab::NewGridDialog *D) {
    Russian = TextsOf(D);
    ApplyLanguage(TLanguage::English);
    English = TextsOf(D);
    ApplyLanguage(TLanguage::Russian);
    Again = TextsOf(D);
    D->reject();
  });
  Named<QAction>(*Lab, "newGridAction").trigger();
  // This also shows that the handler ran: had no dialog come up, Russian would still be empty.
  EXPECT_NE(Cyrillic(Russian), "");
  EXPECT_EQ(Cyrillic(English), "");
  EXPECT_TRUE(English.contains(QStringLiteral("QLabel : text = Bend penalty:"))) << Lines(English);
  EXPECT_EQ(Lines(Again), Lines(Russian));

  // A dialog made while English is on starts in English; so do the message boxes.
  ApplyLanguage(TLanguage::English);
  OnModal<lab::NewGridDialog>([&](lab::NewGridDialog *D) {
    English = TextsOf(D);
    D->reject();
  });
  Named<QAction>(*Lab, "newGridAction").trigger();
  EXPECT_EQ(Cyrillic(English), "");
  EXPECT_TRUE(English.contains(QStringLiteral("QPushButton : text = Cancel")));
  SeenBox Seen;
  AnswerBox(Seen);
  // No board has been made in this test yet, so saving brings up the box about the missing size.
  Child<QAction>("SaveFile")->trigger();
  EXPECT_EQ(Seen.Text, QStringLiteral("The circuit board size is not set!"));
  SeenBox Failed;
  New("2", "3");
  // The new board has no points, so the Run fails and tells it twice: in the box and, with the
  // reason, in the figures' label.
  Run(&Failed);
  EXPECT_EQ(Failed.Text, QStringLiteral("Error! These points cannot be connected."));
  EXPECT_EQ(Child<QLabel>("StatsLabel")->text(), QStringLiteral("No start point"));
  // A recent file that has gone.
  QTemporaryDir Dir;
  // The folder exists but the file is never created, so the entry points at nothing from the
  // start.
  const QString Gone = Dir.filePath(QStringLiteral("gone.png"));
  AddRecentFile(RecentBoards, Gone);
  // The menu is not really opened here, so its signal is sent by hand to bring the recent files up
  // to date.
  emit Child<QMenu>("File1")->aboutToShow();
  QMenu *Recent = nullptr;
  // The submenu has no object name to find it by, so it is picked out by its title in the current
  // language.
  for (QMenu *M : Child<QMenu>("File1")->findChildren<QMenu *>())
    if (M->title() == QStringLiteral("Recent files"))
      Recent = M;
  ASSERT_NE(Recent, nullptr);
  ASSERT_FALSE(Recent->actions().isEmpty());
  SeenBox Missing;
  AnswerBox(Missing);
  Recent->actions().front()->trigger();
  EXPECT_EQ(Missing.Text, QStringLiteral("File %1 not found; it has been removed from the recent "
                                         "files.")
                              .arg(QDir::toNativeSeparators(Gone)));
}

TEST_F(LanguageTest, ANewWindowStartsInTheCurrentLanguage) {
  ApplyLanguage(TLanguage::English);
  // A second window beside the fixture's, made when English is already on. Its texts must come
  // from its construction, as no change of language follows.
  TMainForm Other;
  EXPECT_EQ(Cyrillic(TextsOf(&Other)), "");
  QAction *English = LanguageItem(&Named<QMenu>(Other, "ViewMenu1"), TLanguage::English);
  ASSERT_NE(English, nullptr);
  EXPECT_TRUE(English->isChecked());
}

TEST_F(LanguageTest, TheSavedChoiceWinsAtTheNextStart) {
  // SetUp cleared the settings, and ApplyLanguage switches without saving, so the system's
  // language decides here although Russian is on.
  EXPECT_EQ(SettledLanguage(), StartLanguage(QLocale::system(), QString()));
  // ChooseLanguage saves what it is given. Both languages are tried because the system's own would
  // give one of the two answers even if the saved value were ignored.
  ChooseLanguage(TLanguage::English);
  EXPECT_EQ(SettledLanguage(), TLanguage::English);
  ChooseLanguage(TLanguage::Russian);
  EXPECT_EQ(SettledLanguage(), TLanguage::Russian);
}

TEST_F(LanguageTest, OneWordForANetInEveryText) {
  // The lab with a net made, one moved, some deleted and one routed: the table, the undo steps,
  // the menus and buttons all in view.
  lab::LabWindow *Lab = OpenLab();
  ASSERT_NE(Lab, nullptr);
  lab::LabDocument &Doc = Lab->Document();
  // The grid is 6 cells wide and 4 high, so X runs from 0 to 5 and Y from 0 to 3. The nets below
  // each span a whole row.
  Doc.NewGrid(6, 4, 0, 0);
  ASSERT_TRUE(Doc.AddNet({.X = 0, .Y = 0}, {.X = 5, .Y = 0}));
  ASSERT_TRUE(Doc.AddNet({.X = 0, .Y = 2}, {.X = 5, .Y = 2}));
  ASSERT_TRUE(Doc.AddNet({.X = 0, .Y = 3}, {.X = 5, .Y = 3}));
  // Moving one net and moving several give steps with different texts, singular and plural, so
  // both ways are used.
  Doc.MoveNet(0, 1);
  auto *Nets = qobject_cast<lab::NetsModel *>(Named<QTableView>(*Lab, "netsTable").model());
  ASSERT_NE(Nets, nullptr);
  // With three nets, row 3 is the place after the last, so the first two go to the end.
  ASSERT_TRUE(Nets->MoveRowsBefore({0, 1}, 3));
  // Two of the three nets go, which leaves one for RouteAll.
  Doc.DeleteNets({0, 1});
  Doc.RouteAll();
  QStringList Texts = TextsOf(Lab);
  QStringList Steps;
  // The undo steps' texts are read from the history itself, as TextsOf goes through widgets and
  // actions only.
  for (int I = 0; I < Doc.History().count(); ++I)
    Steps << Doc.History().text(I);
  EXPECT_TRUE(Steps.contains(QStringLiteral("Новая цепь"))) << Lines(Steps);
  EXPECT_TRUE(Steps.contains(QStringLiteral("Переместить цепь"))) << Lines(Steps);
  EXPECT_TRUE(Steps.contains(QStringLiteral("Переместить цепи"))) << Lines(Steps);
  EXPECT_TRUE(Steps.contains(QStringLiteral("Удалить цепи"))) << Lines(Steps);
  EXPECT_TRUE(Texts.contains(QStringLiteral("QPushButton deleteNetsButton: text = Удалить цепи")))
      << Lines(Texts);
  // "сеть" in any case form is never a window's word for a net ("сетка", the grid, is another).
  static const QRegularExpression Set(
      QStringLiteral("(?<!\\p{L})[сС]ет(ь|и|ей|ью|ям|ями|ях)(?!\\p{L})"));
  // The letter checks on both sides keep the match to whole words: "сетей" is caught, while
  // "сетка" is not, since no listed ending follows its "сет".
  EXPECT_EQ(Lines((Texts + Steps).filter(Set)), "");
  // Steps taken in English say "net" for the same.
  ApplyLanguage(TLanguage::English);
  ASSERT_TRUE(Doc.AddNet({.X = 1, .Y = 1}, {.X = 4, .Y = 1}));
  ASSERT_TRUE(Doc.AddNet({.X = 2, .Y = 1}, {.X = 3, .Y = 1}));
  // The one net left and the two just added make rows 0 to 2. The new ones move to the front, so
  // the deletion below takes exactly those two.
  ASSERT_TRUE(Nets->MoveRowsBefore({1, 2}, 0));
  Doc.DeleteNets({0, 1});
  QStringList English;
  for (int I = 0; I < Doc.History().count(); ++I)
    English << Doc.History().text(I);
  // Steps keep the words of the language they were taken in, so the history still begins in
  // Russian. Only the last three are compared: the second net made, the move and the deletion.
  EXPECT_EQ(English.mid(English.size() - 3),
            QStringList({QStringLiteral("New net"), QStringLiteral("Move nets"),
                         QStringLiteral("Delete nets")}));
}

// The message boxes each window shows: the main window's own keep the captions they always had,
// in either language; the lab's and the later dialogs' follow the language.
enum class BoxKind {
  MainNoBoard,
  MainNoRoute,
  MainBadFile,
  LabNoBoard,
  LabBadRoutes,
  Exercise,
  Export,
  Worksheet,
  RecentFile
};

// Name becomes the end of the test's name, so it has to be unique and made of letters, digits or
// underscores. The captions are UTF-8 text.
struct BoxCase {
  const char *Name;
  BoxKind Kind;
  const char *Russian;
  const char *English;
};

// The test library finds this by its name and argument type. Without it a failing case would be
// shown as the raw bytes of the structure.
void PrintTo(const BoxCase &C, std::ostream *Out) { *Out << C.Name; }

// A test calls ShowBox twice on the same windows, so each way of bringing up a box must also work
// when the first call has left a board or an open lab behind.
class BoxCaptions : public LanguageTest, public ::testing::WithParamInterface<BoxCase> {
protected:
  // Brings up the box of Kind; its caption is recorded into Seen.
  void ShowBox(BoxKind Kind, SeenBox &Seen) {
    QTemporaryDir Dir;
    // The folders "no" and "such" don't exist either, so the path fails for writing as well as for
    // reading.
    const QString Missing = Dir.filePath(QStringLiteral("no/such/file"));
    switch (Kind) {
    case BoxKind::MainNoBoard:
      Run(&Seen);
      return;
    case BoxKind::MainNoRoute:
      // A 1 × 1 board without points: the Run gets past the missing board and fails for want of a
      // route.
      New("1", "1");
      Run(&Seen);
      return;
    case BoxKind::MainBadFile:
      // The answer is arranged before the call that shows the box, since that call does not return
      // until the box is closed.
      AnswerBox(Seen);
      Form->OpenBoard(Missing);
      return;
    case BoxKind::LabNoBoard:
      AnswerBox(Seen);
      OpenLab()->TakeMainBoard();
      return;
    case BoxKind::LabBadRoutes:
      AnswerBox(Seen);
      OpenLab()->OpenRoutes(Missing);
      return;
    case BoxKind::Exercise:
      AnswerBox(Seen);
      Child<QAction>("ExerciseItem")->trigger();
      return;
    case BoxKind::Export:
      // With a board in place, the path that can't be written is what makes the export fail.
      New("1", "1");
      AnswerBox(Seen);
      Form->ExportViewTo(Missing + QStringLiteral(".png"));
      return;
    case BoxKind::Worksheet:
      New("1", "1");
      AnswerBox(Seen);
      Form->SaveWorksheetTo(Missing + QStringLiteral(".pdf"));
      return;
    case BoxKind::RecentFile:
      AddRecentFile(RecentBoards, Missing);
      emit Child<QMenu>("File1")->aboutToShow();
      // The same code runs in both languages, so either title of the submenu is accepted.
      for (QMenu *M : Child<QMenu>("File1")->findChildren<QMenu *>())
        if (M->title() == QStringLiteral("Недавние файлы") ||
            M->title() == QStringLiteral("Recent files")) {
          // A fatal check leaves only ShowBox, not the test. The caption then stays empty and the
          // comparison in the test fails too.
          ASSERT_FALSE(M->actions().isEmpty());
          AnswerBox(Seen);
          M->actions().front()->trigger();
        }
      return;
    }
  }
};

// The Russian box comes first because SetUp leaves that language on. TearDown brings it back after
// the English one.
TEST_P(BoxCaptions, CaptionInEachLanguage) {
  const BoxCase &C = GetParam();
  SeenBox Russian, English;
  ShowBox(C.Kind, Russian);
  ApplyLanguage(TLanguage::English);
  ShowBox(C.Kind, English);
  // The box's text is printed on failure, which tells whether the wrong caption or another box
  // altogether came up.
  EXPECT_EQ(Russian.Caption, QString::fromUtf8(C.Russian)) << Russian.Text.toStdString();
  EXPECT_EQ(English.Caption, QString::fromUtf8(C.English)) << English.Text.toStdString();
  EXPECT_FALSE(English.Text.isEmpty());
}

// The function at the end names each test after its case, as in
// "CaptionInEachLanguage/MainNoBoard", in place of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxCaptions,
    ::testing::Values(
        BoxCase{.Name = "MainNoBoard",
                .Kind = BoxKind::MainNoBoard,
                .Russian = "Error",
                .English = "Error"},
        BoxCase{.Name = "MainNoRoute",
                .Kind = BoxKind::MainNoRoute,
                .Russian = "Error",
                .English = "Error"},
        BoxCase{.Name = "MainBadFile",
                .Kind = BoxKind::MainBadFile,
                .Russian = "Error",
                .English = "Error"},
        BoxCase{.Name = "LabNoBoard",
                .Kind = BoxKind::LabNoBoard,
                .Russian = "Ошибка",
                .English = "Error"},
        BoxCase{.Name = "LabBadRoutes",
                .Kind = BoxKind::LabBadRoutes,
                .Russian = "Ошибка",
                .English = "Error"},
        BoxCase{.Name = "Exercise",
                .Kind = BoxKind::Exercise,
                .Russian = "Предупреждение",
                .English = "Warning"},
        BoxCase{.Name = "Export", .Kind = BoxKind::Export, .Russian = "Ошибка", .English = "Error"},
        BoxCase{.Name = "Worksheet",
                .Kind = BoxKind::Worksheet,
                .Russian = "Ошибка",
                .English = "Error"},
        BoxCase{.Name = "RecentFile",
                .Kind = BoxKind::RecentFile,
                .Russian = "Предупреждение",
                .English = "Warning"}),
    [](const ::testing::TestParamInfo<BoxCase> &Info) { return std::string(Info.param.Name); });

// Needs no window, so it runs without the fixture and sets the language itself. The Russian half
// comes last, which leaves Russian on afterwards.
TEST(RunReportLanguage, EnglishWordsAndNumbers) {
  ApplyLanguage(TLanguage::English);
  EXPECT_EQ(CellCount(1), QStringLiteral("1 cell"));
  EXPECT_EQ(CellCount(21), QStringLiteral("21 cells"));
  EXPECT_EQ(CellCount(3), QStringLiteral("3 cells"));
  EXPECT_EQ(RunReportText({.TrackCells = 2, .WaveCells = 11, .Passes = 3, .Milliseconds = 1.5}),
            QStringLiteral("Track: 2 cells · wave: 11 cells · passes: 3 · 1.5 ms"));
  ApplyLanguage(TLanguage::Russian);
  // Russian picks the form by the last digits: 21 takes the singular "клетка", as 1 does, where
  // English has the plural. In the report below 2 gives "клетки" and 11 "клеток", and the decimal
  // point becomes a comma.
  EXPECT_EQ(CellCount(21), QStringLiteral("21 клетка"));
  EXPECT_EQ(RunReportText({.TrackCells = 2, .WaveCells = 11, .Passes = 3, .Milliseconds = 1.5}),
            QStringLiteral("Трасса: 2 клетки · волна: 11 клеток · проходов: 3 · 1,5 мс"));
}

struct StartCase {
  const char *System;
  const char *Saved;
  TLanguage Expected;
};

// StartLanguage gets the locale and the saved value as arguments, so these cases depend on neither
// the machine's language nor the settings.
class StartLanguageTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartLanguageTest, SavedChoiceOrTheSystemsLanguage) {
  const StartCase &C = GetParam();
  EXPECT_EQ(StartLanguage(QLocale(QString::fromLatin1(C.System)), QString::fromLatin1(C.Saved)),
            C.Expected);
}

// A saved "en" or "ru" wins over the system. Other values count as none: "klingon" leaves en_US to
// give English, and "EN" leaves ru_RU to give Russian, so case matters. With nothing saved, the
// English locales give English, while German and "C" fall to Russian.
INSTANTIATE_TEST_SUITE_P(Cases, StartLanguageTest,
                         ::testing::Values(StartCase{"en_US", "", TLanguage::English},
                                           StartCase{"en_GB", "", TLanguage::English},
                                           StartCase{"ru_RU", "", TLanguage::Russian},
                                           StartCase{"de_DE", "", TLanguage::Russian},
                                           StartCase{"C", "", TLanguage::Russian},
                                           StartCase{"en_US", "ru", TLanguage::Russian},
                                           StartCase{"fr_FR", "en", TLanguage::English},
                                           StartCase{"en_US", "klingon", TLanguage::English},
                                           StartCase{"ru_RU", "EN", TLanguage::Russian}));

} // namespace
} // namespace lee::test
