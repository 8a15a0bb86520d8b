// The lab's memory: the setting of its record budget, and freed heap given back to the system.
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

// Makes Budget give memory back after each GiveBackBytes of records it drops or lets go.
inline constexpr std::size_t GiveBackBytes = std::size_t{32} << 20;
void GiveBackAsFreed(maze::RecordBudget &Budget);

} // namespace lee::lab
