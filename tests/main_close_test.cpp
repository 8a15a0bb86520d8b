// Nothing is lost on closing: the main window asks before it closes, or the program quits, with
// its board not saved; the lab open beside it is asked in turn.
#include "mainform.h"
#include "modal.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace lee::test {
namespace {

class MainClose : public MainFormTest {
public:
  // For the table of cases below, which works the window from outside the fixture.
  using MainFormTest::Child;
  using MainFormTest::ClickCell;
  using MainFormTest::Form;
  using MainFormTest::New;

  // A 2 x 2 cm board with a start point on it: changed since New.
  void Edited() {
    New("2", "2");
    ClickCell(Qt::LeftButton, 1, 1);
    ASSERT_EQ(Board()[1][1], 'R');
  }
  // Closes the window, answering its question with Answer; Seen gets the box.
  void CloseAnswering(QMessageBox::StandardButton Answer, SeenBox &Seen) {
    AnswerBoxWith(Answer, &Seen);
    Form->close();
  }
  // Answers the next file dialog with File.
  static void AnswerFile(const QString &File) {
    OnModal<QFileDialog>([File](QFileDialog *D) {
      D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(File);
      static_cast<QDialog *>(D)->accept();
    });
  }
  QTemporaryDir Dir;
};

TEST_F(MainClose, CancelKeepsTheWindowAndItsBoard) {
  Edited();
  const std::vector<std::string> Before = Board();
  SeenBox Seen;
  CloseAnswering(QMessageBox::Cancel, Seen);
  EXPECT_EQ(Seen.Text, QStringLiteral("Плата изменена. Сохранить изменения?"));
  EXPECT_EQ(Seen.Caption, Form->windowTitle());
  EXPECT_EQ(Seen.Buttons, 3) << "Save, Discard and Cancel";
  EXPECT_TRUE(Form->isVisible());
  ASSERT_NE(Plata, nullptr);
  EXPECT_EQ(Board(), Before);
  // Still the same document: one undo takes the start point away.
  Child<QAction>("UndoItem")->trigger();
  EXPECT_EQ(Board()[1][1], '.');
}

TEST_F(MainClose, DiscardClosesWithoutSaving) {
  Edited();
  SeenBox Seen;
  CloseAnswering(QMessageBox::Discard, Seen);
  EXPECT_FALSE(Seen.Text.isEmpty());
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Plata, nullptr);
}

TEST_F(MainClose, SaveSavesThroughItsDialogThenCloses) {
  Edited();
  const QImage Shown = Picture().Image();
  const QString File = Dir.filePath(QStringLiteral("board.png"));
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Save, &Seen, [File] { AnswerFile(File); });
  Form->close();
  EXPECT_FALSE(Seen.Text.isEmpty());
  EXPECT_FALSE(Form->isVisible());
  ASSERT_TRUE(QFile::exists(File));
  Form->show();
  ASSERT_TRUE(Form->OpenBoard(File));
  EXPECT_EQ(Picture().Image(), Shown);
}

TEST_F(MainClose, ASaveThatDoesNotHappenKeepsTheWindow) {
  Edited();
  SeenBox Seen;
  // The Save dialog cancelled: nothing saved, so nothing closes.
  AnswerBoxWith(QMessageBox::Save, &Seen,
                [] { OnModal<QFileDialog>([](QFileDialog *D) { D->reject(); }); });
  Form->close();
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Board()[1][1], 'R');
}

struct CleanCase {
  const char *Name;
  void (*Make)(MainClose &T);
};

class MainCloseClean : public MainClose, public ::testing::WithParamInterface<CleanCase> {};

// Nothing unsaved, no question: the window just closes.
TEST_P(MainCloseClean, ClosesWithoutAQuestion) {
  GetParam().Make(*this);
  QString Asked;
  EXPECT_TRUE(ClosesUnasked(*Form, Asked)) << Asked.toStdString();
  EXPECT_FALSE(Form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    States, MainCloseClean,
    ::testing::Values(
        CleanCase{"NoBoard", [](MainClose &) {}},
        CleanCase{"FirstBoardNotDrawnOn", [](MainClose &T) { T.New("2", "2"); }},
        CleanCase{"Saved",
                  [](MainClose &T) {
                    T.Edited();
                    ASSERT_TRUE(T.Form->SaveBoard(T.Dir.filePath(QStringLiteral("b.png"))));
                  }},
        CleanCase{"UndoneBackToTheSavedBoard",
                  [](MainClose &T) {
                    T.Edited();
                    ASSERT_TRUE(T.Form->SaveBoard(T.Dir.filePath(QStringLiteral("b.png"))));
                    T.ClickCell(Qt::RightButton, 0, 0);
                    T.Child<QAction>("UndoItem")->trigger();
                  }},
        CleanCase{"RedoneBackToTheSavedBoard",
                  [](MainClose &T) {
                    T.Edited();
                    ASSERT_TRUE(T.Form->SaveBoard(T.Dir.filePath(QStringLiteral("b.png"))));
                    T.Child<QAction>("UndoItem")->trigger();
                    T.Child<QAction>("RedoItem")->trigger();
                  }},
        CleanCase{"JustOpenedOverAnEditedBoard",
                  [](MainClose &T) {
                    T.Edited();
                    const QString File = T.Dir.filePath(QStringLiteral("b.png"));
                    ASSERT_TRUE(T.Form->SaveBoard(File));
                    T.New("3", "3");
                    T.ClickCell(Qt::RightButton, 0, 0);
                    ASSERT_TRUE(T.Form->OpenBoard(File));
                  }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(MainClose, UndoPastTheSavedBoardIsAChange) {
  Edited();
  ASSERT_TRUE(Form->SaveBoard(Dir.filePath(QStringLiteral("saved.png"))));
  Child<QAction>("UndoItem")->trigger();
  SeenBox Seen;
  CloseAnswering(QMessageBox::Cancel, Seen);
  EXPECT_FALSE(Seen.Text.isEmpty());
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(MainClose, ExitIsTheFileMenusLastItemOnCtrlQ) {
  QAction *Quit = Child<QAction>("QuitItem");
  EXPECT_EQ(Quit->text(), QStringLiteral("Выход"));
  EXPECT_EQ(Quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(Child<QMenu>("File1")->actions().back(), Quit);
}

TEST_F(MainClose, CtrlQAsksAndCancelStopsTheQuit) {
  Edited();
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Cancel, &Seen);
  QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(Seen.Text, QStringLiteral("Плата изменена. Сохранить изменения?"));
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Board()[1][1], 'R');
}

TEST_F(MainClose, CtrlQDiscardedEndsTheProgram) {
  Edited();
  SeenBox Seen;
  AnswerBoxWith(QMessageBox::Discard, &Seen);
  QTimer::singleShot(0, Form.get(), [this] {
    QTest::keySequence(Form.get(), QKeySequence(QStringLiteral("Ctrl+Q")));
  });
  EXPECT_TRUE(ProgramEnds());
  EXPECT_FALSE(Seen.Text.isEmpty());
  EXPECT_FALSE(Form->isVisible());
}

// With the lab open, quitting asks both windows in turn, the one it came from first; a Cancel in
// either stops it with both windows open and their changes kept. Closing the main window, which
// ends the program, asks the lab too.
TEST_F(MainClose, QuittingAsksBothWindowsInTurn) {
  Edited();
  lab::LabWindow *Lab = ShowLab(*Form);
  Lab->Document().AddNet({0, 1, 1}, {0, 5, 5});
  ASSERT_EQ(Lab->Document().NetCount(), 1);

  SeenBox First, Second;
  AnswerBoxWith(QMessageBox::Discard, &First,
                [&Second] { AnswerBoxWith(QMessageBox::Cancel, &Second); });
  Child<QAction>("QuitItem")->trigger();
  EXPECT_EQ(First.Text, QStringLiteral("Плата изменена. Сохранить изменения?"));
  EXPECT_EQ(Second.Caption, Lab->windowTitle());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Lab->isVisible());
  EXPECT_EQ(Board()[1][1], 'R');
  EXPECT_EQ(Lab->Document().NetCount(), 1);

  // From the lab: the lab is asked first, and a Cancel in the main window stops the quit too.
  First = Second = {};
  AnswerBoxWith(QMessageBox::Discard, &First,
                [&Second] { AnswerBoxWith(QMessageBox::Cancel, &Second); });
  Named<QAction>(*Lab, "quitAction").trigger();
  EXPECT_EQ(First.Caption, Lab->windowTitle());
  EXPECT_EQ(Second.Caption, Form->windowTitle());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Lab->isVisible());

  First = Second = {};
  AnswerBoxWith(QMessageBox::Discard, &First,
                [&Second] { AnswerBoxWith(QMessageBox::Discard, &Second); });
  Form->close();
  EXPECT_EQ(Second.Caption, Lab->windowTitle());
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(Lab->isVisible());
}

} // namespace
} // namespace lee::test
