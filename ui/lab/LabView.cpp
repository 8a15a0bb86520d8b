// The lab's board view: the per-layer images kept up to date cell by cell, their scaled paint,
// zoom and scrolling, the mouse handed to the tools, and a search's replay over the board.
#include "ui/lab/LabView.h"

#include "ui/services/DisplaySettings.h"

#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabTools.h"

#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lee::lab {

namespace {

// A cell's look, as the figures of a course board have it.
using namespace render::look;

// Many cells changed at once repaint the rectangle around them rather than a region of that
// many rectangles.
constexpr std::size_t MaxCellUpdates = 64;
// Marks a cell that no shown state has settled, and ends a cell's chain of earlier states;
// StateTint turns it into full transparency.
constexpr std::uint32_t NoState = std::numeric_limits<std::uint32_t>::max();
// A ShowSearch that changes more states than this waits for the next paint.
constexpr std::size_t MaxSettledAtOnce = std::size_t{1} << 16;
// Undoing a shown state costs about as much as clearing this many cells: going back to near the
// start clears the search and shows its first states again when that is less work.
constexpr std::size_t CellsPerUndoneState = 64;

} // namespace

// The search shown: per grid cell the latest of the states shown that settled it, per state the
// one before it on the same cell (to step back), and an image per layer of their tints.
struct LabView::Replay {
  const maze::SearchRecord *Record = nullptr;
  std::size_t Shown = 0;               // the states painted into Overlay and Latest
  std::size_t Wanted = 0;              // the states to show: Shown once Settle has run
  bool Pending = false;                // Settle has yet to paint the last ShowSearch
  bool WholeAsked = false;             // and ShowSearch asked to repaint the whole viewport for it
  // Latest and PrevSame form a chain for each cell. If states 4 and 9 settle the same cell, Latest
  // holds 9, PrevSame[9] is 4 and PrevSame[4] is NoState, so undoing state 9 brings back 4.
  std::vector<std::uint32_t> Latest;   // per Grid::Index
  std::vector<std::uint32_t> PrevSame; // per state applied so far
  // Indexed by the phase's number. StateTint scales a label within its own phase's range, because
  // labels start again in the other phase.
  std::int64_t MinLabel[2] = {0, 0};   // per phase
  std::int64_t MaxLabel[2] = {0, 0};
  int Row = -1;                  // the net whose search it is, or -1
  // Kept so that Settle can give exactly these cells their label tints back before it moves to
  // another state.
  std::vector<maze::Cell> Route; // the route painted over the search, when it is
  QImage Overlay[2];
};

LabView::LabView(LabDocument &Document, QWidget *Parent)
    : QAbstractScrollArea(Parent), Doc(Document) {
  // Qt does not clear the background under this attribute, so PaintRect has to fill every dirty
  // pixel itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  // Without tracking, moves arrive only with a button held and Hover would not follow a free
  // pointer.
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  // Tool_ is used without a null test by painting and by the mouse handlers, so a tool has to
  // exist from the start.
  SetTool(LabToolKind::Brush);
  connect(&Doc, &LabDocument::CellsChanged, this, [this](const QRect &Cells, int Layer) {
    if (Cells.isEmpty())
      return;
    // The shown search's row is settled first, because Refresh goes through LookOf, which leaves
    // out the route of HiddenRow.
    FollowShownRow();
    Refresh(Cells, Layer);
    UpdateCellRect(Cells);
  });
  connect(&Doc, &LabDocument::GridReset, this, [this] {
    // A search of the grid before is no longer the board's; its arrays have the old size.
    Shown_.reset();
    HiddenRow = -1;
    HighlightRow = -1;
    // Rebuild takes over the new grid's X and Y, which ZoomFit then divides by, so the order
    // matters.
    Rebuild();
    ZoomFit();
    viewport()->update();
  });
  connect(&Doc, &LabDocument::NetsChanged, this, &LabView::RefreshNets);
  TDisplaySettings &Settings = TDisplaySettings::Instance();
  Palette_ = Settings.Palette();
  connect(&Settings, &TDisplaySettings::PaletteChanged, this, &LabView::SetPalette);
  Rebuild();
}

// Defined here, where Replay is a complete type, as the owning pointer Shown_ needs in order to
// delete it.
LabView::~LabView() = default;

void LabView::SetLayer(int Layer) {
  Layer = std::clamp(Layer, 0, 1);
  if (Layer == Layer_)
    return;
  // Both layers' images and overlays are kept current all the time, so a switch needs only a
  // repaint.
  Layer_ = Layer;
  viewport()->update();
  emit LayerChanged(Layer_);
  emit Message(
      QCoreApplication::translate("lee::lab::LabView", "Слой %1").arg(maze::FileLayer(Layer_)));
}

// ---- Geometry ----

QPointF LabView::Origin() const {
  if (BoardOrigin)
    return *BoardOrigin;
  const double W = X * Zoom_, H = Y * Zoom_;
  const QSize V = viewport()->size();
  // A board narrower than the viewport is centred, a wider one is shifted by the scroll bar. The
  // floor below keeps the origin on whole pixels: 400 pixels of board in a viewport of 801 give
  // 200.5, hence 200.
  const double Ox = W <= V.width() ? (V.width() - W) / 2 : -horizontalScrollBar()->value();
  const double Oy = H <= V.height() ? (V.height() - H) / 2 : -verticalScrollBar()->value();
  return {std::floor(Ox), std::floor(Oy)};
}

// With the origin at 10 and a zoom of 4, x 13.7 becomes (13.5 - 10) / 4 = 0.875, cell 0, and x 14
// becomes 1.125, cell 1.
std::optional<QPoint> LabView::CellAt(const QPointF &P) const {
  const QPointF O = Origin();
  // The pixel's centre decides, as it does for the scaled image.
  const int Cx = static_cast<int>(std::floor((std::floor(P.x()) + 0.5 - O.x()) / Zoom_));
  const int Cy = static_cast<int>(std::floor((std::floor(P.y()) + 0.5 - O.y()) / Zoom_));
  if (Cx < 0 || Cy < 0 || Cx >= X || Cy >= Y)
    return std::nullopt;
  return QPoint(Cx, Cy);
}

QRectF LabView::CellRect(int Cx, int Cy) const {
  const QPointF O = Origin();
  return {O.x() + Cx * Zoom_, O.y() + Cy * Zoom_, Zoom_, Zoom_};
}

QRect LabView::CellsIn(const QRect &R) const {
  if (X == 0 || Y == 0)
    return {};
  const QPointF O = Origin();
  const int X0 = std::max(0, static_cast<int>(std::floor((R.left() - O.x()) / Zoom_)));
  const int Y0 = std::max(0, static_cast<int>(std::floor((R.top() - O.y()) / Zoom_)));
  // QRect's right() is the last pixel inside, hence the + 1. A rectangle that ends exactly on a
  // cell's edge therefore takes in one cell more, which the painter's clip cuts off.
  const int X1 = std::min(X - 1, static_cast<int>(std::floor((R.right() + 1 - O.x()) / Zoom_)));
  const int Y1 = std::min(Y - 1, static_cast<int>(std::floor((R.bottom() + 1 - O.y()) / Zoom_)));
  if (X0 > X1 || Y0 > Y1)
    return {};
  return QRect(QPoint(X0, Y0), QPoint(X1, Y1));
}

void LabView::EnsureVisible(int Cx, int Cy) {
  const QRectF R = CellRect(Cx, Cy);
  const QSize V = viewport()->size();
  // Scrolls by no more than the cell sticks out, so a front already in view leaves the board
  // still. The scroll bars clamp the result to the board.
  int H = horizontalScrollBar()->value(), Vv = verticalScrollBar()->value();
  if (R.left() < 0)
    H += static_cast<int>(std::floor(R.left()));
  else if (R.right() > V.width())
    H += static_cast<int>(std::ceil(R.right() - V.width()));
  if (R.top() < 0)
    Vv += static_cast<int>(std::floor(R.top()));
  else if (R.bottom() > V.height())
    Vv += static_cast<int>(std::ceil(R.bottom() - V.height()));
  ScrollTo(H, Vv);
}

void LabView::ScrollTo(int H, int V) {
  // The old value is put back rather than false, because BringIntoView and ZoomAbout call this
  // with the flag already set and still need it afterwards. While it is set, scrollContentsBy does
  // not take the move for the user's.
  const bool Was = OwnScroll;
  OwnScroll = true;
  horizontalScrollBar()->setValue(H);
  verticalScrollBar()->setValue(V);
  OwnScroll = Was;
}

void LabView::BringIntoView(const QRect &Cells) {
  const QRect Wanted = Cells & QRect(0, 0, X, Y);
  if (Wanted.isEmpty())
    return;
  // A margin of a few cells, or of a few pixels' worth at a small zoom.
  const QSize V = viewport()->size();
  const auto InView = [&] {
    const QRectF R =
        CellRect(Wanted.left(), Wanted.top()).united(CellRect(Wanted.right(), Wanted.bottom()));
    return QRectF(0, 0, V.width(), V.height()).contains(R);
  };
  if (InView())
    return;
  const int Margin = 2;
  const QRect Around = Wanted.adjusted(-Margin, -Margin, Margin, Margin);
  // The zoom is only ever lowered. Cells 36 by 16 with margins make 40 by 20; a viewport of 800 by
  // 600 fits them at min(20, 30) = 20 pixels, so a zoom of 32 drops to 20 and one of 10 stays.
  const double Fits = std::min(static_cast<double>(V.width()) / Around.width(),
                               static_cast<double>(V.height()) / Around.height());
  const bool Was = OwnScroll;
  OwnScroll = true;
  if (Fits < Zoom_)
    SetZoom(std::max(MinZoom, Fits));
  // Computed after SetZoom, since the centre in pixels depends on the zoom now in force.
  const QPointF Centre = QRectF(Wanted).center() * Zoom_;
  ScrollTo(static_cast<int>(std::lround(Centre.x() - V.width() / 2.0)),
           static_cast<int>(std::lround(Centre.y() - V.height() / 2.0)));
  OwnScroll = Was;
}

QRect LabView::NetBounds(int Row) const {
  if (Row < 0 || Row >= Doc.NetCount())
    return {};
  // Starts as a null rectangle, which uniting ignores, so the first cell sets the bounds. With no
  // pin or route cell on the grid it stays null, and BringIntoView then does nothing.
  QRect Around;
  const maze::Net &Pins = Doc.Net(Row).Net;
  for (const maze::Cell &P : Pins.Pins())
    if (Doc.Grid().Contains(P))
      Around |= QRect(P.X, P.Y, 1, 1);
  if (const LabNet *N = RoutingOf(Row); N && N->Outcome.Status == maze::NetStatus::Routed)
    for (const maze::Cell &C : N->Outcome.Path.Cells)
      if (Doc.Grid().Contains(C))
        Around |= QRect(C.X, C.Y, 1, 1);
  return Around;
}

void LabView::Highlight(int Row) {
  if (Row >= Doc.NetCount())
    Row = -1;
  if (Row == HighlightRow)
    return;
  HighlightRow = Row;
  viewport()->update();
}

void LabView::ShowNet(int Row) {
  Highlight(Row);
  // Highlight may have turned a row past the end into -1, so HighlightRow is tested here and not
  // Row.
  if (HighlightRow >= 0)
    BringIntoView(NetBounds(HighlightRow));
}

void LabView::FitScrollBars() {
  const QSize V = viewport()->size();
  const int W = static_cast<int>(std::ceil(X * Zoom_)), H = static_cast<int>(std::ceil(Y * Zoom_));
  // The range is the part of the board that does not fit, and 0 when all of it does. Narrowing a
  // range can move the bar's value and so scroll the view.
  horizontalScrollBar()->setRange(0, std::max(0, W - V.width()));
  horizontalScrollBar()->setPageStep(V.width());
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(Zoom_)));
  verticalScrollBar()->setRange(0, std::max(0, H - V.height()));
  verticalScrollBar()->setPageStep(V.height());
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(Zoom_)));
}

void LabView::SetZoom(double CellPixels) {
  ZoomAbout(CellPixels, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void LabView::ZoomAbout(double CellPixels, const QPointF &At) {
  CellPixels = std::clamp(CellPixels, MinZoom, MaxZoom);
  if (CellPixels == Zoom_)
    return;
  // The spot of the grid under At, in cells, before and after.
  const QPointF O = Origin();
  // With scroll 300, zoom 10 and the pointer at 205, the spot is (205 + 300) / 10 = 50.5 cells. At
  // zoom 20 it lies at 1010, so scrolling to 805 keeps it under the pointer.
  const double Ux = (At.x() - O.x()) / Zoom_, Uy = (At.y() - O.y()) / Zoom_;
  Zoom_ = CellPixels;
  const bool Was = OwnScroll;
  // Set before FitScrollBars as well, since a changed range may scroll by itself. The range has to
  // be renewed before ScrollTo, or the old one would clamp the new position.
  OwnScroll = true;
  FitScrollBars();
  ScrollTo(static_cast<int>(std::lround(Ux * Zoom_ - At.x())),
           static_cast<int>(std::lround(Uy * Zoom_ - At.y())));
  OwnScroll = Was;
  viewport()->update();
  emit ZoomChanged(Zoom_);
}

void LabView::ZoomFit() {
  if (X == 0 || Y == 0)
    return;
  const QSize V = viewport()->size();
  // The smaller ratio makes both sides fit; ZoomAbout then clamps it, so a very large board may
  // still need scrolling.
  SetZoom(std::min(static_cast<double>(V.width()) / X, static_cast<double>(V.height()) / Y));
}

void LabView::resizeEvent(QResizeEvent *Event) {
  QAbstractScrollArea::resizeEvent(Event);
  FitScrollBars();
}

void LabView::scrollContentsBy(int, int) {
  // A scroll not made by the view's own code is the user's, and the replay then stops moving the
  // board after its front.
  if (!OwnScroll)
    FollowFront = false;
  viewport()->update();
}

// ---- Tools and the mouse ----

void LabView::SetTool(LabToolKind Kind) {
  // Each call makes a new tool, even for the kind already in use, so a first pin waiting in the
  // old one is dropped; the repaint removes its mark.
  ToolKind_ = Kind;
  switch (Kind) {
  case LabToolKind::Brush:
    Tool_ = std::make_unique<BrushTool>();
    break;
  case LabToolKind::AddNet:
    Tool_ = std::make_unique<AddNetTool>();
    break;
  case LabToolKind::Inspect:
    Tool_ = std::make_unique<InspectTool>();
    break;
  }
  viewport()->update();
}

void LabView::SetBrushCost(std::int32_t Cost) {
  // A negative cost of whatever size stands for a blocked cell, and the others are held to 1 to 9:
  // 0 becomes 1 and 12 becomes 9.
  BrushCost_ = Cost < 0 ? BlockedCost : std::clamp(Cost, 1, 9);
}

std::optional<maze::Cell> LabView::PendingPin() const { return Tool_->Marked(); }

ToolContext LabView::ToolContextNow() {
  // Modifiers and Selected keep their defaults here and only mousePressEvent fills them in. The
  // record is null when no search is shown.
  return {Document(), BrushCost(), ShownRecord(), ShownStates(),
          [this](const QString &Text) { emit Message(Text); }};
}

void LabView::wheelEvent(QWheelEvent *Event) {
  if (!(Event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(Event);
    return;
  }
  // Qt reports 120 units for a usual wheel notch. Finer wheels send fractions, and the power makes
  // them add up: two steps of 60 zoom as much as one of 120.
  const double Notches = Event->angleDelta().y() / 120.0;
  if (Notches != 0)
    ZoomAbout(Zoom_ * std::pow(ZoomFactor, Notches), Event->position());
  Event->accept();
}

void LabView::mousePressEvent(QMouseEvent *Event) {
  // Taken before the press so that the test at the end can see whether the tool's mark appeared,
  // moved or went, and repaint only then.
  const std::optional<maze::Cell> Mark = Tool_->Marked();
  if (const std::optional<QPoint> P = CellAt(Event->position())) {
    const maze::Cell C{Layer_, P->x(), P->y()};
    ToolContext Context = ToolContextNow();
    Context.Modifiers = Event->modifiers();
    Context.Selected = HighlightRow;
    Tool_->Press(Context, C, Event->button());
    if (ToolKind_ == LabToolKind::Inspect && Event->button() == Qt::LeftButton) {
      // A pin's net wins over the route crossing the cell, and the route is looked up in the
      // routing on show, which may not be the document's.
      const int Row = Doc.PinOwner(C) >= 0 ? Doc.PinOwner(C) : RouteOwnerOf(C);
      if (Row >= 0)
        emit NetPicked(Row);
    }
  }
  if (Mark != Tool_->Marked())
    viewport()->update();
}

void LabView::mouseMoveEvent(QMouseEvent *Event) {
  const std::optional<QPoint> Before = HoverCell;
  Hover(Event->position());
  // A drag is passed on only when the pointer enters another cell. Off the board nothing is sent,
  // so the brush joins the cell where it left to the one where it returns.
  if (Event->buttons() != Qt::NoButton && HoverCell && HoverCell != Before)
    Tool_->Drag(ToolContextNow(), {Layer_, HoverCell->x(), HoverCell->y()});
}

void LabView::mouseReleaseEvent(QMouseEvent *) { Tool_->Release(ToolContextNow()); }

void LabView::leaveEvent(QEvent *Event) {
  QAbstractScrollArea::leaveEvent(Event);
  if (HoverCell) {
    const QPoint Last = *HoverCell;
    HoverCell.reset();
    emit Hovered({Layer_, Last.x(), Last.y()}, false);
  }
}

void LabView::Hover(const QPointF &P) {
  const std::optional<QPoint> Now = CellAt(P);
  if (Now == HoverCell)
    return;
  // When Now is empty, Was holds a cell, because the two differ; that makes reading it below
  // valid.
  const std::optional<QPoint> Was = HoverCell;
  HoverCell = Now;
  if (Now)
    emit Hovered({Layer_, Now->x(), Now->y()}, true);
  else
    emit Hovered({Layer_, Was->x(), Was->y()}, false);
}

// ---- The images ----

std::uint16_t LabView::LookOf(const maze::Cell &C) const {
  // A hidden row counts as no route, which bares the cells under the shown search's route. Vias
  // has one entry for both layers, so it is indexed without the layer.
  const int RouteRow = RouteOwnerOf(C);
  return CellLook(Doc.Grid().Cost(C), Doc.PinOwner(C), RouteRow == HiddenRow ? -1 : RouteRow,
                  Vias[C.Y * X + C.X] != 0);
}

// Under another routing the result can be null, and callers test for it; the document's own net is
// returned by address and never is.
const LabNet *LabView::RoutingOf(int Row) const {
  return Routes_ ? Routes_->Net(Row) : &Doc.Net(Row);
}

int LabView::RouteOwnerOf(const maze::Cell &C) const {
  return Routes_ ? Routes_->RouteOwner(C) : Doc.RouteOwner(C);
}

void LabView::SetRoutes(const LabRoutes *Routes) {
  if (Routes == Routes_)
    return;
  // A search shown is the old routing's; the cells its routes covered are looked at anew.
  ShowSearch(nullptr, 0);
  // Changed only after ShowSearch has dropped the old search, whose clean-up still reads the old
  // routing. Just the pointer is kept, so the routing has to live until another is set.
  Routes_ = Routes;
  RefreshNets();
}

void LabView::Compose(int Cx, int Cy) {
  // Looks keeps the two layers of a cell side by side: on a grid 10 wide, cell (3, 2) has entries
  // 46 and 47. Each image is made from both, so a change on either layer needs both pixels
  // composed again.
  const int i = (Cy * X + Cx) * 2;
  reinterpret_cast<QRgb *>(Image[0].scanLine(Cy))[Cx] =
      ComposePixel(Looks[i], Looks[i + 1], Palette_);
  reinterpret_cast<QRgb *>(Image[1].scanLine(Cy))[Cx] =
      ComposePixel(Looks[i + 1], Looks[i], Palette_);
}

void LabView::Rebuild() {
  const maze::Grid &G = Doc.Grid();
  X = G.X;
  Y = G.Y;
  Looks.assign(static_cast<std::size_t>(2) * X * Y, 0);
  Vias.assign(static_cast<std::size_t>(X) * Y, 0);
  // These indices belong to the old grid; left in place, RefreshNets would use them on the new
  // Vias and Looks.
  Occupied.clear();
  for (int L = 0; L < 2; ++L)
    Image[L] = QImage(std::max(X, 1), std::max(Y, 1), QImage::Format_RGB32);
  // The costs first, straight from the grid; the pins and routes then over them.
  for (std::size_t i = 0; i < Looks.size(); ++i)
    Looks[i] = ShadeOf(G.Costs[i]);
  // Every pixel is composed once here, because RefreshNets composes only cells whose look differs
  // from the one stored.
  for (int Cy = 0; Cy < Y; ++Cy)
    for (int Cx = 0; Cx < X; ++Cx)
      Compose(Cx, Cy);
  RefreshNets();
  FitScrollBars();
}

void LabView::Refresh(const QRect &Cells, int Layer) {
  // Clipping to the board lets callers pass rectangles that reach past it; an empty result runs
  // neither loop. Repainting is left to the caller.
  const QRect R = Cells & QRect(0, 0, X, Y);
  for (int Cy = R.top(); Cy <= R.bottom(); ++Cy)
    for (int Cx = R.left(); Cx <= R.right(); ++Cx) {
      const maze::Cell C{Layer, Cx, Cy};
      Looks[Doc.Grid().Index(C)] = LookOf(C);
      Compose(Cx, Cy);
    }
}

void LabView::FollowShownRow() {
  if (!Shown_)
    return;
  // Rows may shift when nets come or go, so the net is found again by the record it holds. If none
  // holds it, the row becomes -1 and no route is hidden.
  Shown_->Row = -1;
  for (int Row = 0; Row < Doc.NetCount(); ++Row)
    if (const LabNet *N = RoutingOf(Row); N && N->Record && N->Record->Holds(Shown_->Record))
      Shown_->Row = Row;
  HiddenRow = Shown_->Row;
}

void LabView::RefreshNets() {
  if (HighlightRow >= Doc.NetCount())
    HighlightRow = -1;
  if (X == 0 || Y == 0)
    return;
  FollowShownRow();
  // The cells that pins and routes covered before, joined below with those they cover now, are the
  // only ones a change of nets can alter. A route moving from cells 12, 13 to 13, 14 has just 12,
  // 13 and 14 looked at.
  std::vector<int> Cells = std::move(Occupied);
  for (const int Xy : Cells)
    Vias[Xy] = 0;
  Occupied.clear();
  for (int Row = 0; Row < Doc.NetCount(); ++Row) {
    const maze::Net &Pins = Doc.Net(Row).Net;
    for (const maze::Cell &P : Pins.Pins())
      if (Doc.Grid().Contains(P))
        Occupied.push_back(P.Y * X + P.X);
    const LabNet *N = RoutingOf(Row);
    // A hidden route adds no cells, but its pins were added above. If it was visible until now,
    // its cells are still in the old list and so lose their route look.
    if (Row == HiddenRow || !N || N->Outcome.Status != maze::NetStatus::Routed)
      continue;
    const std::vector<maze::Cell> &Path = N->Outcome.Path.Cells;
    for (std::size_t i = 0; i < Path.size(); ++i) {
      if (!Doc.Grid().Contains(Path[i]))
        continue;
      const int Xy = Path[i].Y * X + Path[i].X;
      Occupied.push_back(Xy);
      if (i > 0 && maze::IsVia(Path[i - 1], Path[i]))
        Vias[Xy] = 1;
    }
  }
  Cells.insert(Cells.end(), Occupied.begin(), Occupied.end());
  std::sort(Cells.begin(), Cells.end());
  // Pins, routes and the old list overlap, and without this a cell would be examined several
  // times.
  Cells.erase(std::unique(Cells.begin(), Cells.end()), Cells.end());
  std::vector<int> Changed;
  for (const int Xy : Cells) {
    const int Cx = Xy % X, Cy = Xy / X;
    bool Differs = false;
    // Both layers' looks are stored before Compose is called, since each pixel reads the two of
    // them.
    for (int L = 0; L < 2; ++L) {
      const maze::Cell C{L, Cx, Cy};
      const std::uint16_t Look = LookOf(C);
      std::uint16_t &Was = Looks[Doc.Grid().Index(C)];
      Differs |= Look != Was;
      Was = Look;
    }
    if (Differs) {
      Compose(Cx, Cy);
      Changed.push_back(Xy);
    }
  }
  UpdateCells(Changed);
}

void LabView::UpdateCells(const std::vector<int> &Xy) const {
  if (Xy.empty())
    return;
  if (Xy.size() > MaxCellUpdates) {
    QRect Around;
    for (const int i : Xy)
      Around |= QRect(i % X, i / X, 1, 1);
    UpdateCellRect(Around);
    return;
  }
  for (const int i : Xy)
    UpdateCellRect(QRect(i % X, i / X, 1, 1));
}

void LabView::UpdateCellRect(const QRect &Cells) const {
  const QPointF O = Origin();
  const QRectF R(O.x() + Cells.left() * Zoom_, O.y() + Cells.top() * Zoom_, Cells.width() * Zoom_,
                 Cells.height() * Zoom_);
  // Rounded outwards, so that at a fractional zoom the pixels a cell only partly covers are
  // repainted too. Cells scrolled out of view ask for nothing.
  const QRect Shown = R.toAlignedRect() & viewport()->rect();
  if (!Shown.isEmpty())
    viewport()->update(Shown);
}

// ---- Painting ----

void LabView::paintEvent(QPaintEvent *Event) {
  QPainter Painter(viewport());
  // A few cells repainted paint their own rectangles, not the one around them all.
  const QRegion &Region = Event->region();
  if (Region.rectCount() > static_cast<int>(MaxCellUpdates)) {
    PaintRect(Painter, Region.boundingRect());
    return;
  }
  for (const QRect &R : Region)
    PaintRect(Painter, R);
}

QSize LabView::BoardSize() const {
  return {static_cast<int>(std::ceil(X * Zoom_)), static_cast<int>(std::ceil(Y * Zoom_))};
}

void LabView::PaintBoard(QPainter &Painter) {
  // While this is set, Origin ignores scrolling and centring, and PaintRect draws as for a figure,
  // without the highlight. It has to be reset afterwards, or the widget would paint that way too.
  BoardOrigin = QPointF(0, 0);
  PaintRect(Painter, QRect(QPoint(0, 0), BoardSize()));
  BoardOrigin.reset();
}

void LabView::PaintRect(QPainter &Painter, const QRect &Dirty) {
  Settle();
  Painter.setClipRect(Dirty);
  Painter.fillRect(Dirty, QColor(render::PaletteOf(Palette_).Outside));
  const QRect Cells = CellsIn(Dirty);
  if (Cells.isEmpty())
    return;
  const QPointF O = Origin();
  // The target runs along whole cells even when the dirty rectangle cuts through them, so a
  // partial repaint scales the image just as a full one does; the clip trims the rest.
  const QRectF Target(O.x() + Cells.left() * Zoom_, O.y() + Cells.top() * Zoom_,
                      Cells.width() * Zoom_, Cells.height() * Zoom_);
  if (BoardOrigin) {
    // A figure: squares rather than a scaled image, sharp in any format.
    render::PaintCellImage(Painter, Image[Layer_], Cells, O, Zoom_);
    if (Shown_)
      render::PaintCellImage(Painter, Shown_->Overlay[Layer_], Cells, O, Zoom_);
  } else {
    Painter.drawImage(Target, Image[Layer_], QRectF(Cells));
    if (Shown_)
      Painter.drawImage(Target, Shown_->Overlay[Layer_], QRectF(Cells));
  }
  // The shortest-path tint lies over the search's labels and is drawn only while a search is
  // shown.
  if (Shown_ && !Shortest_[Layer_].isNull()) {
    if (BoardOrigin)
      render::PaintCellImage(Painter, Shortest_[Layer_], Cells, O, Zoom_);
    else
      Painter.drawImage(Target, Shortest_[Layer_], QRectF(Cells));
  }
  Painter.save();
  PaintDetail(Painter, Cells);
  Painter.restore();
  if (HighlightRow >= 0 && !BoardOrigin)
    PaintHighlight(Painter, Cells);
}

void LabView::PaintHighlight(QPainter &Painter, const QRect &Cells) {
  const QColor Mark(render::PaletteOf(Palette_).Mark);
  QColor Tint = Mark;
  Tint.setAlpha(110);
  // A search shown draws its own route.
  if (const LabNet *N = RoutingOf(HighlightRow);
      !Shown_ && N && N->Outcome.Status == maze::NetStatus::Routed)
    for (const maze::Cell &C : N->Outcome.Path.Cells)
      if (C.Layer == Layer_ && Cells.contains(C.X, C.Y))
        Painter.fillRect(CellRect(C.X, C.Y), Tint);
  // The pins framed within their cells, or at least this large, so that they are found at any
  // zoom.
  constexpr double Least = 14;
  Painter.save();
  // A frame is larger than its cell at a small zoom and reaches past the rectangle being painted,
  // so the clip is lifted for it.
  Painter.setClipping(false);
  Painter.setPen(QPen(Mark, 2));
  Painter.setBrush(Qt::NoBrush);
  const maze::Net &Pins = Doc.Net(HighlightRow).Net;
  for (const maze::Cell &P : Pins.Pins()) {
    if (!Doc.Grid().Contains(P))
      continue;
    const QRectF R = CellRect(P.X, P.Y);
    // The pen's 2 pixels are taken off so that the outer edge measures the larger of 14 and the
    // zoom: at zoom 4 the side is 12, at zoom 30 it is 28.
    const double Side = std::max(Least, Zoom_) - 2;
    Painter.drawRect(QRectF(R.center().x() - Side / 2, R.center().y() - Side / 2, Side, Side));
  }
  Painter.restore();
}

void LabView::PaintDetail(QPainter &Painter, const QRect &Cells) {
  const QPointF O = Origin();
  // Detail comes in steps as the zoom grows: the lattice has its own threshold, and below MarkZoom
  // neither cell marks nor labels are drawn, which spares the loop over very many tiny cells.
  if (Zoom_ >= LineZoom)
    render::PaintLattice(Painter, O, Zoom_, Cells, Palette_);
  if (Zoom_ < MarkZoom)
    return;
  render::BeginCellDetail(Painter, Zoom_);
  const bool Labels = Zoom_ >= LabelZoom;
  const maze::Grid &G = Doc.Grid();
  for (int Cy = Cells.top(); Cy <= Cells.bottom(); ++Cy)
    for (int Cx = Cells.left(); Cx <= Cells.right(); ++Cx) {
      const maze::Cell C{Layer_, Cx, Cy};
      render::CellDetail D;
      D.Palette = Palette_;
      D.Look = Looks[G.Index(C)];
      // The look was taken from the document, so a cell with the pin kind has an owner and its row
      // can be used directly.
      if ((D.Look & KindBits) == Pin)
        D.PinId = Doc.Net(Doc.PinOwner(C)).Net.Id;
      if (Labels && Shown_) {
        D.Label = ShownLabel(C);
        if (D.Label)
          D.Under = Shown_->Overlay[Layer_].pixel(Cx, Cy);
      }
      render::PaintCellDetail(Painter, CellRect(Cx, Cy), Zoom_, D);
    }
  if (const std::optional<maze::Cell> Mark = Tool_->Marked();
      Mark && Mark->Layer == Layer_ && Cells.contains(Mark->X, Mark->Y)) {
    // The line is an eighth of the cell but at least 2 pixels, so at zoom 32 it is 4. The mark
    // appears only on the layer where the pin was picked.
    Painter.setPen(QPen(QColor(render::PaletteOf(Palette_).Mark), std::max(2.0, Zoom_ / 8)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(CellRect(Mark->X, Mark->Y).adjusted(1, 1, -1, -1));
  }
}

// ---- The search shown ----

const maze::SearchRecord *LabView::ShownRecord() const { return Shown_ ? Shown_->Record : nullptr; }

// The count asked for, which can run ahead of what Settle has painted.
std::size_t LabView::ShownStates() const { return Shown_ ? Shown_->Wanted : 0; }

std::optional<std::int64_t> LabView::ShownLabel(const maze::Cell &C) const {
  if (!Shown_ || !Doc.Grid().Contains(C))
    return std::nullopt;
  // Latest may lag behind the states asked for, so the pending change is applied before it is
  // read.
  Settle();
  const std::uint32_t State = Shown_->Latest[Doc.Grid().Index(C)];
  if (State == NoState)
    return std::nullopt;
  return Shown_->Record->Step(State).Label;
}

void LabView::ShowShortest(const std::vector<maze::Cell> &Cells) {
  for (QImage &Tint : Shortest_) {
    // An empty list leaves both images null, which PaintRect takes as nothing to draw, and the
    // loop that writes pixels below does not run.
    Tint = QImage();
    if (!Cells.empty()) {
      Tint = QImage(std::max(X, 1), std::max(Y, 1), QImage::Format_ARGB32_Premultiplied);
      Tint.fill(Qt::transparent);
    }
  }
  for (const maze::Cell &C : Cells)
    if (Doc.Grid().Contains(C))
      reinterpret_cast<QRgb *>(Shortest_[C.Layer].scanLine(C.Y))[C.X] =
          qPremultiply(ShortestShade());
  viewport()->update();
}

void LabView::ShowSearch(const maze::SearchRecord *Record, std::size_t Shown) {
  const maze::Grid &G = Doc.Grid();
  if (Shown_ && Shown_->Record != Record) {
    // Another search, or none: the board beneath gets its route back.
    Shown_.reset();
    // Reset by hand, since FollowShownRow inside RefreshNets returns early once no search is shown
    // and would leave the route hidden.
    HiddenRow = -1;
    RefreshNets();
    viewport()->update();
  }
  if (!Record)
    return;
  if (!Shown_) {
    Shown_ = std::make_unique<Replay>();
    Replay &R = *Shown_;
    R.Record = Record;
    R.Latest.assign(Looks.size(), NoState);
    for (int L = 0; L < 2; ++L) {
      R.Overlay[L] = QImage(std::max(X, 1), std::max(Y, 1), QImage::Format_ARGB32_Premultiplied);
      R.Overlay[L].fill(Qt::transparent);
    }
    // Labels never fall within a search, so each search's first and last states have its
    // lowest and largest labels.
    bool Seen[2] = {false, false};
    for (std::size_t i = 0; i < Record->Size(); ++i) {
      const int Phase = static_cast<int>(Record->PhaseOf(i));
      if (i == 0 || Record->StartsPhase(i)) {
        const std::int64_t Label = Record->Step(i).Label;
        // A phase may hold several searches, and its first start is taken as it is, since the
        // initial 0 would otherwise win. Searches running from 5 to 20 and from 3 to 12 give the
        // range 3 to 20.
        R.MinLabel[Phase] = Seen[Phase] ? std::min(R.MinLabel[Phase], Label) : Label;
        Seen[Phase] = true;
      }
      if (i + 1 == Record->Size() || Record->StartsPhase(i + 1))
        R.MaxLabel[Phase] = std::max(R.MaxLabel[Phase], Record->Step(i).Label);
    }
    // Called once Shown_ exists, so that it finds the search's net and takes that net's route off
    // the board beneath.
    RefreshNets();
    viewport()->update();
  }
  Replay &R = *Shown_;
  Shown = std::min(Shown, Record->Size());
  // A replay from its start follows its front until the user scrolls away.
  if (Shown < R.Wanted || (R.Wanted == 0 && Shown < Record->Size()))
    FollowFront = true;
  // Both this and PhaseWas compare with the count shown before, so they are taken before Wanted is
  // overwritten.
  const bool Grows = Shown > R.Wanted;
  const maze::SearchPhase PhaseWas =
      R.Wanted > 0 ? Record->PhaseOf(R.Wanted - 1) : maze::SearchPhase::Main;
  R.Wanted = Shown;
  R.Pending = true;
  // A small change is painted now, cell by cell; a big one waits for the next paint, so that a
  // frame replaced before it reaches the screen (the finished search shown just before a replay
  // starts from its first frame) costs nothing.
  if (StatesToSettle() <= MaxSettledAtOnce) {
    Settle();
  } else {
    R.WholeAsked = true;
    viewport()->update();
  }
  // Only forward steps short of the end move the board; a finished search leaves it where it is.
  // Grows implies at least one state, which makes Shown - 1 valid.
  if (FollowFront && Grows && Shown < Record->Size()) {
    const maze::Cell Front = Record->Step(Shown - 1).At;
    if (G.Contains(Front))
      EnsureVisible(Front.X, Front.Y);
  }
  // With no states shown the old phase is kept, so going back to the start announces nothing.
  const maze::SearchPhase PhaseNow = Shown > 0 ? Record->PhaseOf(Shown - 1) : PhaseWas;
  if (PhaseNow != PhaseWas)
    emit Message(
        PhaseNow == maze::SearchPhase::CarryThrough
            ? QCoreApplication::translate("lee::lab::LabView",
                                          "Поиск с переносом направления через переходы: метки "
                                          "начинаются заново")
            : QCoreApplication::translate("lee::lab::LabView", "Основной поиск"));
}

std::size_t LabView::StatesToSettle() const {
  const Replay &R = *Shown_;
  if (R.Wanted >= R.Shown)
    return R.Wanted - R.Shown;
  // Going back costs the cheaper of undoing and starting over. On a 100 by 100 grid Looks has
  // 20000 entries, worth 312 states, so from 50000 back to 10 the choice is between 49990 and 322.
  return std::min(R.Shown - R.Wanted, R.Wanted + Looks.size() / CellsPerUndoneState);
}

void LabView::Settle() const {
  if (!Shown_ || !Shown_->Pending)
    return;
  Replay &R = *Shown_;
  R.Pending = false;
  const maze::Grid &G = Doc.Grid();
  const maze::SearchRecord *Record = R.Record;
  const std::size_t Shown = R.Wanted;
  // Back to near the start, showing the few states afresh is less work than undoing the many;
  // then, as when ShowSearch left the change for the paint, the whole viewport is repainted.
  const bool Afresh =
      Shown < R.Shown && R.Shown - Shown > Shown + Looks.size() / CellsPerUndoneState;
  // When the whole viewport is repainted anyway, Put collects no cells and the update of single
  // cells at the end is skipped.
  const bool Whole = R.WholeAsked || Afresh;
  if (Whole && !R.WholeAsked)
    viewport()->update();
  R.WholeAsked = false;
  std::vector<int> Changed;
  const auto Put = [&](const maze::Cell &C, QRgb Colour) {
    // The overlays of both layers are written, so that switching layers needs no replay, but only
    // the visible layer's cells are queued for repainting.
    reinterpret_cast<QRgb *>(R.Overlay[C.Layer].scanLine(C.Y))[C.X] = Colour;
    if (!Whole && C.Layer == Layer_)
      Changed.push_back(C.Y * X + C.X);
  };
  // The route's cells go back to their labels before any state changes under them.
  for (const maze::Cell &C : R.Route)
    Put(C, StateTint(R.Latest[G.Index(C)]));
  R.Route.clear();
  if (Afresh) {
    // PrevSame is kept: what came before a state on its cell depends on the record alone, so its
    // entries hold when the states are shown again.
    std::fill(R.Latest.begin(), R.Latest.end(), NoState);
    for (QImage &Overlay : R.Overlay)
      Overlay.fill(Qt::transparent);
    R.Shown = 0;
  }
  for (; R.Shown < Shown; ++R.Shown) {
    const maze::SearchStep S = Record->Step(R.Shown);
    const bool On = G.Contains(S.At);
    // Grows only the first time a state is reached; later passes reuse the entry. States off the
    // grid add one too, or the index would no longer match the state's number.
    if (R.PrevSame.size() == R.Shown)
      R.PrevSame.push_back(On ? R.Latest[G.Index(S.At)] : NoState);
    if (!On)
      continue;
    std::uint32_t &Latest = R.Latest[G.Index(S.At)];
    Latest = static_cast<std::uint32_t>(R.Shown);
    Put(S.At, StateTint(Latest));
  }
  // States are undone from the newest back, so Latest passes through each cell's earlier states in
  // turn and ends at the newest one still shown.
  for (; R.Shown > Shown; --R.Shown) {
    const std::size_t i = R.Shown - 1;
    const maze::SearchStep S = Record->Step(i);
    if (!G.Contains(S.At))
      continue;
    std::uint32_t &Latest = R.Latest[G.Index(S.At)];
    Latest = R.PrevSame[i];
    Put(S.At, StateTint(Latest));
  }
  // The route appears only once every state is shown, and is painted last so that it covers the
  // labels.
  if (const LabNet *N = R.Row >= 0 ? RoutingOf(R.Row) : nullptr;
      Shown == Record->Size() && N && N->Outcome.Status == maze::NetStatus::Routed)
    for (const maze::Cell &C : N->Outcome.Path.Cells)
      if (G.Contains(C)) {
        Put(C, ShownRouteShade(Palette_));
        R.Route.push_back(C);
      }
  if (Whole)
    return;
  std::sort(Changed.begin(), Changed.end());
  // A cell may have been put several times, by the route and by several states, and needs one
  // repaint.
  Changed.erase(std::unique(Changed.begin(), Changed.end()), Changed.end());
  UpdateCells(Changed);
}

// ---- The palette ----

QRgb LabView::StateTint(std::uint32_t State) const {
  if (State == NoState)
    return qRgba(0, 0, 0, 0);
  const Replay &R = *Shown_;
  const maze::SearchPhase Phase = R.Record->PhaseOf(State);
  return LabelShade(R.Record->Step(State).Label, R.MinLabel[static_cast<int>(Phase)],
                    R.MaxLabel[static_cast<int>(Phase)], Phase, Palette_);
}

void LabView::SetPalette(render::PaletteKind Kind) {
  if (Kind == Palette_)
    return;
  Palette_ = Kind;
  // Looks does not depend on the palette, so the pixels can be composed again without asking the
  // document.
  for (int Cy = 0; Cy < Y; ++Cy)
    for (int Cx = 0; Cx < X; ++Cx)
      Compose(Cx, Cy);
  if (Shown_) {
    // The search's tints anew: each settled cell's latest label, then the route over them.
    Settle();
    // With the change settled, Latest and Route describe what is on screen, so the tints are
    // rebuilt from them without replaying the record.
    Replay &R = *Shown_;
    const maze::Grid &G = Doc.Grid();
    for (int L = 0; L < 2; ++L)
      for (int Cy = 0; Cy < Y; ++Cy)
        for (int Cx = 0; Cx < X; ++Cx) {
          reinterpret_cast<QRgb *>(R.Overlay[L].scanLine(Cy))[Cx] =
              StateTint(R.Latest[G.Index({L, Cx, Cy})]);
        }
    for (const maze::Cell &C : R.Route)
      reinterpret_cast<QRgb *>(R.Overlay[C.Layer].scanLine(C.Y))[C.X] = ShownRouteShade(Palette_);
  }
  viewport()->update();
}

} // namespace lee::lab
