// What a Run leaves to be shown: the wave's numbers over the board, its replay pass by pass, and
// the Run's figures.
#pragma once

#include "routing/DinamArray1.h"

#include <vector>

namespace lee {

// What the wave view shows over one cell in one frame.
enum class TCellLook {
  Picture,  // nothing: the picture shows through
  Number,   // the cell's number on its wave tint
  Track,    // the cell's number on the track's tint
  Untraced, // a track cell not shown yet: white, as before the Run drew its track
  End,      // a frame around an end point
  Start,    // a frame around a start point
};

// The wave of one Run, as the wave view paints it.
class TWaveModel {
public:
  static constexpr int NotReached = -1;
  static constexpr int NotOnTrack = -1;

  TWaveModel() = default;
  // Read is the grid as ReadCells left it, Waved as PropagateWave left it; Track the cells
  // DrawTrack walked, start first (empty when nothing was traced).
  TWaveModel(const TArray &Read, const TArray &Waved, std::vector<TPoint> Track);

  int Cols() const { return static_cast<int>(Numbers_.size()); }
  int Rows() const { return Numbers_.empty() ? 0 : static_cast<int>(Numbers_.front().size()); }
  // The wave number of cell (x, y): 0 for an end point, v for a free cell the wave reached in v
  // steps (253 too, when pass 252 wrote it), NotReached otherwise.
  int Number(int x, int y) const { return Numbers_[x][y]; }
  bool IsEnd(int x, int y) const { return Read_[x][y] == ccEnd; }
  bool IsStart(int x, int y) const { return Read_[x][y] == ccStart; }
  // The grid as ReadCells left it: the board's points and walls before the track.
  const TArray &Read() const { return Read_; }
  // The largest number shown; 0 when the wave reached no free cell.
  int MaxNumber() const { return MaxNumber_; }
  // How many free cells the wave numbered.
  int Reached() const { return Reached_; }
  const std::vector<TPoint> &Track() const { return Track_; }

  // The replay: frame k for k up to MaxNumber shows the cells numbered up to k; each frame after
  // that adds one cell of the track, from the start. LastFrame shows everything.
  int LastFrame() const { return MaxNumber_ + static_cast<int>(Track_.size()); }
  // Whether frame Frame shows cell (x, y)'s number, and how many track cells it shows.
  bool Shows(int Frame, int x, int y) const {
    return Numbers_[x][y] != NotReached && Numbers_[x][y] <= Frame;
  }
  int TrackShown(int Frame) const;
  // Where the track first passes cell (x, y), counted from the start; NotOnTrack when it does not.
  int TrackIndex(int x, int y) const { return TrackIndex_[x][y]; }

  // What frame Frame shows over cell (x, y).
  TCellLook Look(int Frame, int x, int y) const;
  // Every cell whose look differs between frames From and To, each once, in no set order; the
  // work follows the number of those cells, not the board.
  std::vector<TPoint> FrameChanges(int From, int To) const;

private:
  TArray Read_;
  std::vector<std::vector<int>> Numbers_;
  std::vector<TPoint> Track_;
  std::vector<std::vector<int>> TrackIndex_;
  // ByNumber_[n]: the cells numbered n, end points left out.
  std::vector<std::vector<TPoint>> ByNumber_;
  int MaxNumber_ = 0;
  int Reached_ = 0;
};

// Why a Run did not route.
enum class TRunFailure { None, NoStart, NoEnd, WalledOff, TooLong };

// The figures of one Run.
struct TRunReport {
  TRunFailure Failure = TRunFailure::None;
  int TrackCells = 0; // cells under the track, both ends included
  int WaveCells = 0;  // free cells the wave numbered
  int Passes = 0;     // passes the wave ran
  double Milliseconds = 0;
};

// The report of a Run: Read is the grid as ReadCells left it, with Starts start and Ends end
// points; Wave the wave it made; WaveNo what PropagateWave returned; Milliseconds its time.
TRunReport ReportRun(const TArray &Read, const TWaveModel &Wave, int WaveNo, int Starts, int Ends,
                     double Milliseconds);

} // namespace lee
