// Painting the board picture as lines, rectangles and ellipses.
#include "ui/mainwindow/BoardShapes.h"

#include "routing/DinamArray1.h"
#include "surface/BoardSurface.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace lee {

namespace {

// Where a disc as the board draws it lies in its cell: its outline and its fill, as offsets
// from the cell's top left corner.
struct TDiscMask {
  std::vector<QPoint> Outline;
  std::vector<QPoint> Fill;
};

const TDiscMask &DiscMask() {
  static const TDiscMask Mask = [] {
    TBoardSurface Cell(CellPitch, CellPitch);
    Cell.SetBrushColor(clWhite);
    Cell.FillRect({0, 0, CellPitch, CellPitch});
    Cell.SetPenColor(clBlack);
    Cell.SetBrushColor(clRed);
    Cell.Ellipse(DiscRect(0, 0));
    TDiscMask Found;
    for (int y = 0; y < CellPitch; ++y)
      for (int x = 0; x < CellPitch; ++x)
        if (Cell.Pixel(x, y) == clBlack)
          Found.Outline.push_back({x, y});
        else if (Cell.Pixel(x, y) == clRed)
          Found.Fill.push_back({x, y});
    return Found;
  }();
  return Mask;
}

class TShapes {
public:
  TShapes(QPainter &Painter, const QImage &Board, int Scale)
      : Painter_(Painter), Board_(Board.convertToFormat(QImage::Format_RGB32)), Scale_(Scale),
        W_(Board_.width()), H_(Board_.height()),
        Done_(static_cast<std::size_t>(W_) * static_cast<std::size_t>(H_), false) {}

  void Paint() {
    if (W_ == 0 || H_ == 0)
      return;
    PaintBackground();
    for (int y = 0; y < H_; y += CellPitch)
      PaintLattice(QPoint(0, y), QPoint(1, 0));
    for (int x = 0; x < W_; x += CellPitch)
      PaintLattice(QPoint(x, 0), QPoint(0, 1));
    for (int x = 0; x + CellPitch <= W_; x += CellPitch)
      for (int y = 0; y + CellPitch <= H_; y += CellPitch)
        if (!PaintWholeCell(x, y))
          PaintDisc(x, y);
    PaintRest();
  }

private:
  QRgb At(int x, int y) const { return Board_.pixel(x, y); }
  bool Done(int x, int y) const { return Done_[static_cast<std::size_t>(y) * W_ + x]; }
  void SetDone(int x, int y) { Done_[static_cast<std::size_t>(y) * W_ + x] = true; }
  QRectF Scaled(double x, double y, double w, double h) const {
    return QRectF(x * Scale_, y * Scale_, w * Scale_, h * Scale_);
  }

  void PaintBackground() {
    std::unordered_map<QRgb, int> Count;
    for (int y = 0; y < H_; ++y)
      for (int x = 0; x < W_; ++x)
        ++Count[At(x, y)];
    int Most = 0;
    for (const auto &[Colour, n] : Count)
      if (n > Most) {
        Most = n;
        Background_ = Colour;
      }
    Painter_.fillRect(Scaled(0, 0, W_, H_), QColor(Background_));
    for (int y = 0; y < H_; ++y)
      for (int x = 0; x < W_; ++x)
        if (At(x, y) == Background_)
          SetDone(x, y);
  }

  // The lattice line from From in direction Step: each run of one colour, which crosses the
  // other lines, becomes one line.
  void PaintLattice(QPoint From, QPoint Step) {
    const auto Inside = [&](QPoint p) { return p.x() < W_ && p.y() < H_; };
    for (QPoint p = From; Inside(p);) {
      const QRgb Colour = At(p.x(), p.y());
      const QPoint Start = p;
      bool Needed = false;
      for (; Inside(p) && At(p.x(), p.y()) == Colour; p += Step) {
        Needed = Needed || !Done(p.x(), p.y());
        SetDone(p.x(), p.y());
      }
      if (!Needed)
        continue;
      // A one-pixel line through the pixels' middles, reaching their outer edges.
      const QPoint Last = p - Step;
      const QPointF Half(Step.y() * 0.5, Step.x() * 0.5);
      const QPointF A = (QPointF(Start) + Half) * Scale_;
      const QPointF B = (QPointF(Last) + Half + QPointF(Step)) * Scale_;
      Painter_.setPen(QPen(QColor(Colour), Scale_, Qt::SolidLine, Qt::FlatCap));
      Painter_.drawLine(A, B);
    }
  }

  // The cell at (x, y) inside its lattice lines, filled in one colour: a rectangle.
  bool PaintWholeCell(int x, int y) {
    const QRgb Colour = At(x + FillInset, y + FillInset);
    for (int py = y + FillInset; py < y + CellPitch; ++py)
      for (int px = x + FillInset; px < x + CellPitch; ++px)
        if (At(px, py) != Colour)
          return false;
    if (Colour == Background_)
      return true;
    Painter_.fillRect(
        Scaled(x + FillInset, y + FillInset, CellPitch - FillInset, CellPitch - FillInset),
        QColor(Colour));
    for (int py = y + FillInset; py < y + CellPitch; ++py)
      for (int px = x + FillInset; px < x + CellPitch; ++px)
        SetDone(px, py);
    return true;
  }

  // A disc in the cell at (x, y), outline and fill each in one colour: an ellipse.
  void PaintDisc(int x, int y) {
    const TDiscMask &Mask = DiscMask();
    const auto OneColour = [&](const std::vector<QPoint> &Points) -> std::optional<QRgb> {
      const QRgb Colour = At(x + Points.front().x(), y + Points.front().y());
      for (const QPoint &p : Points)
        if (At(x + p.x(), y + p.y()) != Colour)
          return std::nullopt;
      return Colour;
    };
    const std::optional<QRgb> Pen = OneColour(Mask.Outline), Brush = OneColour(Mask.Fill);
    if (!Pen || !Brush || (*Pen == Background_ && *Brush == Background_))
      return;
    // The board's pen runs through the middles of the disc rectangle's edge pixels.
    const TRect R = DiscRect(0, 0);
    Painter_.setPen(QPen(QColor(*Pen), Scale_));
    Painter_.setBrush(QColor(*Brush));
    Painter_.drawEllipse(Scaled(x + R.Left + 0.5, y + R.Top + 0.5, R.Width() - 1, R.Height() - 1));
    for (const std::vector<QPoint> *Part : {&Mask.Outline, &Mask.Fill})
      for (const QPoint &p : *Part)
        SetDone(x + p.x(), y + p.y());
  }

  // Every pixel not yet covered: runs of one colour along a row, joined down while the run
  // below is the same.
  void PaintRest() {
    using TRun = std::tuple<int, int, QRgb>; // first column, last column, colour
    std::map<TRun, int> Open;                // each run's first row
    const auto Close = [&](const TRun &Run, int Top, int Bottom) {
      const auto [x0, x1, Colour] = Run;
      Painter_.fillRect(Scaled(x0, Top, x1 - x0 + 1, Bottom - Top), QColor(Colour));
    };
    for (int y = 0; y <= H_; ++y) {
      std::map<TRun, int> Next;
      for (int x = 0; y < H_ && x < W_;) {
        if (Done(x, y)) {
          ++x;
          continue;
        }
        const int x0 = x;
        const QRgb Colour = At(x, y);
        while (x < W_ && !Done(x, y) && At(x, y) == Colour)
          ++x;
        const TRun Run{x0, x - 1, Colour};
        const auto Found = Open.find(Run);
        Next[Run] = Found == Open.end() ? y : Found->second;
        if (Found != Open.end())
          Open.erase(Found);
      }
      for (const auto &[Run, Top] : Open)
        Close(Run, Top, y);
      Open = std::move(Next);
    }
  }

  QPainter &Painter_;
  const QImage Board_;
  const int Scale_;
  const int W_;
  const int H_;
  std::vector<bool> Done_;
  QRgb Background_ = 0;
};

} // namespace

void PaintBoardShapes(QPainter &Painter, const QImage &Board, int Scale) {
  Painter.save();
  TShapes(Painter, Board, Scale).Paint();
  Painter.restore();
}

} // namespace lee
