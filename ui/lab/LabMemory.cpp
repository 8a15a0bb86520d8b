// The lab's record budget setting, and where glibc has them, the heap kept
// returnable and malloc_trim after big frees.
#include "ui/lab/LabMemory.h"

#include <QSettings>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lee::lab {

std::size_t RecordBudgetSetting(const QSettings &Settings) {
  bool Number = false;
  const qulonglong Mb = Settings.value(QLatin1String(RecordBudgetKey)).toULongLong(&Number);
  if (!Number || Mb == 0)
    return maze::RecordBudget::DefaultBytes;
  constexpr qulonglong Most = std::size_t(-1) >> 21; // far above any memory, and no overflow
  return static_cast<std::size_t>(std::min(Mb, Most)) << 20;
}

void GiveMemoryBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void KeepHeapReturnable() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
  mallopt(M_ARENA_MAX, 1);
#endif
}

void GiveBackAsFreed(maze::RecordBudget &Budget) { Budget.OnFreed(&GiveMemoryBack, GiveBackBytes); }

} // namespace lee::lab
