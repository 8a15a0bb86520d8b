// Build tool: renders the scalable icon into a square PNG of the size asked for.
//   render-icon ICON.svg SIZE OUT.png
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int SmallestSize = 16;
constexpr int LargestSize = 1024;

} // namespace

int main(int Argc, char **Argv) {
  if (Argc != 4) {
    std::fputs("usage: render-icon ICON.svg SIZE OUT.png\n", stderr);
    return 2;
  }
  // toInt sets this to false for text that is not a whole number, so "64px" is refused instead of
  // being read as 64.
  bool Number = false;
  const int Size = QString::fromLocal8Bit(Argv[2]).toInt(&Number);
  if (!Number || Size < SmallestSize || Size > LargestSize) {
    std::fprintf(stderr, "render-icon: the size must be %d to %d pixels\n", SmallestSize,
                 LargestSize);
    return 2;
  }
  QSvgRenderer Svg(QString::fromLocal8Bit(Argv[1]));
  if (!Svg.isValid()) {
    std::fprintf(stderr, "render-icon: %s: not a picture that can be drawn\n", Argv[1]);
    return 1;
  }
  QImage Icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised, so without the fill, leftovers would show wherever
  // the picture draws nothing.
  Icon.fill(Qt::transparent);
  {
    // The block ends the painter before the image is saved below.
    QPainter Painter(&Icon);
    Painter.setRenderHint(QPainter::Antialiasing);
    Svg.render(&Painter, QRectF(0, 0, Size, Size));
  }
  QSaveFile Out(QString::fromLocal8Bit(Argv[3]));
  // The steps run left to right and stop at the first failure. QSaveFile replaces the target only
  // in commit, so a failed write leaves an old icon as it was.
  if (!Out.open(QIODevice::WriteOnly) || !Icon.save(&Out, "PNG") || !Out.commit()) {
    std::fprintf(stderr, "render-icon: %s: cannot write\n", Argv[3]);
    return 1;
  }
  return 0;
}
