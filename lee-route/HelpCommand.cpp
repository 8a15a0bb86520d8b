// lee-route help: a command's synopsis and options, or every command's.
#include "lee-route/Commands.h"

#include <iostream>
#include <string>

namespace lee::route {

namespace {

// Prints one command's help, or every command's when no name is given, on standard output; a
// second operand or an unknown name ends in a CommandError instead.
int RunHelp(const CommandLine &Line) {
  if (Line.Operands.empty()) {
    std::cout << EveryCommandsHelp();
    return ExitDone;
  }
  if (Line.Operands.size() > 1)
    throw CommandError("help takes one command");
  if (const Command *C = FindCommand(Line.Operands[0])) {
    std::cout << CommandHelp(*C);
    return ExitDone;
  }
  std::string Known;
  // The separator goes before each name but the first, so draw and help would be listed as "draw,
  // help".
  for (const Command *C : Commands())
    Known += (Known.empty() ? "" : ", ") + std::string(C->Name);
  throw CommandError("no command '" + Line.Operands[0] + "'; the commands are " + Known);
}

} // namespace

constinit const Command HelpCommand = {
    .Name = "help",
    .Synopsis = "help [COMMAND]",
    .Description = "shows a command's options, or every command's.",
    .Files = {.Count = 0, .More = true},
    .OperandsOnly = true,
    .Run = RunHelp,
};

} // namespace lee::route
