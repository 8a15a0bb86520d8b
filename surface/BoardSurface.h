// The board picture surface: a bitmap with a pen, a brush and a current position, drawn on and
// read back pixel by pixel in exact board colours.
#pragma once

#include "routing/Canvas.h"
#include "routing/DinamArray1.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace lee {

// What a drawing call asks of the control that shows the surface.
enum class TRepaint {
  Changed, // pixels changed: repaint them when the control next paints
  Refresh, // repaint the control now
  Update,  // carry out the pending repaint now
};

// The same colour in Qt's form and back; the only place where the two meet.
QRgb ToQRgb(TColor Color);
TColor FromQRgb(QRgb Rgb);
// A rectangle in Qt's form: the same pixels.
QRect ToQRect(const TRect &R);

class TBoardSurface : public TCanvas {
public:
  // Rect is what the call concerns: the drawn rectangle for Changed, everything changed since the
  // last Refresh or Update for those two (possibly empty).
  using TRepaintHook = std::function<void(TRepaint Kind, const TRect &Rect)>;

  // A white surface of Width x Height pixels with a black pen, a white brush, position (0, 0).
  TBoardSurface(int Width, int Height);

  // Starts afresh: a white surface of the new size; pen, brush and position as when created.
  void Reset(int Width, int Height);

  int Width() const { return Image_.width(); }
  int Height() const { return Image_.height(); }
  const QImage &Image() const { return Image_; }

  void SetPenColor(TColor Color) override { PenColor_ = Color; }
  void SetBrushColor(TColor Color) override { BrushColor_ = Color; }
  TColor PenColor() const { return PenColor_; }
  TColor BrushColor() const { return BrushColor_; }

  void MoveTo(int X, int Y) override { PenPos_ = {X, Y}; }
  // A one-pixel line in the pen colour from the current position up to, not including, (X, Y);
  // the current position becomes (X, Y).
  void LineTo(int X, int Y) override;
  TPoint PenPos() const { return PenPos_; }

  // The ellipse inscribed in R, outlined with the pen and filled with the brush.
  void Ellipse(const TRect &R) override;
  // Every pixel of R in the brush colour.
  void FillRect(const TRect &R) override;
  // Every pixel of R copied from Pixels, an image of R's size.
  void DrawImage(const TRect &R, const QImage &Pixels);

  // The colour of pixel (X, Y), or OutsideColor off the surface.
  TColor Pixel(int X, int Y) const override;

  void Refresh() override;
  void Update() override;

  // Connects the control that shows the surface; with none connected, repaints do nothing.
  void SetRepaintHook(TRepaintHook Hook) { Hook_ = std::move(Hook); }
  // Connects a second listener that hears of every changed rectangle (the picture's history).
  void SetChangeObserver(std::function<void(const TRect &)> Observer) {
    Observer_ = std::move(Observer);
  }

private:
  void Changed(const TRect &R);
  void Repaint(TRepaint Kind);

  QImage Image_;
  TColor PenColor_ = 0;
  TColor BrushColor_ = 0;
  TPoint PenPos_;
  TRect Dirty_;
  TRepaintHook Hook_;
  std::function<void(const TRect &)> Observer_;
};

} // namespace lee
