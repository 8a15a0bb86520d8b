// The lab's Russian names of the four searches, in maze::Algorithm's order.
#pragma once

#include "maze/Search.h"

#include <QString>

namespace lee::lab {

// "Ли", "Хэдлок", "Дейкстра", "A*": what the search boxes list.
constexpr int SearchCount = 4;
inline QString SearchTitle(maze::Algorithm A) {
  switch (A) {
  case maze::Algorithm::Lee:
    return QStringLiteral("Ли");
  case maze::Algorithm::Hadlock:
    return QStringLiteral("Хэдлок");
  case maze::Algorithm::Dijkstra:
    return QStringLiteral("Дейкстра");
  case maze::Algorithm::AStar:
    break;
  }
  return QStringLiteral("A*");
}

} // namespace lee::lab
