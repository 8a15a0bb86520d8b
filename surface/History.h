// Undo and redo for the board picture: each step keeps only the rectangles it changed.
#pragma once

#include "surface/BoardSurface.h"

#include <QByteArray>
#include <QImage>

#include <any>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace lee {

class TPictureHistory {
public:
  // Memory the kept steps may use at most; the oldest steps go first when it is exceeded, but
  // the latest step always stays.
  static constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;
  static constexpr std::size_t DefaultMaxSteps = 200;

  // Watches Picture's changes from now on; Picture must outlive the history.
  explicit TPictureHistory(TBoardSurface &Picture, std::size_t MaxBytes = DefaultMaxBytes,
                           std::size_t MaxSteps = DefaultMaxSteps);
  ~TPictureHistory();
  TPictureHistory(const TPictureHistory &) = delete;
  TPictureHistory &operator=(const TPictureHistory &) = delete;

  // Starts a step: everything the picture changes until EndStep can be undone as one, a new
  // size included (the step then keeps the whole picture). A step already open is ended first.
  void BeginStep();
  // Ends the open step. A step that changed nothing is not kept; a kept step drops the redo list.
  void EndStep();
  bool InStep() const { return Open_; }

  // Puts the picture back as it was before the last step (after the last undone step for Redo),
  // pixel for pixel and at its size then. An open step is ended first. False when there was
  // nothing to do.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !Done_.empty() || Open_; }
  bool CanRedo() const { return !Undone_.empty() && !Open_; }

  // Forgets every step, as for a new picture, which is then the clean one.
  void Clear();
  // Marks the picture as it is now (saved, or just opened) as the clean one.
  void SetClean();
  // Whether the picture is the one last marked clean: true after undo and redo lead back to it,
  // false while an open step has changed it, and for good once the step that led to it is
  // dropped or a new step replaces the redo list that held it.
  bool IsClean() const;

  // Keeps Tag with the open step (what the window said of it: a Run's figures, say), so that it
  // comes and goes with the step on undo and redo. Nothing happens when no step is open; a step
  // that changed nothing is not kept, nor is its tag.
  void SetTag(std::any Tag);
  // The tag of the latest step done (the open one first) that has one, or of the latest such step
  // dropped for room; null when none has. A window derives what it shows of the steps from it.
  const std::any *LastTag() const;

  // Observer hears CanUndo and CanRedo now, and again whenever either of them changes.
  void SetStateObserver(std::function<void(bool CanUndo, bool CanRedo)> Observer);

  std::size_t Steps() const { return Done_.size(); }
  // The memory the kept steps use.
  std::size_t Bytes() const;

private:
  struct TStepRecord {
    std::vector<TRect> Rects;
    QByteArray Pixels; // the other state's pixels of Rects, row by row, compressed
    // A step that changed the picture's size holds the other state's whole picture, of Size.
    bool Whole = false;
    QSize Size;
    std::any Tag;
    std::size_t Bytes() const;
  };

  // Stores the picture's present pixels of Rects, and paints the step's pixels in their place.
  void Swap(TStepRecord &Step);
  // Ends an open step, then takes the last step of From back or forth onto To.
  bool Move(std::deque<TStepRecord> &From, std::deque<TStepRecord> &To);
  void Trim();
  // Tells the state observer when CanUndo or CanRedo is no longer what it last heard.
  void Notify();

  TBoardSurface &Picture_;
  std::size_t MaxBytes_;
  std::size_t MaxSteps_;
  bool Open_ = false;
  QImage Before_;
  std::vector<TRect> Changed_;
  std::any OpenTag_;
  std::any DroppedTag_; // the latest tag of the steps Trim dropped
  std::deque<TStepRecord> Done_;
  std::deque<TStepRecord> Undone_;
  std::function<void(bool, bool)> StateObserver_;
  bool ToldUndo_ = false;
  bool ToldRedo_ = false;
  // Steps are counted from the picture's start: Dropped_ were trimmed from the oldest end, and
  // the present picture is step Dropped_ + Done_.size(); the clean one is step Clean_, or none.
  std::size_t Dropped_ = 0;
  std::optional<std::size_t> Clean_ = 0;
};

} // namespace lee
