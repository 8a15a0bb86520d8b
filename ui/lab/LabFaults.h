// The engine's faults in the lab's words: every kind of maze::Fault worded in the windows'
// language.
#pragma once

#include "maze/Fault.h"

#include <QString>

namespace lee::lab {

// F in the windows' language, without where it is: "клетка (2, 2) на слое 1 заблокирована".
QString FaultMessage(const maze::Fault &F);

} // namespace lee::lab
