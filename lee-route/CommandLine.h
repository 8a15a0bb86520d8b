// The one parser of lee-route's command lines: the options and operands a command declares.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lee::route {

struct Command;

// How an option takes its value: not at all (a flag), as the argument after it, or joined to
// its name by '=' or not at all ("--optimal", "--optimal=all").
enum class OptionValue { None, Next, Joined };

// One option of a command: what the parser accepts and the line the command's help shows.
struct Option {
  std::string_view Name = {};
  OptionValue Takes = OptionValue::None;
  std::string_view Placeholder = {}; // in the help, after the name: "ROUTES", "[=before|all]"
  std::string_view Help = {};
  bool (*Accepts)(std::string_view Value) = nullptr; // nullptr: any value
  // The usage message for a value that is missing or not accepted; a joined value refused is
  // named after it: "--optimal takes before or all" + ", not 'some'".
  std::string_view Refusal = {};
  std::string_view Excludes = {}; // an option that cannot be given with this one
};

// A command's operands (its files): exactly Count, or at least Count with More.
struct Operands {
  std::size_t Count = 0;
  bool More = false;
  std::string_view Refusal = {}; // with More: the usage message for fewer
};

// A command's arguments as the parser read them: the operands in order and each option given,
// its value as last given.
class CommandLine {
public:
  std::vector<std::string> Operands;

  // Whether the option Name (one of the command's) was given.
  bool Has(std::string_view Name) const;
  // The value last given to the option Name (one of the command's), or Otherwise.
  std::string Value(std::string_view Name, std::string_view Otherwise = {}) const;

private:
  friend std::string ParseCommandLine(const Command &C, std::span<const std::string> Arguments,
                                      CommandLine &Line);
  const std::string *Given(std::string_view Name) const;

  std::span<const Option> Declared;
  std::vector<std::pair<std::string_view, std::string>> Values;
};

// Reads Arguments, those after the command's name, as C's options and operands declare them,
// into Line. Returns "" when they are well formed, else the usage message for the first fault:
// an option C does not take, a value missing or refused, options that exclude each other, the
// operands' count, then C.Check's own.
std::string ParseCommandLine(const Command &C, std::span<const std::string> Arguments,
                             CommandLine &Line);

} // namespace lee::route
