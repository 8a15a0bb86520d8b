// The soaks' command line: --actions N (2,000 by default) and --seed S (1).
#pragma once

#include <cstdlib>
#include <string>

namespace lee::test {

struct SoakArgs {
  int Actions = 2000;
  unsigned Seed = 1;
};

inline SoakArgs ParseSoakArgs(int argc, char **argv) {
  SoakArgs A;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string Flag = argv[i];
    if (Flag == "--actions")
      A.Actions = std::atoi(argv[i + 1]);
    else if (Flag == "--seed")
      A.Seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
  }
  return A;
}

} // namespace lee::test
