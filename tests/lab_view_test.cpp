// The lab's board view: its per-layer images following the document, its repaints, zoom and
// hits, the mouse tools, and a search's replay over the board.
#include "ui/lab/LabDocument.h"
#include "ui/lab/LabView.h"

#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lee::lab {
namespace {

using maze::Cell;

// A grid from ASCII rows, one block per layer: '.' free, '1'..'9' a cost, '#' blocked.
maze::Grid GridOf(const std::vector<std::string> &Layer1, const std::vector<std::string> &Layer2,
                  std::int32_t Bend = 0, std::int32_t Via = 0) {
  const int W = static_cast<int>(Layer1.front().size()), H = static_cast<int>(Layer1.size());
  maze::Grid G(W, H, Bend, Via);
  const std::vector<std::string> *Layers[2] = {&Layer1, &Layer2};
  for (int L = 0; L < 2; ++L)
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const char c = (*Layers[L])[y][x];
        G.Cost({L, x, y}) = c == '#' ? -1 : c == '.' ? 1 : c - '0';
      }
  return G;
}

// Collects the rectangles its widget is asked to paint.
class PaintSpy : public QObject {
public:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Paint)
      Painted += static_cast<QPaintEvent *>(Event)->region();
    return QObject::eventFilter(Watched, Event);
  }
  QRegion Painted;
};

class LabViewTest : public ::testing::Test {
protected:
  void Show(maze::Grid G, std::vector<maze::Net> Nets = {}, QSize Size = QSize(400, 300)) {
    Doc.Replace(std::move(G), std::move(Nets), QStringLiteral("доска"));
    View = std::make_unique<LabView>(Doc);
    View->resize(Size);
    View->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
    QCoreApplication::processEvents();
  }
  QRgb Pixel(int Layer, int x, int y) const { return View->LayerImage(Layer).pixel(x, y); }
  // What the viewport shows at the centre of cell (x, y).
  QRgb Seen(int x, int y) {
    const QImage Grab = View->viewport()->grab().toImage();
    const QPointF c = View->CellRect(x, y).center();
    return Grab.pixel(static_cast<int>(c.x()), static_cast<int>(c.y()));
  }
  QPoint Centre(int x, int y) const { return View->CellRect(x, y).center().toPoint(); }
  // Carries out the repaints asked for so far.
  void Flush() { QCoreApplication::sendPostedEvents(View->viewport(), QEvent::UpdateRequest); }

  LabDocument Doc;
  std::unique_ptr<LabView> View;
};

TEST_F(LabViewTest, TheLayerImagesShadeCostsAndShowTheOtherLayerFaintly) {
  Show(GridOf({"1259#", "....."}, {"..#..", "....."}));
  const struct {
    int Layer, x, y;
    QRgb Want;
  } Cases[] = {
      {0, 0, 0, CostShade(1)},
      {0, 1, 0, CostShade(2)},
      // Layer 2's block shows faintly beneath a free cell, not beneath a blocked one.
      {0, 2, 0, FaintShade(CostShade(5), CostShade(LabView::BlockedCost))},
      {0, 3, 0, CostShade(9)},
      {0, 4, 0, CostShade(LabView::BlockedCost)},
      {1, 2, 0, CostShade(LabView::BlockedCost)},
      {1, 4, 0, FaintShade(CostShade(1), CostShade(LabView::BlockedCost))},
      {1, 0, 1, CostShade(1)},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(Pixel(c.Layer, c.x, c.y), c.Want) << c.Layer << ": " << c.x << ", " << c.y;
  // Lighter is cheaper, blocked darkest.
  for (int Cost = 1; Cost < 9; ++Cost)
    EXPECT_GT(qGray(CostShade(Cost)), qGray(CostShade(Cost + 1))) << Cost;
  EXPECT_GT(qGray(CostShade(9)), qGray(CostShade(LabView::BlockedCost)));
}

} // namespace
} // namespace lee::lab
