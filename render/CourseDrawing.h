// A course board as the lab draws it: the cells' looks and colours, the lattice, pins' discs and
// vias' rings, and a whole figure of a board with its routes under a title line.
#pragma once

#include "maze/Grid.h"
#include "render/DisplayPalette.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace lee::render {

// Cell sizes in pixels from which the detail is drawn: the lattice, then pins as discs and vias
// as rings, then the numbers in the cells.
constexpr double LineZoom = 6;
constexpr double MarkZoom = 8;
constexpr double LabelZoom = 18;

// A cell's look in 16 bits: its shade (1..9 by cost, or BlockedShade), what occupies it, a via
// mark, and the palette entry of the occupying net.
namespace look {
constexpr std::uint16_t ShadeBits = 0x000f;
constexpr std::uint16_t BlockedShade = 10;
constexpr std::uint16_t KindBits = 0x0030;
constexpr std::uint16_t Free = 0x0000;
constexpr std::uint16_t Pin = 0x0010;
constexpr std::uint16_t Routed = 0x0020;
constexpr std::uint16_t SharedPin = 0x0030;
constexpr std::uint16_t ViaBit = 0x0040;
constexpr int PaletteShift = 8;

// The shade of a cell of grid cost Cost: 1..9 (dearer cells as 9), or BlockedShade.
std::uint16_t ShadeOf(std::int32_t Cost);
// The look of a cell of grid cost Cost: PinRow is the row of the net whose pin it is (-1 for
// none, maze::Board::SharedPin for a pin of more than one net), RouteRow the row of the net whose
// route holds it (-1 for none), Via whether a route changes layer at its (x, y). A pin stays a
// pin under a route; a net's colour is that of its row.
std::uint16_t CellLook(std::int32_t Cost, int PinRow, int RouteRow, bool Via);
// The colour of a cell of look Look, by itself.
QRgb PixelOf(std::uint16_t Look, PaletteKind Kind = PaletteKind::Ordinary);
// A layer's colour of a cell: its own look Mine, with the other layer's blocked or routed cell
// Other faintly beneath a free one.
QRgb ComposePixel(std::uint16_t Mine, std::uint16_t Other,
                  PaletteKind Kind = PaletteKind::Ordinary);
} // namespace look

// The lattice around the cells of Cells (cell coordinates) of a board whose cell (0, 0) has its
// corner at Origin, Cell pixels a side: lines on whole pixels, one device pixel wide.
void PaintLattice(QPainter &Painter, QPointF Origin, double Cell, const QRect &Cells,
                  PaletteKind Kind = PaletteKind::Ordinary);

// Paints the cells of Cells from Image (one pixel per cell) as squares Cell pixels a side, cell
// (0, 0)'s corner at Origin; a row's run of one colour is one rectangle and transparent pixels
// are left out. Sharp at any scale, in a vector file too.
void PaintCellImage(QPainter &Painter, const QImage &Image, const QRect &Cells, QPointF Origin,
                    double Cell);

// Makes Painter ready for PaintCellDetail at Cell pixels a cell: antialiased, its font sized to
// the cell. The caller saves and restores Painter around it.
void BeginCellDetail(QPainter &Painter, double Cell);

// What a cell shows over its colour.
struct CellDetail {
  std::uint16_t Look = 0;
  std::optional<int> PinId;          // a pin's NetID
  std::optional<std::int64_t> Label; // a search's label, written over the tint Under
  QRgb Under = 0;
  PaletteKind Palette = PaletteKind::Ordinary; // the colours of the disc
};

// Paints the detail of cell R, Cell pixels a side, from MarkZoom on: a pin's disc or a via's
// ring, and from LabelZoom the pin's NetID, or the label, or a dear free cell's cost.
void PaintCellDetail(QPainter &Painter, const QRectF &R, double Cell, const CellDetail &D);

// Both layers of G one pixel per cell in the lab's colours: the costs, Nets' pins (a cell that is
// a pin of two nets in SharedPinShade), Routes' cells and vias in their nets' colours (a net's
// colour is that of its index in Nets), the other layer faintly beneath a free cell. Cells off
// the grid are left out; a pin stays a pin under a route.
std::array<QImage, 2> CourseImages(const maze::Grid &G, const std::vector<maze::Net> &Nets,
                                   const std::vector<maze::NetRoute> &Routes);

// The title line of a board's figure: "grid 7 x 4, routed 3 of 3, total cost 24".
QString CourseTitle(const maze::Grid &G, int Nets, const maze::Ranking &Rank);

// The layers a figure shows; both are drawn side by side when the grid is taller than wide and
// one above the other otherwise, so that the figure stays near square.
enum class FigureLayers { First, Second, Both };

// A figure is read printed on A4: fitted inside the page's margins, turned the way that shows it
// larger. Its title and legend are sized for that page, whatever the grid's size.
constexpr double A4WidthMm = 210;
constexpr double A4HeightMm = 297;
constexpr double PrintMarginMm = 10;
constexpr double FigureTextMm = 4; // a text line's height printed so
// Millimetres one pixel of a figure of Size takes printed so.
double A4MmPerPixel(QSize Size);

// The cell side a figure of G is drawn at when none is asked for: 24 pixels, more for a small
// grid so that its board spans some 10 cm at 300 dpi and its text stays small beside it, fewer
// while the figure would not fit render::FigureFits (down to 1).
int DefaultFigureCell(const maze::Grid &G, FigureLayers Layers, const QString &Title);

// A figure of a course board: a title line, a legend line (pins, routes, vias, blocked cells and
// the other layer's faint cells), then each layer shown under its caption ("layer 1", "layer
// 2"), its cells Cell pixels a side, drawn as the lab draws them at that zoom. The text is sized
// for the figure printed on A4 (FigureTextMm a line). G must outlive the figure.
class CourseFigure {
public:
  CourseFigure(const maze::Grid &G, FigureLayers Layers, int Cell, QString Title);

  // The whole figure in pixels.
  QSize Size() const { return Size_; }
  bool Shows(int Layer) const;
  // Where cell (x, y) of a layer shown lies in the figure.
  QRectF CellRect(int Layer, int X, int Y) const;
  // Where the title line and the legend line lie in the figure, and a text line's height in
  // pixels.
  QRectF TitleRect() const { return TitleRect_; }
  QRectF LegendRect() const { return LegendRect_; }
  int TextHeight() const { return TextHeight_; }
  // Paints the figure of Nets and Routes (as CourseImages takes them) on G onto Painter, which
  // is Size() large and already white; Painter is left as it was.
  void Paint(QPainter &Painter, const std::vector<maze::Net> &Nets,
             const std::vector<maze::NetRoute> &Routes) const;

private:
  // Lays the figure out with its text TextPixels high (the font's pixel size).
  void Layout(int TextPixels);
  void PaintLegend(QPainter &Painter) const;

  const maze::Grid &G;
  FigureLayers Layers;
  int Cell;
  QString Title;
  QFont TextFont;
  int TextHeight_ = 0;
  QPointF Origins[2];
  QRectF TitleRect_;
  QRectF LegendRect_;
  QSize Size_;
};

} // namespace lee::render
