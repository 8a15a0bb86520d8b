// Undo and redo for the board picture, kept as compressed rectangles of pixels.
#include "surface/History.h"

#include <algorithm>

namespace lee {

namespace {

TRect Clip(const TRect &R, int Width, int Height) {
  return {std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, Width),
          std::min(R.Bottom, Height)};
}

constexpr int BytesPerPixel = 4; // Format_RGB32

// The pixels of Rects in Image, row by row, one rectangle after the other.
QByteArray Gather(const QImage &Image, const std::vector<TRect> &Rects) {
  QByteArray Raw;
  for (const TRect &R : Rects)
    for (int y = R.Top; y < R.Bottom; ++y)
      Raw.append(reinterpret_cast<const char *>(Image.constScanLine(y)) + R.Left * BytesPerPixel,
                 static_cast<qsizetype>(R.Width()) * BytesPerPixel);
  QByteArray Packed = qCompress(Raw, 1); // board pictures compress well even at the fastest level
  Packed.squeeze();                      // qCompress leaves room for the uncompressed size
  return Packed;
}

} // namespace

std::size_t TPictureHistory::TStepRecord::Bytes() const {
  return sizeof(TStepRecord) + Rects.capacity() * sizeof(TRect) +
         static_cast<std::size_t>(Pixels.capacity());
}

TPictureHistory::TPictureHistory(TBoardSurface &Picture, std::size_t MaxBytes, std::size_t MaxSteps)
    : Picture_(Picture), MaxBytes_(MaxBytes), MaxSteps_(MaxSteps) {
  Picture_.SetChangeObserver([this](const TRect &R) {
    if (!Open_)
      return;
    const TRect c = Clip(R, Picture_.Width(), Picture_.Height());
    if (!c.IsEmpty() && std::find(Changed_.begin(), Changed_.end(), c) == Changed_.end())
      Changed_.push_back(c);
  });
}

TPictureHistory::~TPictureHistory() { Picture_.SetChangeObserver({}); }

void TPictureHistory::BeginStep() {
  if (Open_)
    EndStep();
  Open_ = true;
  Before_ = Picture_.Image(); // shared until the picture changes
  Changed_.clear();
  Notify();
}

void TPictureHistory::EndStep() {
  if (!Open_)
    return;
  Open_ = false;
  // A step that changed the picture's size keeps the whole earlier picture.
  const bool Whole = Before_.size() != Picture_.Image().size();
  if (Whole)
    Changed_ = {{0, 0, Before_.width(), Before_.height()}};
  if (!Changed_.empty()) {
    QByteArray Pixels = Gather(Before_, Changed_);
    Done_.push_back(
        {std::move(Changed_), std::move(Pixels), Whole, Before_.size(), std::move(OpenTag_)});
    // A clean picture that lay ahead, in the redo list, can no longer be reached.
    if (Clean_ && *Clean_ >= Dropped_ + Done_.size())
      Clean_.reset();
    Undone_.clear();
    Trim();
  }
  Changed_.clear();
  OpenTag_.reset();
  Before_ = QImage();
  Notify();
}

void TPictureHistory::Swap(TStepRecord &Step) {
  const QByteArray Stored = qUncompress(Step.Pixels);
  if (Step.Whole) {
    // The picture takes the other size; its present pixels, all of them, are kept in turn.
    const QSize Now = Picture_.Image().size();
    const std::vector<TRect> All = {{0, 0, Now.width(), Now.height()}};
    const QSize Other = Step.Size;
    Step.Pixels = Gather(Picture_.Image(), All);
    Step.Size = Now;
    Picture_.Reset(Other.width(), Other.height());
    Step.Rects = {{0, 0, Other.width(), Other.height()}};
  } else {
    Step.Pixels = Gather(Picture_.Image(), Step.Rects);
  }
  qsizetype Offset = 0;
  for (const TRect &R : Step.Rects) {
    if (R.IsEmpty())
      continue;
    const qsizetype Row = static_cast<qsizetype>(R.Width()) * BytesPerPixel;
    const QImage Pixels(reinterpret_cast<const uchar *>(Stored.constData()) + Offset, R.Width(),
                        R.Height(), Row, QImage::Format_RGB32);
    Picture_.DrawImage(R, Pixels);
    Offset += Row * R.Height();
  }
}

bool TPictureHistory::Move(std::deque<TStepRecord> &From, std::deque<TStepRecord> &To) {
  EndStep();
  if (From.empty())
    return false;
  To.push_back(std::move(From.back()));
  From.pop_back();
  Swap(To.back());
  Notify();
  return true;
}

bool TPictureHistory::Undo() { return Move(Done_, Undone_); }

bool TPictureHistory::Redo() { return Move(Undone_, Done_); }

void TPictureHistory::Clear() {
  Open_ = false;
  Before_ = QImage();
  Changed_.clear();
  OpenTag_.reset();
  DroppedTag_.reset();
  Done_.clear();
  Undone_.clear();
  Dropped_ = 0;
  Clean_ = 0;
  Notify();
}

void TPictureHistory::SetClean() {
  EndStep();
  Clean_ = Dropped_ + Done_.size();
}

bool TPictureHistory::IsClean() const {
  if (Open_ && !Changed_.empty())
    return false;
  return Clean_ == Dropped_ + Done_.size();
}

void TPictureHistory::SetStateObserver(std::function<void(bool, bool)> Observer) {
  StateObserver_ = std::move(Observer);
  ToldUndo_ = CanUndo();
  ToldRedo_ = CanRedo();
  if (StateObserver_)
    StateObserver_(ToldUndo_, ToldRedo_);
}

void TPictureHistory::Notify() {
  if (CanUndo() == ToldUndo_ && CanRedo() == ToldRedo_)
    return;
  ToldUndo_ = CanUndo();
  ToldRedo_ = CanRedo();
  if (StateObserver_)
    StateObserver_(ToldUndo_, ToldRedo_);
}

std::size_t TPictureHistory::Bytes() const {
  std::size_t Total = 0;
  for (const auto *List : {&Done_, &Undone_})
    for (const TStepRecord &Step : *List)
      Total += Step.Bytes();
  return Total;
}

void TPictureHistory::Trim() {
  // The latest step always stays, so the last action can be undone.
  while (Done_.size() > 1 && (Done_.size() > MaxSteps_ || Bytes() > MaxBytes_)) {
    if (Done_.front().Tag.has_value())
      DroppedTag_ = std::move(Done_.front().Tag);
    Done_.pop_front();
    ++Dropped_;
  }
}

void TPictureHistory::SetTag(std::any Tag) {
  if (Open_)
    OpenTag_ = std::move(Tag);
}

const std::any *TPictureHistory::LastTag() const {
  if (Open_ && OpenTag_.has_value())
    return &OpenTag_;
  for (auto It = Done_.rbegin(); It != Done_.rend(); ++It)
    if (It->Tag.has_value())
      return &It->Tag;
  return DroppedTag_.has_value() ? &DroppedTag_ : nullptr;
}

} // namespace lee
