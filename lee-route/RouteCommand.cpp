// lee-route route: routes a course netlist on its grid, net by net or negotiated, and writes the
// routes file.
#include "lee-route/Commands.h"
#include "lee-route/Output.h"
#include "lee-route/OutputFile.h"
#include "maze/CourseFiles.h"
#include "maze/LineProbe.h"
#include "maze/Netlist.h"
#include "maze/Reroute.h"
#include "maze/Search.h"
#include "maze/StartRouting.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

using namespace lee::maze;

namespace lee::route {

namespace {

// --time-limit's seconds: a number more than 0, at most a million.
std::optional<double> SecondsOf(std::string_view Text) {
  const std::string S(Text);
  char *End = nullptr;
  const double Seconds = std::strtod(S.c_str(), &End);
  if (End == S.c_str() || *End || !(Seconds > 0 && Seconds <= 1e6))
    return {};
  return Seconds;
}

constexpr Option RouteOptions[] = {
    {.Name = "-o",
     .Takes = OptionValue::Next,
     .Placeholder = "ROUTES",
     .Help = "write the routes to the file ROUTES instead, replaced whole",
     .Refusal = "-o needs a file name"},
    {.Name = "--algorithm",
     .Takes = OptionValue::Next,
     .Placeholder = "NAME",
     .Help = "the search: astar (the default), dijkstra, lee, hadlock, soukup, mikami-tabuchi, "
             "hightower or bidirectional",
     .Accepts =
         [](std::string_view V) {
           Algorithm A;
           return ParseAlgorithm(V, A);
         },
     .Refusal = "--algorithm takes astar, dijkstra, lee, hadlock, soukup, mikami-tabuchi, "
                "hightower or bidirectional"},
    {.Name = "--order",
     .Takes = OptionValue::Next,
     .Placeholder = "ORDER",
     .Help = "the nets' order: file (the default) or short-first",
     .Accepts = [](std::string_view V) { return V == "file" || V == "short-first"; },
     .Refusal = "--order takes file or short-first"},
    {.Name = "--reroute", .Help = "then rip up and reroute, negotiating the cells nets share"},
    {.Name = "--from",
     .Takes = OptionValue::Next,
     .Placeholder = "ROUTES",
     .Help = "with --reroute: start from the routes file ROUTES, checked as check reads it",
     .Refusal = "--from needs a routes file",
     .Excludes = "--order"},
    {.Name = "--time-limit",
     .Takes = OptionValue::Next,
     .Placeholder = "SECONDS",
     .Help = "with --reroute: stop SECONDS after routing starts, at most 1000000;\n"
             "the net-by-net routing before rerouting is counted, reading --from's file not;\n"
             "routes the limit cuts short need not pass check --optimal=all",
     .Accepts = [](std::string_view V) { return SecondsOf(V).has_value(); },
     .Refusal = "--time-limit takes seconds, more than 0 and at most 1000000"},
    {.Name = "--stats", .Help = "each net's figures and a summary, on standard error"},
    {.Name = "--json", .Help = "with --stats: the figures as JSON lines"},
};

// Where the routing is, on one line of a terminal, rewritten in place and cleared at the end:
// "net by net: net k of N", "negotiation: iteration i of at most n, c cells shared by more than
// one net", "refinement pass p: net k of N" or "displacement round r: net k of N". Cut to the
// terminal's width so that it never wraps; written only when its text changes.
class Progress {
public:
  Progress() : Shown(::isatty(STDERR_FILENO) == 1) {}
  void Show(const RoutingProgress &P) {
    if (!Shown)
      return;
    char Line[160];
    if (P.Phase == RoutingPhase::Negotiation)
      std::snprintf(Line, sizeof Line,
                    "negotiation: iteration %d of at most %d, %d %s shared by more than one net",
                    P.Iteration, P.MaxIterations, P.SharedCells,
                    P.SharedCells == 1 ? "cell" : "cells");
    else if (P.Net != P.Nets && P.Net % 16 != 0)
      return;
    else if (P.Phase == RoutingPhase::Refinement && P.Round > 0)
      std::snprintf(Line, sizeof Line, "displacement round %d: net %d of %d", P.Round, P.Net,
                    P.Nets);
    else if (P.Phase == RoutingPhase::Refinement)
      std::snprintf(Line, sizeof Line, "refinement pass %d: net %d of %d", P.Iteration, P.Net,
                    P.Nets);
    else
      std::snprintf(Line, sizeof Line, "%s: net %d of %d", std::string(PhaseName(P.Phase)).c_str(),
                    P.Net, P.Nets);
    if (Dirty && Last == Line)
      return;
    Last = Line;
    Dirty = true;
    std::string Text = Last;
    // The last column left empty: a line that fills the terminal wraps on some of them.
    if (winsize Size{}; ::ioctl(STDERR_FILENO, TIOCGWINSZ, &Size) == 0 && Size.ws_col > 1)
      Text.resize(std::min<std::size_t>(Text.size(), Size.ws_col - 1u));
    std::fprintf(stderr, "\r\033[K%s", Text.c_str());
    std::fflush(stderr);
  }
  ~Progress() { Clear(); }
  void Clear() {
    if (Dirty)
      std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    Dirty = false;
  }

private:
  bool Shown;
  bool Dirty = false;
  std::string Last; // the text on the line now (before any cut), while Dirty
};

// --stats --json: one object a net (with a line probe's lines when Lines), then one for the run
// with the rerouting's figures, if any.
void PrintJsonStats(const std::vector<Net> &Nets, const RoutingResult &R, const RerouteReport *Rr,
                    bool Lines, double Seconds) {
  for (const NetOutcome &O : R.Outcomes) {
    JsonLine Line;
    Line.Add("net", Nets[O.Net].Id).Add("status", std::string(StatusName(O.Status)));
    if (O.Status == NetStatus::Routed)
      Line.Add("cost", O.Figures.Cost)
          .Add("length", O.Figures.Length)
          .Add("bends", O.Figures.Bends)
          .Add("vias", O.Figures.Vias)
          .Add("proved", O.Proved)
          .Add("lower_bound", O.LowerBound);
    Line.Add("expanded", O.Expanded);
    if (Lines)
      Line.Add("lines", O.Lines);
    std::cerr << Line.Text() << "\n";
  }
  JsonLine Run;
  Run.Add("routed", R.Routed)
      .Add("nets", Nets.size())
      .Add("total_cost", R.TotalCost)
      .Add("seconds", JsonSeconds(Seconds));
  if (Rr)
    Run.Add("reroute", JsonLine()
                           .Add("routed_before", Rr->Before.Routed)
                           .Add("cost_before", Rr->Before.TotalCost)
                           .Add("iterations", Rr->Iterations)
                           .Add("shared_cells", Rr->SharedCells)
                           .Add("fell_back", Rr->FellBack)
                           .Add("refine_passes", Rr->RefinePasses)
                           .Add("kept", Rr->Kept)
                           .Add("timed_out", Rr->TimedOut));
  std::cerr << Run.Text() << "\n";
}

// --stats: a table of the nets (with a column of a line probe's lines when Lines), the
// rerouting's figures, if any, and a summary.
void PrintStats(const std::vector<Net> &Nets, const RoutingResult &R, const RerouteReport *Rr,
                bool Lines, double Seconds) {
  char Line[160];
  std::snprintf(Line, sizeof Line, "%10s  %-10s %12s %8s %6s %5s %10s%s\n", "net", "status", "cost",
                "length", "bends", "vias", "expanded", Lines ? "    lines" : "");
  std::cerr << Line;
  for (const NetOutcome &O : R.Outcomes) {
    if (O.Status == NetStatus::Routed)
      std::snprintf(Line, sizeof Line, "%10d  %-10s %12lld %8d %6d %5d %10lld", Nets[O.Net].Id,
                    "routed", static_cast<long long>(O.Figures.Cost), O.Figures.Length,
                    O.Figures.Bends, O.Figures.Vias, static_cast<long long>(O.Expanded));
    else
      std::snprintf(Line, sizeof Line, "%10d  %-10s %12s %8s %6s %5s %10lld", Nets[O.Net].Id,
                    std::string(StatusName(O.Status)).c_str(), "-", "-", "-", "-",
                    static_cast<long long>(O.Expanded));
    std::cerr << Line;
    if (Lines) {
      std::snprintf(Line, sizeof Line, " %8lld", static_cast<long long>(O.Lines));
      std::cerr << Line;
    }
    std::cerr << (O.Status == NetStatus::Routed && !O.Proved ? "  optimality not proved\n" : "\n");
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

// One line on standard error for each net that a line probe could not route: not found, though
// a route may exist, or pins on two layers.
void TellMissed(const std::vector<Net> &Nets, const RoutingResult &R, Algorithm Search) {
  const std::string Name(AlgorithmName(Search));
  for (const NetOutcome &O : R.Outcomes)
    if (O.Status == NetStatus::NotFound)
      std::cerr << "lee-route: net " << Nets[O.Net].Id << ": not found by this search (" << Name
                << "); left unrouted\n";
    else if (O.Status == NetStatus::LayersApart)
      std::cerr << "lee-route: net " << Nets[O.Net].Id << ": its pins lie on two layers, and "
                << Name << " routes on one layer only; left unrouted\n";
}

std::string CheckRoute(const CommandLine &Line) {
  return Line.Has("--from") && !Line.Has("--reroute") ? "--from needs --reroute" : "";
}

int RunRoute(const CommandLine &Line) {
  const Grid G = ReadGrid(Line.Operands[0]);
  const std::vector<Net> Nets = ReadNetlist(Line.Operands[1], G);
  if (Line.Has("--reroute"))
    for (const Net &N : Nets)
      if (N.IsTree())
        throw CommandError("--reroute takes nets of two pins; net " + std::to_string(N.Id) +
                           " has " + std::to_string(N.PinCount()));
  std::vector<std::string> Inputs = Line.Operands;
  if (const std::string From = Line.Value("--from"); !From.empty())
    Inputs.push_back(From);
  std::optional<OutputFile> Output;
  if (Line.Has("-o"))
    Output.emplace(Line.Value("-o"), Inputs);
  RoutingOptions Options;
  ParseAlgorithm(Line.Value("--algorithm", "astar"), Options.Search);
  const bool Reroute = Line.Has("--reroute");
  Options.Order = Line.Value("--order", "file") == "file" ? NetOrder::File : NetOrder::ShortFirst;
  const double TimeLimit = SecondsOf(Line.Value("--time-limit")).value_or(0);
  const auto Start = std::chrono::steady_clock::now();
  Progress Bar;
  Options.Progress = [&Bar](const RoutingProgress &P) { Bar.Show(P); };
  RerouteOptions Ro;
  Ro.Search = Options.Search;
  Ro.TimeLimit = TimeLimit;
  Ro.Progress = Options.Progress;
  // --from: the file's routing in place of routing net by net, rerouted as the lab reroutes the
  // routes it has laid; the time limit counts from the rerouting's start.
  const std::string From = Line.Value("--from");
  RoutingResult R;
  RerouteReport Rr;
  if (!From.empty())
    Rr = RerouteFrom(G, Nets, CheckedRouting(G, Nets, ReadRoutes(From, G, Nets), From), Ro, R);
  else if (Reroute)
    Rr = RouteAndReroute(G, Nets, Options, Ro, R);
  else
    R = RouteAll(G, Nets, Options);
  Bar.Clear();
  if (Reroute && Rr.TimedOut)
    std::cerr << "lee-route: stopped at the time limit of " << TimeLimit << " s\n";
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const std::string Text = FormatRoutes(Nets, RoutesOf(R));
  if (Output) {
    Output->Write(Text);
    Output->Commit();
  } else {
    std::cout << Text;
    FlushStandardOutput();
  }
  if (!Reroute)
    TellMissed(Nets, R, Options.Search);
  if (Line.Has("--stats"))
    (Line.Has("--json") ? PrintJsonStats : PrintStats)(
        Nets, R, Reroute ? &Rr : nullptr, ProbesLines(Options.Search) && !Reroute, Seconds);
  return ExitDone;
}

} // namespace

constinit const Command RouteCommand = {
    .Name = "route",
    .Synopsis = "route GRID NETS [-o ROUTES] [OPTION...]",
    .Description = "routes the netlist NETS on the grid GRID; the routes go to standard output.",
    .Options = RouteOptions,
    .Files = {.Count = 2},
    .Check = CheckRoute,
    .Run = RunRoute,
};

} // namespace lee::route
