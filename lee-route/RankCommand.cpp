// lee-route rank: grades a class's routes files and prints the course's standings.
#include "lee-route/Commands.h"
#include "lee-route/Output.h"
#include "lee-route/OutputFile.h"
#include "maze/CourseFiles.h"
#include "maze/Standings.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace lee::maze;

namespace lee::route {

namespace {

// Grades several routes files against one grid and netlist and prints them in ranked order.
// RunRank reads the course, has the files graded and ranked, and bundles the results in a
// Standings, which one of three printers writes as JSON lines, CSV or a table. The printers share
// the order from StandingsOrder, whose values index both HandIns and Ranks. A file that could not
// be read keeps its row, with an error in place of figures, and turns the exit code into
// ExitBadInput once everything is printed.
constexpr Option RankOptions[] = {
    OptimalOption("count each file's optimal routes, judged as check judges them"),
    {.Name = "--json", .Help = "one JSON object a file"},
    {.Name = "--csv", .Help = "one CSV row a file, after a header row", .Excludes = "--json"},
};

// The columns a shown name takes on a terminal: one a character (UTF-8 continuation bytes take
// none).
std::size_t Columns(const std::string &Text) {
  return static_cast<std::size_t>(std::count_if(Text.begin(), Text.end(), [](char C) {
    // Continuation bytes have 10 as their top two bits: of the two bytes C3 A9, C3 counts and A9
    // does not, which gives one column.
    return (static_cast<unsigned char>(C) & 0xc0) != 0x80;
  }));
}

// The standings as rank prints them, one row a hand-in in the order StandingsOrder gives. A
// hand-in's name can hold any bytes but NUL, and its error begins with it: both are shown
// through FileNameText.
struct Standings {
  // Both vectors are held by reference, so they must outlive the Standings.
  const std::vector<HandIn> &HandIns;
  const std::vector<int> &Ranks;
  std::size_t Nets;
  bool Verdicts; // --optimal was asked: the counts of each verdict too
};

void PrintJson(const Standings &S) {
  for (const int I : StandingsOrder(S.HandIns, S.Ranks)) {
    const HandIn &H = S.HandIns[I];
    JsonLine Line;
    // A file that was not read has a null rank, and its object ends with the error, without the
    // figures' keys.
    Line.Add("rank", H.Read ? QJsonValue(S.Ranks[I]) : QJsonValue())
        .Add("file", FileNameText(H.File));
    if (!H.Read) {
      Line.Add("error", FileNameText(H.Error));
    } else {
      Line.Add("routed", H.Report.Routed)
          .Add("nets", S.Nets)
          .Add("total_cost", H.Report.TotalCost)
          .Add("invalid", H.Report.Invalid);
      if (S.Verdicts)
        Line.Add("optimal", H.Optimal)
            .Add("not_optimal", H.NotOptimal)
            .Add("not_proved", H.NotProved);
    }
    std::cout << Line.Text() << "\n";
  }
}

void PrintCsv(const Standings &S) {
  std::vector<std::string> Head = {"rank", "file", "routed", "nets", "total_cost", "invalid"};
  if (S.Verdicts)
    Head.insert(Head.end(), {"optimal", "not_optimal", "not_proved"});
  Head.push_back("error");
  std::cout << CsvRow(Head);
  for (const int I : StandingsOrder(S.HandIns, S.Ranks)) {
    const HandIn &H = S.HandIns[I];
    const CheckReport &R = H.Report;
    std::vector<std::string> Row = {H.Read ? std::to_string(S.Ranks[I]) : "-",
                                    FileNameText(H.File)};
    if (H.Read)
      Row.insert(Row.end(), {std::to_string(R.Routed), std::to_string(S.Nets),
                             std::to_string(R.TotalCost), std::to_string(R.Invalid)});
    if (H.Read && S.Verdicts)
      Row.insert(Row.end(), {std::to_string(H.Optimal), std::to_string(H.NotOptimal),
                             std::to_string(H.NotProved)});
    // Pads an unread file's row so that the error lands in the last column. Without verdicts Head
    // has 7 names, so a row of 2 fields grows to 6 before the error is added; a read file's row
    // already has 6.
    Row.resize(Head.size() - 1);
    Row.push_back(H.Read ? std::string() : FileNameText(H.Error));
    std::cout << CsvRow(Row);
  }
}

void PrintTable(const Standings &S) {
  // Starts at the length of the heading "file", so that Width - 4 below cannot wrap around, the
  // type being unsigned.
  std::size_t Width = 4;
  for (const HandIn &H : S.HandIns)
    Width = std::max(Width, Columns(FileNameText(H.File)));
  char Line[256];
  std::snprintf(Line, sizeof Line, "%-12s %12s %8s", "routed", "total cost", "invalid");
  std::cout << "rank  file" << std::string(Width - 4 + 2, ' ') << Line;
  if (S.Verdicts) {
    std::snprintf(Line, sizeof Line, " %8s %12s %11s", "optimal", "not optimal", "not proved");
    std::cout << Line;
  }
  std::cout << "\n";
  for (const int I : StandingsOrder(S.HandIns, S.Ranks)) {
    const HandIn &H = S.HandIns[I];
    const std::string Rank = H.Read ? std::to_string(S.Ranks[I]) : "-";
    const std::string File = FileNameText(H.File);
    // The rank fills six columns, as "rank" and its two spaces do: 12 is followed by four spaces.
    // The file name is padded by Columns rather than by bytes, which keeps names with multibyte
    // characters aligned.
    std::cout << Rank << std::string(Rank.size() < 6 ? 6 - Rank.size() : 1, ' ') << File
              << std::string(Width - Columns(File) + 2, ' ');
    if (!H.Read) {
      std::cout << FileNameText(H.Error) << "\n";
      continue;
    }
    const std::string Routed = std::to_string(H.Report.Routed) + " of " + std::to_string(S.Nets);
    std::snprintf(Line, sizeof Line, "%-12s %12lld %8d", Routed.c_str(),
                  static_cast<long long>(H.Report.TotalCost), H.Report.Invalid);
    std::cout << Line;
    if (S.Verdicts) {
      std::snprintf(Line, sizeof Line, " %8d %12d %11d", H.Optimal, H.NotOptimal, H.NotProved);
      std::cout << Line;
    }
    std::cout << "\n";
  }
}

int RunRank(const CommandLine &Line) {
  const Grid G = ReadGrid(Line.Operands[0]);
  const std::vector<Net> Nets = ReadNetlist(Line.Operands[1], G);
  // The operands after the grid and the netlist are the routes files; the command's Files entry
  // asks for three operands or more, so the range holds at least one.
  const std::vector<std::string> Files(Line.Operands.begin() + 2, Line.Operands.end());
  const OptimalityScope Scope = OptimalityOf(Line);
  const std::vector<HandIn> HandIns = GradeHandIns(G, Nets, Files, Scope);
  const std::vector<int> Ranks = RankHandIns(HandIns);
  const Standings S{HandIns, Ranks, Nets.size(), Scope != OptimalityScope::None};
  if (Line.Has("--json"))
    PrintJson(S);
  else if (Line.Has("--csv"))
    PrintCsv(S);
  else
    PrintTable(S);
  // Comes before the exit code is chosen: if the standings did not all reach standard output this
  // throws, and ExitDone is not returned.
  FlushStandardOutput();
  const bool AllRead =
      std::all_of(HandIns.begin(), HandIns.end(), [](const HandIn &H) { return H.Read; });
  return AllRead ? ExitDone : ExitBadInput;
}

} // namespace

constinit const Command RankCommand = {
    .Name = "rank",
    .Synopsis = "rank GRID NETS ROUTES... [OPTION...]",
    .Description = "grades a class's routes files and ranks them as the course does.",
    .Options = RankOptions,
    .Files = {.Count = 3,
              .More = true,
              .Refusal = "rank takes a grid, a netlist and at least one routes file"},
    .Run = RunRank,
};

} // namespace lee::route
