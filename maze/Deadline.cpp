// The clock of a run with a time limit.
#include "maze/Deadline.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace lee::maze {

Deadline::Deadline(double Limit, const std::atomic<bool> *Cancel)
    : Cancel(Cancel), Limit(Limit), Start(std::chrono::steady_clock::now()) {
  if (Limited())
    Clock = std::jthread([this](std::stop_token Token) { Watch(Token); });
}

double Deadline::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

void Deadline::Watch(const std::stop_token &Token) {
  std::mutex Lock;
  std::condition_variable_any Wake;
  std::unique_lock Held(Lock);
  while (!(Cancel && Cancel->load(std::memory_order_relaxed)) && Elapsed() <= Limit) {
    const std::chrono::duration<double> Left(Limit - Elapsed());
    // Wakes at the limit, to look at the caller's flag, or when the run ends first.
    Wake.wait_for(Held, Token, std::min<std::chrono::duration<double>>(Left, CancelWatch),
                  [] { return false; });
    if (Token.stop_requested())
      return;
  }
  Raised.store(true, std::memory_order_relaxed);
}

} // namespace lee::maze
