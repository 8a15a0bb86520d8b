// The lab's board view: its per-layer images following the document, its repaints, zoom and
// hits, the mouse tools, and a search's replay over the board.
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"

#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace lee::lab {
namespace {

using maze::Cell;

// A grid from ASCII rows, one block per layer: '.' free, '1'..'9' a cost, '#' blocked.
maze::Grid GridOf(const std::vector<std::string> &Layer1, const std::vector<std::string> &Layer2,
                  std::int32_t Bend = 0, std::int32_t Via = 0) {
  const int W = static_cast<int>(Layer1.front().size()), H = static_cast<int>(Layer1.size());
  maze::Grid G(W, H, Bend, Via);
  const std::vector<std::string> *Layers[2] = {&Layer1, &Layer2};
  for (int L = 0; L < 2; ++L)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const char c = (*Layers[L])[y][x];
        G.Cost({L, x, y}) = c == '#' ? -1 : c == '.' ? 1 : c - '0';
      }
  return G;
}

// Collects the rectangles its widget is asked to paint.
class PaintSpy : public QObject {
public:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Paint)
      Painted += static_cast<QPaintEvent *>(Event)->region();
    return QObject::eventFilter(Watched, Event);
  }
  QRegion Painted;
};

class LabViewTest : public ::testing::Test {
protected:
  void Show(maze::Grid G, std::vector<maze::Net> Nets = {}, QSize Size = QSize(400, 300)) {
    Doc.Replace(std::move(G), std::move(Nets), QStringLiteral("доска"));
    View = std::make_unique<LabView>(Doc);
    View->resize(Size);
    View->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
    QCoreApplication::processEvents();
  }
  QRgb Pixel(int Layer, int x, int y) const { return View->LayerImage(Layer).pixel(x, y); }
  // What the viewport shows at the centre of cell (x, y).
  QRgb Seen(int x, int y) {
    const QImage Grab = View->viewport()->grab().toImage();
    const QPointF c = View->CellRect(x, y).center();
    return Grab.pixel(static_cast<int>(c.x()), static_cast<int>(c.y()));
  }
  QPoint Centre(int x, int y) const { return View->CellRect(x, y).center().toPoint(); }
  // Carries out the repaints asked for so far.
  void Flush() { QCoreApplication::sendPostedEvents(View.get(), QEvent::UpdateRequest); }

  LabDocument Doc;
  std::unique_ptr<LabView> View;
};

TEST_F(LabViewTest, TheLayerImagesShadeCostsAndShowTheOtherLayerFaintly) {
  Show(GridOf({"1259#", "....."}, {"..#..", "....."}));
  const struct {
    int Layer, x, y;
    QRgb Want;
  } Cases[] = {
      {0, 0, 0, CostShade(1)},
      {0, 1, 0, CostShade(2)},
      // Layer 2's block shows faintly beneath a free cell, not beneath a blocked one.
      {0, 2, 0, FaintShade(CostShade(5), CostShade(LabView::BlockedCost))},
      {0, 3, 0, CostShade(9)},
      {0, 4, 0, CostShade(LabView::BlockedCost)},
      {1, 2, 0, CostShade(LabView::BlockedCost)},
      {1, 4, 0, FaintShade(CostShade(1), CostShade(LabView::BlockedCost))},
      {1, 0, 1, CostShade(1)},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(Pixel(c.Layer, c.x, c.y), c.Want) << c.Layer << ": " << c.x << ", " << c.y;
  // Lighter is cheaper, blocked darkest.
  for (int Cost = 1; Cost < 9; ++Cost)
    EXPECT_GT(qGray(CostShade(Cost)), qGray(CostShade(Cost + 1))) << Cost;
  EXPECT_GT(qGray(CostShade(9)), qGray(CostShade(LabView::BlockedCost)));
}

TEST_F(LabViewTest, PinsRoutesAndViasFollowTheDocumentInTheirNetsColours) {
  // Net 1 must change layer around layer 1's wall; net 2 stays on layer 1.
  Show(GridOf({"..#..", "#####", "....."}, {".....", "#####", "....."}, 0, 1),
       {{7, {0, 0, 0}, {0, 4, 0}}, {9, {0, 0, 2}, {0, 4, 2}}});
  EXPECT_EQ(Pixel(0, 0, 0), PinShade(0));
  EXPECT_EQ(Pixel(0, 4, 2), PinShade(1));
  EXPECT_EQ(Pixel(0, 1, 0), CostShade(1)); // nothing routed yet
  Doc.RouteAll();
  ASSERT_EQ(Doc.Net(0).Outcome.Status, maze::NetStatus::Routed);
  // Net 1: (0,0) (1,0) via (1,0) on layer 2 (2,0) (3,0) via (3,0) on layer 1 (4,0).
  EXPECT_EQ(Pixel(0, 1, 0), ViaShade(0));
  EXPECT_EQ(Pixel(1, 1, 0), ViaShade(0));
  EXPECT_EQ(Pixel(1, 2, 0), RouteShade(0));
  EXPECT_EQ(Pixel(0, 2, 0), CostShade(LabView::BlockedCost)); // a blocked cell shows no faint route
  EXPECT_EQ(Pixel(0, 3, 0), ViaShade(0));
  EXPECT_EQ(Pixel(0, 2, 2), RouteShade(1));
  EXPECT_NE(RouteShade(0), RouteShade(1));
  EXPECT_NE(PinShade(0), RouteShade(0));
  // Painting over a route rips it up; undo lays it again.
  Doc.Paint(0, {QPoint(2, 2)}, 5, 1);
  EXPECT_EQ(Pixel(0, 2, 2), CostShade(5));
  EXPECT_EQ(Pixel(0, 1, 2), CostShade(1));
  Doc.History().undo();
  EXPECT_EQ(Pixel(0, 2, 2), RouteShade(1));
  // Moving a net moves its colour with its row.
  Doc.MoveNet(1, 0);
  EXPECT_EQ(Pixel(0, 2, 2), RouteShade(0));
  EXPECT_EQ(Pixel(1, 2, 0), RouteShade(1));
  // What the viewport shows of a cell is its pixel, at any zoom.
  for (const double Zoom : {3.0, 11.0, 30.0}) {
    View->SetZoom(Zoom);
    EXPECT_EQ(Seen(2, 2), RouteShade(0)) << Zoom;
    EXPECT_EQ(Seen(2, 1), CostShade(LabView::BlockedCost)) << Zoom;
    View->SetLayer(1);
    EXPECT_EQ(Seen(2, 0), RouteShade(1)) << Zoom;
    EXPECT_EQ(Seen(2, 2), FaintShade(CostShade(1), RouteShade(0))) << Zoom;
    View->SetLayer(0);
  }
}

TEST_F(LabViewTest, ABrushStrokeRepaintsOnlyTheCellsItTouches) {
  Show(GridOf(std::vector<std::string>(30, std::string(40, '.')),
              std::vector<std::string>(30, std::string(40, '.'))),
       {}, QSize(500, 400));
  View->SetZoom(10);
  View->SetBrushCost(7);
  Flush();
  PaintSpy Spy;
  View->viewport()->installEventFilter(&Spy);
  const int Steps = Doc.History().count();
  QTest::mousePress(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(5, 4));
  QTest::mouseMove(View->viewport(), Centre(6, 4));
  QTest::mouseMove(View->viewport(), Centre(9, 4)); // a fast move: the cells between too
  QTest::mouseRelease(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(9, 4));
  Flush();
  QRegion Touched;
  for (int x = 5; x <= 9; ++x) {
    EXPECT_EQ(Doc.Grid().Cost({0, x, 4}), 7) << x;
    Touched += View->CellRect(x, 4).toAlignedRect();
  }
  EXPECT_EQ(Doc.Grid().Cost({0, 4, 4}), 1);
  EXPECT_EQ(Doc.Grid().Cost({1, 6, 4}), 1);
  EXPECT_EQ(Doc.History().count(), Steps + 1); // one drag, one undo step
  EXPECT_FALSE(Spy.Painted.isEmpty());
  EXPECT_TRUE(Touched.contains(Spy.Painted.boundingRect())) << Spy.Painted.boundingRect().x();
  EXPECT_EQ(Seen(7, 4), CostShade(7));
  // The right button erases to free.
  Spy.Painted = QRegion();
  QTest::mouseClick(View->viewport(), Qt::RightButton, Qt::NoModifier, Centre(7, 4));
  Flush();
  EXPECT_EQ(Doc.Grid().Cost({0, 7, 4}), 1);
  EXPECT_TRUE(View->CellRect(7, 4).toAlignedRect().contains(Spy.Painted.boundingRect()));
}

TEST_F(LabViewTest, ClicksHitTheCellUnderThePointerAtEveryZoom) {
  Show(maze::Grid(300, 200, 0, 0), {}, QSize(420, 320));
  View->SetBrushCost(LabView::BlockedCost);
  const std::vector<QPoint> Cells = {{0, 0}, {17, 3}, {150, 100}, {299, 199}};
  for (const double Zoom : {1.0, 2.5, 7.0, 16.0, 41.0}) {
    View->SetZoom(Zoom);
    for (int Layer = 0; Layer < 2; ++Layer) {
      View->SetLayer(Layer);
      for (const QPoint c : Cells) {
        View->EnsureVisible(c.x(), c.y());
        // The pixels at the cell's top-left and bottom-right whose centres are in the cell.
        const QRectF R = View->CellRect(c.x(), c.y());
        const auto First = [](double Edge) { return static_cast<int>(std::ceil(Edge - 0.5)); };
        for (QPoint p : {QPoint(First(R.left()), First(R.top())),
                         QPoint(First(R.right()) - 1, First(R.bottom()) - 1)}) {
          if (p.isNull())
            p = QPoint(1, 1); // QTest clicks a widget's centre for (0, 0)
          ASSERT_EQ(View->CellAt(p), c) << Zoom << " at " << p.x() << ", " << p.y();
          QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, p);
          EXPECT_EQ(Doc.Grid().Cost({Layer, c.x(), c.y()}), -1)
              << Zoom << " at " << p.x() << ", " << p.y();
          Doc.History().undo();
        }
      }
    }
  }
  EXPECT_EQ(std::count(Doc.Grid().Costs.begin(), Doc.Grid().Costs.end(), 1),
            static_cast<long>(Doc.Grid().Costs.size())); // every click undone: no stray cell
}

TEST_F(LabViewTest, ZoomKeepsTheCellUnderTheMouse) {
  Show(maze::Grid(2000, 2000, 0, 0), {}, QSize(600, 450));
  View->SetZoom(12);
  View->EnsureVisible(1000, 1000);
  const auto Wheel = [&](QPointF At, int Delta) {
    QWheelEvent Event(At, View->viewport()->mapToGlobal(At), QPoint(), QPoint(0, Delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View->viewport(), &Event);
  };
  const QPointF Points[] = {{100.5, 80.5}, {300.5, 200.5}, {550.5, 400.5}};
  for (const QPointF At : Points)
    for (const int Delta : {120, 120, 240, -120, -360, -120}) {
      const std::optional<QPoint> Before = View->CellAt(At);
      const double Zoom = View->Zoom();
      Wheel(At, Delta);
      EXPECT_NE(View->Zoom(), Zoom);
      EXPECT_EQ(View->CellAt(At), Before) << At.x() << " " << Delta;
    }
  // The plain wheel scrolls instead.
  const double Zoom = View->Zoom();
  const int Top = View->verticalScrollBar()->value();
  QWheelEvent Plain(QPointF(50, 50), View->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(View->viewport(), &Plain);
  EXPECT_EQ(View->Zoom(), Zoom);
  EXPECT_GT(View->verticalScrollBar()->value(), Top);
  // Fit shows the whole grid; the zoom stays within its bounds.
  View->ZoomFit();
  EXPECT_GE(View->CellRect(0, 0).left(), 0);
  EXPECT_GE(View->CellRect(0, 0).top(), 0);
  EXPECT_LE(View->CellRect(1999, 1999).right(), View->viewport()->width());
  EXPECT_LE(View->CellRect(1999, 1999).bottom(), View->viewport()->height());
  View->SetZoom(1e6);
  EXPECT_EQ(View->Zoom(), LabView::MaxZoom);
  View->SetZoom(0);
  EXPECT_EQ(View->Zoom(), LabView::MinZoom);
}

TEST_F(LabViewTest, TheAddNetToolAddsANetWithThePinsClickedOnTheirLayers) {
  Show(maze::Grid(8, 6, 0, 0), {{3, {0, 7, 5}, {1, 7, 5}}});
  View->SetZoom(20);
  View->SetTool(LabToolKind::AddNet);
  std::vector<QString> Said;
  QObject::connect(View.get(), &LabView::Message, [&](const QString &m) { Said.push_back(m); });
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(1, 2));
  EXPECT_EQ(View->PendingPin(), (Cell{0, 1, 2}));
  EXPECT_EQ(Doc.NetCount(), 1);
  View->SetLayer(1);
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(5, 4));
  ASSERT_EQ(Doc.NetCount(), 2);
  EXPECT_EQ(Doc.Net(1).Net.Pin1, (Cell{0, 1, 2}));
  EXPECT_EQ(Doc.Net(1).Net.Pin2, (Cell{1, 5, 4}));
  EXPECT_EQ(Doc.Net(1).Net.Id, 4);
  EXPECT_EQ(View->PendingPin(), std::nullopt);
  EXPECT_EQ(Pixel(1, 5, 4), PinShade(1));
  // A pin of another net is refused; the right button drops a pin 1 picked.
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(0, 0));
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(7, 5));
  EXPECT_EQ(Doc.NetCount(), 2);
  EXPECT_EQ(Said.back(), QStringLiteral("Цепь не добавлена: вывод уже занят другой цепью"));
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(0, 0));
  QTest::mouseClick(View->viewport(), Qt::RightButton, Qt::NoModifier, Centre(3, 3));
  EXPECT_EQ(View->PendingPin(), std::nullopt);
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(2, 2));
  EXPECT_EQ(Doc.NetCount(), 2); // that click was a new pin 1
  EXPECT_EQ(View->PendingPin(), (Cell{1, 2, 2}));
}

// Shift+click adds a pin to the net selected in the table, on the layer shown.
TEST_F(LabViewTest, ShiftClickAddsAPinToTheSelectedNet) {
  Show(maze::Grid(8, 6, 0, 0), {{3, {0, 7, 5}, {1, 7, 5}}});
  View->SetZoom(20);
  View->SetTool(LabToolKind::AddNet);
  std::vector<QString> Said;
  QObject::connect(View.get(), &LabView::Message, [&](const QString &m) { Said.push_back(m); });
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(2, 3));
  EXPECT_EQ(Said.back(),
            QStringLiteral("Выберите цепь в таблице: Shift+щелчок добавляет ей вывод"));
  View->Highlight(0);
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(2, 3));
  ASSERT_EQ(Doc.Net(0).Net.PinCount(), 3);
  EXPECT_EQ(Doc.Net(0).Net.MorePins.back(), (Cell{0, 2, 3}));
  EXPECT_EQ(Said.back(), QStringLiteral("Вывод слой 1, x 2, y 3 добавлен к цепи 3"));
  EXPECT_EQ(Pixel(0, 2, 3), PinShade(0));
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(7, 5));
  EXPECT_EQ(Said.back(), QStringLiteral("Вывод не добавлен: клетка уже вывод цепи"));
  EXPECT_EQ(Doc.Net(0).Net.PinCount(), 3);
  EXPECT_EQ(Doc.NetCount(), 1);
  EXPECT_EQ(View->PendingPin(), std::nullopt);
}

TEST_F(LabViewTest, TheHoverSaysWhichCellThePointerIsOver) {
  Show(maze::Grid(8, 6, 0, 0));
  View->SetZoom(20);
  View->SetLayer(1);
  std::vector<std::pair<Cell, bool>> Seen;
  QObject::connect(View.get(), &LabView::Hovered,
                   [&](const Cell &C, bool Inside) { Seen.emplace_back(C, Inside); });
  QTest::mouseMove(View->viewport(), Centre(2, 3));
  QTest::mouseMove(View->viewport(), Centre(2, 3) + QPoint(2, 2)); // the same cell: nothing
  QTest::mouseMove(View->viewport(), Centre(3, 3));
  QTest::mouseMove(View->viewport(), QPoint(2, 2)); // off the grid, in the margin
  const std::vector<std::pair<Cell, bool>> Want = {
      {{1, 2, 3}, true}, {{1, 3, 3}, true}, {{1, 3, 3}, false}};
  EXPECT_EQ(Seen, Want);
}

// The most states a search record keeps: the default, or fewer than the search settles.
struct RecordCase {
  const char *Name = "";
  std::size_t Cap = maze::SearchRecord::DefaultCap;
};

class LabViewJumps : public LabViewTest, public ::testing::WithParamInterface<RecordCase> {};

// A Dijkstra search of most of a million states over a board of random costs (or its record cut
// at the cap), shown by jumps far ahead and back (left for the next paint) and by small steps on
// either side of them (painted at once), and back to near its start: after each, every cell has
// the label of the latest state shown on it, and the view looks as one that showed those states
// at once.
TEST_P(LabViewJumps, FarJumpsAndSmallStepsShowWhatShowingTheStatesAtOnceShows) {
  maze::Grid G(300, 300, 1, 2);
  std::mt19937 Rng(11);
  std::uniform_int_distribution<int> Cost(1, 9);
  for (std::int32_t &c : G.Costs)
    c = Cost(Rng);
  Show(std::move(G), {{1, {0, 0, 0}, {1, 299, 299}}});
  View->ZoomFit();
  Doc.SetSearch(maze::Algorithm::Dijkstra);
  Doc.SetRecordCap(GetParam().Cap);
  Doc.RouteAll();
  const std::shared_ptr<const maze::SearchRecord> Record = Doc.Net(0).Record->Get();
  const std::size_t N = Record->Size();
  ASSERT_GT(N, 300'000u);
  EXPECT_EQ(Record->Cut(), GetParam().Cap < maze::SearchRecord::DefaultCap);
  const maze::Grid &Board = Doc.Grid();
  for (const std::size_t Shown :
       {N, std::size_t{1}, std::size_t{5000}, std::size_t{4000}, N / 2, N / 2 - 10, N / 2 + 10, N,
        N / 2 - 1000, N - 100, std::size_t{100}, std::size_t{0}, N / 3}) {
    SCOPED_TRACE("shown " + std::to_string(Shown));
    View->ShowSearch(Record.get(), Shown);
    EXPECT_EQ(View->ShownStates(), Shown);
    std::vector<std::optional<std::int64_t>> Want(static_cast<std::size_t>(Board.CellCount()));
    for (std::size_t I = 0; I < Shown; ++I) {
      const maze::SearchStep S = Record->Step(I);
      Want[Board.Index(S.At)] = S.Label;
    }
    for (int L = 0; L < 2; ++L)
      for (int y = 0; y < Board.Y; ++y)
        for (int x = 0; x < Board.X; ++x)
          ASSERT_EQ(View->ShownLabel({L, x, y}), Want[Board.Index({L, x, y})])
              << L << ": " << x << ", " << y;
    LabView AtOnce(Doc);
    AtOnce.resize(View->size());
    AtOnce.show();
    AtOnce.ZoomFit();
    AtOnce.ShowSearch(Record.get(), Shown);
    EXPECT_EQ(View->viewport()->grab().toImage(), AtOnce.viewport()->grab().toImage());
  }
}

INSTANTIATE_TEST_SUITE_P(Lab, LabViewJumps,
                         ::testing::Values(RecordCase{.Name = "Whole"},
                                           RecordCase{.Name = "CutByTheCap", .Cap = 300'001}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A corridor of five cells on layer 1, the middle one at cost 3, everything else blocked: its
// net from end to end, searched by Dijkstra, settles cell 0 twice (as it starts, then after
// turning back) and the others once, with costs 1 3 | 2 6 | 5 | 6 | 7.
class LabReplayTest : public LabViewTest {
protected:
  void SetUp() override {
    Show(GridOf({"..3..", "#####"}, {"#####", "#####"}), {{1, {0, 0, 0}, {0, 4, 0}}});
    View->SetZoom(30);
    Unrouted = View->LayerImage(0).copy();
    Doc.SetSearch(maze::Algorithm::Dijkstra);
    Doc.RouteAll();
    Record = Doc.Net(0).Record->Get().get();
    ASSERT_NE(Record, nullptr);
    ASSERT_EQ(Record->Size(), 7u);
  }
  // The labels shown over the corridor's cells, '.' for none.
  std::string Labels() const {
    std::string Row;
    for (int x = 0; x < 5; ++x) {
      const std::optional<std::int64_t> L = View->ShownLabel({0, x, 0});
      Row += L ? static_cast<char>('0' + *L) : '.';
    }
    return Row;
  }
  // What the viewport shows near cell (x, y)'s top-left corner, clear of its label.
  QRgb Corner(int x, int y) {
    const QImage Grab = View->viewport()->grab().toImage();
    const QPointF c = View->CellRect(x, y).topLeft() + QPointF(3, 3);
    return Grab.pixel(static_cast<int>(c.x()), static_cast<int>(c.y()));
  }

  QImage Unrouted;
  const maze::SearchRecord *Record = nullptr;
};

TEST_F(LabReplayTest, EachCellShowsTheLatestLabelOfTheStatesShownForwardsAndBack) {
  const struct {
    std::size_t Shown;
    const char *Labels;
  } Frames[] = {{0, "....."}, {1, "1...."}, {3, "32..."}, {5, "365.."}, {6, "3656."}, {7, "36567"}};
  for (const auto &f : Frames) {
    View->ShowSearch(Record, f.Shown);
    EXPECT_EQ(Labels(), f.Labels) << f.Shown;
  }
  for (auto f = std::rbegin(Frames); f != std::rend(Frames); ++f) {
    View->ShowSearch(Record, f->Shown);
    EXPECT_EQ(Labels(), f->Labels) << "back to " << f->Shown;
  }
  View->ShowSearch(Record, 3);
  View->ShowSearch(Record, 99); // past the end: the whole search
  EXPECT_EQ(Labels(), "36567");
  EXPECT_EQ(View->ShownStates(), 7u);
}

TEST_F(LabReplayTest, TheLabelsTintTheirCellsAndTheRouteComesOnlyAtTheEnd) {
  const QImage Routed = View->LayerImage(0).copy();
  View->ShowSearch(Record, 3);
  // Settled cells in their label's tint, light to dark over the search's labels 1..7.
  EXPECT_EQ(Corner(0, 0), LabelShade(3, 1, 7, maze::SearchPhase::Main));
  EXPECT_EQ(Corner(1, 0), LabelShade(2, 1, 7, maze::SearchPhase::Main));
  EXPECT_GT(qGray(LabelShade(2, 1, 7, maze::SearchPhase::Main)),
            qGray(LabelShade(3, 1, 7, maze::SearchPhase::Main)));
  // The rest of the route is not there yet: the board beneath is as before the routing.
  EXPECT_EQ(View->LayerImage(0), Unrouted);
  EXPECT_EQ(Corner(3, 0), Unrouted.pixel(3, 0));
  View->ShowSearch(Record, 7);
  for (int x = 0; x < 5; ++x)
    EXPECT_EQ(Corner(x, 0), ShownRouteShade()) << x;
  // A label's number is written in its cell at this zoom, and not at a small one.
  const auto Written = [&](int x) {
    const QImage Grab = View->viewport()->grab().toImage();
    const QRect R = View->CellRect(x, 0).toAlignedRect().adjusted(4, 4, -4, -4);
    for (int py = R.top(); py <= R.bottom(); ++py)
      for (int px = R.left(); px <= R.right(); ++px)
        if (Grab.pixel(px, py) != ShownRouteShade())
          return true;
    return false;
  };
  EXPECT_TRUE(Written(1));
  View->SetZoom(10);
  EXPECT_FALSE(Written(1));
  View->ShowSearch(nullptr, 0);
  EXPECT_EQ(View->LayerImage(0), Routed);
  EXPECT_EQ(View->ShownRecord(), nullptr);
  EXPECT_EQ(Labels(), ".....");
}

TEST_F(LabReplayTest, TheCarryThroughSearchStartsItsLabelsAfreshInItsOwnHue) {
  // A hand-made record: the main search over cells 0..2 and one state on layer 2, then the
  // carry-through search over cells 1 and 2 from label 0 again.
  maze::SearchRecord Made(5);
  Made.Began(maze::SearchPhase::Main);
  for (const auto &[C, Label] : std::vector<std::pair<Cell, int>>{
           {{0, 0, 0}, 0}, {{0, 1, 0}, 1}, {{1, 3, 0}, 2}, {{0, 2, 0}, 2}})
    Made.Settled({C, -1, false, Label});
  Made.Began(maze::SearchPhase::CarryThrough);
  Made.Settled({{0, 1, 0}, -1, false, 0});
  Made.Settled({{0, 2, 0}, -1, false, 1});
  std::vector<QString> Said;
  QObject::connect(View.get(), &LabView::Message, [&](const QString &m) { Said.push_back(m); });
  View->ShowSearch(&Made, 4);
  EXPECT_EQ(Labels(), "012..");
  EXPECT_EQ(View->ShownLabel({1, 3, 0}), 2);
  EXPECT_EQ(Corner(3, 0), View->LayerImage(0).pixel(3, 0)); // layer 2's state is not shown here
  EXPECT_TRUE(Said.empty());
  View->ShowSearch(&Made, 6);
  EXPECT_EQ(Labels(), "001..");
  EXPECT_EQ(Corner(1, 0), LabelShade(0, 0, 1, maze::SearchPhase::CarryThrough));
  EXPECT_EQ(Corner(0, 0), LabelShade(0, 0, 2, maze::SearchPhase::Main));
  EXPECT_NE(LabelShade(0, 0, 1, maze::SearchPhase::CarryThrough),
            LabelShade(0, 0, 1, maze::SearchPhase::Main));
  ASSERT_EQ(Said.size(), 1u);
  EXPECT_EQ(Said[0], QStringLiteral("Поиск с переносом направления через переходы: метки "
                                    "начинаются заново"));
  View->ShowSearch(&Made, 3);
  EXPECT_EQ(Labels(), "01...");
  ASSERT_EQ(Said.size(), 2u);
  EXPECT_EQ(Said[1], QStringLiteral("Основной поиск"));
  View->SetLayer(1);
  EXPECT_EQ(Corner(3, 0), LabelShade(2, 0, 2, maze::SearchPhase::Main));
}

TEST_F(LabReplayTest, AMovedRowOrANewGridLeavesNoStaleSearchBehind) {
  ASSERT_TRUE(Doc.AddNet({1, 1, 1}, {1, 3, 1})); // in layer 2's blocked row, off the route
  Doc.MoveNet(1, 0);
  ASSERT_EQ(Doc.Net(1).Record->Get().get(), Record);
  // The searched net's route is still the one left out (its pins take its new row's colour).
  const auto RouteLeftOut = [&] {
    for (int x = 1; x <= 3; ++x)
      if (View->LayerImage(0).pixel(x, 0) != Unrouted.pixel(x, 0))
        return false;
    return true;
  };
  View->ShowSearch(Record, 3);
  EXPECT_TRUE(RouteLeftOut());
  EXPECT_EQ(View->LayerImage(0).pixel(0, 0), PinShade(1));
  Doc.MoveNet(0, 1);
  EXPECT_TRUE(RouteLeftOut());
  View->ShowSearch(Record, 7);
  EXPECT_EQ(Corner(3, 0), ShownRouteShade());
  Doc.NewGrid(40, 30, 0, 0);
  EXPECT_EQ(View->ShownRecord(), nullptr);
  ASSERT_EQ(View->LayerImage(1).size(), QSize(40, 30));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(View->LayerImage(1).pixel(x, y), CostShade(1)) << x << ", " << y;
}

} // namespace
} // namespace lee::lab
