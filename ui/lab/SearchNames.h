// The lab's names of the four searches, in maze::Algorithm's order, in the windows' language.
#pragma once

#include "maze/Search.h"

#include <QCoreApplication>
#include <QString>

namespace lee::lab {

// "Ли", "Хэдлок", "Дейкстра", "A*": what the search boxes list.
constexpr int SearchCount = 4;
inline QString SearchTitle(maze::Algorithm A) {
  switch (A) {
  case maze::Algorithm::Lee:
    return QCoreApplication::translate("lee::lab::LabWindow", "Ли");
  case maze::Algorithm::Hadlock:
    return QCoreApplication::translate("lee::lab::LabWindow", "Хэдлок");
  case maze::Algorithm::Dijkstra:
    return QCoreApplication::translate("lee::lab::LabWindow", "Дейкстра");
  case maze::Algorithm::AStar:
    break;
  }
  return QStringLiteral("A*");
}

} // namespace lee::lab
