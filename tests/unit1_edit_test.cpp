// The main window's editing: painting obstacles, undo and redo, saving and opening boards.
#include "mainform.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <sys/stat.h>

namespace lee::test {
namespace {

// One mouse action on the picture.
struct Mouse {
  enum { Press, Move, Release } What;
  QPoint At;
  Qt::MouseButton Button = Qt::LeftButton;
};

// Feeds the actions to the widget in order. Nothing here adds a missing release, so a list that
// ends without one leaves the stroke open.
void Play(TImage *Image, const std::vector<Mouse> &Actions) {
  for (const Mouse &m : Actions) {
    if (m.What == Mouse::Press)
      QTest::mousePress(Image, m.Button, {}, m.At);
    else if (m.What == Mouse::Move)
      QTest::mouseMove(Image, m.At);
    else
      QTest::mouseRelease(Image, m.Button, {}, m.At);
  }
}

// A left-button stroke through the given points.
std::vector<Mouse> Stroke(std::vector<QPoint> Points, Qt::MouseButton Button = Qt::LeftButton) {
  // Points must not be empty, as front() and back() are undefined on an empty vector. A single
  // point gives a press and a release at the same place, which is a plain click.
  std::vector<Mouse> Actions{{Mouse::Press, Points.front(), Button}};
  // Starts at 1 because the press has used point 0. The points (10, 10), (40, 10), (80, 10) become
  // a press, two moves and a release at (80, 10).
  for (std::size_t i = 1; i < Points.size(); ++i)
    Actions.push_back({Mouse::Move, Points[i], Button});
  Actions.push_back({Mouse::Release, Points.back(), Button});
  return Actions;
}

struct PaintCase {
  const char *Name;
  std::vector<std::vector<Mouse>> Strokes;
  std::vector<std::string> Rows; // the top rows of the board afterwards
};

// WithParamInterface adds just the parameter to the existing fixture; TestWithParam would bring in
// a second ::testing::Test base.
class MainFormPaint : public MainFormTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(MainFormPaint, FillsTheCellsCrossed) {
  New("2", "3");
  Child<QAction>("ObstaclesItem")->trigger();
  for (const auto &s : GetParam().Strokes)
    Play(Image1, s);
  EXPECT_FALSE(Painting);
  const std::vector<std::string> Rows = Board();
  // Compares as many rows as the case lists. A list longer than the board's 12 rows would put the
  // end iterator past Rows.
  EXPECT_EQ(std::vector<std::string>(Rows.begin(), Rows.begin() + GetParam().Rows.size()),
            GetParam().Rows);
  // The rows a case leaves out must be empty, so a case with no rows, such as
  // MiddleButtonPaintsNothing, demands a blank board.
  for (std::size_t y = GetParam().Rows.size(); y < Rows.size(); ++y)
    EXPECT_EQ(Rows[y], "........") << y;
  // Painted cells keep their lattice lines: fills stay inside the cells.
  for (int x = 0; x < 168; ++x)
    ASSERT_EQ(Picture().Pixel(x, 0), clBlack) << x;
}

// A cell is 21 pixels wide and high, so the press at (50, 70) falls in column 50 / 21 = 2 and row
// 70 / 21 = 3. FastDiagonalMove jumps from cell (0, 0) to cell (7, 4) in one move, and cells
// between them must be filled although no event was sent there. RightButtonErases clears columns 1
// and 2 out of 0 to 3. DragBeyondThePicture leaves the 168 pixels of width at x = 400, and only
// column 7 may be filled.
INSTANTIATE_TEST_SUITE_P(
    MainForm, MainFormPaint,
    ::testing::Values(
        PaintCase{"PressFillsOneCell",
                  {Stroke({{50, 70}})},
                  {"........", "........", "........", "..#....."}},
        PaintCase{"DragAlongARow", {Stroke({{10, 10}, {40, 10}, {80, 10}})}, {"####...."}},
        PaintCase{"FastDiagonalMove",
                  {Stroke({{10, 10}, {150, 100}})},
                  {"##......", ".##.....", "..###...", "....##..", "......##"}},
        PaintCase{"RightButtonErases",
                  {Stroke({{10, 10}, {80, 10}}), Stroke({{30, 10}, {60, 10}}, Qt::RightButton)},
                  {"#..#...."}},
        PaintCase{
            "DragBeyondThePicture", {Stroke({{150, 10}, {400, 10}, {400, -50}})}, {".......#"}},
        PaintCase{
            "MiddleButtonPaintsNothing", {Stroke({{10, 10}, {80, 10}}, Qt::MiddleButton)}, {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(MainFormTest, ObstacleSwitchIsOneInMenuAndToolBar) {
  EXPECT_EQ(Child<QMenu>("EditMenu1")->title(), QStringLiteral("Правка"));
  EXPECT_EQ(Child<QAction>("ObstaclesItem")->text(), QStringLiteral("Препятствия"));
  EXPECT_EQ(Child<QAction>("ObstaclesItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
  EXPECT_FALSE(Child<QToolButton>("ButtonObstacles")->icon().isNull());
  EXPECT_TRUE(Child<QToolButton>("ButtonObstacles")->toolTip().isEmpty());
  EXPECT_FALSE(Child<QAction>("ObstaclesItem")->isChecked());

  QTest::keyClick(Form.get(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(Child<QAction>("ObstaclesItem")->isChecked());
  EXPECT_TRUE(Child<QToolButton>("ButtonObstacles")->isChecked());
  Child<QToolButton>("ButtonObstacles")->click();
  EXPECT_FALSE(Child<QAction>("ObstaclesItem")->isChecked());

  auto *ButtonObstacles = Child<QToolButton>("ButtonObstacles");
  QTest::mouseMove(ButtonObstacles, ButtonObstacles->rect().center());
  // Delivers pending events, so that the hint has reached the status bar before it is read.
  QApplication::processEvents();
  EXPECT_EQ(Child<QStatusBar>("StatusBar1")->currentMessage(),
            QStringLiteral("Рисовать препятствия"));
}

// The switch decides what a click means. With it on, the left button fills cell (0, 0); with it
// off, the same button places a start disc and the right button an end disc, which Board() shows
// as R and G.
TEST_F(MainFormTest, WithTheSwitchOffClicksPlaceDiscsAgain) {
  New("2", "3");
  Child<QAction>("ObstaclesItem")->trigger();
  ClickCell(Qt::LeftButton, 0, 0);
  Child<QAction>("ObstaclesItem")->trigger();
  ClickCell(Qt::LeftButton, 1, 0);
  ClickCell(Qt::RightButton, 2, 0);
  EXPECT_EQ(Board()[0], "#RG.....");
}

TEST_F(MainFormTest, PaintedWallsAreRoutedAround) {
  New("2", "3");
  Child<QAction>("ObstaclesItem")->trigger();
  Play(Image1, Stroke({{10, 52}, {150, 52}}));       // row 2, columns 0 to 7
  Play(Image1, Stroke({{10, 52}}, Qt::RightButton)); // a gap at column 0
  Child<QAction>("ObstaclesItem")->trigger();
  ClickCell(Qt::RightButton, 4, 0);
  ClickCell(Qt::LeftButton, 4, 4);
  Run();
  EXPECT_EQ(WaveNo, -1);
  const std::vector<std::string> Rows = Board();
  // Up from the start, along row 4 to the gap at column 0, back along row 1 to the end.
  EXPECT_EQ(Rows[0], "....#...");
  EXPECT_EQ(Rows[1], "#####...");
  EXPECT_EQ(Rows[2], "########"); // the wall, and the track through its gap
  EXPECT_EQ(Rows[3], "#.......");
  // Turning up to row 3 at an earlier column would be just as short, so this row also pins down
  // which of the equal routes is chosen.
  EXPECT_EQ(Rows[4], "#####...");
}

// A step of each kind, done on a prepared board.
struct StepCase {
  const char *Name;
  // Both take the base fixture because MainFormUndo is declared further down; the lambdas cast to
  // it. Prepare runs before the reference picture is taken, so what undo must take back is Step
  // alone.
  std::function<void(MainFormTest &)> Prepare, Step;
};

// The using declarations make these members public here, so that the lambdas in the case table,
// which are not members of the fixture, can use them.
class MainFormUndo : public MainFormTest, public ::testing::WithParamInterface<StepCase> {
public:
  using MainFormTest::Child;
  using MainFormTest::ClickCell;
  using MainFormTest::Image1;
  using MainFormTest::Run;
};

// Goes back and forth twice, first with Ctrl+Z and Ctrl+Y, then with the menu action and
// Ctrl+Shift+Z. Whole pictures are compared, since cells alone would not show a damaged lattice
// line or disc outline.
TEST_P(MainFormUndo, RestoresThePicturePixelForPixel) {
  New("2", "3");
  GetParam().Prepare(*this);
  const QImage Before = Picture().Image();
  GetParam().Step(*this);
  const QImage After = Picture().Image();
  // A step that changed nothing would let the comparisons below pass without proving anything.
  ASSERT_NE(After, Before);
  EXPECT_TRUE(Child<QAction>("UndoItem")->isEnabled());
  EXPECT_FALSE(Child<QAction>("RedoItem")->isEnabled());

  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Picture().Image(), Before);
  EXPECT_TRUE(Child<QAction>("RedoItem")->isEnabled());
  QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Picture().Image(), After);
  Child<QAction>("UndoItem")->trigger();
  EXPECT_EQ(Picture().Image(), Before);
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Picture().Image(), After);
}

auto Nothing = [](MainFormTest &) {};
auto Discs = [](MainFormTest &t) {
  // Valid because the test that calls Prepare passes a MainFormUndo; with another fixture the cast
  // would be undefined behaviour.
  auto &u = static_cast<MainFormUndo &>(t);
  u.ClickCell(Qt::RightButton, 0, 0);
  u.ClickCell(Qt::LeftButton, 3, 7);
};

INSTANTIATE_TEST_SUITE_P(
    MainForm, MainFormUndo,
    ::testing::Values(StepCase{"Disc", Nothing,
                               [](MainFormTest &t) {
                                 static_cast<MainFormUndo &>(t).ClickCell(Qt::LeftButton, 2, 3);
                               }},
                      StepCase{"Stroke", Nothing,
                               [](MainFormTest &t) {
                                 auto &u = static_cast<MainFormUndo &>(t);
                                 u.Child<QAction>("ObstaclesItem")->trigger();
                                 // Two long moves, from cell (0, 0) to (7, 9) and on to (0, 11).
                                 // One undo must take back both, not just the last one.
                                 Play(u.Image1, Stroke({{10, 10}, {150, 200}, {20, 240}}));
                               }},
                      StepCase{"RunThatRoutes", Discs,
                               [](MainFormTest &t) { static_cast<MainFormUndo &>(t).Run(); }},
                      StepCase{"RunThatFails",
                               [](MainFormTest &t) {
                                 // An end point without a start makes the run fail. The run erases
                                 // this disc, so undo has to bring it back.
                                 static_cast<MainFormUndo &>(t).ClickCell(Qt::RightButton, 4, 4);
                               },
                               [](MainFormTest &t) {
                                 SeenBox Seen;
                                 static_cast<MainFormUndo &>(t).Run(&Seen);
                                 EXPECT_EQ(Seen.Text,
                                           QStringLiteral("Ошибка! Данные точки не соеденить."));
                               }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(MainFormTest, EachActionIsOneStepAndSoIsANewBoard) {
  EXPECT_FALSE(Child<QAction>("UndoItem")->isEnabled());
  New("2", "3");
  const QImage Empty = Picture().Image();
  // The first New has no earlier board to go back to, so it adds no step.
  EXPECT_FALSE(Child<QAction>("UndoItem")->isEnabled());
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 3, 0);
  Run();
  const QImage Routed = Picture().Image();
  Form->UndoClick();
  Form->UndoClick();
  EXPECT_EQ(Board()[0], "G.......");
  Form->UndoClick();
  EXPECT_EQ(Picture().Image(), Empty);
  EXPECT_FALSE(Child<QAction>("UndoItem")->isEnabled());
  for (int i = 0; i < 3; ++i)
    Form->RedoClick();
  EXPECT_EQ(Picture().Image(), Routed);

  // A New over a board can be undone: the earlier board comes back, size and all.
  New("3", "1");
  EXPECT_TRUE(Child<QAction>("UndoItem")->isEnabled());
  EXPECT_FALSE(Child<QAction>("RedoItem")->isEnabled());
  // A centimetre is 4 cells of 21 pixels, 84 in all, so 3 x 1 gives 252 x 84.
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 252, 84));
  Form->UndoClick();
  EXPECT_EQ(Picture().Image(), Routed);
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 168, 252));
  ASSERT_TRUE(Plata && Setka);
  EXPECT_EQ(Plata->CellsX, 8);
  EXPECT_EQ(Plata->CellsY, 12);
  // Cells is indexed by column first, 8 columns of 12 cells. It must follow the restored size, not
  // the 12 x 4 of the board just undone.
  EXPECT_EQ(Cells.size(), 8u);
  EXPECT_EQ(Cells[0].size(), 12u);
  Form->RedoClick();
  EXPECT_EQ(Picture().Image().size(), QSize(252, 84));
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 252, 84));
  EXPECT_EQ(Plata->CellsX, 12);
  EXPECT_EQ(Plata->CellsY, 4);
  EXPECT_EQ(Board(), (std::vector<std::string>{"............", "............", "............",
                                               "............"}));
  // The board that came back by Undo routes like any other.
  Form->UndoClick();
  ClickCell(Qt::RightButton, 0, 4);
  ClickCell(Qt::LeftButton, 2, 4);
  Run();
  EXPECT_EQ(Board()[4], "###.....");
}

struct InterruptCase {
  const char *Name;
  std::function<void(TMainForm &)> Interrupt; // takes the mouse away from the board
};

class MainFormInterruptedStroke : public MainFormTest,
                                  public ::testing::WithParamInterface<InterruptCase> {};

// A stroke whose button is released somewhere else ends where the board lost the mouse: it is
// one step, and the next press with the switch off places a disc and paints nothing more.
TEST_P(MainFormInterruptedStroke, EndsAsOneStep) {
  New("2", "3");
  Child<QAction>("ObstaclesItem")->trigger();
  // Presses in cell (1, 1) and drags to (2, 1), since 31 / 21 = 1 and 52 / 21 = 2. No release is
  // sent to the board.
  QTest::mousePress(Image1, Qt::LeftButton, {}, QPoint(31, 31));
  QTest::mouseMove(Image1, QPoint(52, 31));
  GetParam().Interrupt(*Form);
  // Checked before the next mouse event, so the interruption itself must have ended the stroke.
  EXPECT_FALSE(Painting);
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Child<QAction>("ObstaclesItem")->trigger();
  // A press in cell (5, 5), then moves to column 7 and down to row 9. If painting were still on,
  // these moves would fill cells.
  Play(Image1, Stroke({{115, 115}, {150, 115}, {150, 200}}));
  EXPECT_EQ(Board(), (std::vector<std::string>{"........", ".##.....", "........", "........",
                                               "........", ".....R..", "........", "........",
                                               "........", "........", "........", "........"}));
  // One undo for the disc and one for the interrupted stroke; a stroke split into several steps
  // would leave cells behind.
  Form->UndoClick();
  Form->UndoClick();
  EXPECT_EQ(Board(), std::vector<std::string>(12, "........"));
}

INSTANTIATE_TEST_SUITE_P(
    MainForm, MainFormInterruptedStroke,
    ::testing::Values(InterruptCase{"OpenDialog",
                                    [](TMainForm &f) {
                                      // Set up before the trigger, because a modal dialog holds up
                                      // the caller until it is closed.
                                      OnModal<QFileDialog>([](QFileDialog *d) { d->reject(); });
                                      Named<QAction>(f, "OpenFile").trigger();
                                    }},
                      InterruptCase{"NewBoardDialog",
                                    [](TMainForm &f) {
                                      OnModal<TNewForm>([](TNewForm *d) { d->close(); });
                                      Named<QAction>(f, "NewFile").trigger();
                                    }},
                      InterruptCase{"AnotherWindow",
                                    [](TMainForm &) {
                                      QWidget Other;
                                      Other.show();
                                      Other.activateWindow();
                                      ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
                                    }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Gives each test its own temporary folder, as googletest builds a new fixture object per test;
// QTemporaryDir removes the folder when the fixture is destroyed.
class MainFormFiles : public MainFormTest {
protected:
  QString Path(const char *Name) { return Dir.filePath(QString::fromUtf8(Name)); }
  QTemporaryDir Dir;
};

TEST_F(MainFormFiles, SavedBoardOpensAsTheSamePictureAndRoutes) {
  New("2", "3");
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 3, 0);
  Run();
  Child<QAction>("ObstaclesItem")->trigger();
  Play(Image1, Stroke({{10, 94}, {120, 94}}));
  Child<QAction>("ObstaclesItem")->trigger();
  const QImage Saved = Picture().Image();
  ASSERT_TRUE(Form->SaveBoard(Path("плата.png")));

  // A board of another size in between, so that the checks below cannot pass on what was there
  // before.
  New("1", "1");
  ASSERT_TRUE(Form->OpenBoard(Path("плата.png")));
  EXPECT_EQ(Picture().Image(), Saved);
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 168, 252));
  ASSERT_TRUE(Plata && Setka);
  EXPECT_EQ(Plata->CellsX, 8);
  EXPECT_EQ(Plata->CellsY, 12);
  EXPECT_EQ(Cells.size(), 8u);
  EXPECT_TRUE(Child<QAction>("UndoItem")->isEnabled()); // back to the 1 x 1 board

  // Routable: the next connection avoids the saved track and the painted wall.
  ClickCell(Qt::RightButton, 0, 7);
  // The points lie on either side of the wall, which covers columns 0 to 5 of row 4, so the track
  // must cross that row further right.
  ClickCell(Qt::LeftButton, 2, 2);
  Run();
  EXPECT_EQ(WaveNo, -1);
  EXPECT_EQ(Board()[4], "#######."); // round the wall's end at column 6
}

TEST_F(MainFormFiles, SaveAsOffersPlataPngAndWritesThere) {
  New("1", "1");
  QString Offered;
  OnModal<QFileDialog>([&](QFileDialog *d) {
    Offered = d->selectedFiles().value(0);
    // Typed, as a user would: selectFile() would move the dialog to another folder, whose
    // loading, finished later, puts the offered name back into the field.
    auto *Name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Name, nullptr);
    Name->setText(Path("доска.png"));
    // QFileDialog declares accept() protected, while in QDialog it is public. The call is virtual,
    // so the file dialog's own version still runs.
    static_cast<QDialog *>(d)->accept(); // the dialog's own Save
  });
  Child<QAction>("SaveFile")->trigger();
  EXPECT_TRUE(Offered.endsWith(QStringLiteral("плата.png"))) << Offered.toStdString();
  // The loaded PNG may have another pixel format, and QImages of different formats compare as
  // unequal, hence the conversion.
  EXPECT_EQ(QImage(Path("доска.png")).convertToFormat(QImage::Format_RGB32), Picture().Image());

  // A name typed without its ending gets ".png".
  OnModal<QFileDialog>([&](QFileDialog *d) {
    auto *Name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Name, nullptr);
    Name->setText(Path("без-окончания"));
    static_cast<QDialog *>(d)->accept();
  });
  Child<QAction>("SaveFile")->trigger();
  EXPECT_TRUE(QFile::exists(Path("без-окончания.png")))
      << QDir(Dir.path()).entryList().join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainFormFiles, SaveWithoutABoardSaysSo) {
  SeenBox Seen;
  AnswerBox(Seen);
  Child<QAction>("SaveFile")->trigger();
  EXPECT_EQ(Seen.Text, QStringLiteral("Не задан размер печатной платы!"));
}

TEST_F(MainFormFiles, DroppedPngOpensAsTheBoard) {
  New("1", "1");
  ClickCell(Qt::LeftButton, 1, 1);
  const QImage Saved = Picture().Image();
  ASSERT_TRUE(Form->SaveBoard(Path("drop.PNG")));
  New("2", "3");
  QMimeData Data;
  Data.setUrls({QUrl::fromLocalFile(Path("drop.PNG"))});
  // The drag and drop events keep a pointer to Data without owning it, so Data has to outlive
  // both.
  QDragEnterEvent Enter(QPoint(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &Enter);
  ASSERT_TRUE(Enter.isAccepted());
  QDropEvent Drop(QPointF(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form.get(), &Drop);
  EXPECT_EQ(Picture().Image(), Saved);
  EXPECT_EQ(Plata->CellsX, 4);
}

// The CRC-32 that closes a PNG chunk.
quint32 Crc32(const QByteArray &Bytes) {
  quint32 c = 0xFFFFFFFF;
  for (const char b : Bytes) {
    // Without the cast, a byte such as 0x89 would be sign-extended where char is signed and would
    // disturb the upper 24 bits too.
    c ^= static_cast<quint8>(b);
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320 ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFF;
}

// A small PNG whose header claims Width x Height pixels; its pixel data is an 84 x 84 picture's.
QByteArray PngHeader(quint32 Width, quint32 Height) {
  QImage Small(84, 84, QImage::Format_RGB32);
  Small.fill(Qt::white);
  QBuffer Buffer;
  Buffer.open(QIODevice::WriteOnly);
  Small.save(&Buffer, "PNG");
  QByteArray Bytes = Buffer.data(); // signature, IHDR at 8, then the pixel chunks
  // PNG stores numbers with the highest byte first. Width sits at 16, after the 8-byte signature
  // and the chunk's length and type, and height at 20. 40000 is 0x9C40, so its bytes are 00 00 9C
  // 40.
  for (int i = 0; i < 4; ++i) {
    Bytes[16 + i] = static_cast<char>(Width >> (24 - 8 * i));
    Bytes[20 + i] = static_cast<char>(Height >> (24 - 8 * i));
  }
  // The 17 bytes are 4 of type and 13 of data, from 12 to 28, and the checksum follows at 29. It
  // has to be redone after the size is changed, or the header would be corrupt and the claimed
  // size would not be what is tested.
  const quint32 Crc = Crc32(Bytes.mid(12, 17)); // chunk type and data
  for (int i = 0; i < 4; ++i)
    Bytes[29 + i] = static_cast<char>(Crc >> (24 - 8 * i));
  return Bytes;
}

QImage BoardImage(int W, int H) {
  QImage Image(W, H, QImage::Format_RGB32);
  Image.fill(Qt::white);
  return Image;
}

struct BadFile {
  const char *Name;
  std::function<void(const QString &)> Write;
  QString Says;
};

class MainFormBadFile : public MainFormFiles, public ::testing::WithParamInterface<BadFile> {};

// A refused file must leave no trace: the board object, the picture, the geometry and the history
// are all compared with what they were.
TEST_P(MainFormBadFile, GetsAnErrorBoxAndChangesNothing) {
  New("2", "3");
  ClickCell(Qt::LeftButton, 1, 1);
  const QImage Before = Picture().Image();
  TPlata *Earlier = Plata.get();
  const QString File = Path("bad.png");
  GetParam().Write(File);

  SeenBox Seen;
  AnswerBox(Seen);
  EXPECT_FALSE(Form->OpenBoard(File));
  EXPECT_EQ(Seen.Caption, QStringLiteral("Error"));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Seen.Text.contains(GetParam().Says)) << Seen.Text.toStdString();
  EXPECT_EQ(Plata.get(), Earlier);
  EXPECT_EQ(Picture().Image(), Before);
  EXPECT_EQ(Image1->geometry(), QRect(25, 25, 168, 252));
  // The history is as it was: one step, the disc, and nothing to redo.
  EXPECT_FALSE(Child<QAction>("RedoItem")->isEnabled());
  Form->UndoClick();
  EXPECT_EQ(Board(), std::vector<std::string>(12, "........"));
  EXPECT_FALSE(Child<QAction>("UndoItem")->isEnabled());
}

void WriteBytes(const QString &Name, const QByteArray &Bytes) {
  QFile f(Name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Bytes);
}

// Parts of the expected messages. They are looked up with contains(), so the text around them,
// such as the file name, is not compared.
const QString NotPng = QStringLiteral("не является изображением PNG");
const QString NotBoardSize = QStringLiteral("пикселей не является печатной платой");
const QString Damaged = QStringLiteral("повреждён: изображение PNG в нём неполное или испорчено");

// One centimetre is 84 pixels, so a width of 100 is not a whole number of them, while 1344 = 16 x
// 84 is and must fail on the upper limit instead. Text and Jpeg are also written as bad.png, so
// the content has to give them away.
INSTANTIATE_TEST_SUITE_P(
    MainForm, MainFormBadFile,
    ::testing::Values(
        BadFile{"Text", [](const QString &f) { WriteBytes(f, "plata 2 x 3\n"); }, NotPng},
        BadFile{"Missing", [](const QString &) {}, QStringLiteral("«bad.png» не найден")},
        BadFile{"Jpeg", [](const QString &f) { BoardImage(84, 84).save(f, "JPG"); }, NotPng},
        BadFile{"Truncated",
                [](const QString &f) {
                  QBuffer b;
                  b.open(QIODevice::WriteOnly);
                  BoardImage(168, 252).save(&b, "PNG");
                  // The picture's 168 x 252 would make a valid board, so it is the missing second
                  // half that has to be noticed.
                  WriteBytes(f, b.data().left(b.data().size() / 2));
                },
                Damaged},
        BadFile{"NotWholeCentimetres", [](const QString &f) { BoardImage(100, 84).save(f, "PNG"); },
                QStringLiteral("Изображение 100x84 пикселей")},
        BadFile{"WiderThanTheLargestBoard",
                [](const QString &f) { BoardImage(1344, 84).save(f, "PNG"); }, NotBoardSize},
        // Refused on the header's word: decoding 40000 x 40000 pixels would take 6 GiB.
        BadFile{"HugeHeaderNeverDecoded",
                [](const QString &f) { WriteBytes(f, PngHeader(40000, 40000)); },
                QStringLiteral("Изображение 40000x40000 пикселей")},
        BadFile{"BoardSizedHeaderWithoutPixels",
                [](const QString &f) { WriteBytes(f, PngHeader(168, 252)); }, Damaged},
        BadFile{"BrokenHeader",
                [](const QString &f) {
                  QByteArray Bytes = PngHeader(168, 252);
                  // Byte 30 belongs to the header's checksum, which fills 29 to 32. The size stays
                  // a valid 168 x 252, but the checksum no longer fits.
                  Bytes[30] = static_cast<char>(Bytes[30] ^ 0x55);
                  WriteBytes(f, Bytes);
                },
                Damaged},
        // A pipe with no writer: opening it must not wait for one.
        BadFile{"Fifo",
                [](const QString &f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f), 0600), 0); },
                QStringLiteral("не является обычным файлом")},
        BadFile{"Directory", [](const QString &f) { ASSERT_TRUE(QDir().mkdir(f)); },
                QStringLiteral("не является обычным файлом")},
        BadFile{"ForeignColour",
                [](const QString &f) {
                  QImage Image = BoardImage(84, 84);
                  // The pixel is (29, 50), and 29 / 21 = 1 and 50 / 21 = 2, so the message must
                  // name cell (1, 2), column first.
                  Image.setPixel(21 * 1 + 8, 21 * 2 + 8, qRgb(0, 0, 255));
                  Image.save(f, "PNG");
                },
                QStringLiteral("в клетке (1, 2) цвет, которого нет на плате")}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::test
