// The budget of search records: oldest first out past the limit, and the search made again for
// a record asked for after it was dropped.
#include "maze/RecordBudget.h"

#include "maze/Netlist.h"

#include <utility>

namespace lee::maze {

std::shared_ptr<const SearchRecord> SearchAgain(const SearchSource &Source) {
  const SearchedBoard &S = *Source.Board;
  Board B(*S.G, S.Nets);
  // How many of the board's routes this net's search saw. With a count of 2, Laid[0] and Laid[1]
  // go back on the board and later routes stay off, or the search would take another course. The
  // net's own route, which a reroute's list does contain, is skipped because it was lifted for the
  // search.
  const std::size_t Laid = S.LaidBefore[static_cast<std::size_t>(Source.Net)];
  for (std::size_t i = 0; i < Laid && i < S.Laid.size(); ++i)
    if (S.Laid[i].Net != Source.Net)
      B.Lay(S.Laid[i].Net, S.Laid[i].Path);
  auto Record = std::make_shared<SearchRecord>(S.G->X, S.Cap);
  SearchWorkspace Work;
  B.Search(Work, Source.Net, S.Search, {Record.get(), nullptr});
  return Record;
}

RecordBudget::RecordBudget(std::size_t Bytes) : Bytes(Bytes) {}

std::size_t RecordBudget::Limit() const {
  const std::lock_guard Lock(M);
  return Bytes;
}

void RecordBudget::SetLimit(std::size_t NewBytes) {
  std::vector<std::shared_ptr<const SearchRecord>> Dropped;
  {
    const std::lock_guard Lock(M);
    Bytes = NewBytes;
    TrimLocked(Dropped);
  }
  Free(Dropped);
}

std::size_t RecordBudget::Used() const {
  const std::lock_guard Lock(M);
  return Total;
}

std::size_t RecordBudget::Count() const {
  const std::lock_guard Lock(M);
  return Order.size();
}

void RecordBudget::OnFreed(std::function<void()> Hook, std::size_t Every) {
  const std::lock_guard Lock(M);
  Freed = std::move(Hook);
  FreedEvery = Every;
  // Bytes freed before the hook was set don't count toward its first call.
  FreedSince = 0;
}

std::shared_ptr<const KeptRecord> RecordBudget::Keep(std::shared_ptr<const SearchRecord> Record,
                                                     SearchSource Source) {
  // Record's facts are copied here, before the pointer is moved into Strong below.
  // shared_from_this needs a budget already owned by a shared_ptr.
  std::shared_ptr<KeptRecord> K(new KeptRecord(shared_from_this(), *Record, std::move(Source)));
  std::vector<std::shared_ptr<const SearchRecord>> Dropped;
  {
    const std::lock_guard Lock(M);
    K->Weak = Record;
    K->Strong = std::move(Record);
    // Strong is set first because entering may drop this very record, when it alone exceeds the
    // limit. The caller still gets a handle, and Get searches again.
    EnterLocked(*K, Dropped);
  }
  Free(Dropped);
  return K;
}

void RecordBudget::EnterLocked(const KeptRecord &K,
                               std::vector<std::shared_ptr<const SearchRecord>> &Dropped) {
  // The list iterator stays valid while other entries come and go, so K can later leave from any
  // position.
  K.At = Order.insert(Order.end(), Entry{const_cast<KeptRecord *>(&K), K.Bytes});
  K.Entered = true;
  Total += K.Bytes;
  TrimLocked(Dropped);
}

void RecordBudget::TrimLocked(std::vector<std::shared_ptr<const SearchRecord>> &Dropped) {
  // With a limit of 100 and records of 60, 30 and 50, the total of 140 falls to 80 once the oldest
  // goes, and the loop stops.
  while (Total > Bytes && !Order.empty()) {
    KeptRecord &Oldest = *Order.front().Owner;
    // Moved out first, so that the reset in LeaveLocked destroys nothing while M is held.
    Dropped.push_back(std::move(Oldest.Strong));
    LeaveLocked(Oldest);
  }
}

void RecordBudget::LeaveLocked(const KeptRecord &K) {
  // At is valid only while Entered is true; a record already dropped comes here again from its
  // destructor.
  if (!K.Entered)
    return;
  Total -= K.At->Bytes;
  FreedSince += K.At->Bytes;
  Order.erase(K.At);
  K.Entered = false;
  K.Strong.reset();
}

void RecordBudget::Free(std::vector<std::shared_ptr<const SearchRecord>> &Dropped) {
  Dropped.clear();
  std::function<void()> Hook;
  {
    const std::lock_guard Lock(M);
    if (!Freed || FreedSince < FreedEvery)
      return;
    FreedSince = 0;
    // Copied so that it runs without M, which lets the hook call the budget's own methods without
    // deadlock.
    Hook = Freed;
  }
  Hook();
}

KeptRecord::KeptRecord(std::shared_ptr<RecordBudget> Budget, const SearchRecord &R,
                       SearchSource Source)
    : Budget(std::move(Budget)), From(std::move(Source)), Searched(R.Search()), States(R.Size()),
      WasCut(R.Cut()), Said(R.Note()), Bytes(R.BytesUsed()) {}

KeptRecord::~KeptRecord() {
  std::vector<std::shared_ptr<const SearchRecord>> Dropped;
  {
    const std::lock_guard Lock(Budget->M);
    Dropped.push_back(std::move(Strong));
    // The list holds a raw pointer to this object, so the entry must go before the object does.
    Budget->LeaveLocked(*this);
  }
  Budget->Free(Dropped);
}

std::shared_ptr<const SearchRecord> KeptRecord::Get() const {
  std::shared_ptr<const SearchRecord> Record;
  {
    const std::lock_guard Lock(Budget->M);
    // A kept record is returned without changing its place: age counts from keeping, not from use.
    if (Strong)
      return Strong;
    Record = Weak.lock();
  }
  // Searched without the lock, so other threads can use the budget meanwhile.
  if (!Record)
    Record = SearchAgain(From);
  std::vector<std::shared_ptr<const SearchRecord>> Dropped;
  {
    const std::lock_guard Lock(Budget->M);
    // Another thread may have made it again meanwhile: the first one made is kept.
    if (Strong)
      return Strong;
    Strong = Record;
    Weak = Record;
    Budget->EnterLocked(*this, Dropped);
  }
  Budget->Free(Dropped);
  // The local pointer is returned because EnterLocked may already have emptied Strong.
  return Record;
}

bool KeptRecord::Kept() const {
  const std::lock_guard Lock(Budget->M);
  return Strong != nullptr;
}

bool KeptRecord::Holds(const SearchRecord *R) const {
  const std::lock_guard Lock(Budget->M);
  // Without the null test, a null R would match a dropped record's empty Strong.
  return R && (Strong.get() == R || Weak.lock().get() == R);
}

} // namespace lee::maze
