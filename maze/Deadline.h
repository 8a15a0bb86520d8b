// The clock of a run with a time limit: a flag its searches poll, raised at the limit.
#pragma once

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

namespace lee::maze {

// Counts Limit seconds from its making. With a limit, a thread of its own raises a flag at the
// limit, or within CancelWatch of the caller's Cancel flag, so that a search polling Flag() ends
// at either, the one under way too; without one (Limit 0 or less) there is no thread and Flag()
// is Cancel itself. It ends its thread when it goes.
class Deadline {
public:
  Deadline(double Limit, const std::atomic<bool> *Cancel);
  Deadline(const Deadline &) = delete;
  Deadline &operator=(const Deadline &) = delete;

  bool Limited() const { return Limit > 0; }
  double Elapsed() const; // seconds since the making
  double Left() const { return Limit - Elapsed(); }
  bool Passed() const { return Limited() && Elapsed() > Limit; }
  // The flag a search is to poll.
  const std::atomic<bool> *Flag() const { return Limited() ? &Raised : Cancel; }

private:
  static constexpr std::chrono::milliseconds CancelWatch{10};

  void Watch(const std::stop_token &Token);

  const std::atomic<bool> *Cancel;
  double Limit;
  std::chrono::steady_clock::time_point Start;
  std::atomic<bool> Raised{false};
  std::jthread Clock; // last: it stops and joins before the members it reads go
};

} // namespace lee::maze
