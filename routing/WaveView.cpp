// The wave view's model and the figures of a Run.
#include "routing/WaveView.h"

#include <algorithm>
#include <deque>

namespace lee {

TWaveModel::TWaveModel(const TArray &Read, const TArray &Waved, std::vector<TPoint> Track)
    : Read_(Read), Track_(std::move(Track)) {
  Numbers_.assign(Read.size(),
                  std::vector<int>(Read.empty() ? 0 : Read.front().size(), NotReached));
  for (std::size_t x = 0; x < Read.size(); ++x)
    for (std::size_t y = 0; y < Read[x].size(); ++y) {
      if (Read[x][y] == ccEnd) {
        Numbers_[x][y] = 0;
      } else if (Read[x][y] == ccFree && Waved[x][y] != ccFree) {
        Numbers_[x][y] = Waved[x][y];
        MaxNumber_ = std::max(MaxNumber_, Numbers_[x][y]);
        ++Reached_;
      }
    }
}

int TWaveModel::TrackShown(int Frame) const {
  return std::clamp(Frame - MaxNumber_, 0, static_cast<int>(Track_.size()));
}

namespace {

// Whether a start point can be reached from an end point through free cells at all, however far.
bool Connected(const TArray &Read) {
  const int W = static_cast<int>(Read.size());
  const int H = W ? static_cast<int>(Read.front().size()) : 0;
  std::vector<std::vector<bool>> Seen(W, std::vector<bool>(H));
  std::deque<TPoint> Queue;
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y)
      if (Read[x][y] == ccEnd) {
        Seen[x][y] = true;
        Queue.push_back({x, y});
      }
  while (!Queue.empty()) {
    const TPoint p = Queue.front();
    Queue.pop_front();
    for (const TPoint n :
         {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}}) {
      if (n.X < 0 || n.Y < 0 || n.X >= W || n.Y >= H || Seen[n.X][n.Y])
        continue;
      if (Read[n.X][n.Y] == ccStart)
        return true;
      if (Read[n.X][n.Y] == ccFree) {
        Seen[n.X][n.Y] = true;
        Queue.push_back(n);
      }
    }
  }
  return false;
}

} // namespace

TRunReport ReportRun(const TArray &Read, const TWaveModel &Wave, int WaveNo, int Starts, int Ends,
                     double Milliseconds) {
  TRunReport Report;
  Report.WaveCells = Wave.Reached();
  Report.Milliseconds = Milliseconds;
  Report.TrackCells = static_cast<int>(Wave.Track().size());
  if (Report.TrackCells > 0) {
    Report.Passes = WaveNo + 1;
    return Report;
  }
  Report.Passes = std::min(WaveNo, LastWavePass) + 1;
  if (Starts == 0)
    Report.Failure = TRunFailure::NoStart;
  else if (Ends == 0)
    Report.Failure = TRunFailure::NoEnd;
  else
    Report.Failure = Connected(Read) ? TRunFailure::TooLong : TRunFailure::WalledOff;
  return Report;
}

} // namespace lee
