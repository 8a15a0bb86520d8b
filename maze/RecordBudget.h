// RecordBudget and KeptRecord: search records kept under one budget of bytes, the oldest dropped
// past it, and a dropped record made again by searching once more when it is asked for.
#pragma once

#include "maze/Grid.h"
#include "maze/Search.h"
#include "maze/SearchRecord.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace lee::maze {

// The board a routing's searches ran on: its grid and nets, the search and record cap, the routes
// laid on it in the order they were laid (those on the board before the routing first), and for
// each net how many of them were laid when its search was made. Filled by the routing that makes
// it and never changed once its records are handed out.
struct SearchedBoard {
  std::shared_ptr<const Grid> G;
  std::vector<Net> Nets;
  Algorithm Search = Algorithm::AStar;
  std::size_t Cap = SearchRecord::DefaultCap;
  std::vector<NetRoute> Laid;
  std::vector<std::size_t> LaidBefore; // per net: Laid[0 .. LaidBefore) were laid, its own left out
};

// How one net's search was made: net Net's search on Board.
struct SearchSource {
  std::shared_ptr<const SearchedBoard> Board;
  int Net = 0;
};

// The search of Source made again and recorded: the same search on the same board, so the same
// record, state by state.
std::shared_ptr<const SearchRecord> SearchAgain(const SearchSource &Source);

class KeptRecord;

// Search records held together up to a limit of bytes (SearchRecord::BytesUsed): past it the
// records kept longest ago are dropped, oldest first, until the total is within the limit again.
// A record asked for after it was dropped is searched again (KeptRecord::Get) and kept as the
// newest. Safe to use from several threads at once; make it with std::make_shared.
class RecordBudget : public std::enable_shared_from_this<RecordBudget> {
public:
  static constexpr std::size_t DefaultBytes = std::size_t{512} << 20;

  explicit RecordBudget(std::size_t Bytes = DefaultBytes);
  RecordBudget(const RecordBudget &) = delete;
  RecordBudget &operator=(const RecordBudget &) = delete;

  std::size_t Limit() const;
  // A new limit; records past it are dropped at once.
  void SetLimit(std::size_t Bytes);
  // The bytes of the records kept, never above Limit(), and how many they are.
  std::size_t Used() const;
  std::size_t Count() const;
  // Called, on the thread that dropped them, after each Every bytes of records dropped or let go
  // (so that a caller can give the freed memory back to the system).
  void OnFreed(std::function<void()> Hook, std::size_t Every);

  // Keeps Record, the finished record of the search Source, as the newest record.
  std::shared_ptr<const KeptRecord> Keep(std::shared_ptr<const SearchRecord> Record,
                                         SearchSource Source);

private:
  friend class KeptRecord;
  struct Entry {
    KeptRecord *Owner = nullptr;
    std::size_t Bytes = 0;
  };
  // Enters K's record as the newest; drops the oldest past the limit into Freed. M held.
  void EnterLocked(const KeptRecord &K, std::vector<std::shared_ptr<const SearchRecord>> &Freed);
  void TrimLocked(std::vector<std::shared_ptr<const SearchRecord>> &Freed);
  void LeaveLocked(const KeptRecord &K);
  // Lets Freed go outside the lock, and tells the hook when enough went.
  void Free(std::vector<std::shared_ptr<const SearchRecord>> &Freed);

  mutable std::mutex M;
  std::size_t Bytes;
  std::size_t Total = 0;
  std::list<Entry> Order; // oldest first
  std::function<void()> Freed;
  std::size_t FreedEvery = 0;
  std::size_t FreedSince = 0;
};

// One net's search record under a RecordBudget, with what it takes to make it again. What the
// record says of itself (its search, size, whether it was cut) is known without it.
class KeptRecord {
public:
  ~KeptRecord();
  KeptRecord(const KeptRecord &) = delete;
  KeptRecord &operator=(const KeptRecord &) = delete;

  // The record. When the budget dropped it, the one still held elsewhere (by a replay, say) is
  // taken back, or else the search is made again; either is kept as the budget's newest.
  std::shared_ptr<const SearchRecord> Get() const;
  // Whether the budget holds the record now.
  bool Kept() const;
  // Whether R is this search's record (the one kept, or one still held since it was dropped).
  bool Holds(const SearchRecord *R) const;

  std::optional<Algorithm> Search() const { return Searched; }
  std::size_t Size() const { return States; }
  bool Cut() const { return WasCut; }
  std::string Note() const { return Said; }
  const SearchSource &Source() const { return From; }

private:
  friend class RecordBudget;
  KeptRecord(std::shared_ptr<RecordBudget> Budget, const SearchRecord &R, SearchSource Source);

  std::shared_ptr<RecordBudget> Budget;
  SearchSource From;
  std::optional<Algorithm> Searched;
  std::size_t States = 0;
  bool WasCut = false;
  std::string Said;
  std::size_t Bytes = 0;
  // Guarded by Budget->M.
  mutable std::shared_ptr<const SearchRecord> Strong;
  mutable std::weak_ptr<const SearchRecord> Weak;
  mutable std::list<RecordBudget::Entry>::iterator At;
  mutable bool Entered = false;
};

} // namespace lee::maze
