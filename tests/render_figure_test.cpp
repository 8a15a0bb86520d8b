// Figures written to files: a course board's figure read back from PNG, SVG and PDF shows the
// board's colours at its cells, and a figure that cannot be written leaves no file or the old one.
#include "render/CourseColours.h"
#include "render/CourseDrawing.h"
#include "render/Figure.h"
#include "render_boards.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace lee::render {
namespace {

constexpr int PrintDpi = 300;
constexpr int Cell = 12;

// An image of the figure in a file, as a reader of its format sees it.
using Reader = std::function<QImage(const QString &File, QSize Size)>;

QImage ReadPng(const QString &File, QSize) {
  QImageReader R(File);
  EXPECT_EQ(R.format(), "png");
  return R.read();
}

QImage ReadSvg(const QString &File, QSize Size) {
  QSvgRenderer R(File);
  EXPECT_TRUE(R.isValid());
  EXPECT_EQ(R.viewBox(), QRect(QPoint(0, 0), Size));
  QImage Image(Size, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  R.render(&Painter, QRectF(QPointF(0, 0), Size));
  return Image;
}

// The PDF's page rasterised by poppler at the figure's resolution.
QImage ReadPdf(const QString &File, QSize) {
  const QString Prefix = File + QStringLiteral(".page");
  const int Exit =
      QProcess::execute(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QString::number(PrintDpi), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), File, Prefix});
  EXPECT_EQ(Exit, 0) << "pdftoppm";
  return QImage(Prefix + QStringLiteral(".png"));
}

struct FormatCase {
  const char *Suffix;
  Reader Read;
  int SizeSlack; // pixels the size may differ by: a PDF page is rounded to whole points
  int ColourSlack;
};

void PrintTo(const FormatCase &C, std::ostream *Os) { *Os << C.Suffix; }

bool Near(QRgb Seen, QRgb Want, int Slack) {
  return std::abs(qRed(Seen) - qRed(Want)) <= Slack &&
         std::abs(qGreen(Seen) - qGreen(Want)) <= Slack &&
         std::abs(qBlue(Seen) - qBlue(Want)) <= Slack;
}

class FigureFile : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FigureFile, ReadsBackWithTheBoardsColoursAtItsCells) {
  const FormatCase &C = GetParam();
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const test::Board B = test::SmallBoard();
  const CourseFigure F(B.G, FigureLayers::Both, Cell, QStringLiteral("grid 6 x 3"));
  const QString File = Dir.filePath(QStringLiteral("board.") + QLatin1String(C.Suffix));
  QString Error;
  ASSERT_TRUE(WriteFigure(
      File, F.Size(), PrintDpi, [&](QPainter &P) { F.Paint(P, B.Nets, B.Routes); }, &Error))
      << Error.toStdString();
  // Nothing but the figure is left in the folder.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QFileInfo(File).fileName()});
  const QImage Image = C.Read(File, F.Size());
  ASSERT_FALSE(Image.isNull());
  EXPECT_LE(std::abs(Image.width() - F.Size().width()), C.SizeSlack);
  EXPECT_LE(std::abs(Image.height() - F.Size().height()), C.SizeSlack);
  const struct {
    int Layer, X, Y;
    QRgb Want;
  } Cells[] = {
      {0, 0, 0, PinShade(0)},   {0, 2, 2, PinShade(1)},      {1, 3, 0, ViaShade(0)},
      {1, 2, 0, RouteShade(0)}, {0, 2, 0, CostShade(-1)},    {0, 2, 1, CostShade(1)},
      {0, 5, 1, CostShade(5)},  {0, 5, 2, SharedPinShade()},
  };
  for (const auto &Want : Cells) {
    const QRgb Seen = test::CentreOf(Image, F, Want.Layer, Want.X, Want.Y);
    EXPECT_TRUE(Near(Seen, Want.Want, C.ColourSlack))
        << "layer " << Want.Layer << " (" << Want.X << ", " << Want.Y
        << "): " << QColor(Seen).name().toStdString() << ", not "
        << QColor(Want.Want).name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, FigureFile,
                         ::testing::Values(FormatCase{"png", ReadPng, 0, 0},
                                           FormatCase{"svg", ReadSvg, 0, 2},
                                           FormatCase{"pdf", ReadPdf, 3, 6}),
                         [](const auto &Info) { return std::string(Info.param.Suffix); });

TEST(FigureFile, APngSaysItsPrintResolution) {
  QTemporaryDir Dir;
  const QString File = Dir.filePath(QStringLiteral("dots.png"));
  ASSERT_TRUE(WriteFigure(File, QSize(10, 10), PrintDpi, [](QPainter &) {}));
  const QImage Image(File);
  EXPECT_NEAR(Image.dotsPerMeterX() * 0.0254, PrintDpi, 0.5);
  EXPECT_NEAR(Image.dotsPerMeterY() * 0.0254, PrintDpi, 0.5);
}

TEST(FigureFile, AFigureThatCannotBeWrittenLeavesNoFileOrTheOldOne) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const auto Paint = [](QPainter &P) { P.fillRect(0, 0, 4, 4, Qt::red); };
  const QSize Small(8, 8);
  QString Error;
  // A folder that is not there.
  const QString Missing = Dir.filePath(QStringLiteral("no-such-folder/figure.png"));
  EXPECT_FALSE(WriteFigure(Missing, Small, PrintDpi, Paint, &Error));
  EXPECT_FALSE(Error.isEmpty());
  EXPECT_FALSE(QFile::exists(Missing));
  // A suffix that names no format.
  Error.clear();
  const QString Bitmap = Dir.filePath(QStringLiteral("figure.bmp"));
  EXPECT_FALSE(WriteFigure(Bitmap, Small, PrintDpi, Paint, &Error));
  EXPECT_FALSE(Error.isEmpty());
  EXPECT_FALSE(QFile::exists(Bitmap));
  // A folder in the file's place stays a folder.
  ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("taken.svg/inside")));
  EXPECT_FALSE(WriteFigure(Dir.filePath(QStringLiteral("taken.svg")), Small, PrintDpi, Paint));
  EXPECT_TRUE(QFileInfo(Dir.filePath(QStringLiteral("taken.svg/inside"))).isDir());
  // A figure too large to paint leaves the old file whole.
  const QString Old = Dir.filePath(QStringLiteral("old.pdf"));
  {
    QFile F(Old);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("kept");
  }
  for (const QSize Large : {QSize(MaxFigureSide + 1, 1), QSize(MaxFigureSide, MaxFigureSide)}) {
    Error.clear();
    EXPECT_FALSE(FigureFits(Large));
    EXPECT_FALSE(WriteFigure(Old, Large, PrintDpi, Paint, &Error));
    EXPECT_EQ(Error, QStringLiteral("figure too large"));
  }
  QFile F(Old);
  ASSERT_TRUE(F.open(QIODevice::ReadOnly));
  EXPECT_EQ(F.readAll(), QByteArray("kept"));
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.pdf")});
  EXPECT_TRUE(FigureFits(QSize(MaxFigureSide, MaxFigurePixels / MaxFigureSide)));
}

} // namespace
} // namespace lee::render
