// lee-route: routes a course netlist on a two-layer grid, grades a routes file, or draws one.
#include "maze/Check.h"
#include "maze/CourseFiles.h"
#include "maze/Netlist.h"
#include "maze/Reroute.h"
#include "maze/Standings.h"
#include "render/CourseDrawing.h"
#include "render/Figure.h"
#include "version/Version.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace lee::maze;

namespace {

constexpr int ExitDone = 0;
// The input was read, but check did not pass its routes or draw left an invalid one out.
constexpr int ExitFailed = 1;
// Wrong usage, a file that cannot be read or written, memory running out, or a rank with at least
// one unreadable routes file.
constexpr int ExitBadInput = 2;

// Each command's synopsis and options, one line an option: the usage text, --help and
// "lee-route help COMMAND" are all made from this table.
struct CommandHelp {
  std::string_view Name;
  std::string_view Synopsis;
  std::string_view Options;
};
// Options follows "name: " directly when printed, so each text starts with a description in lower
// case and ends with its own line break; the option lines below it carry their own indent.
constexpr CommandHelp Commands[] = {
    {"route", "route GRID NETS [-o ROUTES] [OPTION...]",
     "routes the netlist NETS on the grid GRID; the routes go to standard output.\n"
     "  -o ROUTES               write the routes to the file ROUTES instead, replaced whole\n"
     "  --algorithm NAME        the search: astar (the default), dijkstra, lee or hadlock\n"
     "  --order ORDER           the nets' order: file (the default) or short-first\n"
     "  --reroute               then rip up and reroute, negotiating the cells nets share\n"
     "  --time-limit SECONDS    with --reroute: stop rerouting after SECONDS\n"
     "  --stats                 each net's figures and a summary, on standard error\n"
     "  --json                  with --stats: the figures as JSON lines\n"},
    {"check", "check GRID NETS ROUTES [OPTION...]",
     "grades the routes file ROUTES; exit 1 when a route is invalid or not optimal.\n"
     "  --optimal[=before|all]  also judge each cost given the routes before it, or all others\n"
     "  --json                  one JSON object a net, then one for the whole file\n"},
    {"rank", "rank GRID NETS ROUTES... [OPTION...]",
     "grades a class's routes files and ranks them as the course does.\n"
     "  --optimal[=before|all]  count each file's optimal routes, judged as check judges them\n"
     "  --json                  one JSON object a file\n"
     "  --csv                   one CSV row a file, after a header row\n"},
    {"draw", "draw GRID NETS ROUTES -o FIGURE.png|FIGURE.svg|FIGURE.pdf [OPTION...]",
     "draws the routes file ROUTES on its grid as a figure, with no display needed; invalid\n"
     "routes are left out, each named on standard error, and the exit is then 1.\n"
     "  -o FIGURE               the figure, in the format its name ends in, replaced whole\n"
     "  --layer 1|2|both        the layers drawn (both by default)\n"
     "  --cell PIXELS           a cell's side in pixels, 1 to 256 (24, less for a big grid)\n"},
    {"help", "help [COMMAND]", "shows a command's options, or every command's.\n"},
};

// The first line starts with "usage: " because Text is still empty; the later ones start with
// seven spaces, the same width, so the synopses line up.
std::string UsageText() {
  std::string Text;
  for (const CommandHelp &C : Commands)
    Text += std::string(Text.empty() ? "usage: " : "       ") + "lee-route " +
            std::string(C.Synopsis) + "\n";
  return Text + "       lee-route -h | --help | --version\n";
}
const std::string Usage = UsageText();

// One command's synopsis, what it does and its options.
std::string CommandText(const CommandHelp &C) {
  return "usage: lee-route " + std::string(C.Synopsis) + "\n" + std::string(C.Name) + ": " +
         std::string(C.Options);
}

// "lee-route help [COMMAND]": the command's text, or all of them; an unknown command is a usage
// error.
int Help(int Argc, char **Argv) {
  // Also the path for --help and -h: main passes 2 whatever the real count, so nothing past
  // Argv[1] may be read here.
  if (Argc == 2) {
    std::cout << Usage;
    for (const CommandHelp &C : Commands)
      std::cout << "\n" << C.Name << ": " << C.Options;
    return ExitDone;
  }
  // Gathers the names as the loop passes them; when no command matches, it holds the full list for
  // the message.
  std::string Known;
  for (const CommandHelp &C : Commands) {
    // The count is tested first, so Argv[2] is read only when it is there. With two or more names
    // after help nothing can match, and the other message is given.
    if (Argc == 3 && C.Name == Argv[2]) {
      std::cout << CommandText(C);
      return ExitDone;
    }
    Known += (Known.empty() ? "" : ", ") + std::string(C.Name);
  }
  std::cerr << "lee-route: "
            << (Argc == 3 ? "no command '" + std::string(Argv[2]) + "'; the commands are " + Known
                          : std::string("help takes one command"))
            << "\n";
  return ExitBadInput;
}

// What Parse gathers for route, check and rank; draw has its own DrawArguments. A field whose
// option the command does not accept keeps its default.
struct Arguments {
  std::string Command;
  std::vector<std::string> Files;
  std::string Output;
  Algorithm Search = Algorithm::AStar;
  NetOrder Order = NetOrder::File;
  bool Reroute = false, Stats = false, Json = false, Csv = false;
  // Stays 0 when no limit is given, since Parse accepts only values above 0.
  double TimeLimit = 0;
  OptimalityScope Optimal = OptimalityScope::None;
};

int UsageError(const std::string &Message) {
  std::cerr << "lee-route: " << Message << "\n" << Usage;
  return ExitBadInput;
}

// Fills A from the command line; an empty string when it is well formed, else what is wrong.
std::string Parse(int Argc, char **Argv, Arguments &A) {
  if (Argc < 2)
    return "no command";
  A.Command = Argv[1];
  if (A.Command != "route" && A.Command != "check" && A.Command != "rank")
    return "unknown command '" + A.Command + "'";
  // Options tested together with Route or !Route belong to one side only; given to the wrong
  // command, they fall through to the unknown-option error.
  const bool Route = A.Command == "route";
  for (int i = 2; i < Argc; ++i) {
    const std::string Arg = Argv[i];
    // Takes the argument after the option and moves i past it, so the loop does not see it again.
    // Whatever comes next is taken, even if it starts with a dash; at the end of the line Out is
    // left alone and the answer is false.
    const auto Value = [&](std::string &Out) {
      if (i + 1 >= Argc)
        return false;
      Out = Argv[++i];
      return true;
    };
    std::string V;
    if (Route && Arg == "-o") {
      if (!Value(A.Output))
        return "-o needs a file name";
    } else if (Route && Arg == "--algorithm") {
      if (!Value(V) || !ParseAlgorithm(V, A.Search))
        return "--algorithm takes astar, dijkstra, lee or hadlock";
    } else if (Route && Arg == "--order") {
      if (!Value(V) || (V != "file" && V != "short-first"))
        return "--order takes file or short-first";
      A.Order = V == "file" ? NetOrder::File : NetOrder::ShortFirst;
    } else if (Route && Arg == "--reroute") {
      A.Reroute = true;
    } else if (Route && Arg == "--time-limit") {
      char *End = nullptr;
      // The order matters: Value fills V, strtod then sets End, and only then is End compared. End
      // at the start means no number, and a character left at End means trailing text, as in "5s".
      // The range is written as a negated test so that NaN, for which each comparison is false, is
      // refused too.
      if (!Value(V) || (A.TimeLimit = std::strtod(V.c_str(), &End), End == V.c_str()) || *End ||
          !(A.TimeLimit > 0 && A.TimeLimit <= 1e6))
        return "--time-limit takes seconds, more than 0";
    } else if (Route && Arg == "--stats") {
      A.Stats = true;
    } else if (!Route && (Arg == "--optimal" || Arg == "--optimal=before")) {
      A.Optimal = OptimalityScope::Before;
    } else if (!Route && Arg == "--optimal=all") {
      A.Optimal = OptimalityScope::All;
    } else if (!Route && Arg.rfind("--optimal=", 0) == 0) {
      // The two valid spellings were matched above, so only other values get here; 10 is the
      // length of "--optimal=".
      return "--optimal takes before or all, not '" + Arg.substr(10) + "'";
    } else if (Arg == "--json") {
      A.Json = true;
    } else if (A.Command == "rank" && Arg == "--csv") {
      A.Csv = true;
    } else if (Arg.size() > 1 && Arg[0] == '-') {
      // A lone "-" is one character long, so it is not an option and counts as a file name.
      return "unknown option '" + Arg + "' for " + A.Command;
    } else {
      A.Files.push_back(Arg);
    }
  }
  // Only rank can have both set, as --csv is unknown to the other commands.
  if (A.Json && A.Csv)
    return "--json and --csv cannot both be asked for";
  if (A.Command == "rank") {
    if (A.Files.size() < 3)
      return "rank takes a grid, a netlist and at least one routes file";
    return {};
  }
  // The grid and the netlist for route; check takes the routes file as well.
  const std::size_t Want = Route ? 2 : 3;
  if (A.Files.size() != Want)
    return A.Command + " takes " + std::to_string(Want) + " files, not " +
           std::to_string(A.Files.size());
  return {};
}

std::string JsonString(const std::string &S) {
  std::string Out = "\"";
  for (const char C : S) {
    if (C == '"' || C == '\\')
      Out += '\\';
    // Without the cast, a signed char would make the bytes of UTF-8 letters negative, and they
    // would be taken for control characters.
    if (static_cast<unsigned char>(C) < 0x20) {
      // An escape is six characters and the closing zero makes seven.
      char Buf[8];
      std::snprintf(Buf, sizeof Buf, "\\u%04x", C);
      Out += Buf;
      continue;
    }
    Out += C;
  }
  return Out + "\"";
}

// "net k of N" on a terminal, rewritten in place and cleared at the end.
class Progress {
public:
  // When standard error goes to a file or a pipe nothing is shown, so logs stay free of the
  // terminal codes.
  Progress() : Shown(::isatty(STDERR_FILENO) == 1) {}
  void Show(const RoutingProgress &P) {
    if (!Shown)
      return;
    // Negotiation is shown at each report, the other phases only at multiples of 16 and at the
    // last net: with 40 nets, at 16, 32 and 40. The carriage return and erase code clear the old
    // text, so a shorter line leaves no tail behind.
    if (P.Phase == RoutingPhase::Negotiation)
      std::fprintf(stderr, "\r\033[Knegotiation: iteration %d, %d shared cells", P.Iteration,
                   P.SharedCells);
    else if (P.Net == P.Nets || P.Net % 16 == 0)
      std::fprintf(stderr, "\r\033[K%s: net %d of %d", std::string(PhaseName(P.Phase)).c_str(),
                   P.Net, P.Nets);
    else
      return;
    std::fflush(stderr);
    Dirty = true;
  }
  // Covers leaving RunRoute by an exception: the line is erased while the stack unwinds, before
  // main prints the error.
  ~Progress() {
    if (Dirty)
      std::fputs("\r\033[K", stderr);
  }
  // Call this before writing anything else to standard error, or the message would be appended to
  // the progress text. Resetting Dirty keeps the destructor from erasing again.
  void Clear() {
    if (Dirty)
      std::fputs("\r\033[K", stderr);
    Dirty = false;
  }

private:
  bool Shown;
  // True while progress text stands on the terminal's current line.
  bool Dirty = false;
};

// Writes to standard error, so the figures never mix with routes sent to standard output. Rr is
// null when no rerouting was asked for, and its part is then left out.
void PrintRouteStats(const Arguments &A, const std::vector<Net> &Nets, const RoutingResult &R,
                     const RerouteReport *Rr, double Seconds) {
  if (A.Json) {
    for (const NetOutcome &O : R.Outcomes) {
      std::cerr << "{\"net\":" << Nets[O.Net].Id
                << ",\"status\":" << JsonString(std::string(StatusName(O.Status)));
      // A net that was not routed has no cost, length or bound keys, so a reader must look at the
      // status first.
      if (O.Status == NetStatus::Routed)
        std::cerr << ",\"cost\":" << O.Figures.Cost << ",\"length\":" << O.Figures.Length
                  << ",\"bends\":" << O.Figures.Bends << ",\"vias\":" << O.Figures.Vias
                  << ",\"proved\":" << (O.Proved ? "true" : "false")
                  << ",\"lower_bound\":" << O.LowerBound;
      std::cerr << ",\"expanded\":" << O.Expanded << "}\n";
    }
    std::cerr << "{\"routed\":" << R.Routed << ",\"nets\":" << Nets.size()
              << ",\"total_cost\":" << R.TotalCost << ",\"seconds\":" << Seconds;
    if (Rr)
      std::cerr << ",\"reroute\":{\"routed_before\":" << Rr->Before.Routed
                << ",\"cost_before\":" << Rr->Before.TotalCost
                << ",\"iterations\":" << Rr->Iterations << ",\"shared_cells\":" << Rr->SharedCells
                << ",\"fell_back\":" << Rr->FellBack << ",\"refine_passes\":" << Rr->RefinePasses
                << ",\"kept\":" << (Rr->Kept ? "true" : "false")
                << ",\"timed_out\":" << (Rr->TimedOut ? "true" : "false") << "}";
    std::cerr << "}\n";
    return;
  }
  // A row's columns take 68 characters at their least widths, and the longest remark adds 24. The
  // header and both row formats below repeat the same widths and must be changed together.
  char Line[160];
  std::snprintf(Line, sizeof Line, "%10s  %-10s %12s %8s %6s %5s %10s\n", "net", "status", "cost",
                "length", "bends", "vias", "expanded");
  std::cerr << Line;
  for (const NetOutcome &O : R.Outcomes) {
    if (O.Status == NetStatus::Routed)
      std::snprintf(Line, sizeof Line, "%10d  %-10s %12lld %8d %6d %5d %10lld%s\n", Nets[O.Net].Id,
                    "routed", static_cast<long long>(O.Figures.Cost), O.Figures.Length,
                    O.Figures.Bends, O.Figures.Vias, static_cast<long long>(O.Expanded),
                    O.Proved ? "" : "  optimality not proved");
    else
      std::snprintf(Line, sizeof Line, "%10d  %-10s %12s %8s %6s %5s %10lld\n", Nets[O.Net].Id,
                    std::string(StatusName(O.Status)).c_str(), "-", "-", "-", "-",
                    static_cast<long long>(O.Expanded));
    std::cerr << Line;
    // The twelve spaces put this line under the status column: ten for the net's number and two
    // for the gap.
    if (O.Status == NetStatus::Routed && !O.Proved)
      std::cerr << "            lower bound " << O.LowerBound << "\n";
  }
  if (Rr) {
    std::cerr << "reroute: routed " << Rr->Before.Routed << " -> " << Rr->After.Routed
              << ", total cost " << Rr->Before.TotalCost << " -> " << Rr->After.TotalCost
              << (Rr->Kept ? "" : " (not kept: no better)") << "\n"
              << "reroute: " << Rr->Iterations << " negotiation iterations, " << Rr->SharedCells
              << " cells still shared, " << Rr->FellBack << " nets routed net by net, "
              << Rr->RefinePasses << " refinement passes\n";
  }
  std::snprintf(Line, sizeof Line, "routed %d of %zu, total cost %lld, time %.3f s\n", R.Routed,
                Nets.size(), static_cast<long long>(R.TotalCost), Seconds);
  std::cerr << Line;
}

// Routes all nets once, reroutes from that result if asked, writes the routes and only then the
// figures; a failed write throws, so no figures follow it. Nets left without a route do not change
// the exit code.
int RunRoute(const Arguments &A) {
  const Grid G = ReadGrid(A.Files[0]);
  const std::vector<Net> Nets = ReadNetlist(A.Files[1], G);
  // Started after the files are read, so the time reported covers routing and rerouting but
  // neither reading nor writing.
  const auto Start = std::chrono::steady_clock::now();
  Progress Bar;
  RoutingOptions Options;
  Options.Search = A.Search;
  Options.Order = A.Order;
  // The callback holds a reference to Bar, which is declared first and so outlives the options.
  Options.Progress = [&Bar](const RoutingProgress &P) { Bar.Show(P); };
  RoutingResult R = RouteAll(G, Nets, Options);
  RerouteReport Rr;
  if (A.Reroute) {
    RerouteOptions Ro;
    Ro.Search = A.Search;
    Ro.TimeLimit = A.TimeLimit;
    Ro.Progress = [&Bar](const RoutingProgress &P) { Bar.Show(P); };
    Rr = RipUpAndReroute(G, Nets, R, Ro);
  }
  Bar.Clear();
  if (A.Reroute && Rr.TimedOut)
    std::cerr << "lee-route: stopped at the time limit of " << A.TimeLimit << " s\n";
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const std::string Text = FormatRoutes(Nets, RoutesOf(R));
  if (A.Output.empty()) {
    // The flush comes before the test because a full disk or closed output may show only when the
    // buffer is written out.
    std::cout << Text << std::flush;
    if (!std::cout)
      throw FileError("<stdout>", 0, "cannot write");
  } else {
    WriteFileAtomically(A.Output, Text);
  }
  if (A.Stats)
    PrintRouteStats(A, Nets, R, A.Reroute ? &Rr : nullptr, Seconds);
  return ExitDone;
}

int RunCheck(const Arguments &A) {
  const Grid G = ReadGrid(A.Files[0]);
  const std::vector<Net> Nets = ReadNetlist(A.Files[1], G);
  const std::vector<RouteBlock> Blocks = ReadRoutes(A.Files[2], G, Nets);
  const CheckReport R = Check(G, Nets, Blocks, A.Optimal);
  for (const NetCheck &N : R.Nets) {
    // N.Net is a place in Nets; the number printed is the Id found there.
    const int Id = Nets[N.Net].Id;
    if (A.Json) {
      std::cout << "{\"net\":" << Id << ",\"line\":" << N.Line
                << ",\"valid\":" << (N.Valid ? "true" : "false")
                << ",\"routed\":" << (N.Routed ? "true" : "false");
      // A valid block without a route gets neither a reason nor figures, only "routed":false.
      if (!N.Valid)
        std::cout << ",\"reason\":" << JsonString(N.Reason) << ",\"reason_line\":" << N.ReasonLine;
      else if (N.Routed)
        std::cout << ",\"cost\":" << N.Figures.Cost << ",\"length\":" << N.Figures.Length
                  << ",\"bends\":" << N.Figures.Bends << ",\"vias\":" << N.Figures.Vias;
      // Without --optimal the verdict is NotAsked and its keys are absent, rather than present
      // with an empty value.
      if (N.Verdict != Optimality::NotAsked) {
        std::cout << ",\"verdict\":" << JsonString(std::string(OptimalityName(N.Verdict)));
        if (N.Verdict == Optimality::NotOptimal)
          std::cout << ",\"cheaper_cost\":" << N.CheaperCost
                    << ",\"routable_after_all\":" << (N.RoutableAfterAll ? "true" : "false");
        if (N.Verdict == Optimality::NotProved)
          std::cout << ",\"lower_bound\":" << N.LowerBound << ",\"best_known\":" << N.BestKnown;
      }
      std::cout << "}\n";
      continue;
    }
    std::cout << "net " << Id << ": ";
    if (!N.Valid)
      std::cout << "invalid, line " << N.ReasonLine << ": " << N.Reason;
    else if (!N.Routed)
      std::cout << "unroutable";
    else
      std::cout << "valid, cost " << N.Figures.Cost << ", bends " << N.Figures.Bends << ", vias "
                << N.Figures.Vias;
    if (const std::string V = VerdictText(N); !V.empty())
      std::cout << "; " << V;
    std::cout << "\n";
  }
  // The closing object has "nets" but no "net" key, which tells it from the per-net objects before
  // it.
  if (A.Json)
    std::cout << "{\"routed\":" << R.Routed << ",\"nets\":" << Nets.size()
              << ",\"total_cost\":" << R.TotalCost << ",\"invalid\":" << R.Invalid
              << ",\"not_optimal\":" << R.NotOptimal << "}\n";
  else
    std::cout << "routed " << R.Routed << " of " << Nets.size() << ", total cost " << R.TotalCost
              << (R.Invalid ? ", " + std::to_string(R.Invalid) + " invalid" : "")
              << (R.NotOptimal ? ", " + std::to_string(R.NotOptimal) + " not optimal" : "") << "\n";
  std::cout << std::flush;
  return R.Passed() ? ExitDone : ExitFailed;
}

// A field of a CSV row: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string &S) {
  // A plain field is returned as it is. Otherwise it is wrapped in quotes and each quote inside is
  // doubled: a"b becomes "a""b".
  if (S.find_first_of(",\"\n\r") == std::string::npos)
    return S;
  std::string Out = "\"";
  for (const char C : S) {
    if (C == '"')
      Out += '"';
    Out += C;
  }
  return Out + "\"";
}

int RunRank(const Arguments &A) {
  const Grid G = ReadGrid(A.Files[0]);
  const std::vector<Net> Nets = ReadNetlist(A.Files[1], G);
  // Parse has made sure of three names or more, so at least one routes file is left after the grid
  // and the netlist.
  const std::vector<std::string> Files(A.Files.begin() + 2, A.Files.end());
  const std::vector<HandIn> HandIns = GradeHandIns(G, Nets, Files, A.Optimal);
  // Ranks runs parallel to HandIns: the same index gives a file and its rank.
  const std::vector<int> Ranks = RankHandIns(HandIns);
  const bool Verdicts = A.Optimal != OptimalityScope::None;
  const std::string N = std::to_string(Nets.size());
  bool AllRead = true;
  // Starts at the length of the heading "file". The heading's padding below is Width - 4 + 2 in
  // unsigned arithmetic and would wrap round to a huge count if Width were less than 2.
  std::size_t Width = 4;
  for (const HandIn &H : HandIns)
    Width = std::max(Width, H.File.size());
  if (A.Csv)
    std::cout << "rank,file,routed,nets,total_cost,invalid"
              << (Verdicts ? ",optimal,not_optimal,not_proved" : "") << ",error\n";
  else if (!A.Json) {
    char Head[256];
    std::snprintf(Head, sizeof Head, "%-12s %12s %8s", "routed", "total cost", "invalid");
    std::cout << "rank  file" << std::string(Width - 4 + 2, ' ') << Head;
    if (Verdicts) {
      std::snprintf(Head, sizeof Head, " %8s %12s %11s", "optimal", "not optimal", "not proved");
      std::cout << Head;
    }
    std::cout << "\n";
  }
  for (const int I : StandingsOrder(HandIns, Ranks)) {
    const HandIn &H = HandIns[I];
    // One unreadable file does not stop the ranking: it gets its own row with the error and no
    // rank, and only the exit code changes.
    AllRead = AllRead && H.Read;
    const CheckReport &R = H.Report;
    if (A.Json) {
      // The rank is a bare number or null, so it is not passed through JsonString.
      std::cout << "{\"rank\":" << (H.Read ? std::to_string(Ranks[I]) : "null")
                << ",\"file\":" << JsonString(H.File);
      if (!H.Read) {
        std::cout << ",\"error\":" << JsonString(H.Error) << "}\n";
        continue;
      }
      std::cout << ",\"routed\":" << R.Routed << ",\"nets\":" << Nets.size()
                << ",\"total_cost\":" << R.TotalCost << ",\"invalid\":" << R.Invalid;
      if (Verdicts)
        std::cout << ",\"optimal\":" << H.Optimal << ",\"not_optimal\":" << H.NotOptimal
                  << ",\"not_proved\":" << H.NotProved;
      std::cout << "}\n";
    } else if (A.Csv) {
      std::cout << (H.Read ? std::to_string(Ranks[I]) : "-") << "," << CsvField(H.File);
      if (H.Read) {
        std::cout << "," << R.Routed << "," << Nets.size() << "," << R.TotalCost << ","
                  << R.Invalid;
        if (Verdicts)
          std::cout << "," << H.Optimal << "," << H.NotOptimal << "," << H.NotProved;
        // The last comma leaves the error field empty, so the row has as many fields as the
        // header: 7, or 10 with verdicts.
        std::cout << ",\n";
      } else {
        // Five commas leave the four figures empty and put the error in the seventh field; three
        // more skip the verdict columns, which makes it the tenth.
        std::cout << ",,,,," << (Verdicts ? ",,," : "") << CsvField(H.Error) << "\n";
      }
    } else {
      char Line[256];
      const std::string Rank = H.Read ? std::to_string(Ranks[I]) : "-";
      // The rank is padded to six characters, the width of "rank  " in the heading; a longer one
      // still gets one space. Width is at least each name's size, so the second padding never goes
      // below two.
      std::cout << Rank << std::string(Rank.size() < 6 ? 6 - Rank.size() : 1, ' ') << H.File
                << std::string(Width - H.File.size() + 2, ' ');
      if (!H.Read) {
        std::cout << H.Error << "\n";
        continue;
      }
      // Joined into one text first, so that the format can pad "5 of 12" as a single column.
      const std::string Routed = std::to_string(R.Routed) + " of " + N;
      std::snprintf(Line, sizeof Line, "%-12s %12lld %8d", Routed.c_str(),
                    static_cast<long long>(R.TotalCost), R.Invalid);
      std::cout << Line;
      if (Verdicts) {
        std::snprintf(Line, sizeof Line, " %8d %12d %11d", H.Optimal, H.NotOptimal, H.NotProved);
        std::cout << Line;
      }
      std::cout << "\n";
    }
  }
  std::cout << std::flush;
  return AllRead ? ExitDone : ExitBadInput;
}

// draw: a routes file's figure, the board as the lab draws it. Routes that check finds invalid
// are left out and named on stderr, and the exit is then ExitFailed, the figure written all the
// same.
constexpr int DefaultFigureCell = 24; // pixels; shrunk until a large grid's figure fits
constexpr int MaxFigureCell = 256;
constexpr int FigureDpi = 300;

struct DrawArguments {
  std::vector<std::string> Files;
  std::string Output;
  lee::render::FigureLayers Layers = lee::render::FigureLayers::Both;
  // Parse errors rule out 0 as a given value, so 0 can safely mean that no size was asked for.
  int Cell = 0; // 0: DefaultFigureCell, or less to fit
};

std::string ParseDraw(int Argc, char **Argv, DrawArguments &A) {
  for (int i = 2; i < Argc; ++i) {
    const std::string Arg = Argv[i];
    const bool HasValue = i + 1 < Argc;
    if (Arg == "-o") {
      if (!HasValue)
        return "-o needs a file name";
      A.Output = Argv[++i];
    } else if (Arg == "--layer") {
      // A missing value becomes an empty text, which the test below refuses with the same message
      // as a wrong one.
      const std::string V = HasValue ? Argv[++i] : "";
      if (V != "1" && V != "2" && V != "both")
        return "--layer takes 1, 2 or both";
      A.Layers = V == "1"   ? lee::render::FigureLayers::First
                 : V == "2" ? lee::render::FigureLayers::Second
                            : lee::render::FigureLayers::Both;
    } else if (Arg == "--cell") {
      const std::string V = HasValue ? Argv[++i] : "";
      char *End = nullptr;
      // The empty text needs its own test, since strtol leaves End at its closing zero just as
      // after a good number; "24px" stops at the p. A number too large for long comes back as the
      // largest long and fails the range test, which is made before the cast to int.
      const long Cell = std::strtol(V.c_str(), &End, 10);
      if (V.empty() || *End || Cell < 1 || Cell > MaxFigureCell)
        return "--cell takes pixels, 1 to " + std::to_string(MaxFigureCell);
      A.Cell = static_cast<int>(Cell);
    } else if (Arg.size() > 1 && Arg[0] == '-') {
      return "unknown option '" + Arg + "' for draw";
    } else {
      A.Files.push_back(Arg);
    }
  }
  if (A.Files.size() != 3)
    return "draw takes 3 files, not " + std::to_string(A.Files.size());
  if (A.Output.empty())
    return "draw needs -o FIGURE";
  // Tested while still parsing, so a wrong ending is a usage error before any file is read.
  if (!lee::render::FigureFormatOf(QString::fromStdString(A.Output)))
    return "-o " + A.Output + ": the figure's name must end in .png, .svg or .pdf";
  return {};
}

int RunDraw(const DrawArguments &A) {
  const Grid G = ReadGrid(A.Files[0]);
  const std::vector<Net> Nets = ReadNetlist(A.Files[1], G);
  const std::vector<RouteBlock> Blocks = ReadRoutes(A.Files[2], G, Nets);
  // Only validity matters for drawing, so no verdicts on cost are asked for.
  const CheckReport R = Check(G, Nets, Blocks, OptimalityScope::None);
  std::vector<NetRoute> Routes;
  // R.Nets[i] grades Blocks[i], so one index serves both. A net that is valid but unrouted adds
  // nothing and is not reported.
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    const NetCheck &N = R.Nets[i];
    if (!N.Valid)
      std::cerr << A.Files[2] << ":" << N.ReasonLine << ": net " << Nets[N.Net].Id
                << " not drawn: " << N.Reason << "\n";
    else if (N.Routed)
      Routes.push_back({Blocks[i].Net, PathOf(Blocks[i])});
  }
  // Qt's own notes (a runtime folder unset, fonts) are not lee-route's messages: stderr keeps
  // to FILE:LINE: lines.
  qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext &, const QString &Text) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
      std::cerr << "lee-route: " << Text.toStdString() << "\n";
  });
  // Qt reads this variable when the application object is constructed, so it has to be set by
  // then; a platform the user chose is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to the count and the array, so both are locals that outlive
  // it. It gets only a name: the command line is already parsed, and Qt must not take options from
  // it.
  int QtArgc = 1;
  char Name[] = "lee-route";
  char *QtArgv[] = {Name, nullptr};
  const QGuiApplication Application(QtArgc, QtArgv);
  const QString Title =
      lee::render::CourseTitle(G, static_cast<int>(Nets.size()), {R.Routed, R.TotalCost});
  int Cell = A.Cell ? A.Cell : DefaultFigureCell;
  std::optional<lee::render::CourseFigure> Figure;
  // A size given with --cell is tried once and never changed. The default starts at 24 and drops
  // by one until the figure fits or the cell is one pixel: if 24 and 23 are too large and 22 fits,
  // the figure is built three times.
  for (;; --Cell) {
    Figure.emplace(G, A.Layers, Cell, Title);
    if (lee::render::FigureFits(Figure->Size()) || A.Cell || Cell == 1)
      break;
  }
  // Reached with a figure that is too large when the size asked for does not fit, or when even one
  // pixel a cell does not.
  if (!lee::render::FigureFits(Figure->Size())) {
    std::cerr << "lee-route: a figure of " << Figure->Size().width() << " x "
              << Figure->Size().height() << " pixels is too large (at most "
              << lee::render::MaxFigureSide << " a side, " << lee::render::MaxFigurePixels
              << " in all): ask for a smaller --cell or one --layer\n";
    return ExitBadInput;
  }
  QString Error;
  if (!lee::render::WriteFigure(
          QString::fromStdString(A.Output), Figure->Size(), FigureDpi,
          [&](QPainter &P) { Figure->Paint(P, Nets, Routes); }, &Error))
    throw FileError(A.Output, 0, "cannot write the figure: " + Error.toStdString());
  // The figure has been written by now, so ExitFailed here means only that some routes were left
  // out.
  return R.Invalid ? ExitFailed : ExitDone;
}

// main hands draw over before its own try block, so the same errors are caught and reported here.
int Draw(int Argc, char **Argv) {
  DrawArguments A;
  if (const std::string Wrong = ParseDraw(Argc, Argv, A); !Wrong.empty())
    return UsageError(Wrong);
  try {
    return RunDraw(A);
  } catch (const FileError &E) {
    std::cerr << E.File << ":" << E.Line << ": " << E.what() << "\n";
  } catch (const std::bad_alloc &) {
    std::cerr << "lee-route: out of memory\n";
  }
  // Both handlers end here; a successful run has already returned.
  return ExitBadInput;
}

} // namespace

int main(int Argc, char **Argv) {
  // Comes before the scan for --help, so the word after help is taken as a command name even if it
  // starts with a dash.
  if (Argc >= 2 && std::string_view(Argv[1]) == "help")
    return Help(Argc, Argv);
  // The whole line is searched before any command is parsed, so --help and --version work in any
  // position, even after a mistake; the first one found decides.
  for (int i = 1; i < Argc; ++i)
    if (std::string_view(Argv[i]) == "--help" || std::string_view(Argv[i]) == "-h") {
      // The count of 2 makes Help print the text for all commands, whatever else is on the line.
      return Help(2, Argv);
    } else if (std::string_view(Argv[i]) == "--version") {
      std::cout << "lee-route " << lee::Version << "\n";
      return ExitDone;
    }
  // Has to come before Parse, which would refuse draw as an unknown command.
  if (Argc >= 2 && std::string_view(Argv[1]) == "draw")
    return Draw(Argc, Argv);
  Arguments A;
  if (const std::string Wrong = Parse(Argc, Argv, A); !Wrong.empty())
    return UsageError(Wrong);
  try {
    if (A.Command == "rank")
      return RunRank(A);
    // Parse lets only three commands through and rank is handled above, so anything but route is
    // check here.
    return A.Command == "route" ? RunRoute(A) : RunCheck(A);
  } catch (const FileError &E) {
    std::cerr << E.File << ":" << E.Line << ": " << E.what() << "\n";
  } catch (const std::bad_alloc &) {
    std::cerr << "lee-route: out of memory\n";
  }
  return ExitBadInput;
}
