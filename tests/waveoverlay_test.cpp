// The wave view over Image1's picture: how its cells look, and what a replay frame repaints.
#include "boards.h"
#include "ui/services/Dialogs.h"
#include "ui/mainwindow/Image.h"
#include "ui/mainwindow/WaveOverlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lee::test {
namespace {

// A board with walls round which the track bends, numbers above and below the middle, cells
// the wave never reaches, and a track that runs over cells numbered in early passes.
const std::vector<std::string> Sample = {
    "G...#...",
    ".##.#.#.",
    "....#...",
    "..#...#R",
};

// Records the region of every paint event its widget gets.
class PaintLog : public QObject {
public:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Paint) {
      Painted += static_cast<QPaintEvent *>(Event)->region();
      ++Events;
    }
    return QObject::eventFilter(Watched, Event);
  }
  QRegion Painted;
  int Events = 0;
};

class WaveOverlay : public ::testing::Test {
protected:
  void SetUp() override {
    const TArray Read = Board(Sample);
    TArray Waved = Read;
    int No = 0;
    PropagateWave(Cols(Read), test::Rows(Read), Waved, No);
    ASSERT_LT(No, LastWavePass);
    Wave = std::make_unique<TWaveModel>(Read, Waved, Descent(Waved, {7, 3}, No));
    ASSERT_GT(Wave->MaxNumber(), 4);
    View = MakeView();
  }

  // From the start point down the falling numbers to the end point, as DrawTrack walks.
  static std::vector<TPoint> Descent(const TArray &Waved, TPoint Start, int No) {
    std::vector<TPoint> Track = {Start};
    for (int n = No; n >= 0; --n)
      for (const TNeighbour &s : NeighbourOrder) {
        const TPoint p{Track.back().X + s.Dx, Track.back().Y + s.Dy};
        if (p.X >= 0 && p.Y >= 0 && p.X < Cols(Waved) && p.Y < test::Rows(Waved) &&
            Waved[p.X][p.Y] == n) {
          Track.push_back(p);
          break;
        }
      }
    return Track;
  }

  // An Image1 control with the board drawn: lattice, walls, start and end discs.
  std::unique_ptr<TImage> MakeView() {
    auto Image = std::make_unique<TImage>();
    const TRect Whole = BoardRect(Wave->Cols(), Wave->Rows());
    Image->SetBounds(0, 0, Whole.Width() + 1, Whole.Height() + 1);
    TBoardSurface &p = Image->Picture();
    p.SetBrushColor(clBlack);
    for (int x = 0; x <= Wave->Cols(); ++x)
      p.FillRect({CellPitch * x, 0, CellPitch * x + 1, Whole.Bottom + 1});
    for (int y = 0; y <= Wave->Rows(); ++y)
      p.FillRect({0, CellPitch * y, Whole.Right + 1, CellPitch * y + 1});
    for (int y = 0; y < Wave->Rows(); ++y)
      for (int x = 0; x < Wave->Cols(); ++x) {
        const char c = Sample[y][x];
        p.SetBrushColor(c == 'G' ? clGreen : c == 'R' ? clRed : clBlack);
        if (c == '#')
          p.FillRect(CellFillRect(x, y));
        else if (c != '.')
          p.Ellipse(DiscRect(x, y));
      }
    return Image;
  }

  static QImage Grab(TImage &Image) {
    return Image.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Frame Frame as the view painted it before its numbers were kept as images: every number
  // laid out as text, straight onto the picture.
  QImage AsText(TImage &Image, int Frame) {
    QImage Want = Image.Picture().Image().convertToFormat(QImage::Format_RGB32);
    QPainter p(&Want);
    QFont Font = TimesNewRoman(10);
    Font.setBold(true);
    p.setFont(Font);
    for (int x = 0; x < Wave->Cols(); ++x)
      for (int y = 0; y < Wave->Rows(); ++y) {
        const QRect Cell = ToQRect(CellFillRect(x, y));
        const int n = Wave->Number(x, y);
        switch (Wave->Look(Frame, x, y)) {
        case TCellLook::Picture:
          break;
        case TCellLook::Number:
        case TCellLook::Track: {
          const bool OnTrack = Wave->Look(Frame, x, y) == TCellLook::Track;
          p.fillRect(Cell, OnTrack ? TrackTint() : WaveTint(n, Wave->MaxNumber()));
          p.setPen(!OnTrack && n * 2 > Wave->MaxNumber() ? Qt::white : Qt::black);
          p.drawText(Cell, Qt::AlignCenter, QString::number(n));
          break;
        }
        case TCellLook::Untraced:
          p.fillRect(Cell, Qt::white);
          break;
        case TCellLook::End:
        case TCellLook::Start:
          p.setPen(QPen(Wave->IsEnd(x, y) ? QColor(0, 128, 0) : QColor(255, 0, 0), 2, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
          p.setBrush(Qt::NoBrush);
          p.drawRect(Cell.adjusted(1, 1, -1, -1));
          break;
        }
      }
    return Want;
  }

  std::unique_ptr<TWaveModel> Wave;
  std::unique_ptr<TImage> View;
};

TEST_F(WaveOverlay, CellsLookAsTheirNumbersLaidOutAsText) {
  // The last frame, and one halfway along the track: shown and untraced track cells.
  for (const int Frame : {Wave->LastFrame(), Wave->MaxNumber() + 4, 1}) {
    View->ShowWave(Wave.get(), Frame);
    EXPECT_EQ(Grab(*View), AsText(*View, Frame)) << "frame " << Frame;
  }
}

TEST_F(WaveOverlay, EveryFrameLooksAsIfShownAfresh) {
  std::vector<int> Frames;
  for (int f = 0; f <= Wave->LastFrame(); ++f)
    Frames.push_back(f);
  for (int f = Wave->LastFrame() - 1; f >= 0; --f)
    Frames.push_back(f);
  for (const int f : {Wave->LastFrame(), 2, Wave->MaxNumber() + 3, Wave->MaxNumber() - 1})
    Frames.push_back(f);
  const std::unique_ptr<TImage> Fresh = MakeView();
  const QImage Picture = View->Picture().Image();
  for (const int f : Frames) {
    View->ShowWave(Wave.get(), f);
    Fresh->ShowWave(nullptr, 0);
    Fresh->ShowWave(Wave.get(), f);
    ASSERT_EQ(Grab(*View), Grab(*Fresh)) << "frame " << f;
  }
  EXPECT_EQ(View->Picture().Image(), Picture); // the overlay stays off the picture
  View->ShowWave(nullptr, 0);
  EXPECT_EQ(Grab(*View), Picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(WaveOverlay, AFrameRepaintsOnlyTheCellsItChanges) {
  View->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
  View->ShowWave(Wave.get(), 0);
  QCoreApplication::processEvents();
  PaintLog Log;
  View->installEventFilter(&Log);
  const auto Step = [&](int From, int To) {
    Log.Painted = QRegion();
    Log.Events = 0;
    View->ShowWave(Wave.get(), To);
    QCoreApplication::processEvents();
    QRegion Want;
    for (const TPoint c : Wave->FrameChanges(From, To))
      Want += ToQRect(CellFillRect(c.X, c.Y));
    EXPECT_EQ(Log.Painted, Want) << From << " -> " << To;
    EXPECT_LE(Log.Events, 1) << From << " -> " << To;
    return Want;
  };
  for (int f = 0; f < Wave->LastFrame(); ++f) {
    const QRegion Changed = Step(f, f + 1);
    // A pass shows its cells; a track step one cell, except on the start and end points.
    if (f < Wave->MaxNumber()) {
      EXPECT_FALSE(Changed.isEmpty()) << f;
    } else if (f > Wave->MaxNumber() && f + 1 < Wave->LastFrame()) {
      EXPECT_EQ(Changed, QRegion(QRect(Changed.boundingRect().topLeft(), QSize(20, 20)))) << f;
    }
  }
  Step(Wave->LastFrame(), Wave->LastFrame() - 2);
  Step(Wave->LastFrame() - 2, 1);
}

TEST_F(WaveOverlay, DrawingOnThePictureShowsThroughTheView) {
  View->ShowWave(Wave.get(), Wave->LastFrame());
  TBoardSurface &p = View->Picture();
  p.SetBrushColor(clRed);
  p.FillRect(CellFillRect(7, 0));                        // a cell the wave never reached
  p.FillRect(CellFillRect(1, 0));                        // a numbered cell: its number stays on top
  p.FillRect({0, CellPitch * 2, 30, CellPitch * 2 + 1}); // the lattice
  EXPECT_EQ(Grab(*View), AsText(*View, Wave->LastFrame()));
  EXPECT_EQ(Grab(*View).pixel(CellPitch * 7 + 3, 3), ToQRgb(clRed));

  // A fresh picture of another size under the view: white, with the wave over it.
  View->SetBounds(0, 0, 300, 120);
  EXPECT_EQ(Grab(*View).size(), QSize(300, 120));
  EXPECT_EQ(Grab(*View), AsText(*View, Wave->LastFrame()));
}

} // namespace
} // namespace lee::test
