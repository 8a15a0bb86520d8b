// lee-route check: grades a routes file, net by net, and says whether it passes.
#include "lee-route/Commands.h"
#include "lee-route/Output.h"
#include "lee-route/OutputFile.h"
#include "maze/Check.h"
#include "maze/CourseFiles.h"

#include <iostream>
#include <string>
#include <vector>

using namespace lee::maze;

namespace lee::route {

namespace {

// Grades a routes file against its grid and netlist and prints the result as text or JSON.
// RunCheck reads the three files, has Check grade the route blocks, prints one line a net through
// TextOf or JsonOf and a summary after them, and turns the report into the exit code. Errors
// thrown while reading are not caught here: they pass up to RunCommandLine, which prints them and
// exits with ExitBadInput.
constexpr Option CheckOptions[] = {
    OptimalOption("also judge each cost given the routes before it, or all others"),
    {.Name = "--json", .Help = "one JSON object a net, then one for the whole file"},
};

// The keys present depend on the outcome: an invalid net has a reason and its line, a valid routed
// one its figures, and a valid net left unroutable neither.
std::string JsonOf(const NetCheck &N, int Id) {
  JsonLine Line;
  Line.Add("net", Id).Add("line", N.Line).Add("valid", N.Valid).Add("routed", N.Routed);
  if (!N.Valid)
    Line.Add("reason", N.Reason).Add("reason_line", N.ReasonLine);
  else if (N.Routed)
    Line.Add("cost", N.Figures.Cost)
        .Add("length", N.Figures.Length)
        .Add("bends", N.Figures.Bends)
        .Add("vias", N.Figures.Vias);
  if (N.Verdict != Optimality::NotAsked) {
    Line.Add("verdict", std::string(OptimalityName(N.Verdict)));
    // A routed net has a cheaper_cost below its own cost and routable_after_all false; a net left
    // unroutable has routable_after_all true.
    if (N.Verdict == Optimality::NotOptimal)
      Line.Add("cheaper_cost", N.CheaperCost).Add("routable_after_all", N.RoutableAfterAll);
    if (N.Verdict == Optimality::NotProved)
      Line.Add("lower_bound", N.LowerBound).Add("best_known", N.BestKnown);
  }
  return Line.Text();
}

std::string TextOf(const NetCheck &N, int Id) {
  std::string Text = "net " + std::to_string(Id) + ": ";
  if (!N.Valid)
    Text += "invalid, line " + std::to_string(N.ReasonLine) + ": " + N.Reason;
  else if (!N.Routed)
    Text += "unroutable";
  else
    Text += "valid, cost " + std::to_string(N.Figures.Cost) + ", bends " +
            std::to_string(N.Figures.Bends) + ", vias " + std::to_string(N.Figures.Vias);
  // The verdict is appended only when VerdictText has something to say, so a line never ends in a
  // bare "; ".
  if (const std::string V = VerdictText(N); !V.empty())
    Text += "; " + V;
  return Text;
}

int RunCheck(const CommandLine &Line) {
  // The order matters: the netlist is read against the grid, and the routes against both.
  const Grid G = ReadGrid(Line.Operands[0]);
  const std::vector<Net> Nets = ReadNetlist(Line.Operands[1], G);
  const std::vector<RouteBlock> Blocks = ReadRoutes(Line.Operands[2], G, Nets);
  const CheckReport R = Check(G, Nets, Blocks, OptimalityOf(Line));
  const bool Json = Line.Has("--json");
  // N.Net is an index into Nets, not the number a user knows the net by, so the printed id is
  // looked up there.
  for (const NetCheck &N : R.Nets)
    std::cout << (Json ? JsonOf(N, Nets[N.Net].Id) : TextOf(N, Nets[N.Net].Id)) << "\n";
  if (Json)
    std::cout << JsonLine()
                     .Add("routed", R.Routed)
                     .Add("nets", Nets.size())
                     .Add("total_cost", R.TotalCost)
                     .Add("invalid", R.Invalid)
                     .Add("not_optimal", R.NotOptimal)
                     .Text()
              << "\n";
  else
    std::cout << "routed " << R.Routed << " of " << Nets.size() << ", total cost " << R.TotalCost
              << (R.Invalid ? ", " + std::to_string(R.Invalid) + " invalid" : "")
              << (R.NotOptimal ? ", " + std::to_string(R.NotOptimal) + " not optimal" : "") << "\n";
  FlushStandardOutput();
  return R.Passed() ? ExitDone : ExitFailed;
}

} // namespace

// The parser insists on exactly three operands, which is what lets RunCheck index Operands[0] to
// Operands[2] unchecked.
constinit const Command CheckCommand = {
    .Name = "check",
    .Synopsis = "check GRID NETS ROUTES [OPTION...]",
    .Description = "grades the routes file ROUTES; exit 1 when a route is invalid or not optimal.",
    .Options = CheckOptions,
    .Files = {.Count = 3},
    .Run = RunCheck,
};

} // namespace lee::route
