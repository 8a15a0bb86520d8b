// The drawing of a course board: a cell's look from what occupies it, each cell's colour in its
// layer, the marks and lattice at the zooms that show them, and the figure's layout of its layers
// under a title and legend, sized for the figure printed on A4.
#include "maze/Netlist.h"
#include "render/CourseColours.h"
#include "render/CourseDrawing.h"
#include "render/Figure.h"
#include "render_boards.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdint>
#include <ostream>

namespace lee::render {
namespace {

using test::CentreOf;
using test::Painted;
using test::SmallBoard;

// Cells large enough for discs and rings but not for numbers, which would cover the centres.
constexpr int MarkCell = 12;

TEST(CourseDrawing, EachCellShowsItsCostPinRouteOrViaInTheLabsColours) {
  const test::Board B = SmallBoard();
  const CourseFigure F(B.G, FigureLayers::Both, MarkCell, QStringLiteral("title"));
  const QImage Image = Painted(F, B);
  const QRgb Blocked = CostShade(-1);
  const struct {
    const char *What;
    int Layer, X, Y;
    QRgb Want;
  } Cases[] = {
      {"pin of the first net", 0, 0, 0, PinShade(0)},
      {"pin of the second net", 0, 2, 2, PinShade(1)},
      {"via, layer 1", 0, 1, 0, ViaShade(0)},
      {"via, layer 2", 1, 3, 0, ViaShade(0)},
      {"route on layer 2", 1, 2, 0, RouteShade(0)},
      {"route on layer 1", 0, 4, 0, RouteShade(0)},
      {"short route", 0, 1, 2, RouteShade(1)},
      {"blocked under a route", 0, 2, 0, Blocked},
      {"blocked", 1, 3, 2, Blocked},
      {"free", 0, 2, 1, CostShade(1)},
      {"dear", 0, 5, 1, CostShade(5)},
      {"free over the other layer's block", 0, 3, 2, FaintShade(CostShade(1), Blocked)},
      {"free over the other layer's route", 1, 4, 0, FaintShade(CostShade(1), RouteShade(0))},
      {"pin of two nets", 0, 5, 2, SharedPinShade()},
      {"a pin is on its own layer only", 1, 0, 0, CostShade(1)},
  };
  for (const auto &C : Cases) {
    EXPECT_EQ(CentreOf(Image, F, C.Layer, C.X, C.Y), C.Want) << C.What;
    // The image one pixel per cell agrees with the figure.
    EXPECT_EQ(CourseImages(B.G, B.Nets, B.Routes)[C.Layer].pixel(C.X, C.Y), C.Want) << C.What;
  }
  EXPECT_NE(RouteShade(0), RouteShade(1));
}

// A cell's look from its cost and what occupies it: a pin over a route, a shared pin in no net's
// colour, a via only where a route is, a net's colour by its row.
TEST(CourseDrawing, ACellsLookComesFromItsCostPinRouteAndVia) {
  const struct {
    const char *What;
    std::int32_t Cost;
    int Pin, Route;
    bool Via;
    QRgb Want;
  } Cases[] = {
      {"free", 1, -1, -1, false, CostShade(1)},
      {"dear", 12, -1, -1, false, CostShade(9)},
      {"blocked", -1, -1, -1, false, CostShade(-1)},
      {"a via mark without a route", 3, -1, -1, true, CostShade(3)},
      {"route", 4, -1, 2, false, RouteShade(2)},
      {"via", 4, -1, 2, true, ViaShade(2)},
      {"pin", 1, 4, -1, false, PinShade(4)},
      {"pin on a blocked cell", -1, 1, -1, false, PinShade(1)},
      {"pin under its route's via", 1, 4, 4, true, PinShade(4)},
      {"shared pin under a route", 1, maze::Board::SharedPin, 3, false, SharedPinShade()},
      {"a palette's length of rows on", 1, -1, 2 + NetColours, false, RouteShade(2)},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(look::PixelOf(look::CellLook(C.Cost, C.Pin, C.Route, C.Via)), C.Want) << C.What;
  // The cost's shade stays beneath what occupies the cell, for the number written over it.
  EXPECT_EQ(look::CellLook(5, -1, 2, true) & look::ShadeBits, look::ShadeOf(5));
}

TEST(CourseDrawing, TheLatticeDiscsAndNumbersComeAtTheLabsZooms) {
  const test::Board B = SmallBoard();
  // Counts the pixels that Colour takes within cell (x, y) of layer 1 of a figure at Cell pixels
  // a cell.
  const auto Count = [&B](int Cell, int X, int Y, const auto &Colour) {
    const CourseFigure F(B.G, FigureLayers::First, Cell, QString());
    const QImage Image = Painted(F, B);
    const QRect R = F.CellRect(0, X, Y).toRect();
    int N = 0;
    for (int y = R.top(); y <= R.bottom(); ++y)
      for (int x = R.left(); x <= R.right(); ++x)
        N += Colour(Image.pixel(x, y));
    return N;
  };
  const auto Is = [](QRgb Want) { return [Want](QRgb Seen) { return Seen == Want; }; };
  const auto Black = [](QRgb Seen) {
    return qRed(Seen) < 40 && qGreen(Seen) < 40 && qBlue(Seen) < 40;
  };
  // Below LineZoom a free cell is its shade alone; from it on, its edges are the lattice.
  EXPECT_EQ(Count(4, 2, 1, Is(LatticeShade())), 0);
  EXPECT_EQ(Count(4, 2, 1, Is(CostShade(1))), 16);
  EXPECT_GT(Count(MarkCell, 2, 1, Is(LatticeShade())), 0);
  // A pin's square gets a disc's black rim from MarkZoom on; the lattice takes a row and a column.
  EXPECT_EQ(Count(6, 0, 0, Is(PinShade(0))), 25);
  EXPECT_EQ(Count(6, 0, 0, Black), 0);
  EXPECT_GT(Count(MarkCell, 0, 0, Black), 0);
  // From LabelZoom its NetID is written in it, white on the dark red.
  const auto White = [](QRgb Seen) {
    return qRed(Seen) > 200 && qGreen(Seen) > 200 && qBlue(Seen) > 200;
  };
  EXPECT_EQ(Count(MarkCell, 0, 0, White), 0);
  EXPECT_GT(Count(24, 0, 0, White), 0);
  // A via's ring is black inside its cell's colour.
  EXPECT_EQ(Count(6, 1, 0, Black), 0);
  EXPECT_GT(Count(24, 1, 0, Black), 0);
  EXPECT_GT(Count(24, 1, 0, Is(ViaShade(0))), 0);
}

TEST(CourseDrawing, BothLayersStackOrSitSideBySideUnderTheTitle) {
  const test::Board B = SmallBoard();
  const QString Title = CourseTitle(B.G, 4, maze::Ranking{2, 17});
  EXPECT_EQ(Title, QStringLiteral("grid 6 x 3, routed 2 of 4, total cost 17"));
  // A grid wider than tall: layer 2 under layer 1.
  const CourseFigure Wide(B.G, FigureLayers::Both, MarkCell, Title);
  EXPECT_TRUE(Wide.Shows(0) && Wide.Shows(1));
  EXPECT_GT(Wide.CellRect(1, 0, 0).top(), Wide.CellRect(0, 0, 2).bottom());
  EXPECT_EQ(Wide.CellRect(1, 0, 0).left(), Wide.CellRect(0, 0, 0).left());
  // A grid taller than wide: side by side.
  maze::Grid Tall(3, 6, 0, 0);
  const CourseFigure Side(Tall, FigureLayers::Both, MarkCell, Title);
  EXPECT_GT(Side.CellRect(1, 0, 0).left(), Side.CellRect(0, 2, 0).right());
  EXPECT_EQ(Side.CellRect(1, 0, 0).top(), Side.CellRect(0, 0, 0).top());
  // One layer: that one only, in less room.
  const CourseFigure Second(B.G, FigureLayers::Second, MarkCell, Title);
  EXPECT_FALSE(Second.Shows(0));
  EXPECT_TRUE(Second.Shows(1));
  EXPECT_LT(Second.Size().height(), Wide.Size().height());
  // Every cell lies inside the figure, and the title is written above the first layer.
  for (const CourseFigure *F : {&Wide, &Side, &Second})
    for (int L = 0; L < 2; ++L)
      if (F->Shows(L)) {
        const maze::Grid &G = F == &Side ? Tall : B.G;
        EXPECT_TRUE(QRectF(QPointF(0, 0), F->Size()).contains(F->CellRect(L, G.X - 1, G.Y - 1)));
      }
  const QImage Image = Painted(Wide, B);
  int Ink = 0;
  for (int y = 0; y < static_cast<int>(Wide.CellRect(0, 0, 0).top()) - 1; ++y)
    for (int x = 0; x < Image.width(); ++x)
      Ink += qGray(Image.pixel(x, y)) < 128;
  EXPECT_GT(Ink, 0);
  // The figure is as wide as its title (this one longer than the legend line).
  const CourseFigure Untitled(B.G, FigureLayers::Both, MarkCell, QString());
  const CourseFigure Long(B.G, FigureLayers::Both, MarkCell, Title.repeated(4));
  EXPECT_GT(Long.Size().width(), Untitled.Size().width());
  EXPECT_LT(Long.TitleRect().right(), Long.Size().width());
}

TEST(CourseDrawing, AFigureFitsA4TurnedTheWayThatShowsItLarger) {
  // 190 x 277 mm inside the margins: 0.1 mm a pixel either way round, the page's long side
  // deciding a figure twice as long as wide.
  EXPECT_DOUBLE_EQ(A4MmPerPixel(QSize(1900, 2770)), 0.1);
  EXPECT_DOUBLE_EQ(A4MmPerPixel(QSize(2770, 1900)), 0.1);
  EXPECT_DOUBLE_EQ(A4MmPerPixel(QSize(1000, 2770)), 0.1);
  EXPECT_DOUBLE_EQ(A4MmPerPixel(QSize(100, 100)), 1.9);
}

struct PrintCase {
  const char *Name;
  int X;
  int Y;
  FigureLayers Layers;
};

void PrintTo(const PrintCase &C, std::ostream *Os) { *Os << C.Name; }

class FigurePrinted : public ::testing::TestWithParam<PrintCase> {};

// The title's and the legend's ink, measured in the figure painted at the cell lee-route draw
// takes by default, is a readable height on A4 for a grid of any size, and a small board is not
// dwarfed by its text.
TEST_P(FigurePrinted, TitleAndLegendReadOnA4) {
  const PrintCase &C = GetParam();
  const maze::Grid G(C.X, C.Y, 1, 1);
  const QString Title = CourseTitle(G, 3, maze::Ranking{3, 24});
  const CourseFigure F(G, C.Layers, DefaultFigureCell(G, C.Layers, Title), Title);
  ASSERT_TRUE(FigureFits(F.Size())) << F.Size().width() << " x " << F.Size().height();
  const double Mm = A4MmPerPixel(F.Size());
  // Only the top of the figure, down to its legend, is painted.
  QImage Top(F.Size().width(), static_cast<int>(F.LegendRect().bottom()) + 2, QImage::Format_RGB32);
  Top.fill(Qt::white);
  {
    QPainter Painter(&Top);
    F.Paint(Painter, {}, {});
  }
  for (const QRectF &Line : {F.TitleRect(), F.LegendRect()}) {
    int First = -1, Last = -1;
    for (int y = static_cast<int>(Line.top()); y <= static_cast<int>(Line.bottom()); ++y)
      for (int x = static_cast<int>(Line.left()); x < static_cast<int>(Line.right()); ++x)
        if (qGray(Top.pixel(x, y)) < 128) {
          First = First < 0 ? y : First;
          Last = y;
          break;
        }
    ASSERT_GE(First, 0) << "no text";
    const double Printed = (Last - First + 1) * Mm;
    EXPECT_GE(Printed, 2.5) << Line.top();
    EXPECT_LE(Printed, 6.0) << Line.top();
  }
  // The board's cells span most of the figure's width or height, the text lines little of it.
  const int Layer = F.Shows(0) ? 0 : 1;
  const QRectF Board = F.CellRect(Layer, 0, 0).united(F.CellRect(Layer, G.X - 1, G.Y - 1));
  EXPECT_GT(std::max(Board.width() / F.Size().width(), Board.height() / F.Size().height()), 0.4);
  EXPECT_LT(F.LegendRect().bottom() * Mm, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, FigurePrinted,
    ::testing::Values(
        PrintCase{.Name = "Tiny", .X = 5, .Y = 5, .Layers = FigureLayers::Both},
        PrintCase{.Name = "TinyOneLayer", .X = 5, .Y = 5, .Layers = FigureLayers::First},
        PrintCase{.Name = "Course", .X = 317, .Y = 127, .Layers = FigureLayers::Both},
        PrintCase{.Name = "Tall", .X = 40, .Y = 900, .Layers = FigureLayers::Both},
        PrintCase{.Name = "Huge", .X = 2000, .Y = 2000, .Layers = FigureLayers::Both}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace lee::render
