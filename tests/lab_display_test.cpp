// The lab's display: its board and a search's replay in the colour-blind palette, the palette
// setting shared with the main window and remembered, and the zoom keys both windows share.
#include "lab_boards.h"
#include "mainform.h"
#include "named.h"
#include "render/CourseColours.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"
#include "ui/services/DisplaySettings.h"

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace lee::test {
namespace {

using maze::test::AsciiGrid;
using render::PaletteKind;

// The setting belongs to the one shared settings object, so a change reaches the views already
// open and outlasts the test. The fixtures therefore put Ordinary back when they finish.
void UsePalette(PaletteKind Kind) { TDisplaySettings::Instance().SetPalette(Kind); }

// A view of a small routed board: a dear cell, blocked cells on both layers, two nets.
class LabDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    UsePalette(PaletteKind::Ordinary);
    // Costs are a character per cell, rows downwards, layer 1 first: (2, 0) costs 3, (3, 0) is
    // blocked on layer 1, and (0, 0) is blocked on layer 2. Net 1 has both pins in row 0, so the
    // block at (3, 0) forces it off the straight line; net 2 has row 2 clear.
    Doc.Replace(AsciiGrid({"..3#.", ".....", "....."}, {"#....", ".....", "....."}, 0, 0),
                {{1, {0, 0, 0}, {0, 4, 0}}, {2, {0, 0, 2}, {0, 4, 2}}}, QStringLiteral("доска"));
    Doc.RouteAll();
    // A fatal failure here skips the test body, so RouteCell can rely on net 1 having a path,
    // which has at least two cells because its pins differ.
    ASSERT_EQ(Doc.Rank().Routed, 2);
    View = Make();
  }
  void TearDown() override { UsePalette(PaletteKind::Ordinary); }
  // Gives each view the same size and zoom, so that grabs can be compared pixel for pixel. It
  // waits for exposure and runs the pending events so that a grab shows a settled view. The wait
  // is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<lab::LabView> Make() {
    auto V = std::make_unique<lab::LabView>(Doc);
    V->resize(400, 300);
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V.get()));
    V->SetZoom(30);
    QCoreApplication::processEvents();
    return V;
  }
  QImage Grab(lab::LabView &V) { return V.viewport()->grab().toImage(); }
  // The first cell of net 1's route after its pin: on layer 1, as the pin's cell on layer 2 is
  // blocked.
  maze::Cell RouteCell() const { return Doc.Net(0).Outcome.Path.Cells.at(1); }
  // A cell of layer 1 at cost 1 with nothing on it or on layer 2 beneath it.
  maze::Cell PlainCell() const {
    for (int y = 0; y < Doc.Grid().Y; ++y)
      for (int x = 0; x < Doc.Grid().X; ++x) {
        bool Plain = true;
        // Both layers must pass: (2, 0) fails by its cost of 3, (0, 0) by its pin. A negative
        // owner means that no net holds the cell.
        for (int L = 0; L < 2; ++L)
          Plain = Plain && Doc.Grid().Cost({L, x, y}) == 1 && Doc.RouteOwner({L, x, y}) < 0 &&
                  Doc.PinOwner({L, x, y}) < 0;
        if (Plain)
          return {0, x, y};
      }
    ADD_FAILURE() << "no plain cell";
    return {0, 0, 0};
  }
  // What V shows near cell (x, y)'s top-left corner, clear of its marks and labels.
  QRgb Corner(lab::LabView &V, int x, int y) {
    const QPointF c = V.CellRect(x, y).topLeft() + QPointF(3, 3);
    return Grab(V).pixel(static_cast<int>(c.x()), static_cast<int>(c.y()));
  }

  // Declared before View: members are destroyed in reverse order, so the view goes before the
  // document it was built on.
  lab::LabDocument Doc;
  std::unique_ptr<lab::LabView> View;
};

TEST_F(LabDisplay, BoardTakesThePalettesShadesAndGivesThemBack) {
  // Deep copies, so that nothing the view redraws later can alter the images the end of the test
  // compares with.
  const QImage Ordinary[2] = {View->LayerImage(0).copy(), View->LayerImage(1).copy()};
  const QImage Before = Grab(*View);
  UsePalette(PaletteKind::ColourBlind);
  EXPECT_EQ(View->Palette(), PaletteKind::ColourBlind);
  // Layer images have one pixel per cell, so x and y here are cell coordinates. PinShade takes the
  // net's row in the table, not its number, and a cost of -1 is a blocked cell.
  const struct {
    int Layer, x, y;
    QRgb Want;
  } Cells[] = {
      {0, 0, 0, render::PinShade(0, PaletteKind::ColourBlind)},
      {0, 4, 2, render::PinShade(1, PaletteKind::ColourBlind)},
      {0, 3, 0, render::CostShade(-1, PaletteKind::ColourBlind)},
      {1, 0, 0, render::CostShade(-1, PaletteKind::ColourBlind)},
  };
  for (const auto &C : Cells)
    EXPECT_EQ(View->LayerImage(C.Layer).pixel(C.x, C.y), C.Want) << C.x << ", " << C.y;
  const maze::Cell R = RouteCell();
  ASSERT_EQ(R.Layer, 0);
  const QRgb Route = View->LayerImage(0).pixel(R.X, R.Y);
  // Either shade will do, as the path found decides whether this cell is drawn as a via.
  EXPECT_TRUE(Route == render::RouteShade(0, PaletteKind::ColourBlind) ||
              Route == render::ViaShade(0, PaletteKind::ColourBlind))
      << std::hex << Route;
  const maze::Cell P = PlainCell();
  EXPECT_EQ(Corner(*View, P.X, P.Y), render::CostShade(1, PaletteKind::ColourBlind));
  // Without a difference between the palettes the checks above could pass with no switch at all.
  EXPECT_NE(render::PinShade(0, PaletteKind::ColourBlind), render::PinShade(0));
  // The colours are those a view opened in this palette has; the document is untouched.
  const std::unique_ptr<lab::LabView> Fresh = Make();
  for (int L = 0; L < 2; ++L) {
    EXPECT_EQ(View->LayerImage(L), Fresh->LayerImage(L)) << L;
    EXPECT_NE(View->LayerImage(L), Ordinary[L]) << L;
  }
  // The 3 in the first row of the fixture's board.
  EXPECT_EQ(Doc.Grid().Cost({0, 2, 0}), 3);
  UsePalette(PaletteKind::Ordinary);
  for (int L = 0; L < 2; ++L)
    EXPECT_EQ(View->LayerImage(L), Ordinary[L]) << L;
  EXPECT_EQ(Grab(*View), Before);
}

TEST_F(LabDisplay, ShownSearchIsTintedAnewInThePalette) {
  const maze::SearchRecord *Record = Doc.Net(0).Record->Get().get();
  ASSERT_NE(Record, nullptr);
  // Showing as many states as the record holds puts the search at its end, where the route found
  // is tinted too.
  View->ShowSearch(Record, Record->Size());
  const QImage Ordinary = Grab(*View);
  const maze::Cell R = RouteCell();
  ASSERT_EQ(R.Layer, 0);
  EXPECT_EQ(Corner(*View, R.X, R.Y), render::ShownRouteShade());
  UsePalette(PaletteKind::ColourBlind);
  const QImage Switched = Grab(*View);
  EXPECT_NE(Switched, Ordinary);
  EXPECT_EQ(Corner(*View, R.X, R.Y), render::ShownRouteShade(PaletteKind::ColourBlind));
  // The same as the search shown afresh in this palette.
  View->ShowSearch(nullptr, 0);
  // The null record just before drops the shown search, so this tint is built under the new
  // palette instead of being carried over from the switch.
  View->ShowSearch(Record, Record->Size());
  EXPECT_EQ(Grab(*View), Switched);
  UsePalette(PaletteKind::Ordinary);
  EXPECT_EQ(Grab(*View), Ordinary);
}

// Both windows, their settings in a folder of the test's own.
class BothWindows : public MainFormTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // Must come before anything touches the palette, since setting it also writes it to the
    // settings; otherwise the test would change the user's own file.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir.path());
    UsePalette(PaletteKind::Ordinary);
    MainFormTest::SetUp();
    Lab = std::make_unique<lab::LabWindow>();
  }
  // The palette is reset last, while Dir still exists, so that this write too lands in the test's
  // folder.
  void TearDown() override {
    Lab.reset();
    MainFormTest::TearDown();
    UsePalette(PaletteKind::Ordinary);
  }
  // Reads through a QSettings of its own, so it reports what was stored, not what the settings
  // object holds in memory. A missing key gives an empty string.
  QString Remembered() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lee-wave"),
                     QStringLiteral("view"))
        .value(QStringLiteral("palette"))
        .toString();
  }

  QTemporaryDir Dir;
  std::unique_ptr<lab::LabWindow> Lab;
};

TEST_F(BothWindows, PaletteIsOneSettingForBoth) {
  QAction &Palette = Named<QAction>(*Lab, "paletteAction");
  const lab::LabView &Board = Named<lab::LabView>(*Lab, "boardView");
  EXPECT_FALSE(Child<QAction>("PaletteItem")->isChecked());
  EXPECT_FALSE(Palette.isChecked());
  EXPECT_TRUE(Named<QMenu>(*Lab, "viewMenu").actions().contains(&Palette));
  EXPECT_EQ(Palette.text(), Child<QAction>("PaletteItem")->text());
  // Switched on from the main window here and off from the lab below, so the setting is seen to
  // travel both ways.
  Child<QAction>("PaletteItem")->trigger();
  EXPECT_TRUE(Palette.isChecked());
  EXPECT_EQ(Board.Palette(), PaletteKind::ColourBlind);
  EXPECT_EQ(Image1->Palette(), PaletteKind::ColourBlind);
  EXPECT_EQ(Remembered(), QStringLiteral("colour-blind"));
  Palette.trigger();
  EXPECT_FALSE(Child<QAction>("PaletteItem")->isChecked());
  EXPECT_EQ(Image1->Palette(), PaletteKind::Ordinary);
  EXPECT_EQ(Board.Palette(), PaletteKind::Ordinary);
  EXPECT_EQ(Remembered(), QStringLiteral("ordinary"));
}

TEST_F(BothWindows, PaletteIsRememberedForTheNextRun) {
  // Written past TDisplaySettings, as if left by an earlier run; nothing changes until Load reads
  // it.
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lee-wave"),
            QStringLiteral("view"))
      .setValue(QStringLiteral("palette"), QStringLiteral("colour-blind"));
  TDisplaySettings::Instance().Load();
  // The main window was opened before Load, so Load must also tell windows that already exist.
  EXPECT_TRUE(Child<QAction>("PaletteItem")->isChecked());
  // Windows opened now start in it.
  lab::LabWindow Second;
  const QAction &Palette = Named<QAction>(Second, "paletteAction");
  EXPECT_TRUE(Palette.isChecked());
  EXPECT_EQ(Named<lab::LabView>(Second, "boardView").Palette(), PaletteKind::ColourBlind);
  // Anything else there is the ordinary palette.
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lee-wave"),
            QStringLiteral("view"))
      .setValue(QStringLiteral("palette"), QStringLiteral("sepia"));
  TDisplaySettings::Instance().Load();
  EXPECT_EQ(TDisplaySettings::Instance().Palette(), PaletteKind::Ordinary);
  // Second opened with this action checked, so falling back to Ordinary has to reach it as well.
  EXPECT_FALSE(Palette.isChecked());
}

TEST_F(BothWindows, ZoomKeysAreTheSameInBoth) {
  const std::pair<QAction *, QAction *> Pairs[] = {
      {Child<QAction>("ZoomInItem"), &Named<QAction>(*Lab, "zoomInAction")},
      {Child<QAction>("ZoomOutItem"), &Named<QAction>(*Lab, "zoomOutAction")},
      {Child<QAction>("ActualSizeItem"), &Named<QAction>(*Lab, "actualSizeAction")},
      {Child<QAction>("FitItem"), &Named<QAction>(*Lab, "fitAction")}};
  // Inside the loop, Lab is the lab window's action and hides the fixture's window of that name.
  for (const auto &[Main, Lab] : Pairs)
    EXPECT_EQ(Main->shortcuts(), Lab->shortcuts()) << Main->text().toStdString();
  // Ctrl+wheel over the lab's board zooms it, Ctrl+0 brings back the actual size.
  const lab::LabView &Board = Named<lab::LabView>(*Lab, "boardView");
  Lab->show();
  Lab->activateWindow();
  // Shortcuts fire only in the active window, so the key presses below depend on this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Lab.get()));
  QWidget *Port = Board.viewport();
  const QPointF At(100, 100);
  // An angle delta of 120 is one notch of an ordinary wheel, and a positive one turns away from
  // the user, which must zoom in.
  QWheelEvent Up(At, Port->mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton,
                 Qt::ControlModifier, Qt::NoScrollPhase, false);
  const double Before = Board.Zoom();
  QCoreApplication::sendEvent(Port, &Up);
  EXPECT_GT(Board.Zoom(), Before);
  QTest::keySequence(Lab.get(), QKeySequence(QStringLiteral("Ctrl++")));
  QTest::keySequence(Lab.get(), QKeySequence(QStringLiteral("Ctrl+0")));
  // An exact comparison of doubles: Ctrl+0 has to set ActualZoom itself, not step back towards it.
  EXPECT_EQ(Board.Zoom(), lab::LabView::ActualZoom);
}

} // namespace
} // namespace lee::test
