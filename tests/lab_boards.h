// The lab tests' pieces: a document's state as text, its routes as the checker reads them, a board.
#pragma once

#include "maze/CourseFiles.h"
#include "maze_boards.h"
#include "ui/lab/LabDocument.h"

#include <QString>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString &S, std::ostream *Os) { *Os << '"' << S.toStdString() << '"'; }

namespace lee::lab::test {

// Everything an undo step must bring back: the grid and penalties, the nets in table order,
// each net's status, route and figures, and the routed order.
inline std::string Describe(const LabDocument &D) {
  std::string Out = maze::FormatGrid(D.Grid());
  std::vector<maze::Net> Nets;
  for (int Row = 0; Row < D.NetCount(); ++Row)
    Nets.push_back(D.Net(Row).Net);
  Out += maze::FormatNetlist(Nets);
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on " " + std::string.
  const auto Add = [&Out](const char *Word, std::int64_t V) {
    Out += Word;
    Out += std::to_string(V);
  };
  for (int Row = 0; Row < D.NetCount(); ++Row) {
    const maze::NetOutcome &O = D.Net(Row).Outcome;
    Add("net ", Nets[Row].Id);
    Add(" row ", O.Net);
    Out += ' ';
    Out += maze::StatusName(O.Status);
    Add(" cost ", O.Figures.Cost);
    Add(" length ", O.Figures.Length);
    Add(" bends ", O.Figures.Bends);
    Add(" vias ", O.Figures.Vias);
    Out += ':';
    for (const maze::Cell &C : O.Path.Cells) {
      Add(" ", C.Layer);
      Add(",", C.X);
      Add(",", C.Y);
    }
    Out += '\n';
  }
  Out += "routed:";
  for (const int Row : D.RoutedOrder())
    Add(" ", Row);
  return Out + "\n";
}

// The routes the document shows, as the checker reads a routes file written in routed order.
inline std::vector<maze::RouteBlock> BlocksOf(const LabDocument &D) {
  std::vector<maze::Net> Nets;
  for (int Row = 0; Row < D.NetCount(); ++Row)
    Nets.push_back(D.Net(Row).Net);
  std::vector<maze::NetRoute> Routes;
  for (const int Row : D.RoutedOrder())
    Routes.push_back({Row, D.Net(Row).Outcome.Path});
  for (int Row = 0; Row < D.NetCount(); ++Row)
    if (D.Net(Row).Outcome.Status != maze::NetStatus::Routed)
      Routes.push_back({Row, {}});
  return maze::ParseRoutes(maze::FormatRoutes(Nets, Routes), "routes", D.Grid(), Nets);
}

inline std::vector<maze::Net> NetsOf(const LabDocument &D) {
  std::vector<maze::Net> Nets;
  for (int Row = 0; Row < D.NetCount(); ++Row)
    Nets.push_back(D.Net(Row).Net);
  return Nets;
}

// Three nets on a 7 x 4 board with a wall and a dear patch on layer 1, layer 2 open at cost 2:
// net 30's pins are far apart, so that "short first" moves it last.
inline maze::Grid Board7x4() {
  return maze::test::AsciiGrid({"...#...", "...#.5.", ".......", "..###.."},
                               {"2222222", "2222222", "2222222", "2222222"}, 1, 3);
}
inline std::vector<maze::Net> Nets7x4() {
  return {{30, {0, 0, 0}, {0, 6, 3}}, {10, {0, 0, 1}, {0, 2, 1}}, {20, {1, 4, 0}, {0, 6, 0}}};
}

} // namespace lee::lab::test
