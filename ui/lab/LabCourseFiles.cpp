// The lab's course files: reading and writing them, and the messages of those that fail.
#include "ui/lab/LabCourseFiles.h"

#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "ui/lab/LabFaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <new>

namespace lee::lab {

namespace {

// The engine takes paths as byte strings, so the name goes into the encoding Qt uses for file
// names; MessageOf decodes it on the way back.
std::string LocalPath(const QString &Path) { return QFile::encodeName(Path).toStdString(); }

QString MessageOf(const maze::FileError &E) {
  // Both arguments go in with one call, so a "%2" within the path is not taken for a placeholder.
  return QStringLiteral("%1: %2").arg(QFile::decodeName(maze::WhereOf(E).c_str()),
                                      FaultMessage(E.Why));
}

QString MessageOf(const QString &File, const std::exception &E) {
  // Running out of memory gets the windows' own words; other exceptions bring their own text.
  const bool Memory = dynamic_cast<const std::bad_alloc *>(&E);
  return QStringLiteral("%1: %2").arg(
      File, Memory ? FaultMessage({maze::FaultKind::OutOfMemory}) : QString::fromUtf8(E.what()));
}

} // namespace

QString ReadBoard(const QString &GridFile, const QString &NetsFile, CourseBoard &Board) {
  // Everything is read into a local board and moved out at the end, so a failure in the nets file
  // cannot leave the caller with a new grid and old nets.
  CourseBoard Read;
  // Names the file in hand, for exceptions that do not carry a place of their own.
  QString Reading = GridFile;
  try {
    const std::string Text = maze::ReadWholeFile(LocalPath(GridFile));
    // When no size can be made out, the text goes on to ParseGrid.
    if (const auto Size = maze::GridSizeOf(Text);
        Size && !maze::Editable(Size->first, Size->second))
      return QCoreApplication::translate("lee::lab::LabCourseFiles",
                                         "%1: сетка %2 x %3 слишком велика для лаборатории: не "
                                         "больше %4 клеток по каждой стороне и %5 клеток на слое")
          .arg(GridFile)
          .arg(Size->first)
          .arg(Size->second)
          .arg(maze::MaxEditedSide)
          .arg(maze::MaxEditedCells);
    Read.G = maze::ParseGrid(Text, LocalPath(GridFile));
    Reading = NetsFile;
    if (!NetsFile.isEmpty())
      Read.Nets = maze::ReadNetlist(LocalPath(NetsFile), Read.G);
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(Reading, E);
  }
  Board = std::move(Read);
  return {};
}

QString ReadRoutes(const QString &RoutesFile, const maze::Grid &G, const NetsPart &P,
                   std::shared_ptr<NetsPart> &Laid, QString &NotLaid) {
  const std::vector<maze::Net> Nets = NetsOf(P);
  std::vector<maze::RouteBlock> Blocks;
  maze::CheckReport Report;
  try {
    Blocks = maze::ReadRoutes(LocalPath(RoutesFile), G, Nets);
    Report = maze::Check(G, Nets, Blocks, maze::OptimalityScope::None);
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(RoutesFile, E);
  }
  // The file is the whole routing: every net as it says, no search behind any route.
  std::shared_ptr<NetsPart> New = Unrouted(Nets, G);
  QStringList Left;
  // Report.Nets[i] is the verdict on Blocks[i], in the file's order, while Nc.Net is the row of
  // the net in P; the two indexes differ when the file lists the nets in another order.
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    const maze::NetCheck &Nc = Report.Nets[i];
    // An invalid route costs only its own net: it adds a line to Left, the net stays unrouted, and
    // the remaining blocks are still laid.
    if (!Nc.Valid) {
      Left << QCoreApplication::translate("lee::lab::LabCourseFiles",
                                          "%1:%2: трасса цепи %3 не проложена: %4")
                  .arg(RoutesFile)
                  .arg(Nc.ReasonLine)
                  .arg(Nets[Nc.Net].Id)
                  .arg(FaultMessage(Nc.Why));
      continue;
    }
    // A valid block without a route leaves the net as Unrouted made it.
    if (!Nc.Routed)
      continue;
    maze::NetOutcome &O = New->Nets[Nc.Net].Outcome;
    O.Status = maze::NetStatus::Routed;
    O.Path = maze::PathOf(Blocks[i]);
    O.Figures = Nc.Figures;
    O.Proved = false;
    // Appending here makes the file's order the order of laying.
    New->Routed.push_back(Nc.Net);
  }
  // The results are handed over only now, past the last error return.
  Laid = std::move(New);
  NotLaid = Left.join(QLatin1Char('\n'));
  return {};
}

QString WriteBoard(const QString &GridFile, const QString &NetsFile, const maze::Grid &G,
                   const NetsPart &P) {
  try {
    maze::WriteFileAtomically(LocalPath(GridFile), maze::FormatGrid(G));
    if (!NetsFile.isEmpty())
      maze::WriteFileAtomically(LocalPath(NetsFile), maze::FormatNetlist(NetsOf(P)));
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(GridFile, E);
  }
  return {};
}

QString WriteRoutes(const QString &RoutesFile, const NetsPart &P) {
  // With four nets and Routed {2, 0} the file lists rows 2, 0, 1, 3, the last two with empty
  // paths.
  std::vector<maze::NetRoute> Routes;
  for (const int Row : P.Routed)
    Routes.push_back({Row, P.Nets[Row].Outcome.Path});
  for (int Row = 0; Row < static_cast<int>(P.Nets.size()); ++Row)
    if (P.Nets[Row].Outcome.Status != maze::NetStatus::Routed)
      Routes.push_back({Row, {}});
  try {
    maze::WriteFileAtomically(LocalPath(RoutesFile), maze::FormatRoutes(NetsOf(P), Routes));
  } catch (const maze::FileError &E) {
    return MessageOf(E);
  } catch (const std::exception &E) {
    return MessageOf(RoutesFile, E);
  }
  return {};
}

} // namespace lee::lab
