// The lab's names of the eight searches, in maze::Algorithm's order, in the windows' language.
#pragma once

#include "maze/Search.h"

#include <QCoreApplication>
#include <QString>

namespace lee::lab {

// "Ли", "Хэдлок", "Дейкстра", "A*", "Соукуп", "Миками — Табучи", "Хайтауэр", "Ли с двух сторон":
// what the search boxes list.
constexpr int SearchCount = maze::AlgorithmCount;
inline QString SearchTitle(maze::Algorithm A) {
  switch (A) {
  case maze::Algorithm::Lee:
    return QCoreApplication::translate("lee::lab::LabWindow", "Ли");
  case maze::Algorithm::Hadlock:
    return QCoreApplication::translate("lee::lab::LabWindow", "Хэдлок");
  case maze::Algorithm::Dijkstra:
    return QCoreApplication::translate("lee::lab::LabWindow", "Дейкстра");
  case maze::Algorithm::AStar:
    return QStringLiteral("A*");
  case maze::Algorithm::Soukup:
    return QCoreApplication::translate("lee::lab::LabWindow", "Соукуп");
  case maze::Algorithm::MikamiTabuchi:
    return QCoreApplication::translate("lee::lab::LabWindow", "Миками — Табучи");
  case maze::Algorithm::Hightower:
    return QCoreApplication::translate("lee::lab::LabWindow", "Хайтауэр");
  case maze::Algorithm::Bidirectional:
    break;
  }
  return QCoreApplication::translate("lee::lab::LabWindow", "Ли с двух сторон");
}

} // namespace lee::lab
