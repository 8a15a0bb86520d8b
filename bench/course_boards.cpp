// course_boards: writes each board of course_boards.h as a course grid and netlist file, NAME.grid
// and NAME.nets, into a directory, for lee-route to route and grade: the row shapes at each of
// their seeds (NAME-SEED), the big row shape and the older shapes; prints each board's figures.
#include "course_boards.h"
#include "maze/CourseFiles.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace lee::maze;

void Write(const std::filesystem::path &Dir, const std::string &Name, const bench::Generated &B) {
  WriteFileAtomically((Dir / (Name + ".grid")).string(), FormatGrid(B.G));
  WriteFileAtomically((Dir / (Name + ".nets")).string(), FormatNetlist(B.Nets));
}

// One line of figures, to hold a generated board against the file it imitates.
void PrintFigures(const std::string &Name, const bench::Generated &B) {
  const bench::BoardFigures F = bench::FiguresOf(B);
  std::int64_t Bound = 0;
  for (const std::int64_t Cost : bench::SoloCosts(B))
    Bound += Cost > 0 ? Cost : 0;
  std::printf(
      "%s: %d x %d, %zu nets, bend %d, via %d; %d pin rows (busiest %d pins), %d distinct "
      "x; blocked %.2f%% / %.2f%%; distance mean %.1f, median %d, max %d; solo bound %lld\n",
      Name.c_str(), B.G.X, B.G.Y, B.Nets.size(), B.G.BendPenalty, B.G.ViaPenalty, F.Rows,
      F.BusiestRow, F.DistinctX, F.BlockedPct[0], F.BlockedPct[1], F.MeanDistance, F.MedianDistance,
      F.MaxDistance, static_cast<long long>(Bound));
}

} // namespace

int main(int Argc, char **Argv) {
  if (Argc != 2) {
    std::cerr << "usage: course_boards DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path Dir = Argv[1];
  try {
    std::filesystem::create_directories(Dir);
    for (const bench::RowShape &S : bench::RowShapes)
      for (const unsigned Seed : bench::RowSeeds) {
        const bench::Generated B = bench::GenerateRows(S, Seed);
        const std::string Name = std::string(S.Name) + "-" + std::to_string(Seed);
        Write(Dir, Name, B);
        PrintFigures(Name, B);
      }
    {
      const bench::Generated B = bench::GenerateRows(bench::BigRowShape, bench::RowSeeds[0]);
      Write(Dir, std::string(bench::BigRowShape.Name), B);
      PrintFigures(std::string(bench::BigRowShape.Name), B);
    }
    for (const bench::CourseShape &S : bench::CourseShapes) {
      const bench::Generated B = bench::GenerateShape(S);
      Write(Dir, std::string(S.Name), B);
      PrintFigures(std::string(S.Name), B);
    }
  } catch (const FileError &E) {
    std::cerr << "course_boards: " << E.File << ": " << E.what() << "\n";
    return 1;
  } catch (const std::exception &E) {
    std::cerr << "course_boards: " << E.what() << "\n";
    return 1;
  }
  return 0;
}
