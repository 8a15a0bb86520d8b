// Writing a painting to a PNG, SVG or PDF file, atomically.
#include "render/Figure.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace lee::render {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Returns false so that a failing path can set its reason and leave in one return statement; a
// null Error is accepted and the reason dropped.
bool Fail(QString *Error, const QString &Why) {
  if (Error)
    *Error = Why;
  return false;
}

} // namespace

std::optional<FigureFormat> FigureFormatOf(const QString &FileName) {
  // Only what follows the last dot counts: "board.svg.PNG" gives "png", and a name without a dot
  // gives an empty suffix and so no format.
  const QString Suffix = QFileInfo(FileName).suffix().toLower();
  if (Suffix == QLatin1String("png"))
    return FigureFormat::Png;
  if (Suffix == QLatin1String("svg"))
    return FigureFormat::Svg;
  if (Suffix == QLatin1String("pdf"))
    return FigureFormat::Pdf;
  return std::nullopt;
}

bool FigureFits(QSize Size) {
  // Both limits are needed: 16384 x 4096 is exactly 2^26 pixels and fits, while 16384 x 16384
  // passes the side test but is 2^28 pixels.
  return !Size.isEmpty() && Size.width() <= MaxFigureSide && Size.height() <= MaxFigureSide &&
         static_cast<std::int64_t>(Size.width()) * Size.height() <= MaxFigurePixels;
}

bool WriteFigure(const QString &FileName, QSize Size, int Dpi,
                 const std::function<void(QPainter &)> &Paint, QString *Error) {
  // Settled before the file is opened, so an unknown suffix touches nothing on disk.
  const std::optional<FigureFormat> Format = FigureFormatOf(FileName);
  if (!Format)
    return Fail(Error, QStringLiteral("unknown figure format"));
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly))
    return Fail(Error, File.errorString());
  // The overload has already filled Error; without a commit() the target keeps its old content.
  if (!WriteFigure(File, *Format, Size, Dpi, Paint, Error)) {
    File.cancelWriting();
    return false;
  }
  if (!File.commit())
    return Fail(Error, File.errorString());
  return true;
}

bool WriteFigure(QIODevice &Device, FigureFormat Format, QSize Size, int Dpi,
                 const std::function<void(QPainter &)> &Paint, QString *Error) {
  if (Size.isEmpty() || Dpi <= 0)
    return Fail(Error, QStringLiteral("empty figure"));
  if (!FigureFits(Size))
    return Fail(Error, QStringLiteral("figure too large"));
  bool Painted = false;
  switch (Format) {
  case FigureFormat::Png: {
    QImage Image(Size, QImage::Format_RGB32);
    if (Image.isNull())
      return Fail(Error, QStringLiteral("figure too large"));
    Image.fill(Qt::white);
    // QImage takes its resolution per metre: 300 dpi gives 300 / 25.4 * 1000, rounded to 11811.
    const int DotsPerMetre = static_cast<int>(std::lround(Dpi / MillimetresPerInch * 1000));
    Image.setDotsPerMeterX(DotsPerMetre);
    Image.setDotsPerMeterY(DotsPerMetre);
    {
      // The inner scope ends the painter before the image is saved.
      QPainter Painter(&Image);
      Paint(Painter);
    }
    Painted = Image.save(&Device, "PNG");
    break;
  }
  case FigureFormat::Svg: {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Device);
    Svg.setSize(Size);
    // A view box equal to the size makes one painter unit one figure pixel.
    Svg.setViewBox(QRect(QPoint(0, 0), Size));
    Svg.setResolution(Dpi);
    QPainter Painter;
    // The assignment is intended: a failed begin() leaves Painted false and skips the painting.
    if ((Painted = Painter.begin(&Svg))) {
      Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
      Paint(Painter);
      Painted = Painter.end();
    }
    break;
  }
  case FigureFormat::Pdf: {
    QPdfWriter Pdf(&Device);
    Pdf.setResolution(Dpi);
    Pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The page is the figure's size in millimetres, so 3000 pixels at 300 dpi become 254 mm and
    // painter units stay figure pixels.
    Pdf.setPageSize(QPageSize(
        QSizeF(Size.width() * MillimetresPerInch / Dpi, Size.height() * MillimetresPerInch / Dpi),
        QPageSize::Millimeter));
    QPainter Painter;
    if ((Painted = Painter.begin(&Pdf))) {
      Paint(Painter);
      Painted = Painter.end();
    }
    break;
  }
  }
  if (!Painted) {
    // A file device can give the system's reason; another device, or a file without an error, gets
    // the general message.
    const auto *File = qobject_cast<QFileDevice *>(&Device);
    return Fail(Error, File && File->error() != QFileDevice::NoError
                           ? File->errorString()
                           : QStringLiteral("cannot paint the figure"));
  }
  return true;
}

} // namespace lee::render
