// Drawing a course board: its cells' colours, the lattice and marks, and a figure with a title.
#include "render/CourseDrawing.h"

#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "render/CourseColours.h"
#include "render/Figure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace lee::render {

namespace {

// The figure's text is never smaller than a screen's smallest readable pixels, whatever the page.
constexpr int MinTextPixels = 8;
// The upper end of the clamp in CourseFigure's constructor, which bounds the font size before it
// goes back into Layout.
constexpr int MaxTextPixels = 4096;
constexpr int LayoutRounds = 6; // the text's size and the figure's settle within them
// The least cell side DefaultFigureCell starts from; its search for a figure that fits may still
// go below it, down to 1.
constexpr int DefaultCell = 24;
constexpr int SmallBoardPixels = 1200; // some 10 cm at 300 dpi
constexpr int MaxDefaultCell = 256;
constexpr double SwatchPart = 0.8; // a legend swatch's side, of a text line
constexpr int NoPin = -1;

// The legend's entries: what each swatch shows, and its words.
enum class Swatch { Pin, Route, Via, Blocked, Faint };
struct LegendEntry {
  Swatch Shows;
  const char *Words;
};
// The array's order is the order on the page. Layout adds up the widths of these entries and
// PaintLegend steps through them with the same gaps, so a change to the spacing must be made in
// both.
constexpr LegendEntry Legend[] = {
    {Swatch::Pin, "pin, with its NetID"},
    {Swatch::Route, "route"},
    {Swatch::Via, "via"},
    {Swatch::Blocked, "blocked"},
    {Swatch::Faint, "the other layer, faint"},
};

} // namespace

namespace look {

// A cost of -5 gives BlockedShade, 0 gives 1, 7 stays 7 and 14 gives 9, so costs above 9 can't be
// told apart once they are in a look.
std::uint16_t ShadeOf(std::int32_t Cost) {
  return Cost < 0 ? BlockedShade : static_cast<std::uint16_t>(std::clamp(Cost, 1, 9));
}

// Packs a cell into 16 bits: its shade, its kind and, from PaletteShift up, its net's palette
// entry. A pin wins over a route, so a route's end cells look like pins and a via there is not
// marked.
std::uint16_t CellLook(std::int32_t Cost, int PinRow, int RouteRow, bool Via) {
  const std::uint16_t Shade = ShadeOf(Cost);
  const auto Palette = [](int Row) {
    return static_cast<std::uint16_t>(NetColourOf(Row) << PaletteShift);
  };
  // A shared pin belongs to no single net, so its look carries no palette entry. This test comes
  // first so that the value is not taken for a row or for no pin.
  if (PinRow == maze::Board::SharedPin)
    return static_cast<std::uint16_t>(Shade | SharedPin);
  if (PinRow >= 0)
    return static_cast<std::uint16_t>(Shade | Pin | Palette(PinRow));
  if (RouteRow < 0)
    return Shade;
  return static_cast<std::uint16_t>(Shade | Routed | Palette(RouteRow) | (Via ? ViaBit : 0));
}

// Unpacks what CellLook packed. The shade bits count only for a free cell, since pins and routes
// take their colour from the palette entry.
QRgb PixelOf(std::uint16_t Look, PaletteKind Kind) {
  const int Entry = Look >> PaletteShift;
  switch (Look & KindBits) {
  case Pin:
    return NetColour(Entry, Kind);
  case SharedPin:
    return SharedPinShade(Kind);
  case Routed:
    return Look & ViaBit ? ViaShade(Entry, Kind) : RouteShade(Entry, Kind);
  default:
    // BlockedShade is a code and not a cost, so it is turned back into a negative cost, which
    // CostShade draws as blocked.
    return (Look & ShadeBits) == BlockedShade ? CostShade(-1, Kind)
                                              : CostShade(Look & ShadeBits, Kind);
  }
}

// The other layer shows through only where this cell is free and open. A pin over there on an open
// cell does not show: its kind is not Routed and its shade is not BlockedShade.
QRgb ComposePixel(std::uint16_t Mine, std::uint16_t Other, PaletteKind Kind) {
  const QRgb Own = PixelOf(Mine, Kind);
  if ((Mine & KindBits) != Free || (Mine & ShadeBits) == BlockedShade)
    return Own;
  if ((Other & KindBits) == Routed || (Other & ShadeBits) == BlockedShade)
    return FaintShade(Own, PixelOf(Other, Kind));
  return Own;
}

} // namespace look

void PaintLattice(QPainter &Painter, QPointF Origin, double Cell, const QRect &Cells,
                  PaletteKind Kind) {
  // A pen of width 0 is cosmetic: it stays one pixel wide whatever the painter's scale.
  Painter.setPen(QPen(QColor(LatticeShade(Kind)), 0));
  const double Left = Origin.x() + Cells.left() * Cell,
               Right = Origin.x() + (Cells.right() + 1) * Cell;
  const double Top = Origin.y() + Cells.top() * Cell,
               Bottom = Origin.y() + (Cells.bottom() + 1) * Cell;
  for (int Cx = Cells.left(); Cx <= Cells.right() + 1; ++Cx) {
    const double Px = std::floor(Origin.x() + Cx * Cell);
    Painter.drawLine(QPointF(Px, Top), QPointF(Px, Bottom));
  }
  for (int Cy = Cells.top(); Cy <= Cells.bottom() + 1; ++Cy) {
    const double Py = std::floor(Origin.y() + Cy * Cell);
    Painter.drawLine(QPointF(Left, Py), QPointF(Right, Py));
  }
}

void PaintCellImage(QPainter &Painter, const QImage &Image, const QRect &Cells, QPointF Origin,
                    double Cell) {
  // Cells outside the image are cut off, so the pixel reads below stay in range; an empty overlap
  // draws nothing.
  const QRect R = Cells & Image.rect();
  for (int Cy = R.top(); Cy <= R.bottom(); ++Cy) {
    const double Top = Origin.y() + Cy * Cell;
    for (int Cx = R.left(); Cx <= R.right();) {
      const QRgb Colour = Image.pixel(Cx, Cy);
      // Neighbours of one colour in a row are filled as one rectangle: colours A A A B take two
      // fills, three cells and one cell wide. This saves calls and leaves no seams inside a run
      // when Cell is not whole.
      int End = Cx + 1;
      while (End <= R.right() && Image.pixel(End, Cy) == Colour)
        ++End;
      // A wholly transparent run is skipped, so an overlay image leaves what lies under it as it
      // was.
      if (qAlpha(Colour) != 0)
        Painter.fillRect(QRectF(Origin.x() + Cx * Cell, Top, (End - Cx) * Cell, Cell),
                         QColor::fromRgba(Colour));
      Cx = End;
    }
  }
}

void BeginCellDetail(QPainter &Painter, double Cell) {
  Painter.setRenderHint(QPainter::Antialiasing, true);
  QFont Font = Painter.font();
  Font.setPixelSize(std::clamp(static_cast<int>(Cell * 0.4), 7, 16));
  Painter.setFont(Font);
}

// Draws over a cell that is already filled. Below MarkZoom nothing is drawn; from there on come
// discs and rings, and text once Cell also reaches LabelZoom. Pen and brush are left changed.
void PaintCellDetail(QPainter &Painter, const QRectF &R, double Cell, const CellDetail &D) {
  if (Cell < MarkZoom)
    return;
  using namespace look;
  const bool Labels = Cell >= LabelZoom;
  const std::uint16_t Kind = D.Look & KindBits;
  const QRgb Colour = PixelOf(D.Look, D.Palette);
  if (Kind == Pin || Kind == SharedPin) {
    // A disc with the net's NetID.
    const QRectF Disc = R.adjusted(Cell * 0.12, Cell * 0.12, -Cell * 0.12, -Cell * 0.12);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(QColor(Colour));
    Painter.drawEllipse(Disc);
    // A label takes the middle of the cell, so the NetID gives way to it and the two are not
    // written over each other.
    if (Labels && D.PinId && !D.Label) {
      Painter.setPen(qGray(Colour) < 128 ? Qt::white : Qt::black);
      Painter.drawText(R, Qt::AlignCenter, QString::number(*D.PinId));
    }
  } else if (Kind == Routed && (D.Look & ViaBit)) {
    const QRectF Ring = R.adjusted(Cell * 0.25, Cell * 0.25, -Cell * 0.25, -Cell * 0.25);
    Painter.setPen(QPen(Qt::black, std::max(1.0, Cell / 12)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(Ring);
  }
  if (!Labels)
    return;
  const std::uint16_t Shade = D.Look & ShadeBits;
  if (D.Label) {
    // The contrast is judged against D.Under and not against the look's own colour: white text
    // below grey 128, black from there up.
    Painter.setPen(qGray(D.Under) < 128 ? Qt::white : Qt::black);
    Painter.drawText(R, Qt::AlignCenter, QString::number(*D.Label));
  } else if (Kind == Free && Shade != BlockedShade && Shade > 1) {
    // A cost of 1 is left unwritten to keep plain cells empty. A 9 here stands for 9 or more, as
    // the look holds the clamped shade.
    Painter.setPen(QColor(0, 0, 0, 90));
    Painter.drawText(R, Qt::AlignCenter, QString::number(Shade));
  }
}

namespace {

// Every cell's look on a board, and the net whose pin each cell is (NoPin, or Board::SharedPin).
struct BoardLooks {
  std::vector<std::uint16_t> Looks; // per Grid::Index
  std::vector<int> PinOf;           // per Grid::Index
};

// Builds the looks in three passes: pins, then routes, then both joined with the costs. Pins and
// route cells outside the grid are skipped, so they can't index past the arrays.
BoardLooks LooksOf(const maze::Grid &G, const std::vector<maze::Net> &Nets,
                   const std::vector<maze::NetRoute> &Routes) {
  BoardLooks B;
  B.PinOf.assign(G.Costs.size(), NoPin);
  for (int Row = 0; Row < static_cast<int>(Nets.size()); ++Row)
    for (int Pin = 0; Pin < Nets[Row].PinCount(); ++Pin) {
      const maze::Cell &P = Nets[Row].Pin(Pin);
      if (!G.Contains(P))
        continue;
      int &Owner = B.PinOf[G.Index(P)];
      // Two pins of one net on a cell leave it that net's. A second net makes it SharedPin, and a
      // third keeps it so, since SharedPin is neither NoPin nor its row.
      Owner = Owner == NoPin || Owner == Row ? Row : maze::Board::SharedPin;
    }
  // A cell of two routes shows the later one.
  std::vector<int> RouteOf(G.Costs.size(), -1);
  // One flag for each board position, not for each layer, because a via takes the same X and Y on
  // both. The cast comes before the product so that it is worked out in std::size_t.
  std::vector<bool> Via(static_cast<std::size_t>(G.X) * G.Y);
  for (const maze::NetRoute &R : Routes) {
    const std::vector<maze::Cell> &Path = R.Path.Cells;
    for (std::size_t i = 0; i < Path.size(); ++i) {
      if (!G.Contains(Path[i]))
        continue;
      RouteOf[G.Index(Path[i])] = R.Net;
      // The first cell has no cell before it to compare with. Marking the step's far end is
      // enough, since both ends share one flag.
      if (i > 0 && maze::IsVia(Path[i - 1], Path[i]))
        Via[static_cast<std::size_t>(Path[i].Y) * G.X + Path[i].X] = true;
    }
  }
  B.Looks.resize(G.Costs.size());
  for (std::size_t i = 0; i < B.Looks.size(); ++i) {
    const maze::Cell C = G.CellOf(static_cast<int>(i));
    B.Looks[i] = look::CellLook(G.Costs[i], B.PinOf[i], RouteOf[i],
                                Via[static_cast<std::size_t>(C.Y) * G.X + C.X]);
  }
  return B;
}

std::array<QImage, 2> ImagesOf(const maze::Grid &G, const BoardLooks &B) {
  std::array<QImage, 2> Images;
  for (int L = 0; L < 2; ++L) {
    // An image of no width or height would be null, so an empty board gets at least one white
    // pixel each way.
    Images[L] = QImage(std::max(G.X, 1), std::max(G.Y, 1), QImage::Format_RGB32);
    Images[L].fill(Qt::white);
    for (int y = 0; y < G.Y; ++y) {
      // In Format_RGB32 each pixel is one 32-bit QRgb, which lets the row be written directly.
      auto *Line = reinterpret_cast<QRgb *>(Images[L].scanLine(y));
      for (int x = 0; x < G.X; ++x)
        Line[x] = look::ComposePixel(B.Looks[G.Index({L, x, y})], B.Looks[G.Index({1 - L, x, y})]);
    }
  }
  return Images;
}

} // namespace

std::array<QImage, 2> CourseImages(const maze::Grid &G, const std::vector<maze::Net> &Nets,
                                   const std::vector<maze::NetRoute> &Routes) {
  return ImagesOf(G, LooksOf(G, Nets, Routes));
}

QString CourseTitle(const maze::Grid &G, int Nets, const maze::Ranking &Rank) {
  return QStringLiteral("grid %1 x %2, routed %3 of %4, total cost %5")
      .arg(G.X)
      .arg(G.Y)
      .arg(Rank.Routed)
      .arg(Nets)
      .arg(Rank.TotalCost);
}

double A4MmPerPixel(QSize Size) {
  if (Size.isEmpty())
    return 0;
  const double Across = A4WidthMm - 2 * PrintMarginMm, Down = A4HeightMm - 2 * PrintMarginMm;
  const double W = Size.width(), H = Size.height();
  // Takes the better of the page upright and on its side. If the printable area were 180 by 260
  // mm, a figure of 520 by 180 pixels would get 0.35 mm a pixel upright and 0.5 on its side, so
  // 0.5. CourseFigure divides by this result, so it tests for an empty size first.
  return std::max(std::min(Across / W, Down / H), std::min(Down / W, Across / H));
}

int DefaultFigureCell(const maze::Grid &G, FigureLayers Layers, const QString &Title) {
  const int Longest = std::max({G.X, G.Y, 1});
  // The division rounds up: a longest side of 20 starts at 60 pixels a cell, 100 gives 12 and is
  // raised to 24, and 3 gives 401 and is cut to 256.
  int Cell = std::clamp((SmallBoardPixels + Longest - 1) / Longest, DefaultCell, MaxDefaultCell);
  // Each try lays out a whole figure, because the text's size changes with the cell's. The loop
  // ends at 1 without a test, so a very large board gets 1 whether or not it fits.
  for (; Cell > 1; --Cell)
    if (FigureFits(CourseFigure(G, Layers, Cell, Title).Size()))
      break;
  return Cell;
}

CourseFigure::CourseFigure(const maze::Grid &G, FigureLayers Layers, int Cell, QString Title)
    : G(G), Layers(Layers), Cell(std::max(Cell, 1)), Title(std::move(Title)) {
  // The text's size follows the figure's, which the text enlarges a little: a few rounds settle
  // both.
  int TextPixels = MinTextPixels;
  for (int Round = 0; Round < LayoutRounds; ++Round) {
    Layout(TextPixels);
    // Line is the line height for one pixel of font size. If FigureTextMm were 3, at 0.1 mm a
    // pixel a line would need 30 pixels, and with Line at 1.25 the font would be 24.
    const double Line = QFontMetricsF(TextFont).height() / TextPixels;
    if (Size_.isEmpty() || Line <= 0)
      break;
    const int Wanted =
        std::clamp(static_cast<int>(std::lround(FigureTextMm / A4MmPerPixel(Size_) / Line)),
                   MinTextPixels, MaxTextPixels);
    if (Wanted == TextPixels)
      break;
    TextPixels = Wanted;
  }
  // The last round may change TextPixels after its layout, so the figure is laid out once more
  // with the final size.
  Layout(TextPixels);
}

void CourseFigure::Layout(int TextPixels) {
  TextFont.setPixelSize(TextPixels);
  const QFontMetricsF Metrics(TextFont);
  TextHeight_ = static_cast<int>(std::ceil(Metrics.height()));
  const int Margin = TextHeight_;
  // A board's lattice takes one pixel past its last cell.
  const int W = G.X * Cell + 1, H = G.Y * Cell + 1;
  // Boards taller than wide stand side by side; wide and square ones are stacked, which keeps the
  // figure nearer the page's shape.
  const bool SideBySide = G.X < G.Y;
  const double Swatch = TextHeight_ * SwatchPart, Gap = TextHeight_ / 3.0;
  double LegendWidth = 0;
  for (const LegendEntry &E : Legend)
    LegendWidth += (LegendWidth > 0 ? 3 * Gap : 0) + Swatch + Gap +
                   Metrics.horizontalAdvance(QString::fromLatin1(E.Words));
  TitleRect_ = QRectF(Margin, Margin, std::ceil(Metrics.horizontalAdvance(Title)), TextHeight_);
  LegendRect_ =
      QRectF(Margin, TitleRect_.bottom() + Margin / 4.0, std::ceil(LegendWidth), TextHeight_);
  const int PanelTop = static_cast<int>(std::ceil(LegendRect_.bottom())) + Margin / 2;
  const int PanelHeight = TextHeight_ + H;
  double Widest = std::max(TitleRect_.width(), LegendRect_.width());
  int Bottom = PanelTop;
  // Counts the panels shown, not the layers, so the second layer drawn alone takes the first
  // place.
  int Panel = 0;
  for (int L = 0; L < 2; ++L) {
    if (!Shows(L))
      continue;
    const int Left = Margin + (SideBySide ? Panel * (W + Margin) : 0);
    const int Top = PanelTop + (SideBySide ? 0 : Panel * (PanelHeight + Margin));
    Origins[L] = QPointF(Left, Top + TextHeight_);
    // The left margin is taken off because both margins are added at the end. With W 101 and
    // Margin 10, the second panel starts at 121, Widest is 212 and the figure is 232 wide.
    Widest = std::max(Widest, static_cast<double>(Left - Margin + W));
    Bottom = std::max(Bottom, Top + PanelHeight);
    ++Panel;
  }
  Size_ = QSize(static_cast<int>(Widest) + 2 * Margin, Bottom + Margin);
}

bool CourseFigure::Shows(int Layer) const {
  // With one layer asked for, the two tests must agree: layer 0 goes with First, layer 1 with the
  // other choice.
  return Layers == FigureLayers::Both || (Layer == 0) == (Layers == FigureLayers::First);
}

QRectF CourseFigure::CellRect(int Layer, int X, int Y) const {
  return {Origins[Layer].x() + X * Cell, Origins[Layer].y() + Y * Cell, static_cast<double>(Cell),
          static_cast<double>(Cell)};
}

void CourseFigure::Paint(QPainter &Painter, const std::vector<maze::Net> &Nets,
                         const std::vector<maze::NetRoute> &Routes) const {
  const BoardLooks B = LooksOf(G, Nets, Routes);
  const std::array<QImage, 2> Images = ImagesOf(G, B);
  Painter.save();
  Painter.setFont(TextFont);
  Painter.setPen(Qt::black);
  Painter.drawText(TitleRect_, Qt::AlignLeft | Qt::AlignVCenter, Title);
  PaintLegend(Painter);
  const QRect All(0, 0, G.X, G.Y);
  for (int L = 0; L < 2; ++L) {
    if (!Shows(L) || All.isEmpty())
      continue;
    // Saved for each layer, so the small font and the antialiasing of the cell detail don't reach
    // the next layer's caption and lattice.
    Painter.save();
    Painter.setPen(Qt::black);
    Painter.drawText(
        QRectF(Origins[L].x(), Origins[L].y() - TextHeight_, G.X * Cell + 1.0, TextHeight_),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("layer %1").arg(maze::FileLayer(L)));
    // The order matters: the fills would cover the lattice and the marks if they came later.
    PaintCellImage(Painter, Images[L], All, Origins[L], Cell);
    if (Cell >= LineZoom)
      PaintLattice(Painter, Origins[L], Cell, All);
    if (Cell >= MarkZoom) {
      BeginCellDetail(Painter, Cell);
      for (int y = 0; y < G.Y; ++y)
        for (int x = 0; x < G.X; ++x) {
          const int i = G.Index({L, x, y});
          CellDetail D;
          D.Look = B.Looks[i];
          if (B.PinOf[i] >= 0)
            D.PinId = Nets[B.PinOf[i]].Id;
          PaintCellDetail(Painter, CellRect(L, x, y), Cell, D);
        }
    }
    Painter.restore();
  }
  Painter.restore();
}

void CourseFigure::PaintLegend(QPainter &Painter) const {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, true);
  const double Side = TextHeight_ * SwatchPart, Gap = TextHeight_ / 3.0;
  const QPen Outline(Qt::black, std::max(1.0, Side / 24));
  double X = LegendRect_.left();
  for (const LegendEntry &E : Legend) {
    const QRectF Box(X, LegendRect_.top() + (TextHeight_ - Side) / 2, Side, Side);
    switch (E.Shows) {
    case Swatch::Pin:
      Painter.setPen(Outline);
      Painter.setBrush(QColor(NetColour(0)));
      // The insets here and in the via's ring are those of PaintCellDetail, so the swatches match
      // the board's marks; change them together.
      Painter.drawEllipse(Box.adjusted(Side * 0.12, Side * 0.12, -Side * 0.12, -Side * 0.12));
      break;
    case Swatch::Route:
      Painter.fillRect(Box, QColor(RouteShade(0)));
      break;
    case Swatch::Via:
      Painter.fillRect(Box, QColor(ViaShade(0)));
      Painter.setPen(QPen(Qt::black, std::max(1.0, Side / 12)));
      Painter.setBrush(Qt::NoBrush);
      Painter.drawEllipse(Box.adjusted(Side * 0.25, Side * 0.25, -Side * 0.25, -Side * 0.25));
      break;
    case Swatch::Blocked:
      Painter.fillRect(Box, QColor(CostShade(-1)));
      break;
    case Swatch::Faint:
      // An open cell of cost 1 over a route, mixed as ComposePixel mixes it.
      Painter.fillRect(Box, QColor(FaintShade(CostShade(1), RouteShade(0))));
      break;
    }
    const QString Words = QString::fromLatin1(E.Words);
    X += Side + Gap;
    Painter.setPen(Qt::black);
    Painter.drawText(QRectF(X, LegendRect_.top(), LegendRect_.right() - X, TextHeight_),
                     Qt::AlignLeft | Qt::AlignVCenter, Words);
    X += QFontMetricsF(TextFont).horizontalAdvance(Words) + 3 * Gap;
  }
  Painter.restore();
}

} // namespace lee::render
