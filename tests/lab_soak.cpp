// A long random walk over the lab's document: painting, nets added, deleted and moved, routing,
// rip-up and reroute, undo and redo, good and bad files, stale and cancelled runs. After every
// action each route shown passes the checker on the document's own grid and nets, the cells'
// owners and the table agree with the routes, and undoing to the start gives the first grid.
//
//   lab_soak [--actions N] [--seed S]
#include "lab_boards.h"
#include "maze/Check.h"
#include "soak_args.h"
#include "ui/lab/LabDocument.h"
#include "ui/lab/NetsModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace lee::lab::test {
namespace {

class Soak {
public:
  explicit Soak(unsigned Seed) : Random(Seed), Table(Doc) {
    First = maze::FormatGrid(Doc.Grid());
    QObject::connect(&Doc, &LabDocument::CellsChanged, [this](const QRect &R, int Layer) {
      const maze::Grid &G = Doc.Grid();
      if (Layer < 0 || Layer > 1 || R.isEmpty() || !QRect(0, 0, G.X, G.Y).contains(R))
        BadSignal = "CellsChanged off the grid";
    });
  }

  // Runs one random action; false, after a message, when a check failed afterwards.
  bool Step(int k) {
    Last = Act(Pick(100));
    return Check(k);
  }

  // Undoes every step: the grid must be the first one again, with no nets.
  bool Rewind() {
    while (Doc.History().canUndo())
      Doc.History().undo();
    if (maze::FormatGrid(Doc.Grid()) != First || Doc.NetCount() != 0) {
      std::fprintf(stderr, "lab_soak: undoing to the start does not give the first grid\n");
      return false;
    }
    return Check(0);
  }

  int Steps() { return Doc.History().count(); }

  // What the walk came across, so that a run shows it reached the cases it is for.
  struct Counts {
    int MostRouted = 0; // nets routed at once
    int Cancelled = 0;  // runs stopped part of the way
    int Stale = 0;      // runs refused as stale
    int Refused = 0;    // bad files refused
  } Seen;

private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
  maze::Cell AnyCell() {
    const maze::Grid &G = Doc.Grid();
    return {Pick(2), Pick(G.X), Pick(G.Y)};
  }
  std::vector<int> SomeRows() {
    std::vector<int> Rows;
    for (int i = Pick(3); i >= 0 && Doc.NetCount() > 0; --i)
      Rows.push_back(Pick(Doc.NetCount() + 1) - 1); // now and then -1, off the table
    return Rows;
  }

  const char *Act(int Kind) {
    if (Kind < 22) {
      // Mostly strokes of a few cells; now and then the next call goes on the same stroke.
      std::vector<QPoint> Cells;
      const maze::Cell At = AnyCell();
      for (int i = Pick(6); i >= 0; --i)
        Cells.push_back({At.X + Pick(5) - 2, At.Y + Pick(5) - 2});
      static const std::int32_t Costs[] = {-1, -1, 1, 1, 2, 3, 5, 9, 0, 10};
      if (Pick(3) > 0)
        ++Stroke;
      Doc.Paint(At.Layer, Cells, Costs[Pick(10)], Stroke);
      return "paint";
    }
    if (Kind < 34) {
      Doc.AddNet(AnyCell(), AnyCell());
      return "add net";
    }
    if (Kind < 38) {
      Doc.DeleteNets(SomeRows());
      return "delete nets";
    }
    if (Kind < 42) {
      if (Pick(3) == 0)
        Doc.SortShortFirst();
      else if (Doc.NetCount() > 0)
        Doc.MoveNet(Pick(Doc.NetCount()), Pick(Doc.NetCount()));
      return "reorder";
    }
    if (Kind < 50) {
      Doc.SetSearch(static_cast<maze::Algorithm>(Pick(4)));
      Doc.RouteAll();
      return "route all";
    }
    if (Kind < 56) {
      Doc.RouteRows(SomeRows());
      return "route rows";
    }
    if (Kind < 60) {
      Doc.RipUp(SomeRows());
      return "rip up";
    }
    if (Kind < 63) {
      Doc.RipUpAndReroute();
      return "reroute";
    }
    if (Kind < 75) {
      Doc.History().undo();
      return "undo";
    }
    if (Kind < 82) {
      Doc.History().redo();
      return "redo";
    }
    if (Kind < 84) {
      Doc.SetPenalties(Pick(4), Pick(6));
      return "penalties";
    }
    if (Kind < 86) {
      Doc.NewGrid(Pick(12) + 1, Pick(10) + 1, Pick(3), Pick(5));
      return "new grid";
    }
    if (Kind < 91)
      return Files();
    return Runs();
  }

  QString Write(const char *Name, const char *Text) {
    const QString Path = Dir.filePath(QString::fromLatin1(Name));
    QFile F(Path);
    if (!F.open(QIODevice::WriteOnly) || F.write(Text) != static_cast<qint64>(std::strlen(Text)))
      Broken = "a test file could not be written";
    return Path;
  }

  // Saves, and opens what was saved or a broken file; a broken one must change nothing.
  const char *Files() {
    const QString Grid = Dir.filePath(QStringLiteral("g.txt"));
    const QString Nets = Dir.filePath(QStringLiteral("n.txt"));
    const QString Routes = Dir.filePath(QStringLiteral("r.txt"));
    switch (Pick(5)) {
    case 4: {
      // A board whose nets 2 and 3 share a pin, with blocked pins and a wall.
      const QString SharedGrid = Write("shared_g.txt", "6 4 1 2\n"
                                                       "-1 1 1 -1 1 1\n"
                                                       "1 1 -1 1 3 1\n"
                                                       "1 1 -1 1 1 1\n"
                                                       "1 1 1 1 1 -1\n"
                                                       "2 2 2 2 2 2\n"
                                                       "2 -1 -1 -1 2 2\n"
                                                       "2 2 2 2 2 2\n"
                                                       "2 2 2 2 2 2\n");
      const QString SharedNets = Write("shared_n.txt", "4\n"
                                                       "1 1 0 0 1 5 3\n"
                                                       "2 1 4 0 2 1 3\n"
                                                       "3 2 1 3 1 5 0\n"
                                                       "4 2 0 1 1 3 2\n");
      if (const QString Message = Doc.Open(SharedGrid, SharedNets); !Message.isEmpty())
        Broken = "a good board was refused: " + Message.toStdString();
      return "open shared pins";
    }
    case 0:
      if (!Doc.SaveGrid(Grid, Nets).isEmpty() || !Doc.SaveRoutes(Routes).isEmpty())
        Broken = "a save failed";
      return "save";
    case 1:
      if (QFile::exists(Grid)) {
        // The routes saved may belong to another netlist: then the reader refuses them.
        Doc.Open(Grid, Nets);
        if (Pick(2))
          Doc.OpenRoutes(Routes);
      }
      return "open saved";
    default: {
      static const char *const Bad[] = {"", "3 2 0 0\n1 1 1\n", "2 1 0 0 1 0 1 1\n", "x",
                                        "1 1 0 0 1 1 7"};
      const QString Name = Write("bad.txt", Bad[Pick(5)]);
      const std::string Before = Describe(Doc);
      const bool Routes = Pick(2);
      const QString Message = Routes ? Doc.OpenRoutes(Name) : Doc.Open(Name, {});
      // Read to its end, a routes file lays what it can and names the routes it could not.
      const bool Read =
          Routes && (Message.isEmpty() || Message.contains(QStringLiteral("не проложена")));
      if (!Read && !Message.startsWith(Name + QLatin1Char(':')))
        Broken = "a bad file gave no FILE:LINE: message";
      if (!Read && Describe(Doc) != Before)
        Broken = "a bad file changed the document";
      Seen.Refused += !Read;
      return "open bad";
    }
    }
  }

  // A run stopped part of the way by its own progress report, or a run made stale by an edit.
  const char *Runs() {
    LabDocument::RunRequest Q;
    Q.Reroute = Pick(3) == 0;
    if (Pick(2))
      Q.Rows = SomeRows();
    std::atomic<bool> Stop{false};
    int Reports = 0;
    const int StopAfter = Pick(4);
    Q.Cancel = &Stop;
    Q.Progress = [&](const maze::RoutingProgress &) {
      if (++Reports > StopAfter)
        Stop = true;
    };
    std::function<RoutingRun()> Run = Doc.MakeRun(std::move(Q));
    if (Pick(3) == 0) {
      Doc.Paint(Pick(2), {{Pick(Doc.Grid().X), Pick(Doc.Grid().Y)}}, 1 + Pick(2), ++Stroke);
      const std::uint64_t Generation = Doc.Generation();
      const RoutingRun Stale = Run();
      if (Stale.Generation != Generation && Doc.TakeRun(Stale))
        Broken = "a stale run was taken";
      Seen.Stale += Stale.Generation != Generation;
      return "stale run";
    }
    RoutingRun Made = Run();
    Seen.Cancelled += Made.Cancelled;
    if (!Doc.TakeRun(std::move(Made)))
      Broken = "a run made now was refused";
    return "cancelled run";
  }

  bool Fail(int k, const std::string &What) {
    std::fprintf(stderr, "lab_soak: after action %d (%s): %s\n", k, Last, What.c_str());
    return false;
  }

  bool Check(int k) {
    if (!Broken.empty())
      return Fail(k, Broken);
    if (!BadSignal.empty())
      return Fail(k, BadSignal);
    const maze::Grid &G = Doc.Grid();
    const std::vector<maze::Net> Nets = NetsOf(Doc);
    const maze::CheckReport Report =
        maze::Check(G, Nets, BlocksOf(Doc), maze::OptimalityScope::None);
    if (Report.Invalid > 0)
      for (const maze::NetCheck &N : Report.Nets)
        if (!N.Valid)
          return Fail(k, "the route of net " + std::to_string(Nets[N.Net].Id) +
                             " is invalid: " + N.Reason);
    if (Report.Routed != Doc.Rank().Routed || Report.TotalCost != Doc.Rank().TotalCost)
      return Fail(k, "the checker's figures are not the document's");
    std::vector<int> Owner(static_cast<std::size_t>(G.CellCount()), -1);
    int Routed = 0;
    for (int Row = 0; Row < Doc.NetCount(); ++Row) {
      const maze::NetOutcome &O = Doc.Net(Row).Outcome;
      if (O.Net != Row)
        return Fail(k, "row " + std::to_string(Row) + " says it is row " + std::to_string(O.Net));
      if (O.Status != maze::NetStatus::Routed) {
        if (!O.Path.Empty())
          return Fail(k, "a net not routed has a route");
        continue;
      }
      ++Routed;
      if (maze::Measure(G, O.Path).Cost != O.Figures.Cost)
        return Fail(k, "a route's cost is not what Measure gives");
      for (const maze::Cell &C : O.Path.Cells)
        Owner[G.Index(C)] = Row;
    }
    Seen.MostRouted = std::max(Seen.MostRouted, Routed);
    if (Routed != static_cast<int>(Doc.RoutedOrder().size()))
      return Fail(k, "the routed order is not the routed nets");
    const maze::Board Pins(G, Nets);
    for (int i = 0; i < G.CellCount(); ++i) {
      const maze::Cell C = G.CellOf(i);
      if (Doc.RouteOwner(C) != Owner[i])
        return Fail(k, "the document's owner of a cell is not its route's");
      if (Doc.PinOwner(C) != Pins.PinOwner(C))
        return Fail(k, "the document's pin owner of a cell is not the board's");
    }
    if (Table.rowCount() != Doc.NetCount())
      return Fail(k, "the table's rows are not the nets");
    for (int Row = 0; Row < Table.rowCount(); ++Row)
      if (Table.data(Table.index(Row, NetsModel::StatusColumn)).toString() !=
          StatusText(Doc.Net(Row).Outcome))
        return Fail(k, "the table's status is not the net's");
    // Now and then, a step back and forth must give the same document.
    if (k % 17 == 0 && Doc.History().canUndo()) {
      const std::string Now = Describe(Doc);
      Doc.History().undo();
      Doc.History().redo();
      if (Describe(Doc) != Now)
        return Fail(k, "undo and redo do not give the document back");
    }
    return true;
  }

  std::mt19937 Random;
  LabDocument Doc;
  NetsModel Table;
  QTemporaryDir Dir;
  std::string First;
  int Stroke = 0;
  const char *Last = "";
  std::string Broken, BadSignal;
};

} // namespace
} // namespace lee::lab::test

int main(int argc, char **argv) {
  QApplication Application(argc, argv);
  const auto [Actions, Seed] = lee::test::ParseSoakArgs(argc, argv);
  lee::lab::test::Soak Soak(Seed);
  QElapsedTimer Clock;
  Clock.start();
  for (int k = 1; k <= Actions; ++k)
    if (!Soak.Step(k))
      return 1;
  const int Steps = Soak.Steps();
  if (!Soak.Rewind())
    return 1;
  std::printf("lab_soak: %d actions, seed %u, up to %d nets routed at once, %d runs cancelled, %d "
              "stale runs and %d bad files refused, %d undo steps rewound, %.1f s: every check "
              "held\n",
              Actions, Seed, Soak.Seen.MostRouted, Soak.Seen.Cancelled, Soak.Seen.Stale,
              Soak.Seen.Refused, Steps, static_cast<double>(Clock.elapsed()) / 1000);
  return 0;
}
