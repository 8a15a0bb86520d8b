// The wave view painted over the board picture.
#include "ui/WaveOverlay.h"

#include "ui/Dialogs.h"

#include <QPainter>

#include <set>

namespace lee {

namespace {

// Draws one frame of a wave on top of whatever the painter already holds. PaintWave first splits
// the track into cells shown by this frame and cells still to come, then tries each cell against
// shown track, shown wave and hidden track, in that order. Only the first two go on to get a
// number; a hidden track cell is whitened, and end and start cells get a frame.
constexpr QRgb Near = qRgb(224, 238, 255);
constexpr QRgb Far = qRgb(18, 52, 118);
constexpr int NumberPixels = 10;

// Adding 0.5 before the truncating cast rounds to nearest for the non-negative values used here:
// 224 to 18 at t = 0.5 makes 121.5, so 121.
int Mix(int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); }

QRect CellRect(int x, int y) {
  const TRect r = CellFillRect(x, y);
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// A two-pixel frame just inside the cell's lattice lines.
void MarkCell(QPainter &Painter, const QRect &Cell, const QColor &Colour) {
  Painter.setPen(QPen(Colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(Cell.adjusted(1, 1, -1, -1));
}

} // namespace

QColor WaveTint(int Number, int MaxNumber) {
  // A wave without numbers has a maximum of 0; it takes the Near colour instead of dividing by
  // zero.
  const double t = MaxNumber > 0 ? static_cast<double>(Number) / MaxNumber : 0.0;
  return QColor(Mix(qRed(Near), qRed(Far), t), Mix(qGreen(Near), qGreen(Far), t),
                Mix(qBlue(Near), qBlue(Far), t));
}

QColor TrackTint() { return QColor(255, 196, 64); }

void PaintWave(QPainter &Painter, const TWaveModel &Wave, int Frame, const QRect &Dirty) {
  Painter.save();
  QFont Font = TimesNewRoman(NumberPixels);
  Font.setBold(true);
  Painter.setFont(Font);

  const std::vector<TPoint> &Track = Wave.Track();
  const int TrackShown = Wave.TrackShown(Frame);
  std::set<std::pair<int, int>> ShownTrack, HiddenTrack;
  for (int i = 0; i < static_cast<int>(Track.size()); ++i)
    (i < TrackShown ? ShownTrack : HiddenTrack).insert({Track[i].X, Track[i].Y});

  for (int x = 0; x < Wave.Cols(); ++x)
    for (int y = 0; y < Wave.Rows(); ++y) {
      const QRect Cell = CellRect(x, y);
      if (!Cell.intersects(Dirty))
        continue;
      const bool Ends = Wave.IsEnd(x, y) || Wave.IsStart(x, y);
      const int Number = Wave.Number(x, y);
      if (!Ends && ShownTrack.count({x, y})) {
        Painter.fillRect(Cell, TrackTint());
      } else if (!Ends && Wave.Shows(Frame, x, y)) {
        Painter.fillRect(Cell, WaveTint(Number, Wave.MaxNumber()));
      } else if (!Ends && HiddenTrack.count({x, y})) {
        Painter.fillRect(Cell, Qt::white); // as it was before this Run drew its track
        continue;
      } else {
        if (Wave.IsEnd(x, y))
          MarkCell(Painter, Cell, QColor(0, 128, 0));
        else if (Wave.IsStart(x, y))
          MarkCell(Painter, Cell, QColor(255, 0, 0));
        continue;
      }
      // White digits go on the darker half of the scale: with a maximum of 10, 6 is white and 5
      // black. Track cells keep black whatever their number, as their tint does not darken.
      const bool Dark = !ShownTrack.count({x, y}) && Number * 2 > Wave.MaxNumber();
      Painter.setPen(Dark ? Qt::white : Qt::black);
      Painter.drawText(Cell, Qt::AlignCenter, QString::number(Number));
    }
  Painter.restore();
}

} // namespace lee
