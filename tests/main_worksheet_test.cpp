// Рабочий лист... of the main window: the two pages of the worksheet, and its errors.
#include "boards.h"
#include "mainform.h"
#include "pdf_tools.h"
#include "ui/mainwindow/WaveOverlay.h"
#include "ui/mainwindow/Worksheet.h"

#include <QFileDialog>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lee::test {
namespace {

// A 2 x 1 cm board: the wave from G runs round the walls to R.
const std::vector<std::string> Routable = {
    "G..#....", //
    "...#.#..", //
    ".....#.R", //
    "...#....", //
};
// The same with the way through closed.
const std::vector<std::string> WalledOff = {
    "G..#....", //
    "...#.#..", //
    "...#.#.R", //
    "...#....", //
};

const QString Size = QStringLiteral("Плата 2 × 1 см, клеток 8 × 4");

class MainWorksheet : public MainFormTest {
protected:
  // A fresh board of Width x Length cm with Rows drawn at its top left.
  void Draw(const std::vector<std::string> &Rows, const char *Width = "2",
            const char *Length = "1") {
    New(QString::fromUtf8(Width), QString::fromUtf8(Length));
    Picture().SetBrushColor(clBlack);
    for (int y = 0; y < static_cast<int>(Rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(Rows[y].size()); ++x)
        if (Rows[y][x] == '#')
          Picture().FillRect(CellFillRect(x, y));
    for (int y = 0; y < static_cast<int>(Rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(Rows[y].size()); ++x)
        if (Rows[y][x] == 'R' || Rows[y][x] == 'G')
          ClickCell(Rows[y][x] == 'R' ? Qt::LeftButton : Qt::RightButton, x, y);
  }
  QString Path(const char *Name) { return Dir.filePath(QString::fromUtf8(Name)); }
  // The whole numbers among the words of Text, in order.
  static std::vector<int> Numbers(const QString &Text) {
    std::vector<int> Found;
    for (const QString &Word :
         Text.split(QRegularExpression(QStringLiteral("[\\s,.:]+")), Qt::SkipEmptyParts)) {
      bool Ok = false;
      const int n = Word.toInt(&Ok);
      if (Ok)
        Found.push_back(n);
    }
    return Found;
  }
  // The numbers Run's wave gives the free cells of the board on the picture now.
  std::multiset<int> WaveNumbers() {
    const std::optional<TArray> Read = Form->BoardCodes();
    EXPECT_TRUE(Read.has_value());
    TArray Waved = *Read;
    int No = 0;
    PropagateWave(test::Cols(Waved), test::Rows(Waved), Waved, No);
    std::multiset<int> Numbers;
    for (int x = 0; x < test::Cols(Waved); ++x)
      for (int y = 0; y < test::Rows(Waved); ++y)
        if ((*Read)[x][y] == ccFree && Waved[x][y] != ccFree)
          Numbers.insert(Waved[x][y]);
    return Numbers;
  }
  static int CountPixels(const QImage &Page, QRgb Colour, int Tolerance) {
    int n = 0;
    for (int y = 0; y < Page.height(); ++y)
      for (int x = 0; x < Page.width(); ++x)
        n += NearColour(Page.pixel(x, y), Colour, Tolerance);
    return n;
  }

  QTemporaryDir Dir;
};

TEST_F(MainWorksheet, PageOneIsToFillInAndPageTwoHasTheSolution) {
  Draw(Routable);
  const QImage Before = Picture().Image();
  const TArray CellsBefore = Cells;
  const int WaveNoBefore = WaveNo;
  const bool CouldUndo = Child<QAction>("UndoItem")->isEnabled(),
             CouldRedo = Child<QAction>("RedoItem")->isEnabled();
  ASSERT_TRUE(Form->SaveWorksheetTo(Path("лист.pdf")));
  EXPECT_EQ(Child<QStatusBar>("StatusBar1")->currentMessage(),
            QStringLiteral("Рабочий лист сохранён: ") + QDir::toNativeSeparators(Path("лист.pdf")));

  // Neither the board, nor the shared grid, nor the history changed.
  EXPECT_EQ(Picture().Image(), Before);
  EXPECT_EQ(Cells, CellsBefore);
  EXPECT_EQ(WaveNo, WaveNoBefore);
  EXPECT_EQ(Child<QAction>("UndoItem")->isEnabled(), CouldUndo);
  EXPECT_EQ(Child<QAction>("RedoItem")->isEnabled(), CouldRedo);

  const QString File = Path("лист.pdf");
  EXPECT_EQ(PdfPageCount(File), 2);
  const QRegularExpressionMatch Page =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
          .match(PdfInfo(File));
  ASSERT_TRUE(Page.hasMatch());
  EXPECT_NEAR(Page.captured(1).toDouble(), 595.3, 0.5); // A4, portrait
  EXPECT_NEAR(Page.captured(2).toDouble(), 841.9, 0.5);

  const QString One = PdfText(File, 1), Two = PdfText(File, 2);
  EXPECT_TRUE(One.contains(QStringLiteral("Волновой алгоритм Ли: рабочий лист")))
      << One.toStdString();
  EXPECT_TRUE(Two.contains(QStringLiteral("Волновой алгоритм Ли: решение"))) << Two.toStdString();
  EXPECT_TRUE(One.contains(Size)) << One.toStdString();
  EXPECT_TRUE(Two.contains(Size)) << Two.toStdString();
  // Page 1 has no numbers but the board's size; page 2 has those, the track's length and the
  // number of every cell the wave reached, once each.
  EXPECT_EQ(Numbers(One), (std::vector<int>{2, 1, 8, 4}));
  const std::vector<int> OnTwo = Numbers(Two);
  ASSERT_GE(OnTwo.size(), 5u);
  EXPECT_EQ(std::vector<int>(OnTwo.begin(), OnTwo.begin() + 4), (std::vector<int>{2, 1, 8, 4}));
  EXPECT_TRUE(Two.contains(QStringLiteral("Трасса: %1 клеток").arg(OnTwo[4])));
  EXPECT_EQ(std::multiset<int>(OnTwo.begin() + 5, OnTwo.end()), WaveNumbers());

  // Both pages show the start and end discs; only the solution shows the track's tint.
  const QImage Blank = PdfPage(File, 1, 50), Solved = PdfPage(File, 2, 50);
  for (const QImage *p : {&Blank, &Solved}) {
    EXPECT_GT(CountPixels(*p, ToQRgb(clRed), 8), 20);
    EXPECT_GT(CountPixels(*p, ToQRgb(clGreen), 8), 20);
  }
  EXPECT_EQ(CountPixels(Blank, TrackTint().rgb(), 8), 0);
  EXPECT_GT(CountPixels(Solved, TrackTint().rgb(), 8), 100);

  // The last step of the history is still the start point's click.
  Form->UndoClick();
  EXPECT_EQ(Board()[2], ".....#..");
}

TEST_F(MainWorksheet, AnUnreachableEndIsSaidOnTheSolution) {
  Draw(WalledOff);
  ASSERT_TRUE(Form->SaveWorksheetTo(Path("лист.pdf")));
  const QString Two = PdfText(Path("лист.pdf"), 2);
  EXPECT_TRUE(Two.contains(QStringLiteral("Путь не найден. Точки разделены препятствиями.")))
      << Two.toStdString();
  // The wave still numbers what it reached: the end point's side of the wall.
  const std::vector<int> OnTwo = Numbers(Two);
  ASSERT_GE(OnTwo.size(), 4u);
  EXPECT_EQ(std::multiset<int>(OnTwo.begin() + 4, OnTwo.end()), WaveNumbers());
  EXPECT_EQ(CountPixels(PdfPage(Path("лист.pdf"), 2, 50), TrackTint().rgb(), 8), 0);
}

// A Run's track covers its points, yet the worksheet is still that Run's: its points and walls as
// they were, with empty boxes where the track now is and its numbers on the solution.
TEST_F(MainWorksheet, ARoutedBoardGivesTheWorksheetOfItsRun) {
  Draw(Routable);
  ASSERT_TRUE(Form->SaveWorksheetTo(Path("before.pdf")));
  Run();
  for (const std::string &Row : Board())
    ASSERT_EQ(Row.find_first_of("RG"), std::string::npos) << "the track left a point";
  const QImage Board = Picture().Image();
  ASSERT_TRUE(Form->SaveWorksheetTo(Path("routed.pdf")));
  EXPECT_EQ(Picture().Image(), Board);

  const QString Before = Path("before.pdf"), Routed = Path("routed.pdf");
  for (int Page = 1; Page <= 2; ++Page) {
    EXPECT_EQ(PdfText(Routed, Page), PdfText(Before, Page)) << "page " << Page;
    EXPECT_EQ(PdfPage(Routed, Page, 50), PdfPage(Before, Page, 50)) << "page " << Page;
  }
  const QImage Blank = PdfPage(Routed, 1, 50);
  EXPECT_GT(CountPixels(Blank, ToQRgb(clRed), 8), 20);
  EXPECT_GT(CountPixels(Blank, ToQRgb(clGreen), 8), 20);
  EXPECT_EQ(Numbers(PdfText(Routed, 1)), (std::vector<int>{2, 1, 8, 4}));
  const std::vector<int> OnTwo = Numbers(PdfText(Routed, 2));
  ASSERT_GE(OnTwo.size(), 5u);
  Form->UndoClick();
  EXPECT_EQ(std::multiset<int>(OnTwo.begin() + 5, OnTwo.end()), WaveNumbers());
}

// Once the board is edited after the Run it is no longer that Run's board: without points of its
// own it has no worksheet.
TEST_F(MainWorksheet, AnEditAfterTheRunEndsItsWorksheet) {
  Draw(Routable);
  Run();
  Child<QAction>("ObstaclesItem")->setChecked(true);
  ClickCell(Qt::LeftButton, 0, 3);
  SeenBox Seen;
  AnswerBox(Seen);
  EXPECT_FALSE(Form->SaveWorksheetTo(Path("лист.pdf")));
  EXPECT_TRUE(Seen.Text.contains(QStringLiteral("начальная"))) << Seen.Text.toStdString();
}

struct FitCase {
  const char *Width;
  const char *Length;
};

void PrintTo(const FitCase &C, std::ostream *Os) { *Os << C.Width << "x" << C.Length; }

class MainWorksheetFit : public MainWorksheet, public ::testing::WithParamInterface<FitCase> {};

// The start disc in one corner and the end disc in the other show where the cells lie.
TEST_P(MainWorksheetFit, TheBoardFitsThePageInSquareCells) {
  const FitCase &C = GetParam();
  New(QString::fromUtf8(C.Width), QString::fromUtf8(C.Length));
  const int Cols = Plata->CellsX, Rows = Plata->CellsY;
  Picture().SetBrushColor(clRed);
  Picture().Ellipse(DiscRect(0, 0));
  Picture().SetBrushColor(clGreen);
  Picture().Ellipse(DiscRect(Cols - 1, Rows - 1));
  ASSERT_TRUE(Form->SaveWorksheetTo(Path("лист.pdf")));
  constexpr int Dpi = 100;
  for (int Number = 1; Number <= 2; ++Number) {
    const QImage Page = PdfPage(Path("лист.pdf"), Number, Dpi);
    const auto Centre = [&](QRgb Colour) {
      double X = 0, Y = 0;
      int n = 0;
      for (int y = 0; y < Page.height(); ++y)
        for (int x = 0; x < Page.width(); ++x)
          if (NearColour(Page.pixel(x, y), Colour, 40)) {
            X += x;
            Y += y;
            ++n;
          }
      EXPECT_GT(n, 0);
      return QPointF(X / std::max(n, 1), Y / std::max(n, 1));
    };
    const QPointF First = Centre(ToQRgb(clRed)), Last = Centre(ToQRgb(clGreen));
    const double Side = (Last.x() - First.x()) / (Cols - 1);
    EXPECT_NEAR((Last.y() - First.y()) / (Rows - 1), Side, 0.5) << "square cells";
    // The board, half a cell beyond the two centres, lies within the page's margins.
    const double Margin = 14.0 / 25.4 * Dpi;
    EXPECT_GT(First.x() - Side / 2, Margin);
    EXPECT_GT(First.y() - Side / 2, Margin);
    EXPECT_LT(Last.x() + Side / 2, Page.width() - Margin);
    EXPECT_LT(Last.y() + Side / 2, Page.height() - Margin);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, MainWorksheetFit,
                         ::testing::Values(FitCase{"15", "1"}, FitCase{"1", "15"},
                                           FitCase{"15", "15"}, FitCase{"1", "1"}),
                         [](const auto &Info) {
                           return std::string(Info.param.Width) + "x" + Info.param.Length;
                         });

TEST_F(MainWorksheet, WithoutAStartOrAnEndSaysSoAndWritesNothing) {
  New("2", "1");
  ClickCell(Qt::RightButton, 0, 0); // an end point only
  SeenBox Seen;
  AnswerBox(Seen);
  EXPECT_FALSE(Form->SaveWorksheetTo(Path("лист.pdf")));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Seen.Text.contains(QStringLiteral("начальная"))) << Seen.Text.toStdString();
  // From the menu the box comes before any file dialog.
  AnswerBox(Seen);
  Child<QAction>("WorksheetItem")->trigger();
  EXPECT_TRUE(Seen.Text.contains(QStringLiteral("конечная"))) << Seen.Text.toStdString();
  EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

TEST_F(MainWorksheet, WithoutABoardSaysSo) {
  SeenBox Seen;
  AnswerBox(Seen);
  Child<QAction>("WorksheetItem")->trigger();
  EXPECT_EQ(Seen.Text, QStringLiteral("Не задан размер печатной платы!"));
}

TEST_F(MainWorksheet, AFileThatCannotBeWrittenGetsAnErrorBoxAndNothingIsCreated) {
  Draw(Routable);
  SeenBox Seen;
  AnswerBox(Seen);
  EXPECT_FALSE(Form->SaveWorksheetTo(Path("нет такой папки/лист.pdf")));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Seen.Text.startsWith(QStringLiteral("Не удалось сохранить рабочий лист")))
      << Seen.Text.toStdString();
  EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

TEST_F(MainWorksheet, TheMenuAsksForAPdfName) {
  Draw(Routable);
  OnModal<QFileDialog>([&](QFileDialog *D) {
    auto *Name = D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Name, nullptr);
    Name->setText(Path("урок"));
    static_cast<QDialog *>(D)->accept();
  });
  QTest::keyClick(Form.get(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(PdfPageCount(Path("урок.pdf")), 2);
}

} // namespace
} // namespace lee::test
