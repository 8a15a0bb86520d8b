// The course's three text files (grid, netlist, routes): reading with {file, line, fault}
// errors, writing, and saving a file atomically.
#pragma once

#include "maze/Fault.h"
#include "maze/Grid.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lee::maze {

// The files' layer numbers: layers 0 and 1 are written 1 and 2, and a routes file's via line 3.
constexpr int ViaLine = 3;
inline int FileLayer(int Layer) { return Layer + 1; }
inline int LayerOfFile(int Written) { return Written - 1; }

// Largest file the reader takes, and most nets in a netlist.
constexpr std::int64_t MaxFileBytes = std::int64_t{1} << 30;
constexpr int MaxNets = 1'000'000;

// A file that cannot be read or breaks the format: Why is what is wrong and what() its English
// words, Line counts from 1 (0 for the file as a whole).
class FileError : public std::runtime_error {
public:
  FileError(std::string File, int Line, Fault What)
      : std::runtime_error(FaultText(What)), File(std::move(File)), Line(Line),
        Why(std::move(What)) {}
  std::string File;
  int Line;
  Fault Why;
};

// Where E is, as its message begins: "FILE:LINE", or "FILE" alone for the file as a whole.
std::string WhereOf(const FileError &E);

// One block of a routes file as written: the net and its lines in order. Layer is 1, 2 or 3 (a
// via line); X and Y are as written, not yet checked against the grid.
struct RouteBlock {
  struct Step {
    int Layer;
    int X;
    int Y;
    int Line;
  };
  int Net = 0;  // index in the netlist
  int Line = 0; // of the NetID
  std::vector<Step> Steps;
};

// The cells of Block's lines in order, its via lines left out: the route it writes, once the
// checker has found the block valid.
Route PathOf(const RouteBlock &Block);

// The whole of the file at Path, at most MaxFileBytes.
std::string ReadWholeFile(const std::string &Path);

// Parse Text, a file named Name. Each throws FileError on the first thing wrong.
Grid ParseGrid(std::string_view Text, const std::string &Name);
std::vector<Net> ParseNetlist(std::string_view Text, const std::string &Name, const Grid &G);
std::vector<RouteBlock> ParseRoutes(std::string_view Text, const std::string &Name, const Grid &G,
                                    const std::vector<Net> &Nets);

// The columns X and rows Y that Text, a grid file, begins with, read as ParseGrid reads them but
// nothing after them: so that a caller can refuse a size before the grid is made. Nothing when
// the text does not begin with two integers (ParseGrid then says what is wrong).
std::optional<std::pair<std::int64_t, std::int64_t>> GridSizeOf(std::string_view Text);

// ReadWholeFile, then the parser.
Grid ReadGrid(const std::string &Path);
std::vector<Net> ReadNetlist(const std::string &Path, const Grid &G);
std::vector<RouteBlock> ReadRoutes(const std::string &Path, const Grid &G,
                                   const std::vector<Net> &Nets);

// The files' text: the grid one line per row, the netlist, and the routes in routed order.
std::string FormatGrid(const Grid &G);
std::string FormatNetlist(const std::vector<Net> &Nets);
std::string FormatRoutes(const std::vector<Net> &Nets, const std::vector<NetRoute> &Routes);

// Replaces the file at Path with Content through a temporary file beside it, flushed to disk and
// renamed over Path; Path is left as it was on any failure, which throws FileError.
void WriteFileAtomically(const std::string &Path, std::string_view Content);

} // namespace lee::maze
