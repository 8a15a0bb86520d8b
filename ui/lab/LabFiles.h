// Where the course files of one board lie: a grid file's netlist and routes beside it.
#pragma once

#include <QString>
#include <QStringList>

namespace lee::lab {

// The suffixes a netlist beside a grid may have, in the order they are looked for.
const QStringList &NetlistSuffixes();

// GridFile's name with its last suffix replaced by Suffix ("board.grid", "routes" ->
// "board.routes"); a name without a suffix gets Suffix added.
QString Beside(const QString &GridFile, const QString &Suffix);
// The netlist beside GridFile (".nl", then ".nets") that exists, or "" when there is none.
QString NetlistBeside(const QString &GridFile);
// The routes file beside GridFile (".routes") when it exists, or "".
QString RoutesBeside(const QString &GridFile);

} // namespace lee::lab
