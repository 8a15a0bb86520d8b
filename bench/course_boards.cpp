// course_boards: writes each board shape of course_boards.h as a course grid and netlist file,
// NAME.grid and NAME.nets, into a directory, for lee-route to route and grade.
#include "course_boards.h"
#include "maze/CourseFiles.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int Argc, char **Argv) {
  using namespace lee::maze;
  if (Argc != 2) {
    std::cerr << "usage: course_boards DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path Dir = Argv[1];
  try {
    std::filesystem::create_directories(Dir);
    for (const bench::CourseShape &S : bench::CourseShapes) {
      const bench::Generated B = bench::GenerateShape(S);
      const std::string Name(S.Name);
      WriteFileAtomically((Dir / (Name + ".grid")).string(), FormatGrid(B.G));
      WriteFileAtomically((Dir / (Name + ".nets")).string(), FormatNetlist(B.Nets));
      std::cout << Name << ": " << S.X << " x " << S.Y << ", " << B.Nets.size() << " nets, bend "
                << S.Bend << ", via " << S.Via << "\n";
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
