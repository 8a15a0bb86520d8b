// lee-route's table of commands, which both prints the help and runs the command asked for.
#pragma once

#include "lee-route/CommandLine.h"
#include "maze/Check.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lee::route {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitBadInput = 2;

// What a command refuses once it runs, printed as "lee-route: MESSAGE" with the exit
// ExitBadInput (a file's fault is a maze::FileError instead).
class CommandError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One command: its name, its synopsis and options for the help, what it takes, and its run.
struct Command {
  std::string_view Name = {};
  std::string_view Synopsis = {};    // after "lee-route "
  std::string_view Description = {}; // what the command does, before its options in the help
  std::span<const Option> Options = {};
  Operands Files = {};
  // Every argument is an operand, even one that starts with '-' (help's command names).
  bool OperandsOnly = false;
  // After the operands are counted: what else makes the line wrong, or "".
  std::string (*Check)(const CommandLine &Line) = nullptr;
  // Runs the command on a well-formed line and returns its exit; it may throw maze::FileError,
  // CommandError or std::bad_alloc.
  int (*Run)(const CommandLine &Line) = nullptr;
};

// Defined each in its own file, listed in this order in the help.
extern const Command RouteCommand;
extern const Command CheckCommand;
extern const Command RankCommand;
extern const Command DrawCommand;
extern const Command HelpCommand;

// Every command, in the help's order.
std::span<const Command *const> Commands();
// The command named Name, or nullptr.
const Command *FindCommand(std::string_view Name);

// The usage lines of every command, as a usage error ends.
std::string UsageText();
// C's synopsis, what it does and its options: "lee-route help C" and "lee-route C --help".
std::string CommandHelp(const Command &C);
// The usage lines, then every command's description and options: "lee-route --help".
std::string EveryCommandsHelp();

// Runs lee-route on its command line: -h, --help and --version anywhere win, then the command
// named first reads its arguments and runs. Every usage error and every error a command
// throws is printed here. Returns the exit.
int Dispatch(int Argc, char **Argv);

// check's and rank's --optimal[=before|all], with its help line.
constexpr Option OptimalOption(std::string_view Help) {
  return {.Name = "--optimal",
          .Takes = OptionValue::Joined,
          .Placeholder = "[=before|all]",
          .Help = Help,
          .Accepts = [](std::string_view V) { return V == "before" || V == "all"; },
          .Refusal = "--optimal takes before or all"};
}
// The scope --optimal asks for on Line: None when it is not given.
maze::OptimalityScope OptimalityOf(const CommandLine &Line);

} // namespace lee::route
