// lee-route's table of commands, which both prints the help and runs the command asked for.
#include "lee-route/Commands.h"

#include "lee-route/OutputFile.h"
#include "maze/CourseFiles.h"
#include "version/Version.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <vector>

namespace lee::route {

namespace {

// Drives the program from one table of commands, which serves lookup, usage lines and help alike,
// so a command added here appears in all of them. Dispatch calls RunCommandLine, which answers
// help and version requests first, then finds the command, parses its arguments and calls its Run.
// Usage errors and the exceptions caught there become a message on standard error and
// ExitBadInput. Standard output is closed last, because that result can still change the exit.
constexpr const Command *AllCommands[] = {&RouteCommand, &CheckCommand, &RankCommand, &DrawCommand,
                                          &HelpCommand};

// Where an option's help starts on its line, after "  -o ROUTES" and the padding.
constexpr std::size_t HelpColumn = 26;

// A command's description and its options, one line each: what follows "NAME: " in the help.
std::string DescriptionText(const Command &C) {
  std::string Text = std::string(C.Description) + "\n";
  for (const Option &O : C.Options) {
    std::string Left = "  " + std::string(O.Name);
    // A separate value needs a space before its placeholder; a joined one carries its own "[=...]"
    // and must touch the name.
    if (O.Takes == OptionValue::Next)
      Left += " ";
    Left += O.Placeholder;
    // At least two spaces always follow the name: "  --optimal[=before|all]" is 24 characters, so
    // it just reaches column 26, and anything longer pushes its first help line to the right.
    Left.resize(std::max(Left.size() + 2, HelpColumn), ' ');
    // A help of more than one line goes on under its first.
    std::string Help(O.Help);
    // The search resumes after the newline just handled; the inserted spaces hold no newline, so
    // the loop ends.
    for (std::size_t At = Help.find('\n'); At != std::string::npos; At = Help.find('\n', At + 1))
      Help.insert(At + 1, HelpColumn, ' ');
    Text += Left + Help + "\n";
  }
  return Text;
}

int UsageError(const std::string &Message) {
  std::cerr << "lee-route: " << Message << "\n" << UsageText();
  return ExitBadInput;
}

} // namespace

std::span<const Command *const> Commands() { return AllCommands; }

const Command *FindCommand(std::string_view Name) {
  for (const Command *C : AllCommands)
    if (C->Name == Name)
      return C;
  return nullptr;
}

std::string UsageText() {
  std::string Text;
  for (const Command *C : AllCommands)
    Text += std::string(Text.empty() ? "usage: " : "       ") + "lee-route " +
            std::string(C->Synopsis) + "\n";
  return Text + "       lee-route -h | --help | --version\n";
}

std::string CommandHelp(const Command &C) {
  return "usage: lee-route " + std::string(C.Synopsis) + "\n" + std::string(C.Name) + ": " +
         DescriptionText(C);
}

std::string EveryCommandsHelp() {
  std::string Text = UsageText();
  for (const Command *C : AllCommands) {
    Text += '\n';
    Text += C->Name;
    Text += ": " + DescriptionText(*C);
  }
  return Text;
}

// A bare --optimal is stored as "" and so means Before, as "before" does. Call this only for a
// command that declares --optimal, since Has throws otherwise.
maze::OptimalityScope OptimalityOf(const CommandLine &Line) {
  if (!Line.Has("--optimal"))
    return maze::OptimalityScope::None;
  return Line.Value("--optimal") == "all" ? maze::OptimalityScope::All
                                          : maze::OptimalityScope::Before;
}

namespace {

int RunCommandLine(int Argc, char **Argv) {
  // With Argc 0 the minimum makes the range empty instead of starting past its end.
  const std::vector<std::string> Arguments(Argv + std::min(Argc, 1), Argv + Argc);
  const Command *C = Arguments.empty() ? nullptr : FindCommand(Arguments[0]);
  // help's operands are command names, "--help" among them.
  if (C != &HelpCommand) {
    // Scanning before parsing lets "check --help" work without its three files. The first help or
    // version argument found decides the answer.
    for (const std::string &A : Arguments) {
      if (A == "--help" || A == "-h") {
        std::cout << (C ? CommandHelp(*C) : EveryCommandsHelp());
        return ExitDone;
      }
      if (A == "--version") {
        std::cout << "lee-route " << lee::Version << "\n";
        return ExitDone;
      }
    }
  }
  if (!C)
    return UsageError(Arguments.empty() ? "no command" : "unknown command '" + Arguments[0] + "'");
  CommandLine Line;
  // subspan(1) is valid because a non-null C means Arguments[0] exists.
  if (const std::string Wrong = ParseCommandLine(*C, std::span(Arguments).subspan(1), Line);
      !Wrong.empty())
    return UsageError(Wrong);
  try {
    return C->Run(Line);
  } catch (const maze::FileError &E) {
    std::cerr << maze::WhereOf(E) << ": " << E.what() << "\n";
  } catch (const CommandError &E) {
    std::cerr << "lee-route: " << E.what() << "\n";
  } catch (const std::bad_alloc &) {
    std::cerr << "lee-route: out of memory\n";
  }
  // Reached only from the handlers above, so each caught error gives the same exit.
  return ExitBadInput;
}

} // namespace

int Dispatch(int Argc, char **Argv) {
  const int Exit = RunCommandLine(Argc, Argv);
  // If closing fails, ExitBadInput replaces whatever the command returned, even ExitDone.
  return CloseStandardOutput() ? Exit : ExitBadInput;
}

} // namespace lee::route
