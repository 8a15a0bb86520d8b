// The course files of the lab's document: its grid, nets and routes read and written through
// maze's CourseFiles, with "FILE:LINE: message" in the windows' language for what cannot be.
#pragma once

#include "maze/Grid.h"
#include "maze/Netlist.h"
#include "ui/lab/LabNets.h"

#include <QString>

#include <memory>
#include <vector>

namespace lee::lab {

// A grid and its nets as the course files hold them.
struct CourseBoard {
  maze::Grid G;
  std::vector<maze::Net> Nets;
};

// Reads GridFile and, unless NetsFile is empty, NetsFile into Board; an error returns the
// engine's fault in the windows' words and leaves Board as it was. A grid the lab does not take
// (maze::Editable) is refused from its first line, before its costs are read.
QString ReadBoard(const QString &GridFile, const QString &NetsFile, CourseBoard &Board);

// Reads RoutesFile for the nets P on G and checks its routes with maze::Check. Laid is then the
// routing the file gives, the nets in P's rows with no search behind any route, its valid routes
// laid in the file's order; NotLaid holds one "FILE:LINE: трасса цепи N не проложена: why" line
// for each route left out. An error returns the message and leaves both as they were.
QString ReadRoutes(const QString &RoutesFile, const maze::Grid &G, const NetsPart &P,
                   std::shared_ptr<NetsPart> &Laid, QString &NotLaid);

// Atomic writes of G and, unless NetsFile is empty, P's nets; of P's routes, routed ones in the
// order they were laid so that the checker sees each on the board it was routed on, the others
// after them as unroutable. An error returns the message and leaves the file as it was.
QString WriteBoard(const QString &GridFile, const QString &NetsFile, const maze::Grid &G,
                   const NetsPart &P);
QString WriteRoutes(const QString &RoutesFile, const NetsPart &P);

} // namespace lee::lab
