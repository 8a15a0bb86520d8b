// The lab's memory: the setting of its record budget, a heap whose freed memory can go back to the
// system, and giving it back.
#pragma once

#include "maze/RecordBudget.h"

#include <cstddef>

class QSettings;

namespace lee::lab {

// The lab's settings key of its record budget, in MB, and the budget it gives: Settings' value,
// at least 1 MB, or maze::RecordBudget::DefaultBytes when it has none or not a number.
inline constexpr char RecordBudgetKey[] = "recordBudgetMB";
std::size_t RecordBudgetSetting(const QSettings &Settings);

// Gives the heap's free pages back to the system (glibc's malloc_trim; nothing elsewhere). Called
// after big frees: without it the arenas of the worker threads that made the records keep them.
void GiveMemoryBack();

// Sets the heap so that what the lab frees can go back to the system (glibc; nothing
// elsewhere): every block of LargeBlockBytes or more a mapping of its own, unmapped when it is
// freed, and one heap for all threads. Left to itself glibc raises the first threshold to the
// largest block freed, up to 32 MB, and then carves a big board's search arrays from the heaps
// of the threads that ran the searches, one heap a thread; what those heaps held stays resident
// after the run whatever GiveMemoryBack does. For the whole program; called as the lab opens.
inline constexpr std::size_t LargeBlockBytes = std::size_t{1} << 20;
void KeepHeapReturnable();

// Makes Budget give memory back after each GiveBackBytes of records it drops or lets go.
inline constexpr std::size_t GiveBackBytes = std::size_t{32} << 20;
void GiveBackAsFreed(maze::RecordBudget &Budget);

} // namespace lee::lab
