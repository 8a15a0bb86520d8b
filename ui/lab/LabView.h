// The routing lab's board view: one layer of the document's grid, zoomed and scrolled, with a
// net's search replayed over it.
#pragma once

#include "maze/Grid.h"
#include "maze/Search.h"
#include "maze/SearchRecord.h"
#include "render/CourseColours.h"
#include "render/CourseDrawing.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lee::lab {

class LabDocument;
class LabTool;
struct LabNet;
struct ToolContext;

// The board's colours, shared with the figures drawn of a course board.
using render::CostShade;
using render::FaintShade;
using render::LabelShade;
using render::PinShade;
using render::RouteShade;
using render::SharedPinShade;
using render::ShortestShade;
using render::ShownRouteShade;
using render::ViaShade;

enum class LabToolKind { Brush, AddNet, Inspect };

// A routing of the document's board other than the document's own, for a view to show in its
// place (a comparison pane's, say): per table row the net's outcome and search record.
class LabRoutes {
public:
  virtual ~LabRoutes() = default;
  // Row's net as this routing has it, or null when it has none (not routed here yet).
  virtual const LabNet *Net(int Row) const = 0;
  // The row whose route holds C, or -1.
  virtual int RouteOwner(const maze::Cell &C) const = 0;
};

// Shows one layer at a time from a small image per layer (one pixel per cell), scaled to the
// viewport without smoothing; the lattice, pins' discs and numbers are painted only for the
// visible cells, and only at zooms where they can be read, so that a frame's cost follows the
// viewport rather than the grid. The images follow the document's signals cell by cell. Mouse
// input goes to the current tool, which edits the document; the view itself only paints.
class LabView : public QAbstractScrollArea {
  Q_OBJECT

public:
  static constexpr double MinZoom = 0.1; // cell pixels
  static constexpr double MaxZoom = 64;
  static constexpr double ZoomFactor = 1.25;             // one ZoomIn, or one notch of Ctrl+wheel
  static constexpr double ActualZoom = 16;               // the actual size, as the view starts
  static constexpr double LineZoom = render::LineZoom;   // from here on the lattice is drawn
  static constexpr double MarkZoom = render::MarkZoom;   // pins as discs, vias as rings
  static constexpr double LabelZoom = render::LabelZoom; // numbers in the cells
  static constexpr std::int32_t BlockedCost = -1;

  explicit LabView(LabDocument &Document, QWidget *Parent = nullptr);
  ~LabView() override;

  LabDocument &Document() const { return Doc; }

  int Layer() const { return Layer_; }
  void SetLayer(int Layer);
  void ToggleLayer() { SetLayer(1 - Layer_); }

  // The size of a cell in pixels.
  double Zoom() const { return Zoom_; }
  // Zooms about the viewport's centre, within MinZoom..MaxZoom.
  void SetZoom(double CellPixels);
  // Zooms keeping the point At of the viewport over the same spot of the grid, where the grid
  // is larger than the viewport.
  void ZoomAbout(double CellPixels, const QPointF &At);
  void ZoomIn() { SetZoom(Zoom_ * ZoomFactor); }
  void ZoomOut() { SetZoom(Zoom_ / ZoomFactor); }
  // The whole grid in the viewport.
  void ZoomFit();
  void ZoomActual() { SetZoom(ActualZoom); }

  // The palette the board is shown in; the document keeps no colours.
  render::PaletteKind Palette() const { return Palette_; }
  void SetPalette(render::PaletteKind Kind);

  // The cell (x, y) under viewport point P, if P is on the grid.
  std::optional<QPoint> CellAt(const QPointF &P) const;
  // Where cell (x, y) lies in the viewport.
  QRectF CellRect(int X, int Y) const;
  // Scrolls so that cell (x, y) is in view.
  void EnsureVisible(int X, int Y);
  // Scrolls, and zooms out as far as needed, so that every cell within Cells (cell coordinates)
  // is in view with a margin around them; where they are all in view already, nothing moves.
  void BringIntoView(const QRect &Cells);

  // Frames table row Row's net, its pins and its route (in the routing shown), until another
  // is highlighted; -1 highlights none.
  void Highlight(int Row);
  int Highlighted() const { return HighlightRow; }
  // Highlights Row's net and brings its pins and route into view.
  void ShowNet(int Row);
  // The cells (x, y) that Row's pins and route (in the routing shown) cover, or an empty
  // rectangle.
  QRect NetBounds(int Row) const;
  // Whether a replay's newest state is kept in view; a replay begins following it, and a
  // scroll of the user's ends that.
  bool FollowsFront() const { return FollowFront; }

  LabToolKind Tool() const { return ToolKind_; }
  void SetTool(LabToolKind Kind);
  // What the brush paints with the left button: 1..9, or BlockedCost. The right button erases
  // to free (cost 1).
  std::int32_t BrushCost() const { return BrushCost_; }
  void SetBrushCost(std::int32_t Cost);
  // The cell the add-net tool took as pin 1, waiting for pin 2.
  std::optional<maze::Cell> PendingPin() const;

  // The whole grid as the view draws it at its zoom, with the search shown, whichever part of it
  // is scrolled into view: BoardSize() large in Painter's units, from (0, 0).
  QSize BoardSize() const;
  void PaintBoard(QPainter &Painter);

  // What the view shows of Layer, one pixel per cell: the colours painted before any zoom.
  const QImage &LayerImage(int Layer) const { return Image[Layer]; }

  // Shows the cells of the first Shown states of Record over the board, each with the label of
  // the latest of them, and, once Shown reaches Record's size, the route of the net whose search
  // it is. While a search is shown, that net's route is left out of the board beneath. Record
  // must stay alive and unchanged while it is shown; null hides it. A new Shown of the same
  // record repaints only the cells whose look it changes; one that changes many states is
  // painted when the view is next painted (or asked for a label), over the whole viewport.
  void ShowSearch(const maze::SearchRecord *Record, std::size_t Shown);
  const maze::SearchRecord *ShownRecord() const;
  std::size_t ShownStates() const;
  // The label shown over cell C, if the search shown has settled it.
  std::optional<std::int64_t> ShownLabel(const maze::Cell &C) const;
  // Tints Cells (of either layer) over the search shown, or none when Cells is empty; the
  // board beneath stays as it is.
  void ShowShortest(const std::vector<maze::Cell> &Cells);

  // Shows Routes' routes and searches instead of the document's (null: the document's again);
  // Routes must outlive the view or be replaced first. RoutesChanged repaints what they changed.
  void SetRoutes(const LabRoutes *Routes);
  void RoutesChanged() { RefreshNets(); }

signals:
  // The pointer is over cell C (Inside), or has left the grid.
  void Hovered(const maze::Cell &C, bool Inside);
  // A line for the status bar.
  void Message(const QString &Text);
  void LayerChanged(int Layer);
  void ZoomChanged(double CellPixels);
  // With the inspector, a left click on Row's pin or, in the routing shown, its route.
  void NetPicked(int Row);

protected:
  void paintEvent(QPaintEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;
  void scrollContentsBy(int Dx, int Dy) override;
  void wheelEvent(QWheelEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  void leaveEvent(QEvent *Event) override;

private:
  // What the current tool works on at this event.
  ToolContext ToolContextNow();
  struct Replay;

  // Where cell (0, 0)'s corner lies in the viewport: the grid is centred while it is smaller
  // than the viewport, and scrolled otherwise.
  QPointF Origin() const;
  void FitScrollBars();
  // The looks of every cell and both images anew.
  void Rebuild();
  // The looks of Layer's cells within Cells (cell coordinates) from the document, then both
  // layers' pixels there.
  void Refresh(const QRect &Cells, int Layer);
  // The pins, routes and vias anew: the cells they covered before and cover now.
  void RefreshNets();
  // Rows may have moved: the row of the net whose search is shown, its route left out.
  void FollowShownRow();
  // The look of cell C, as the document has it.
  std::uint16_t LookOf(const maze::Cell &C) const;
  // Row's routing and the owner of C's route: the routes shown, the document's by default.
  const LabNet *RoutingOf(int Row) const;
  int RouteOwnerOf(const maze::Cell &C) const;
  void Compose(int X, int Y);
  // Asks to repaint the cells Xy (indices y * X + x), or the rectangle around many of them.
  void UpdateCells(const std::vector<int> &Xy) const;
  void UpdateCellRect(const QRect &Cells) const;
  // Paints the search shown up to the states the last ShowSearch asked for, if it has not yet,
  // and asks to repaint what changed; const, since what is shown does not change by it.
  void Settle() const;
  // How many states Settle would paint or undo for that.
  std::size_t StatesToSettle() const;
  // The cells in view within viewport rectangle R, or an empty rectangle.
  QRect CellsIn(const QRect &R) const;
  // Paints viewport rectangle Dirty: the images scaled, then the detail of its cells.
  void PaintRect(QPainter &Painter, const QRect &Dirty);
  void PaintDetail(QPainter &Painter, const QRect &Cells);
  void Hover(const QPointF &P);
  // The tint of the shown search's state State (NoState: none) in the palette.
  QRgb StateTint(std::uint32_t State) const;
  // The highlighted net's cells tinted, one pixel a cell, and its pins framed.
  void PaintHighlight(QPainter &Painter, const QRect &Cells);
  // Scrolls by the view's own doing (not the user's): a replay keeps following.
  void ScrollTo(int H, int V);

  LabDocument &Doc;
  int Layer_ = 0;
  double Zoom_ = ActualZoom;
  render::PaletteKind Palette_ = render::PaletteKind::Ordinary;
  LabToolKind ToolKind_ = LabToolKind::Brush;
  std::int32_t BrushCost_ = BlockedCost;
  std::unique_ptr<LabTool> Tool_;

  int X = 0;
  int Y = 0;
  // Per grid cell (Grid::Index): its shade, occupant and palette entry; see LabView.cpp.
  std::vector<std::uint16_t> Looks;
  std::vector<std::uint8_t> Vias; // per (x, y): a route changes layer here
  std::vector<int> Occupied;      // (x, y) of the pins and routes laid out last
  int HiddenRow = -1;             // the net whose route a shown search leaves out
  QImage Image[2];

  std::unique_ptr<Replay> Shown_;
  QImage Shortest_[2]; // per layer, one pixel a cell: ShowShortest's tint; null for none
  std::optional<QPoint> HoverCell;
  const LabRoutes *Routes_ = nullptr;
  std::optional<QPointF> BoardOrigin; // while PaintBoard paints: the grid's corner
  int HighlightRow = -1;
  bool FollowFront = false;
  bool OwnScroll = false; // the view scrolls itself: not the user's scroll
};

} // namespace lee::lab
