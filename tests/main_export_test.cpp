// Export... of the main window: the view as PNG, SVG and PDF figures, and its errors.
#include "mainform.h"
#include "pdf_tools.h"
#include "render/DisplayPalette.h"
#include "ui/mainwindow/Export.h"
#include "ui/mainwindow/WaveOverlay.h"

#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QPainter>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace lee::test {
namespace {

// The board exported: a wall under the start point, the end point in the corner.
const std::vector<std::string> Sample = {
    "G.......", //
    "........", //
    "...R....", //
    ".####...", //
};
constexpr TPoint Wall{2, 3}, Start{3, 2}, End{0, 0}, Free{6, 9};

// An exported file read back as an image, and how many of its pixels a picture pixel spans.
struct FormatCase {
  const char *Suffix;
  QImage (*Open)(const QString &File);
  double Scale;
  int Tolerance; // what a viewer's rendering may move a colour
};

void PrintTo(const FormatCase &C, std::ostream *Os) { *Os << C.Suffix; }

QImage OpenPng(const QString &File) {
  QImageReader Reader(File);
  EXPECT_EQ(Reader.format(), "png");
  return Reader.read().convertToFormat(QImage::Format_RGB32);
}

QImage OpenSvg(const QString &File) {
  QSvgRenderer Svg(File);
  EXPECT_TRUE(Svg.isValid());
  // The figure's size is in millimetres at its resolution; its view box is in its pixels.
  QImage Image(Svg.viewBox().size(), QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Svg.render(&Painter);
  return Image;
}

constexpr int PdfDpi = 50;
QImage OpenPdf(const QString &File) { return PdfPage(File, 1, PdfDpi); }

class MainExport : public MainFormTest {
protected:
  // A fresh 2 x 3 board with Sample drawn at its top.
  void DrawSample() {
    New("2", "3");
    Picture().SetBrushColor(clBlack);
    for (int y = 0; y < static_cast<int>(Sample.size()); ++y)
      for (int x = 0; x < static_cast<int>(Sample[y].size()); ++x)
        if (Sample[y][x] == '#')
          Picture().FillRect(CellFillRect(x, y));
    ClickCell(Qt::RightButton, End.X, End.Y);
    ClickCell(Qt::LeftButton, Start.X, Start.Y);
  }
  QString Path(const char *Name) { return Dir.filePath(QString::fromUtf8(Name)); }
  static QByteArray Bytes(const QImage &Image) {
    return QByteArray(reinterpret_cast<const char *>(Image.constBits()), Image.sizeInBytes());
  }

  QTemporaryDir Dir;
};

class MainExportFormat : public MainExport, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(MainExportFormat, ShowsTheBoardEnlarged) {
  const FormatCase &C = GetParam();
  DrawSample();
  const QString File = Path("плата.") + QString::fromUtf8(C.Suffix);
  ASSERT_TRUE(Form->ExportViewTo(File));
  EXPECT_TRUE(Child<QStatusBar>("StatusBar1")->currentMessage().contains(QStringLiteral("плата.")));
  const QImage Image = C.Open(File);
  ASSERT_FALSE(Image.isNull());
  EXPECT_NEAR(Image.width(), Picture().Width() * C.Scale, 1);
  EXPECT_NEAR(Image.height(), Picture().Height() * C.Scale, 1);
  // The middle of a cell, in the image.
  const auto Middle = [&](TPoint Cell) {
    const double Centre = CellPitch / 2.0 + 0.5;
    return Image.pixel(static_cast<int>((CellPitch * Cell.X + Centre) * C.Scale),
                       static_cast<int>((CellPitch * Cell.Y + Centre) * C.Scale));
  };
  const std::pair<TPoint, TColor> Expected[] = {
      {Wall, clBlack}, {Start, clRed}, {End, clGreen}, {Free, clWhite}};
  for (const auto &[Cell, Colour] : Expected)
    EXPECT_TRUE(NearColour(Middle(Cell), ToQRgb(Colour), C.Tolerance))
        << Cell.X << ", " << Cell.Y << ": " << std::hex << Middle(Cell);
}

INSTANTIATE_TEST_SUITE_P(Formats, MainExportFormat,
                         ::testing::Values(FormatCase{"png", OpenPng, ExportScale, 0},
                                           FormatCase{"svg", OpenSvg, ExportScale, 2},
                                           FormatCase{"pdf", OpenPdf,
                                                      double(ExportScale) * PdfDpi / ExportDpi, 8}),
                         [](const auto &Info) { return std::string(Info.param.Suffix); });

TEST_F(MainExport, PngKeepsEachPicturePixelACrispBlock) {
  DrawSample();
  ASSERT_TRUE(Form->ExportViewTo(Path("плата.png")));
  const QImage Image = OpenPng(Path("плата.png"));
  ASSERT_EQ(Image.size(), Picture().Image().size() * ExportScale);
  EXPECT_EQ(std::lround(Image.dotsPerMeterX() * 0.0254), ExportDpi);
  int Wrong = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      Wrong += Image.pixel(x, y) != ToQRgb(Picture().Pixel(x / ExportScale, y / ExportScale));
  EXPECT_EQ(Wrong, 0);
}

// The figure is the view as the control shows it: the colour-blind palette's colours and the
// frames of every shortest path, while the picture keeps its own colours.
TEST_F(MainExport, ShowsThePaletteAndTheShortestPathsAsTheViewDoes) {
  DrawSample();
  Child<QAction>("ShowWaveItem")->setChecked(true);
  Run();
  Child<QAction>("ShortestItem")->setChecked(true);
  Image1->SetPalette(render::PaletteKind::ColourBlind);
  const QByteArray Before = Bytes(Picture().Image());
  ASSERT_TRUE(Form->ExportViewTo(Path("палитра.png")));
  Image1->SetPalette(render::PaletteKind::Ordinary);
  Child<QAction>("ShortestItem")->setChecked(false);
  EXPECT_EQ(Bytes(Picture().Image()), Before);
  const QImage Image = OpenPng(Path("палитра.png"));
  // A track cell's tint, away from its number and frame, in the palette's track tint.
  const TWaveModel &Wave = *Image1->Wave();
  int Tinted = 0;
  for (int x = 0; x < Wave.Cols(); ++x)
    for (int y = 0; y < Wave.Rows(); ++y)
      if (Wave.Look(Wave.LastFrame(), x, y) == TCellLook::Track) {
        const QRect Cell = ToQRect(CellFillRect(x, y));
        EXPECT_EQ(Image.pixel((Cell.left() + 4) * ExportScale, (Cell.top() + 4) * ExportScale),
                  TrackTint(render::PaletteKind::ColourBlind).rgb())
            << x << ", " << y;
        ++Tinted;
      }
  EXPECT_GT(Tinted, 0);
  EXPECT_NE(TrackTint(render::PaletteKind::ColourBlind), TrackTint());
  // Cell (1, 1) lies on a shortest path from the start point to the end point: its frame's
  // left side runs one pixel inside the cell.
  const QRect Cell = ToQRect(CellFillRect(1, 1));
  const QRgb Frame = Image.pixel((Cell.left() + 1) * ExportScale + 1,
                                 (Cell.top() + Cell.height() / 2) * ExportScale);
  EXPECT_EQ(Frame, ShortestFrame().rgb()) << std::hex << Frame;
}

TEST_F(MainExport, TheWaveViewAddsItsNumbersAsTextAndLeavesThePicture) {
  DrawSample();
  Child<QAction>("ShowWaveItem")->setChecked(true);
  Run();
  const TWaveModel *Wave = Image1->Wave();
  ASSERT_NE(Wave, nullptr);
  const QByteArray Before = Bytes(Picture().Image());
  for (const char *Name : {"с волной.png", "с волной.svg", "с волной.pdf"})
    ASSERT_TRUE(Form->ExportViewTo(Path(Name))) << Name;
  Child<QAction>("ShowWaveItem")->setChecked(false);
  ASSERT_TRUE(Form->ExportViewTo(Path("без волны.png")));
  EXPECT_EQ(Bytes(Picture().Image()), Before);

  // The two figures differ in exactly the cells the view paints over.
  const QImage With = OpenPng(Path("с волной.png")), Without = OpenPng(Path("без волны.png"));
  ASSERT_EQ(With.size(), Without.size());
  for (int x = 0; x < Wave->Cols(); ++x)
    for (int y = 0; y < Wave->Rows(); ++y) {
      const QRect Cell = ToQRect(CellFillRect(x, y));
      int Differ = 0;
      for (int py = Cell.top() * ExportScale; py <= Cell.bottom() * ExportScale; ++py)
        for (int px = Cell.left() * ExportScale; px <= Cell.right() * ExportScale; ++px)
          Differ += With.pixel(px, py) != Without.pixel(px, py);
      const bool Painted = Wave->Look(Wave->LastFrame(), x, y) != TCellLook::Picture;
      EXPECT_EQ(Differ > 0, Painted) << x << ", " << y;
    }
  const QRgb Corner = With.pixel((CellPitch + 2) * ExportScale, (CellPitch + 2) * ExportScale);
  EXPECT_EQ(Corner, WaveTint(Wave->Number(1, 1), Wave->MaxNumber()).rgb());

  // Every number shown, as text in the vector files: once per cell in the PDF.
  std::map<int, int> Shown;
  for (int x = 0; x < Wave->Cols(); ++x)
    for (int y = 0; y < Wave->Rows(); ++y)
      if (Wave->Number(x, y) > 0)
        ++Shown[Wave->Number(x, y)];
  ASSERT_GT(Shown.size(), 3u);
  QFile Svg(Path("с волной.svg"));
  ASSERT_TRUE(Svg.open(QIODevice::ReadOnly));
  const QString SvgText = QString::fromUtf8(Svg.readAll());
  for (const auto &[Number, Count] : Shown) {
    const QRegularExpression Text(QStringLiteral("<text[^>]*>\\s*%1\\s*</text>").arg(Number));
    EXPECT_EQ(SvgText.count(Text), Count) << Number;
  }
  std::map<int, int> InPdf;
  for (const QString &Word :
       PdfText(Path("с волной.pdf"), 1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    ++InPdf[Word.toInt()];
  EXPECT_EQ(InPdf, Shown);
}

// The SVG figure of the board in shapes, no picture: the lattice's lines, a rectangle a wall, an
// ellipse a disc, a routed track's bars as rectangles, and the wave view's numbers as text.
TEST_F(MainExport, SvgDrawsTheBoardAsShapes) {
  DrawSample();
  ASSERT_TRUE(Form->ExportViewTo(Path("плата.svg")));
  ASSERT_TRUE(Form->ExportViewTo(Path("плата.png")));
  Run();
  Child<QAction>("ShowWaveItem")->setChecked(true);
  ASSERT_TRUE(Form->ExportViewTo(Path("трасса.svg")));
  Child<QAction>("ShowWaveItem")->setChecked(false);
  ASSERT_TRUE(Form->ExportViewTo(Path("трасса без волны.svg")));
  ASSERT_TRUE(Form->ExportViewTo(Path("трасса.png")));
  const auto Text = [&](const char *Name) {
    QFile File(Path(Name));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name;
    return QString::fromUtf8(File.readAll());
  };
  const auto Count = [](const QString &Svg, const QString &Pattern) {
    return static_cast<int>(Svg.count(QRegularExpression(Pattern)));
  };
  // A rectangle filling one cell inside its lattice lines, in the figure's pixels.
  const QString CellRect = QStringLiteral("<rect [^>]*width=\"%1\" height=\"%1\"")
                               .arg((CellPitch - FillInset) * ExportScale);
  const int Lattice = Plata->CellsX + Plata->CellsY;
  const QString Disc = QStringLiteral("<circle|<ellipse");

  const QString Board = Text("плата.svg");
  EXPECT_EQ(Count(Board, QStringLiteral("<image")), 0);
  EXPECT_EQ(Count(Board, CellRect), 4) << "one for each wall";
  EXPECT_EQ(Count(Board, Disc), 2) << "the start and the end disc";
  EXPECT_EQ(Count(Board, QStringLiteral("<polyline")), Lattice);
  EXPECT_EQ(Count(Board, QStringLiteral("<text")), 0);

  // The track's two ends are black discs; the wave view adds a tint and a number a cell.
  const QString Routed = Text("трасса без волны.svg"), Waved = Text("трасса.svg");
  const TWaveModel *Wave = Form->LastWave();
  ASSERT_NE(Wave, nullptr);
  int Numbered = 0;
  for (int x = 0; x < Wave->Cols(); ++x)
    for (int y = 0; y < Wave->Rows(); ++y)
      Numbered += Wave->Number(x, y) > 0;
  for (const QString *Svg : {&Routed, &Waved}) {
    EXPECT_EQ(Count(*Svg, QStringLiteral("<image")), 0);
    EXPECT_EQ(Count(*Svg, Disc), 2);
    EXPECT_EQ(Count(*Svg, QStringLiteral("<polyline")), Lattice);
  }
  EXPECT_EQ(Count(Routed, CellRect), 4);
  EXPECT_EQ(Count(Waved, CellRect), 4);
  EXPECT_EQ(Count(Waved, QStringLiteral("<text")), Numbered);

  // Drawn, the shapes give the picture's pixels: only a disc's rim may be smoothed.
  for (const auto &[Svg, Png] :
       {std::pair{"плата.svg", "плата.png"}, std::pair{"трасса без волны.svg", "трасса.png"}}) {
    const QImage Drawn = OpenSvg(Path(Svg)), Pixels = OpenPng(Path(Png));
    ASSERT_EQ(Drawn.size(), Pixels.size());
    int Wrong = 0;
    for (int y = 0; y < Drawn.height(); ++y)
      for (int x = 0; x < Drawn.width(); ++x) {
        const TPoint Cell = CellAt(x / ExportScale, y / ExportScale);
        const bool Disc =
            (Cell.X == Start.X && Cell.Y == Start.Y) || (Cell.X == End.X && Cell.Y == End.Y);
        Wrong += !Disc && !NearColour(Drawn.pixel(x, y), Pixels.pixel(x, y), 2);
      }
    EXPECT_EQ(Wrong, 0) << Svg;
  }
}

TEST_F(MainExport, WithoutABoardSaysSoAndAsksForNoFile) {
  SeenBox Seen;
  AnswerBox(Seen);
  Child<QAction>("ExportItem")->trigger();
  EXPECT_EQ(Seen.Text, QStringLiteral("Не задан размер печатной платы!"));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

TEST_F(MainExport, AFileThatCannotBeWrittenGetsAnErrorBoxAndNothingIsCreated) {
  DrawSample();
  const QByteArray Before = Bytes(Picture().Image());
  for (const char *Name : {"нет такой папки/плата.png", "плата.jpg", "плата"}) {
    SeenBox Seen;
    AnswerBox(Seen);
    EXPECT_FALSE(Form->ExportViewTo(Path(Name))) << Name;
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical) << Name;
    EXPECT_TRUE(Seen.Text.contains(QFileInfo(Path(Name)).fileName())) << Seen.Text.toStdString();
    EXPECT_TRUE(QDir(Dir.path()).isEmpty()) << Name;
  }
  EXPECT_EQ(Bytes(Picture().Image()), Before);
}

TEST_F(MainExport, TheDialogsFilterGivesANameWithoutSuffixItsFormat) {
  DrawSample();
  QString Title;
  OnModal<QFileDialog>([&](QFileDialog *D) {
    Title = D->windowTitle();
    D->selectNameFilter(QStringLiteral("Рисунки SVG (*.svg)"));
    auto *Name = D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Name, nullptr);
    Name->setText(Path("рисунок"));
    static_cast<QDialog *>(D)->accept();
  });
  QTest::keyClick(Form.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Title, QStringLiteral("Экспорт"));
  EXPECT_TRUE(QSvgRenderer(Path("рисунок.svg")).isValid());
  EXPECT_EQ(Child<QStatusBar>("StatusBar1")->currentMessage(),
            QStringLiteral("Рисунок сохранён: ") + QDir::toNativeSeparators(Path("рисунок.svg")));
}

} // namespace
} // namespace lee::test
