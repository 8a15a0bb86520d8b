// The one parser of lee-route's command lines: the options and operands a command declares.
#include "lee-route/CommandLine.h"

#include "lee-route/Commands.h"

#include <algorithm>
#include <stdexcept>

namespace lee::route {

// Matches a command's arguments against the options and operands it declares, then answers the
// command's questions about them. ParseCommandLine walks the arguments once, and ReadOption
// appends each option it recognises to Values. Has and Value both go through Given, which searches
// Values from the back so that the last occurrence wins. Given throws std::logic_error for an
// undeclared name, so a misspelt name in a command's code is not mistaken for an option left out.
const std::string *CommandLine::Given(std::string_view Name) const {
  if (std::none_of(Declared.begin(), Declared.end(),
                   [&](const Option &O) { return O.Name == Name; }))
    throw std::logic_error("lee-route: the command has no option " + std::string(Name));
  for (auto It = Values.rbegin(); It != Values.rend(); ++It)
    if (It->first == Name)
      return &It->second;
  return nullptr;
}

bool CommandLine::Has(std::string_view Name) const { return Given(Name) != nullptr; }

std::string CommandLine::Value(std::string_view Name, std::string_view Otherwise) const {
  const std::string *V = Given(Name);
  // A flag, or a joined option given without '=', was stored with an empty value, so this returns
  // "" for it and not Otherwise.
  return V ? *V : std::string(Otherwise);
}

namespace {

// Reads the option of C that Arguments[I] names, and its value, into Values; advances I past
// what it took. Returns "" when it is well formed, else the usage message.
std::string ReadOption(const Command &C, std::span<const std::string> Arguments, std::size_t &I,
                       std::vector<std::pair<std::string_view, std::string>> &Values) {
  const std::string &Arg = Arguments[I];
  for (const Option &O : C.Options) {
    // For "--optimal=all" the name is 9 characters, so Arg[9] is '=' and the value starts at 10.
    // "--optimal=" yields an empty value, which Accepts may still refuse.
    if (O.Takes == OptionValue::Joined && Arg.size() > O.Name.size() && Arg.starts_with(O.Name) &&
        Arg[O.Name.size()] == '=') {
      const std::string V = Arg.substr(O.Name.size() + 1);
      if (O.Accepts && !O.Accepts(V))
        return std::string(O.Refusal) + ", not '" + V + "'";
      Values.emplace_back(O.Name, V);
      return {};
    }
    if (Arg != O.Name)
      continue;
    if (O.Takes != OptionValue::Next) {
      Values.emplace_back(O.Name, std::string());
      return {};
    }
    if (I + 1 >= Arguments.size() || (O.Accepts && !O.Accepts(Arguments[I + 1])))
      return std::string(O.Refusal);
    Values.emplace_back(O.Name, Arguments[++I]);
    return {};
  }
  return "unknown option '" + Arg + "' for " + std::string(C.Name);
}

} // namespace

std::string ParseCommandLine(const Command &C, std::span<const std::string> Arguments,
                             CommandLine &Line) {
  Line = CommandLine();
  Line.Declared = C.Options;
  for (std::size_t I = 0; I < Arguments.size(); ++I) {
    const std::string &Arg = Arguments[I];
    // A lone "-" and an empty argument count as operands, not options.
    if (C.OperandsOnly || Arg.size() < 2 || Arg[0] != '-') {
      Line.Operands.push_back(Arg);
      continue;
    }
    if (std::string Wrong = ReadOption(C, Arguments, I, Line.Values); !Wrong.empty())
      return Wrong;
  }
  // Checked after all arguments are read, so the order of the two options does not matter. An
  // option named in Excludes must be declared by the same command, or Has throws.
  for (const Option &O : C.Options)
    if (!O.Excludes.empty() && Line.Has(O.Name) && Line.Has(O.Excludes))
      return std::string(O.Excludes) + " and " + std::string(O.Name) + " cannot both be asked for";
  const std::size_t Given = Line.Operands.size();
  if (C.Files.More && Given < C.Files.Count)
    return std::string(C.Files.Refusal);
  if (!C.Files.More && Given != C.Files.Count)
    return std::string(C.Name) + " takes " + std::to_string(C.Files.Count) + " files, not " +
           std::to_string(Given);
  // The command's own check runs last, so it can rely on accepted option values and a correct
  // operand count.
  return C.Check ? C.Check(Line) : std::string();
}

} // namespace lee::route
