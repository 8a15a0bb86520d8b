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
  ByNumber_.resize(static_cast<std::size_t>(MaxNumber_) + 1);
  for (int x = 0; x < Cols(); ++x)
    for (int y = 0; y < Rows(); ++y)
      if (Numbers_[x][y] > 0)
        ByNumber_[Numbers_[x][y]].push_back({x, y});
  TrackIndex_.assign(Numbers_.size(), std::vector<int>(Rows(), NotOnTrack));
  for (int i = static_cast<int>(Track_.size()) - 1; i >= 0; --i) {
    const TPoint p = Track_[i];
    if (p.X >= 0 && p.Y >= 0 && p.X < Cols() && p.Y < Rows())
      TrackIndex_[p.X][p.Y] = i;
  }
}

int TWaveModel::TrackShown(int Frame) const {
  return std::clamp(Frame - MaxNumber_, 0, static_cast<int>(Track_.size()));
}

TCellLook TWaveModel::Look(int Frame, int x, int y) const {
  if (IsEnd(x, y))
    return TCellLook::End;
  if (IsStart(x, y))
    return TCellLook::Start;
  const int t = TrackIndex_[x][y];
  if (t != NotOnTrack && t < TrackShown(Frame))
    return TCellLook::Track;
  if (Shows(Frame, x, y))
    return TCellLook::Number;
  return t != NotOnTrack ? TCellLook::Untraced : TCellLook::Picture;
}

std::vector<TPoint> TWaveModel::FrameChanges(int From, int To) const {
  const int Lo = std::min(From, To), Hi = std::max(From, To);
  std::vector<TPoint> Changed;
  // A cell numbered in (Lo, Hi] shows its number in one frame and not in the other.
  const int Last = std::min(Hi, MaxNumber_);
  for (int n = std::max(Lo + 1, 1); n <= Last; ++n)
    Changed.insert(Changed.end(), ByNumber_[n].begin(), ByNumber_[n].end());
  // A track cell first passed at an index that one frame shows and the other does not; end
  // points keep their frames, and a cell numbered in (Lo, Hi] is listed already.
  const int TrackTo = TrackShown(Hi);
  for (int i = TrackShown(Lo); i < TrackTo; ++i) {
    const TPoint p = Track_[i];
    if (p.X < 0 || p.Y < 0 || p.X >= Cols() || p.Y >= Rows() || TrackIndex_[p.X][p.Y] != i ||
        IsEnd(p.X, p.Y) || IsStart(p.X, p.Y))
      continue;
    const int n = Numbers_[p.X][p.Y];
    if (n == NotReached || n <= Lo || n > Hi)
      Changed.push_back(p);
  }
  return Changed;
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
    for (const TNeighbour &Step : NeighbourOrder) {
      const TPoint n{p.X + Step.Dx, p.Y + Step.Dy};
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
