// The main window's display: the colour-blind palette over an unchanged picture, the palettes
// told apart under simulated colour-vision deficiencies, and the board's whole-factor zoom.
#include "mainform.h"
#include "render/DisplayPalette.h"
#include "ui/mainwindow/WaveOverlay.h"
#include "ui/services/DisplaySettings.h"

#include <QMenu>
#include <QScrollArea>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lee::test {
namespace {

using render::PaletteKind;
using render::PaletteOf;

// ---- Colour vision ----

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

const char *NameOf(Vision V) {
  switch (V) {
  case Vision::Normal:
    return "normal";
  case Vision::Protanopia:
    return "protanopia";
  case Vision::Deuteranopia:
    return "deuteranopia";
  case Vision::Tritanopia:
    return "tritanopia";
  }
  return "?";
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, applied to linear RGB.
Matrix DeficiencyMatrix(Vision V) {
  switch (V) {
  case Vision::Protanopia:
    return {{{0.152286, 1.052583, -0.204868},
             {0.114503, 0.786281, 0.099216},
             {-0.003882, -0.048116, 1.051998}}};
  case Vision::Deuteranopia:
    return {{{0.367322, 0.860646, -0.227968},
             {0.280085, 0.672501, 0.047413},
             {-0.011820, 0.042940, 0.968881}}};
  case Vision::Tritanopia:
    return {{{1.255528, -0.076749, -0.178779},
             {-0.078411, 0.930809, 0.147602},
             {0.004733, 0.691367, 0.303900}}};
  case Vision::Normal:
    break;
  }
  return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

double Linear(int Channel) {
  const double c = Channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Colour c as seen with vision V, in CIELAB (D65).
std::array<double, 3> SeenLab(QRgb c, Vision V) {
  const std::array<double, 3> In = {Linear(qRed(c)), Linear(qGreen(c)), Linear(qBlue(c))};
  const Matrix M = DeficiencyMatrix(V);
  std::array<double, 3> Rgb{};
  for (int i = 0; i < 3; ++i)
    Rgb[i] = std::clamp(M[i][0] * In[0] + M[i][1] * In[1] + M[i][2] * In[2], 0.0, 1.0);
  const double X = 0.4124 * Rgb[0] + 0.3576 * Rgb[1] + 0.1805 * Rgb[2];
  const double Y = 0.2126 * Rgb[0] + 0.7152 * Rgb[1] + 0.0722 * Rgb[2];
  const double Z = 0.0193 * Rgb[0] + 0.1192 * Rgb[1] + 0.9505 * Rgb[2];
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  const double Fx = f(X / 0.95047), Fy = f(Y), Fz = f(Z / 1.08883);
  return {116 * Fy - 16, 500 * (Fx - Fy), 200 * (Fy - Fz)};
}

// CIE76 colour difference between a and b as seen with vision V.
double DeltaE(QRgb a, QRgb b, Vision V) {
  const auto La = SeenLab(a, V), Lb = SeenLab(b, V);
  return std::hypot(La[0] - Lb[0], La[1] - Lb[1], La[2] - Lb[2]);
}

// Two colours that stand for different things must differ at least this much: well above the
// just-noticeable difference (about 2.3), so that they are told apart at a glance.
constexpr double MinDeltaE = 12;

// The colours of a palette that name different things side by side on one board.
struct NamedColours {
  const char *Name;
  std::vector<QRgb> (*Of)(const render::DisplayPalette &);
};

std::vector<QRgb> MainBoardColours(const render::DisplayPalette &P) {
  return {P.BoardWhite, P.BoardBlack, P.BoardStart, P.BoardEnd, P.TrackTint};
}

// The nets' first six colours (the next six are the same hues darker), a free and a blocked
// cell, and a pin two nets share.
std::vector<QRgb> LabBoardColours(const render::DisplayPalette &P) {
  std::vector<QRgb> C(P.Nets.begin(), P.Nets.begin() + 6);
  C.insert(C.end(), {P.CostLight, P.Blocked, P.SharedPin});
  return C;
}

class ColourBlindPalette : public ::testing::TestWithParam<std::tuple<NamedColours, Vision>> {};

TEST_P(ColourBlindPalette, TellsEveryPairApart) {
  const auto [Set, V] = GetParam();
  const std::vector<QRgb> C = Set.Of(PaletteOf(PaletteKind::ColourBlind));
  for (std::size_t i = 0; i < C.size(); ++i)
    for (std::size_t j = i + 1; j < C.size(); ++j)
      EXPECT_GT(DeltaE(C[i], C[j], V), MinDeltaE)
          << std::hex << C[i] << " and " << C[j] << " under " << NameOf(V);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ColourBlindPalette,
    ::testing::Combine(::testing::Values(NamedColours{"MainBoard", MainBoardColours},
                                         NamedColours{"LabBoard", LabBoardColours}),
                       ::testing::Values(Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                         Vision::Tritanopia)),
    [](const auto &Info) {
      return std::string(std::get<0>(Info.param).Name) + "_" + NameOf(std::get<1>(Info.param));
    });

// The check can fail: the ordinary palette's start and end points, red and green, differ
// plainly to normal eyes and fall below the bar for a protanope.
TEST(OrdinaryPalette, RedAndGreenFailTheCheckUnderProtanopia) {
  const render::DisplayPalette &P = PaletteOf(PaletteKind::Ordinary);
  EXPECT_GT(DeltaE(P.BoardStart, P.BoardEnd, Vision::Normal), MinDeltaE);
  EXPECT_LT(DeltaE(P.BoardStart, P.BoardEnd, Vision::Protanopia), MinDeltaE);
}

// The ordinary palette shows the picture in its own colours.
TEST(OrdinaryPalette, IsThePicturesOwnColours) {
  const render::DisplayPalette &P = PaletteOf(PaletteKind::Ordinary);
  EXPECT_EQ(P.BoardWhite, ToQRgb(clWhite));
  EXPECT_EQ(P.BoardBlack, ToQRgb(clBlack));
  EXPECT_EQ(P.BoardStart, ToQRgb(clRed));
  EXPECT_EQ(P.BoardEnd, ToQRgb(clGreen));
}

// ---- The main window ----

// The main window, the palette ordinary at the start and the end of each test.
class MainDisplay : public MainFormTest {
protected:
  void SetUp() override {
    TDisplaySettings::Instance().SetPalette(PaletteKind::Ordinary);
    MainFormTest::SetUp();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    TDisplaySettings::Instance().SetPalette(PaletteKind::Ordinary);
  }
  // A 4 x 4 board with a wall across row 2 but its last cell, the end point at (0, 3) and the
  // start point at (3, 0).
  void DrawBoard() {
    New("1", "1");
    Child<QAction>("ObstaclesItem")->setChecked(true);
    for (int x = 0; x < 3; ++x)
      ClickCell(Qt::LeftButton, x, 2);
    Child<QAction>("ObstaclesItem")->setChecked(false);
    ClickCell(Qt::RightButton, 0, 3);
    ClickCell(Qt::LeftButton, 3, 0);
    ASSERT_EQ(Board(), (std::vector<std::string>{"...R", "....", "###.", "G..."}));
  }
  QImage Grab() { return Image1->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Whether every pixel of Grab is picture pixel Map(p) at the zoom: one exact block per
  // picture pixel, nothing blended.
  ::testing::AssertionResult BlocksOf(const QImage &Grab, int Zoom, QRgb (*Map)(QRgb)) {
    const QImage &Pic = Picture().Image();
    const int Block = static_cast<int>(std::lround(Zoom * Grab.devicePixelRatio()));
    if (Grab.size() != Pic.size() * Block)
      return ::testing::AssertionFailure() << "grab " << Grab.width() << "x" << Grab.height();
    for (int y = 0; y < Grab.height(); ++y)
      for (int x = 0; x < Grab.width(); ++x) {
        const QRgb Want = Map(Pic.pixel(x / Block, y / Block) | 0xff000000u);
        if (Grab.pixel(x, y) != Want)
          return ::testing::AssertionFailure() << "device pixel (" << x << ", " << y << ") is "
                                               << std::hex << Grab.pixel(x, y) << ", not " << Want;
      }
    return ::testing::AssertionSuccess();
  }
  static QRgb AsIs(QRgb c) { return c; }
  // The colour-blind palette's look of the four board colours.
  static QRgb ColourBlind(QRgb c) {
    const render::DisplayPalette &P = PaletteOf(PaletteKind::ColourBlind);
    return c == ToQRgb(clRed)     ? P.BoardStart
           : c == ToQRgb(clGreen) ? P.BoardEnd
           : c == ToQRgb(clBlack) ? P.BoardBlack
                                  : P.BoardWhite;
  }
};

TEST_F(MainDisplay, PaletteShowsItsColoursAndLeavesThePictureAlone) {
  DrawBoard();
  const QImage Before = Picture().Image().copy();
  EXPECT_TRUE(BlocksOf(Grab(), 1, AsIs));
  Child<QAction>("PaletteItem")->trigger();
  ASSERT_EQ(TDisplaySettings::Instance().Palette(), PaletteKind::ColourBlind);
  const QImage Shown = Grab();
  EXPECT_TRUE(BlocksOf(Shown, 1, ColourBlind));
  EXPECT_EQ(Shown.pixel(SamplePixel(3, 0).X, SamplePixel(3, 0).Y), qRgb(0xD5, 0x5E, 0x00));
  EXPECT_EQ(Shown.pixel(SamplePixel(0, 3).X, SamplePixel(0, 3).Y), qRgb(0x00, 0x9E, 0x73));
  EXPECT_EQ(Picture().Image(), Before);
  // What is drawn from now on is drawn in the picture's colours and shown in the palette's.
  ClickCell(Qt::LeftButton, 1, 1);
  EXPECT_EQ(Picture().Pixel(SamplePixel(1, 1).X, SamplePixel(1, 1).Y), clRed);
  EXPECT_TRUE(BlocksOf(Grab(), 1, ColourBlind));
  Child<QAction>("PaletteItem")->trigger();
  EXPECT_TRUE(BlocksOf(Grab(), 1, AsIs));
}

TEST_F(MainDisplay, RunRoutesTheSameWithThePaletteOnOrOff) {
  QImage Routed[2];
  for (const bool On : {false, true}) {
    TDisplaySettings::Instance().SetPalette(On ? PaletteKind::ColourBlind : PaletteKind::Ordinary);
    DrawBoard();
    Run();
    ASSERT_EQ(Board(), (std::vector<std::string>{"...#", "...#", "####", "####"})) << On;
    Routed[On] = Picture().Image().copy();
    EXPECT_TRUE(BlocksOf(Grab(), 1, On ? ColourBlind : AsIs));
  }
  EXPECT_EQ(Routed[0], Routed[1]);
}

TEST_F(MainDisplay, WaveViewTakesThePalettesTints) {
  New("2", "3");
  ClickCell(Qt::RightButton, 0, 0);
  ClickCell(Qt::LeftButton, 3, 0);
  Child<QAction>("ShowWaveItem")->setChecked(true);
  Run();
  const TWaveModel *Wave = Image1->Wave();
  ASSERT_NE(Wave, nullptr);
  for (const PaletteKind Kind : {PaletteKind::ColourBlind, PaletteKind::Ordinary}) {
    TDisplaySettings::Instance().SetPalette(Kind);
    const QImage Shown = Grab();
    // Near the cell's corner, clear of its number.
    const auto At = [&](int x, int y) { return Shown.pixel(21 * x + 3, 21 * y + 3); };
    EXPECT_EQ(At(1, 1), WaveTint(2, Wave->MaxNumber(), Kind).rgb());
    EXPECT_EQ(At(2, 1), WaveTint(3, Wave->MaxNumber(), Kind).rgb());
    EXPECT_EQ(At(1, 0), TrackTint(Kind).rgb());
    EXPECT_EQ(At(7, 11), PaletteOf(Kind).BoardWhite); // not reached: the picture
  }
  EXPECT_NE(WaveTint(2, 5, PaletteKind::ColourBlind), WaveTint(2, 5, PaletteKind::Ordinary));
  EXPECT_EQ(TrackTint(PaletteKind::ColourBlind).rgb(), qRgb(0xE6, 0x9F, 0x00));
}

// ---- Zoom ----

TEST_F(MainDisplay, ViewMenuHoldsTheZoomAndThePalette) {
  const struct {
    QAction *Item;
    const char *Text;
    std::vector<const char *> Keys;
  } Items[] = {{Child<QAction>("ZoomInItem"), "Увеличить", {"Ctrl+=", "Ctrl++"}},
               {Child<QAction>("ZoomOutItem"), "Уменьшить", {"Ctrl+-"}},
               {Child<QAction>("ActualSizeItem"), "Исходный размер", {"Ctrl+0"}},
               {Child<QAction>("FitItem"), "По размеру окна", {"Ctrl+9"}},
               {Child<QAction>("PaletteItem"), "Палитра для дальтоников", {}}};
  for (const auto &I : Items) {
    EXPECT_EQ(I.Item->text(), QString::fromUtf8(I.Text));
    QList<QKeySequence> Keys;
    for (const char *K : I.Keys)
      Keys.append(QKeySequence(QString::fromUtf8(K)));
    EXPECT_EQ(I.Item->shortcuts(), Keys) << I.Text;
    EXPECT_TRUE(Child<QMenu>("ViewMenu1")->actions().contains(I.Item)) << I.Text;
  }
  EXPECT_TRUE(Child<QAction>("PaletteItem")->isCheckable());
}

TEST_F(MainDisplay, KeysAndCtrlWheelStepThroughTheZooms) {
  New("1", "1");
  const auto Key = [&](const char *K) {
    QTest::keySequence(Form.get(), QKeySequence(QString::fromUtf8(K)));
    return Image1->Zoom();
  };
  const auto Wheel = [&](int Delta, Qt::KeyboardModifiers Mods) {
    QWidget *Port = Child<QScrollArea>("ScrollBox1")->viewport();
    const QPointF At(10, 10);
    QWheelEvent Event(At, Port->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Mods,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Port, &Event);
    return Image1->Zoom();
  };
  EXPECT_EQ(Image1->Zoom(), 1);
  // Below 100%: a half, a third, a quarter, and no smaller.
  EXPECT_EQ(Key("Ctrl+-"), 0.5);
  EXPECT_EQ(Image1->size(), QSize(42, 42));
  EXPECT_EQ(Key("Ctrl+-"), 1.0 / 3);
  EXPECT_EQ(Key("Ctrl+-"), TBoardDisplay::MinZoom);
  EXPECT_EQ(Image1->size(), QSize(21, 21));
  EXPECT_EQ(Key("Ctrl+-"), TBoardDisplay::MinZoom);
  EXPECT_EQ(Key("Ctrl+="), 1.0 / 3);
  EXPECT_EQ(Key("Ctrl+0"), 1);
  EXPECT_EQ(Key("Ctrl+="), 2);
  EXPECT_EQ(Key("Ctrl++"), 3);
  EXPECT_EQ(Image1->size(), QSize(84, 84) * 3);
  EXPECT_EQ(Key("Ctrl+-"), 2);
  EXPECT_EQ(Key("Ctrl+0"), 1);
  EXPECT_EQ(Wheel(120, Qt::ControlModifier), 2);
  EXPECT_EQ(Wheel(60, Qt::ControlModifier), 2); // half a notch
  EXPECT_EQ(Wheel(60, Qt::ControlModifier), 3);
  EXPECT_EQ(Wheel(-240, Qt::ControlModifier), 1);
  EXPECT_EQ(Wheel(-120, Qt::ControlModifier), 0.5);
  EXPECT_EQ(Wheel(-120, Qt::NoModifier), 0.5); // the wheel alone scrolls
  EXPECT_EQ(Key("Ctrl+0"), 1);
  for (int i = 0; i < 12; ++i)
    Key("Ctrl+=");
  EXPECT_EQ(Image1->Zoom(), TBoardDisplay::MaxZoom);
  // The scroll box reaches the zoomed picture's far corner; the picture keeps its size.
  const QRect Shown = Image1->geometry();
  EXPECT_EQ(Shown.size(), QSize(84, 84) * TBoardDisplay::MaxZoom);
  EXPECT_GE(Child<QScrollArea>("ScrollBox1")->widget()->minimumWidth(), Shown.right() + 1);
  EXPECT_GE(Child<QScrollArea>("ScrollBox1")->widget()->minimumHeight(), Shown.bottom() + 1);
  EXPECT_EQ(Picture().Image().size(), QSize(84, 84));
  EXPECT_EQ(Key("Ctrl+0"), 1);
  EXPECT_EQ(Image1->size(), QSize(84, 84));
}

// The zoom Fit picks is the largest at which the picture fits the scroll box's room: more than
// 1 for a small board, less than 1 for the largest board in a window on a 1366 x 768 screen.
TEST_F(MainDisplay, FitTakesTheLargestZoomThatFits) {
  const struct {
    const char *Cm;
    QSize Window;
    bool Enlarged;
  } Cases[] = {{"1", QSize(700, 560), true}, {"15", QSize(1366, 700), false}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Cm);
    New(C.Cm, C.Cm);
    Form->resize(C.Window);
    QCoreApplication::processEvents();
    Child<QAction>("FitItem")->trigger();
    const QSize Room = Child<QScrollArea>("ScrollBox1")->maximumViewportSize();
    const double k = Image1->Zoom();
    const QRect Shown = Image1->geometry();
    EXPECT_EQ(k > 1, C.Enlarged) << k;
    EXPECT_LE(Shown.right() + 1, Room.width());
    EXPECT_LE(Shown.bottom() + 1, Room.height());
    // One step larger would not fit.
    const double Next = TBoardDisplay::Stepped(k, 1);
    const QSize Picture = this->Picture().Image().size();
    EXPECT_TRUE(k == TBoardDisplay::MaxZoom || Shown.x() + Picture.width() * Next > Room.width() ||
                Shown.y() + Picture.height() * Next > Room.height());
  }
}

// Below 100% a click at a cell's centre on the screen still lands in that cell, the picture keeps
// its size and exact colours, and each screen pixel shows the mean of the block of picture
// pixels under it.
class MainZoomReduced : public MainDisplay, public ::testing::WithParamInterface<int> {};

TEST_P(MainZoomReduced, ClicksHitTheirCellAndEachScreenPixelIsItsBlocksMean) {
  const int d = GetParam();
  New("1", "1");
  Child<QAction>("ActualSizeItem")->trigger();
  for (int i = 1; i < d; ++i)
    Child<QAction>("ZoomOutItem")->trigger();
  ASSERT_EQ(Image1->Zoom(), 1.0 / d);
  EXPECT_EQ(Image1->size(), QSize(84, 84) / d);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const QPoint Centre(static_cast<int>((21 * x + 10.5) / d),
                          static_cast<int>((21 * y + 10.5) / d));
      QTest::mouseClick(Image1, (x + y) % 2 ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                        Centre);
    }
  EXPECT_EQ(Board(), (std::vector<std::string>{"RGRG", "GRGR", "RGRG", "GRGR"}));
  const QImage &Pic = Picture().Image();
  EXPECT_EQ(Pic.size(), QSize(84, 84));
  const QImage Want = Pic.convertToFormat(QImage::Format_RGB32)
                          .scaled(Pic.size() / d, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage Shown = Grab();
  const double Ratio = Shown.devicePixelRatio();
  ASSERT_EQ(Shown.size(), Want.size() * Ratio);
  int Wrong = 0;
  for (int y = 0; y < Shown.height(); ++y)
    for (int x = 0; x < Shown.width(); ++x)
      Wrong += Shown.pixel(x, y) !=
               (Want.pixel(static_cast<int>(x / Ratio), static_cast<int>(y / Ratio)) | 0xff000000u);
  EXPECT_EQ(Wrong, 0);
  // The lattice line (picture column 21) stays seen, fainter, rather than dropped.
  EXPECT_NE(Shown.pixel(static_cast<int>(21 / d * Ratio), static_cast<int>(3 * Ratio)),
            qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Reductions, MainZoomReduced, ::testing::Values(2, 3, 4));

// At every factor a click at a cell's centre on the screen lands in that cell of the picture,
// and the screen shows each picture pixel as one exact block.
class MainZoomBlocks : public MainDisplay, public ::testing::WithParamInterface<int> {};

TEST_P(MainZoomBlocks, ClicksHitTheirCellAndPixelsAreExactBlocks) {
  const int k = GetParam();
  New("1", "1");
  Child<QAction>("ActualSizeItem")->trigger();
  for (int i = 1; i < k; ++i)
    Child<QAction>("ZoomInItem")->trigger();
  ASSERT_EQ(Image1->Zoom(), k);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const QPoint Centre(static_cast<int>((21 * x + 10.5) * k),
                          static_cast<int>((21 * y + 10.5) * k));
      QTest::mouseClick(Image1, (x + y) % 2 ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                        Centre);
    }
  EXPECT_EQ(Board(), (std::vector<std::string>{"RGRG", "GRGR", "RGRG", "GRGR"}));
  EXPECT_EQ(Picture().Image().size(), QSize(84, 84));
  EXPECT_TRUE(BlocksOf(Grab(), k, AsIs));
  TDisplaySettings::Instance().SetPalette(PaletteKind::ColourBlind);
  EXPECT_TRUE(BlocksOf(Grab(), k, ColourBlind));
  // A stroke of obstacles dragged on the zoomed board paints the cells it crosses.
  Child<QAction>("ObstaclesItem")->setChecked(true);
  QTest::mousePress(Image1, Qt::LeftButton, {}, QPoint(k * 5, k * 50));
  QTest::mouseMove(Image1, QPoint(k * 80, k * 50));
  QTest::mouseRelease(Image1, Qt::LeftButton, {}, QPoint(k * 80, k * 50));
  EXPECT_EQ(Board()[2], "####");
}

INSTANTIATE_TEST_SUITE_P(Factors, MainZoomBlocks, ::testing::Values(1, 2, 3, 4));

TEST_F(MainDisplay, UndoToAnotherSizeKeepsTheZoom) {
  New("1", "1");
  Child<QAction>("ZoomInItem")->trigger();
  New("2", "1");
  EXPECT_EQ(Image1->size(), QSize(168, 84) * 2);
  Child<QAction>("UndoItem")->trigger();
  EXPECT_EQ(Picture().Image().size(), QSize(84, 84));
  EXPECT_EQ(Image1->size(), QSize(84, 84) * 2);
  EXPECT_EQ(Board().size(), 4u);
}

// Under a device pixel ratio (QT_SCALE_FACTOR=2 in its own run) a lattice line stays one
// picture pixel wide: exactly Zoom x ratio device pixels, between white cells.
class MainZoomCrisp : public MainDisplay, public ::testing::WithParamInterface<int> {};

TEST_P(MainZoomCrisp, LatticeLineIsOneBlockWide) {
  const int k = GetParam();
  New("1", "1");
  ClickCell(Qt::LeftButton, 1, 1);
  Child<QAction>("ActualSizeItem")->trigger();
  for (int i = 1; i < k; ++i)
    Child<QAction>("ZoomInItem")->trigger();
  const QImage Shown = Grab();
  const double Ratio = Shown.devicePixelRatio();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
    ASSERT_EQ(Ratio, 2.0);
  }
  const int Block = static_cast<int>(std::lround(k * Ratio));
  ASSERT_EQ(Block, k * Ratio);
  // Across row 10 of cell (0, 0): white, the line at picture column 21, white again.
  const int Row = 10 * Block + Block / 2;
  int Black = 0;
  for (int x = 11 * Block; x < 31 * Block; ++x) {
    const QRgb c = Shown.pixel(x, Row);
    ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x;
    Black += c == qRgb(0, 0, 0);
  }
  EXPECT_EQ(Black, Block);
  EXPECT_EQ(Shown.pixel(21 * Block, Row), qRgb(0, 0, 0));
  EXPECT_EQ(Shown.pixel(21 * Block - 1, Row), qRgb(255, 255, 255));
  EXPECT_EQ(Shown.pixel(22 * Block, Row), qRgb(255, 255, 255));
  // Everything, the red disc too, in exact blocks of the board's colours.
  std::set<QRgb> Colours;
  for (int y = 0; y < Shown.height(); ++y)
    for (int x = 0; x < Shown.width(); ++x)
      Colours.insert(Shown.pixel(x, y));
  EXPECT_EQ(Colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)}));
  EXPECT_TRUE(BlocksOf(Shown, k, AsIs));
}

INSTANTIATE_TEST_SUITE_P(Factors, MainZoomCrisp, ::testing::Values(1, 2, 3));

} // namespace
} // namespace lee::test
