// Nothing is lost on closing the lab: Save, Discard or Cancel when its grid, nets or routes are
// not saved, Ctrl+Q, and boxes with long lists of faults that stay within the screen.
#include "maze_boards.h"
#include "modal.h"
#include "named.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabWindow.h"
#include "ui/services/Dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lee::test {
namespace {

const QString Question = QStringLiteral("Сетка, цепи или трассы изменены. Сохранить изменения?");

// A board of two nets, each along its row, the wall between them.
lab::LabDocument &TwoNets(lab::LabDocument &Doc) {
  Doc.Replace(maze::test::AsciiGrid({".....", "#####", "....."}, {"#####", "#####", "#####"}, 0, 0),
              {{1, {0, 0, 0}, {0, 4, 0}}, {2, {0, 0, 2}, {0, 4, 2}}}, QStringLiteral("две цепи"));
  return Doc;
}

// Answers the next file dialog with File (accepted), or rejects it when File is empty.
void AnswerFile(const QString &File, std::function<void()> Then = {}) {
  OnModal<QFileDialog>([File, Then](QFileDialog *D) {
    if (File.isEmpty()) {
      D->reject();
    } else {
      D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(File);
      static_cast<QDialog *>(D)->accept();
    }
    if (Then)
      Then();
  });
}

class LabClose : public ::testing::Test {
public:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path("settings"));
    Lab = std::make_unique<lab::LabWindow>();
    Lab->show();
    Lab->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Lab.get()));
  }
  QString Path(const char *Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  lab::LabDocument &Doc() { return Lab->Document(); }
  // The two nets' board saved as board.grid and opened: nothing unsaved.
  void Opened() {
    TwoNets(Doc());
    ASSERT_TRUE(Lab->SaveGrid(Path("board.grid")));
    ASSERT_TRUE(Lab->OpenGrid(Path("board.grid")));
  }

  QTemporaryDir Dir;
  std::unique_ptr<lab::LabWindow> Lab;
};

TEST_F(LabClose, CancelKeepsTheWindowAndItsDocument) {
  Opened();
  Doc().RouteAll();
  ASSERT_EQ(Doc().Rank().Routed, 2);
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Cancel, &Seen);
  Lab->close();
  EXPECT_EQ(Seen.Text, Question);
  EXPECT_EQ(Seen.Caption, Lab->windowTitle());
  EXPECT_EQ(Seen.Buttons, 3) << "Save, Discard and Cancel";
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Doc().Rank().Routed, 2);
  Doc().History().undo();
  EXPECT_EQ(Doc().Rank().Routed, 0) << "the routing is still a step of its history";
}

TEST_F(LabClose, DiscardClosesWithoutSaving) {
  TwoNets(Doc());
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Discard, &Seen);
  Lab->close();
  EXPECT_EQ(Seen.Text, Question);
  EXPECT_FALSE(Lab->isVisible());
  EXPECT_FALSE(QFile::exists(Path("сетка.grid")));
}

// Save goes through the save commands, each with its dialog: the grid with its nets, then the
// routes; the window closes once both are written, and opening them gives the same board.
TEST_F(LabClose, SaveWritesTheGridAndTheRoutesThenCloses) {
  TwoNets(Doc()).RouteAll();
  ASSERT_EQ(Doc().Rank().Routed, 2);
  const QString Grid = Path("saved.grid"), Routes = Path("saved.routes");
  AnswerBoxWith(QMessageBox::Save, nullptr, [&] { AnswerFile(Grid, [&] { AnswerFile(Routes); }); });
  Lab->close();
  EXPECT_FALSE(Lab->isVisible());
  ASSERT_TRUE(QFile::exists(Grid));
  ASSERT_TRUE(QFile::exists(Path("saved.nets")));
  ASSERT_TRUE(QFile::exists(Routes));
  lab::LabWindow Again;
  ASSERT_TRUE(Again.OpenGrid(Grid));
  EXPECT_EQ(Again.Document().Grid(), Doc().Grid());
  EXPECT_EQ(Again.Document().Rank().Routed, 2);
  EXPECT_EQ(Again.Document().Rank().TotalCost, Doc().Rank().TotalCost);
}

// Only what the files do not hold is saved: after opening and routing, the routes alone.
TEST_F(LabClose, SaveAsksOnlyForTheFileThatIsNotSaved) {
  Opened();
  Doc().RouteAll();
  QString Title;
  AnswerBoxWith(QMessageBox::Save, nullptr, [&] {
    OnModal<QFileDialog>([&](QFileDialog *D) {
      Title = D->windowTitle();
      D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(Path("board.routes"));
      static_cast<QDialog *>(D)->accept();
    });
  });
  Lab->close();
  EXPECT_EQ(Title, QStringLiteral("Сохранить трассы"));
  EXPECT_FALSE(Lab->isVisible());
  EXPECT_TRUE(QFile::exists(Path("board.routes")));
}

TEST_F(LabClose, ASaveThatDoesNotHappenKeepsTheWindow) {
  TwoNets(Doc());
  AnswerBoxWith(QMessageBox::Save, nullptr, [] { AnswerFile(QString()); });
  Lab->close();
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Doc().NetCount(), 2);
}

struct CleanCase {
  const char *Name;
  void (*Make)(LabClose &T);
};

class LabCloseClean : public LabClose, public ::testing::WithParamInterface<CleanCase> {};

// Nothing unsaved, no question: the window just closes.
TEST_P(LabCloseClean, ClosesWithoutAQuestion) {
  GetParam().Make(*this);
  QString Asked;
  EXPECT_TRUE(ClosesUnasked(*Lab, Asked)) << Asked.toStdString();
  EXPECT_FALSE(Lab->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    States, LabCloseClean,
    ::testing::Values(CleanCase{"Fresh", [](LabClose &) {}},
                      CleanCase{"Opened", [](LabClose &T) { T.Opened(); }},
                      CleanCase{"GridSaved",
                                [](LabClose &T) {
                                  TwoNets(T.Doc());
                                  ASSERT_TRUE(T.Lab->SaveGrid(T.Path("g.grid")));
                                }},
                      CleanCase{"RoutedAfterOpeningAndRoutesSaved",
                                [](LabClose &T) {
                                  T.Opened();
                                  T.Doc().RouteAll();
                                  ASSERT_TRUE(T.Lab->SaveRoutes(T.Path("board.routes")));
                                }},
                      CleanCase{"RoutesSavedThenGrid",
                                [](LabClose &T) {
                                  TwoNets(T.Doc()).RouteAll();
                                  ASSERT_TRUE(T.Lab->SaveRoutes(T.Path("g.routes")));
                                  ASSERT_TRUE(T.Lab->SaveGrid(T.Path("g.grid")));
                                }},
                      CleanCase{"UndoneBackToTheOpenedFiles",
                                [](LabClose &T) {
                                  T.Opened();
                                  T.Doc().RouteAll();
                                  T.Doc().History().undo();
                                }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Saving one file of two leaves the other unsaved: the routes laid after the grid was saved.
TEST_F(LabClose, TheGridSavedAloneLeavesItsRoutesUnsaved) {
  TwoNets(Doc()).RouteAll();
  ASSERT_TRUE(Lab->SaveGrid(Path("g.grid")));
  QString Asked;
  EXPECT_FALSE(ClosesUnasked(*Lab, Asked));
  EXPECT_EQ(Asked, Question);
  EXPECT_TRUE(Lab->isVisible());
}

TEST_F(LabClose, ExitIsTheFileMenusLastItemOnCtrlQ) {
  QAction &Quit = Named<QAction>(*Lab, "quitAction");
  EXPECT_EQ(Quit.text(), QStringLiteral("Выход"));
  EXPECT_EQ(Quit.shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(Named<QMenu>(*Lab, "fileMenu").actions().back(), &Quit);
}

TEST_F(LabClose, CtrlQAsksAndCancelStopsTheQuit) {
  TwoNets(Doc());
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Cancel, &Seen);
  QTest::keySequence(Lab.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(Seen.Text, Question);
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Doc().NetCount(), 2);
}

TEST_F(LabClose, CtrlQDiscardedEndsTheProgram) {
  TwoNets(Doc());
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Discard, &Seen);
  QTimer::singleShot(0, Lab.get(), [this] {
    QTest::keySequence(Lab.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
  });
  EXPECT_TRUE(ProgramEnds());
  EXPECT_EQ(Seen.Text, Question);
  EXPECT_FALSE(Lab->isVisible());
}

// A routes file with a hundred invalid routes: the box says how many, shows the first few, and
// holds every one in its details; it stays within the screen, its OK on it, also with the
// details shown.
TEST_F(LabClose, AHundredFaultsFitOnTheScreen) {
  constexpr int Nets = 100;
  std::vector<std::string> Layer1(Nets, ".#."), Layer2(Nets, "###");
  std::vector<maze::Net> List;
  std::string Routes = std::to_string(Nets) + "\n";
  for (int y = 0; y < Nets; ++y) {
    List.push_back({y + 1, {0, 0, y}, {0, 2, y}});
    Routes += std::to_string(y + 1) + "\n";
    for (int x = 0; x < 3; ++x)
      Routes += "1 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    Routes += "0\n";
  }
  Doc().Replace(maze::test::AsciiGrid(Layer1, Layer2, 0, 0), List, QStringLiteral("сотня"));
  QFile F(Path("bad.routes"));
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write(Routes.data(), static_cast<qint64>(Routes.size()));
  F.close();

  QString Text, Details;
  QRect Frame, Shown, Ok, Screen;
  OnModal<QMessageBox>([&](QMessageBox *Box) {
    Text = Box->text();
    Details = Box->detailedText();
    Screen = Box->screen()->availableGeometry();
    Frame = Box->frameGeometry();
    Ok = QRect(Box->button(QMessageBox::Ok)->mapToGlobal(QPoint(0, 0)),
               Box->button(QMessageBox::Ok)->size());
    // "Show Details...", the box's one button of its role.
    for (QAbstractButton *B : Box->buttons())
      if (Box->buttonRole(B) == QMessageBox::ActionRole)
        B->click();
    QApplication::processEvents();
    Shown = Box->frameGeometry();
    Box->button(QMessageBox::Ok)->click();
  });
  ASSERT_TRUE(Lab->OpenRoutes(Path("bad.routes")));
  ASSERT_FALSE(Text.isEmpty());
  const QStringList Lines = Text.split(QLatin1Char('\n'));
  EXPECT_EQ(Lines.front(), QStringLiteral("Не проложены трассы: 100"));
  EXPECT_EQ(Lines.size(), 1 + BoxListShown + 1) << "the summary, the first few, how many more";
  EXPECT_TRUE(Lines[1].contains(QStringLiteral("трасса цепи 1 не проложена")))
      << Lines[1].toStdString();
  EXPECT_TRUE(Lines.back().contains(QStringLiteral("95"))) << Lines.back().toStdString();
  const QStringList All = Details.split(QLatin1Char('\n'));
  ASSERT_EQ(All.size(), Nets);
  for (int Net = 1; Net <= Nets; ++Net)
    EXPECT_TRUE(All[Net - 1].contains(QStringLiteral("трасса цепи %1 не проложена").arg(Net)))
        << All[Net - 1].toStdString();
  EXPECT_LE(Frame.height(), Screen.height());
  EXPECT_LE(Shown.height(), Screen.height()) << "with its details shown";
  EXPECT_TRUE(Screen.contains(Ok)) << "OK on the screen";
}

// Any box given a long text keeps to the screen in the same way: its first line the summary.
TEST(LongBoxes, ALongErrorShowsItsFirstLinesAndTheRestInItsDetails) {
  QStringList Lines{QStringLiteral("Итог")};
  for (int i = 1; i <= 100; ++i)
    Lines << QStringLiteral("строка %1").arg(i);
  QString Text, Details;
  int Height = 0, ScreenHeight = 0;
  OnModal<QMessageBox>([&](QMessageBox *Box) {
    Text = Box->text();
    Details = Box->detailedText();
    Height = Box->frameGeometry().height();
    ScreenHeight = Box->screen()->availableGeometry().height();
    Box->button(QMessageBox::Ok)->click();
  });
  ShowError(Lines.join(QLatin1Char('\n')));
  EXPECT_TRUE(Text.startsWith(QStringLiteral("Итог\nстрока 1\n"))) << Text.toStdString();
  EXPECT_EQ(Details, Lines.mid(1).join(QLatin1Char('\n')));
  EXPECT_LE(Height, ScreenHeight);
  // A short text stays as it is, with no details.
  OnModal<QMessageBox>([&](QMessageBox *Box) {
    Text = Box->text();
    Details = Box->detailedText();
    Box->button(QMessageBox::Ok)->click();
  });
  ShowError(QStringLiteral("одна\nдве"));
  EXPECT_EQ(Text, QStringLiteral("одна\nдве"));
  EXPECT_TRUE(Details.isEmpty());
}

} // namespace
} // namespace lee::test
