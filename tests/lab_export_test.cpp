// The lab's "Экспорт...": the whole board as the view draws it, in a figure at print resolution,
// with a replayed search's tints and labels, and a file that cannot be written said in a box.
#include "lab_boards.h"
#include "modal.h"
#include "named.h"
#include "render/CourseColours.h"
#include "ui/services/FigureFiles.h"
#include "ui/lab/LabExport.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace lee::lab {
namespace {

using lee::test::AnswerBox;
using lee::test::Named;
using lee::test::OnModal;
using lee::test::SeenBox;

// How many times larger than the view a figure is drawn.
constexpr double PrintScale = ExportDpi / ScreenDpi;

class LabExport : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Path("settings"));
    Lab = std::make_unique<LabWindow>();
    Lab->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Lab.get()));
    // Three nets on 7 x 4, searched by Dijkstra so that a search settles many cells.
    Doc().SetSearch(maze::Algorithm::Dijkstra);
    Doc().Replace(test::Board7x4(), test::Nets7x4(), QStringLiteral("доска"));
    Doc().RouteAll();
    ASSERT_EQ(Doc().Rank().Routed, 3);
  }
  QString Path(const char *Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  LabDocument &Doc() { return Lab->Document(); }
  LabView &View() { return Named<LabView>(*Lab, "boardView"); }
  // The figure exported at the view's zoom Zoom, read back.
  QImage Exported(double Zoom, const char *Name = "board.png") {
    View().SetZoom(Zoom);
    EXPECT_TRUE(Lab->ExportFigure(Path(Name)));
    QImageReader Reader(Path(Name));
    EXPECT_EQ(Reader.format(), "png");
    return Reader.read();
  }
  // Where the centre of cell (x, y) lies in a figure of the view.
  QPoint FigureCentre(int X, int Y) const {
    const double Zoom = Named<LabView>(*Lab, "boardView").Zoom();
    return {static_cast<int>((X + 0.5) * Zoom * PrintScale),
            static_cast<int>((Y + 0.5) * Zoom * PrintScale)};
  }
  // What the view shows at the centre of cell (x, y) on screen.
  QRgb OnScreen(int X, int Y) {
    const QImage Grab = View().viewport()->grab().toImage();
    return Grab.pixel(View().CellRect(X, Y).center().toPoint());
  }

  QTemporaryDir Dir;
  std::unique_ptr<LabWindow> Lab;
};

TEST_F(LabExport, TheFigureIsTheWholeBoardOfTheLayerShownAtPrintSize) {
  for (const int Layer : {0, 1}) {
    View().SetLayer(Layer);
    const QImage Figure = Exported(16);
    ASSERT_FALSE(Figure.isNull());
    EXPECT_EQ(Figure.size(),
              QSize(static_cast<int>(7 * 16 * PrintScale), static_cast<int>(4 * 16 * PrintScale)));
    EXPECT_NEAR(Figure.dotsPerMeterX() * 0.0254, ExportDpi, 0.5);
    // Every cell's centre in the colour the view gives it: pins, routes, vias, costs.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 7; ++x)
        EXPECT_EQ(Figure.pixel(FigureCentre(x, y)), View().LayerImage(Layer).pixel(x, y))
            << "layer " << Layer << " (" << x << ", " << y << ")";
  }
  EXPECT_EQ(Lab->statusBar()->currentMessage(), QStringLiteral("Рисунок сохранён в board.png"));
  // Net 30's pin (0, 0) of layer 1 is there in its colour.
  View().SetLayer(0);
  EXPECT_EQ(Exported(16).pixel(FigureCentre(0, 0)), render::PinShade(0));
}

TEST_F(LabExport, AReplayedSearchIsExportedWithItsTintsAndLabels) {
  const maze::SearchRecord *Record = Doc().Net(0).Record->Get().get();
  ASSERT_NE(Record, nullptr);
  ASSERT_GT(Record->Size(), 4u);
  View().ShowSearch(Record, Record->Size() / 2);
  const QImage Figure = Exported(12);
  int Tinted = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) {
      if (!View().ShownLabel({0, x, y}))
        continue;
      // As on screen, where the board beneath has another colour.
      EXPECT_EQ(Figure.pixel(FigureCentre(x, y)), OnScreen(x, y)) << x << ", " << y;
      Tinted += Figure.pixel(FigureCentre(x, y)) != View().LayerImage(0).pixel(x, y);
    }
  EXPECT_GT(Tinted, 0);
  // From LabelZoom on, each settled cell has its label written over its tint.
  const QImage Labelled = Exported(24, "labels.png");
  const QPoint Settled = [&] {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 7; ++x)
        if (View().ShownLabel({0, x, y}) && Doc().PinOwner({0, x, y}) < 0)
          return QPoint(x, y);
    return QPoint(-1, -1);
  }();
  ASSERT_NE(Settled, QPoint(-1, -1));
  const QRgb Tint = Labelled.pixel(FigureCentre(Settled.x(), Settled.y()) -
                                   QPoint(static_cast<int>(8 * PrintScale), 0));
  const QPoint Centre = FigureCentre(Settled.x(), Settled.y());
  const int Reach = static_cast<int>(4 * PrintScale);
  int Ink = 0;
  for (int dy = -Reach; dy <= Reach; ++dy)
    for (int dx = -Reach; dx <= Reach; ++dx)
      Ink += Labelled.pixel(Centre + QPoint(dx, dy)) != Tint;
  EXPECT_GT(Ink, 0);
}

struct BadExport {
  const char *Name;
  const char *File;
};

class LabExportFails : public LabExport, public ::testing::WithParamInterface<BadExport> {};

TEST_P(LabExportFails, WithAnErrorBoxAndNoFile) {
  SeenBox Seen;
  AnswerBox(Seen);
  const QString File = Path(GetParam().File);
  EXPECT_FALSE(Lab->ExportFigure(File));
  EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
  EXPECT_TRUE(Seen.Text.contains(File)) << Seen.Text.toStdString();
  EXPECT_FALSE(QFile::exists(File));
  EXPECT_FALSE(Lab->statusBar()->currentMessage().contains(QStringLiteral("сохранён")));
}

INSTANTIATE_TEST_SUITE_P(Lab, LabExportFails,
                         ::testing::Values(BadExport{"NoFolder", "no-such-folder/board.png"},
                                           BadExport{"NoFormat", "board.bmp"}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(LabExport, TheFileMenuAsksWhereAndANameWithoutSuffixTakesTheFilters) {
  QAction *A = &Named<QAction>(*Lab, "exportAction");
  EXPECT_EQ(A->text(), QStringLiteral("Экспорт..."));
  EXPECT_EQ(A->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
  EXPECT_TRUE(Named<QMenu>(*Lab, "fileMenu").actions().contains(A));
  QString Title;
  const QString Name = Path("figure");
  OnModal<QFileDialog>([&](QFileDialog *D) {
    Title = D->windowTitle();
    D->selectNameFilter(FigureFilters().split(QStringLiteral(";;")).at(1));
    auto *Edit = D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(Edit, nullptr);
    Edit->setText(Name);
    static_cast<QDialog *>(D)->accept();
  });
  QTest::keySequence(Lab.get(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
  EXPECT_EQ(Title, QStringLiteral("Экспорт рисунка"));
  QFile Svg(Name + QStringLiteral(".svg"));
  ASSERT_TRUE(Svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Svg.readAll().contains("<svg"));
}

} // namespace
} // namespace lee::lab
