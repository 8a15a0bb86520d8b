// Reading and writing the course files.
#include "maze/CourseFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace lee::maze {

namespace {

// Integers separated by white space, each with its line, without copying a token.
class Scanner {
public:
  Scanner(std::string_view Text, const std::string &Name)
      : Begin(Text.data()), P(Begin), End(Text.data() + Text.size()), Name(Name) {}

  // Reads the next integer into V; false at the end of the text.
  bool Next(std::int64_t &V) {
    while (P != End && IsSpace(*P)) {
      Line += *P == '\n';
      ++P;
    }
    if (P == End)
      return false;
    TokenLine = Line;
    const char *Start = P;
    bool Negative = false;
    if (*P == '-' || *P == '+') {
      Negative = *P == '-';
      ++P;
    }
    std::uint64_t Value = 0;
    const char *Digits = P;
    // Eleven digits cannot overflow; more are out of range anyway.
    for (int Count = 0; P != End && static_cast<unsigned char>(*P - '0') < 10; ++P)
      if (++Count <= 11)
        Value = Value * 10 + static_cast<unsigned>(*P - '0');
      else
        Value = Limit + 1;
    if (P == Digits || (P != End && !IsSpace(*P)) || Value > (Negative ? Limit : Limit - 1))
      BadToken(Start, P == Digits || (P != End && !IsSpace(*P)));
    V = Negative ? -static_cast<std::int64_t>(Value) : static_cast<std::int64_t>(Value);
    return true;
  }

  // The next integer, or the error What names when the text has ended.
  std::int64_t Expect(const std::string &What) {
    std::int64_t V = 0;
    if (!Next(V))
      FailAt(LastLine(), "the file ends where " + What + " should be");
    return V;
  }

  [[noreturn]] void Fail(const std::string &Message) const { FailAt(TokenLine, Message); }
  // Kept out of Next so that the loop over digits stays small.
  [[noreturn, gnu::noinline]] void BadToken(const char *Start, bool NotInteger) {
    while (P != End && !IsSpace(*P))
      ++P;
    const std::string Token(Start, std::min<std::size_t>(P - Start, 24));
    const std::string Shown = "'" + Token + (P - Start > 24 ? "...'" : "'");
    Fail(Shown + (NotInteger ? " is not an integer" : " is out of range"));
  }
  [[noreturn]] void FailAt(int At, const std::string &Message) const {
    throw FileError(Name, At, Message);
  }
  void ExpectEnd(const std::string &What) {
    std::int64_t V = 0;
    if (Next(V))
      Fail("extra value " + std::to_string(V) + " after " + What);
  }
  // Bytes not yet read: each further value takes at least two, a digit and the white space
  // before it.
  std::int64_t Left() const { return End - P; }
  // Once Next has found the end: the file's last line, where a missing value is noticed. A final
  // line break ends that line rather than starting another.
  int LastLine() const { return Line - (P != Begin && P[-1] == '\n'); }
  int TokenLine = 0;

private:
  static bool IsSpace(char C) { return SpaceTable[static_cast<unsigned char>(C)]; }
  static constexpr auto SpaceTable = [] {
    std::array<bool, 256> T{};
    for (const char C : {' ', '\n', '\t', '\r', '\v', '\f'})
      T[static_cast<unsigned char>(C)] = true;
    return T;
  }();
  static constexpr std::uint64_t Limit = 2'147'483'648ull; // -INT32_MIN
  const char *Begin;
  const char *P;
  const char *End;
  const std::string &Name;
  int Line = 1;
};

void Append(std::string &Out, std::int64_t V) {
  char Buf[24];
  const auto R = std::to_chars(Buf, Buf + sizeof Buf, V);
  Out.append(Buf, R.ptr);
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on "(" + std::string.
std::string CellText(std::int64_t Layer, std::int64_t X, std::int64_t Y) {
  std::string Out(1, '(');
  Out += std::to_string(X);
  Out += ", ";
  Out += std::to_string(Y);
  Out += ") on layer ";
  Out += std::to_string(Layer);
  return Out;
}

[[noreturn, gnu::noinline]] void BadCost(const Scanner &S, std::int64_t C, int Layer,
                                         std::int64_t X, std::int64_t Y) {
  S.Fail("cost " + std::to_string(C) + " at " + CellText(FileLayer(Layer), X, Y) +
         ": a cost is 1.." + std::to_string(MaxCellCost) + " or negative (blocked)");
}

} // namespace

Route PathOf(const RouteBlock &Block) {
  Route Path;
  Path.Cells.reserve(Block.Steps.size());
  for (const RouteBlock::Step &S : Block.Steps)
    if (S.Layer != ViaLine)
      Path.Cells.push_back({LayerOfFile(S.Layer), S.X, S.Y});
  return Path;
}

std::string WhereOf(const FileError &E) {
  return E.Line > 0 ? E.File + ":" + std::to_string(E.Line) : E.File;
}

std::string ReadWholeFile(const std::string &Path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer and a terminal can become ours; only a
  // regular file is read, and it is told from the descriptor itself so nothing can swap the path
  // between the check and the read.
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (Fd < 0)
    throw FileError(Path, 0, std::string("cannot open: ") + std::strerror(errno));
  struct stat St {};
  if (::fstat(Fd, &St) != 0) {
    const int Err = errno;
    ::close(Fd);
    throw FileError(Path, 0, std::string("cannot read: ") + std::strerror(Err));
  }
  if (!S_ISREG(St.st_mode)) {
    ::close(Fd);
    throw FileError(Path, 0, "not a regular file");
  }
  if (St.st_size > MaxFileBytes) {
    ::close(Fd);
    throw FileError(Path, 0, "larger than " + std::to_string(MaxFileBytes) + " bytes");
  }
  std::string Text(static_cast<std::size_t>(St.st_size), '\0');
  std::size_t Done = 0;
  while (Done < Text.size()) {
    const ssize_t N = ::read(Fd, Text.data() + Done, Text.size() - Done);
    if (N < 0 && errno == EINTR)
      continue;
    if (N <= 0) {
      const int Err = errno;
      ::close(Fd);
      throw FileError(Path, 0,
                      N == 0 ? "changed while being read"
                             : std::string("cannot read: ") + std::strerror(Err));
    }
    Done += static_cast<std::size_t>(N);
  }
  ::close(Fd);
  return Text;
}

Grid ParseGrid(std::string_view Text, const std::string &Name) {
  Scanner S(Text, Name);
  const std::int64_t X = S.Expect("the number of columns X");
  if (X < 1)
    S.Fail("X must be at least 1, not " + std::to_string(X));
  const std::int64_t Y = S.Expect("the number of rows Y");
  if (Y < 1)
    S.Fail("Y must be at least 1, not " + std::to_string(Y));
  if (X * Y > MaxGridCells)
    S.Fail("X * Y = " + std::to_string(X * Y) + " is above " + std::to_string(MaxGridCells));
  std::int64_t Penalty[2];
  for (int i = 0; i < 2; ++i) {
    const std::string What = i == 0 ? "the bend penalty" : "the via penalty";
    Penalty[i] = S.Expect(What);
    if (Penalty[i] < 0 || Penalty[i] > MaxPenalty)
      S.Fail(What + " must be 0.." + std::to_string(MaxPenalty) + ", not " +
             std::to_string(Penalty[i]));
  }
  const std::int64_t PerLayer = X * Y;
  // A text too short for every cost is read to its error without the grid's storage, so that a
  // header of a few bytes cannot claim 128 MiB.
  const bool Room = S.Left() >= 2 * (2 * PerLayer);
  Grid G;
  G.X = static_cast<int>(X);
  G.Y = static_cast<int>(Y);
  G.BendPenalty = static_cast<std::int32_t>(Penalty[0]);
  G.ViaPenalty = static_cast<std::int32_t>(Penalty[1]);
  if (Room)
    G.Costs.resize(static_cast<std::size_t>(2 * PerLayer));
  for (int Layer = 0; Layer < 2; ++Layer)
    for (std::int64_t i = 0; i < PerLayer; ++i) {
      std::int64_t C = 0;
      if (!S.Next(C))
        S.FailAt(S.LastLine(), "the file ends after " + std::to_string(Layer * PerLayer + i) +
                                   " of the " + std::to_string(2 * PerLayer) + " costs");
      if (C == 0 || C > MaxCellCost)
        BadCost(S, C, Layer, i % X, i / X);
      if (Room)
        G.Costs[static_cast<std::size_t>(i) * 2 + Layer] = static_cast<std::int32_t>(C);
    }
  S.ExpectEnd("the " + std::to_string(2 * PerLayer) + " costs");
  return G;
}

std::vector<Net> ParseNetlist(std::string_view Text, const std::string &Name, const Grid &G) {
  Scanner S(Text, Name);
  const std::int64_t N = S.Expect("the number of nets");
  if (N < 0 || N > MaxNets)
    S.Fail("the number of nets must be 0.." + std::to_string(MaxNets) + ", not " +
           std::to_string(N));
  std::vector<Net> Nets;
  // Seven values to a net: no more nets than the text has room for.
  Nets.reserve(static_cast<std::size_t>(std::min(N, S.Left() / 14)));
  std::unordered_map<std::int64_t, int> Seen;
  for (std::int64_t i = 0; i < N; ++i) {
    const std::string Which = "net " + std::to_string(i + 1) + " of " + std::to_string(N);
    Net Each;
    const std::int64_t Id = S.Expect("the NetID of " + Which);
    if (!Seen.emplace(Id, static_cast<int>(i)).second)
      S.Fail("NetID " + std::to_string(Id) + " repeated");
    Each.Id = static_cast<int>(Id);
    for (Cell *Pin : {&Each.Pin1, &Each.Pin2}) {
      const std::int64_t L = S.Expect("a pin of " + Which);
      if (L != FileLayer(0) && L != FileLayer(1))
        S.Fail("layer " + std::to_string(L) + " of net " + std::to_string(Id) +
               ": layers are 1 and 2");
      const std::int64_t Px = S.Expect("a pin of " + Which);
      const std::int64_t Py = S.Expect("a pin of " + Which);
      if (Px < 0 || Px >= G.X || Py < 0 || Py >= G.Y)
        S.Fail("pin " + CellText(L, Px, Py) + " of net " + std::to_string(Id) + " is outside the " +
               std::to_string(G.X) + " x " + std::to_string(G.Y) + " grid");
      *Pin = {LayerOfFile(static_cast<int>(L)), static_cast<int>(Px), static_cast<int>(Py)};
    }
    Nets.push_back(Each);
  }
  S.ExpectEnd("the " + std::to_string(N) + " nets");
  return Nets;
}

std::vector<RouteBlock> ParseRoutes(std::string_view Text, const std::string &Name, const Grid &G,
                                    const std::vector<Net> &Nets) {
  Scanner S(Text, Name);
  const std::int64_t N = S.Expect("the number of routes");
  if (N != static_cast<std::int64_t>(Nets.size()))
    S.Fail("the file has " + std::to_string(N) + " routes for the netlist's " +
           std::to_string(Nets.size()) + " nets");
  std::unordered_map<std::int64_t, int> IndexOf;
  for (int i = 0; i < static_cast<int>(Nets.size()); ++i)
    IndexOf.emplace(Nets[i].Id, i);
  std::vector<bool> Done(Nets.size());
  // A route cannot hold more lines than both layers' cells and a via line between each pair.
  const std::int64_t MaxSteps = 3 * static_cast<std::int64_t>(G.X) * G.Y;
  std::vector<RouteBlock> Blocks;
  Blocks.reserve(Nets.size());
  for (std::int64_t b = 0; b < N; ++b) {
    const std::int64_t Id = S.Expect("the NetID of route " + std::to_string(b + 1));
    const auto It = IndexOf.find(Id);
    if (It == IndexOf.end())
      S.Fail("NetID " + std::to_string(Id) + " is not in the netlist");
    if (Done[It->second])
      S.Fail("NetID " + std::to_string(Id) + " has a second route");
    Done[It->second] = true;
    RouteBlock Block;
    Block.Net = It->second;
    Block.Line = S.TokenLine;
    const std::string Of = "the route of net " + std::to_string(Id);
    for (;;) {
      const std::int64_t L = S.Expect("the closing 0 of " + Of);
      if (L == 0)
        break;
      const int Line = S.TokenLine;
      if (L < FileLayer(0) || L > ViaLine)
        S.Fail("layer " + std::to_string(L) + " in " + Of +
               ": a line is 1 x y, 2 x y, 3 x y (a via) or 0");
      const std::int64_t Px = S.Expect("the x of a cell of " + Of);
      const std::int64_t Py = S.Expect("the y of a cell of " + Of);
      if (static_cast<std::int64_t>(Block.Steps.size()) >= MaxSteps)
        S.Fail(Of + " has more lines than the grid has room for");
      Block.Steps.push_back(
          {static_cast<int>(L), static_cast<int>(Px), static_cast<int>(Py), Line});
    }
    Blocks.push_back(std::move(Block));
  }
  S.ExpectEnd("the " + std::to_string(N) + " routes");
  return Blocks;
}

Grid ReadGrid(const std::string &Path) { return ParseGrid(ReadWholeFile(Path), Path); }

std::vector<Net> ReadNetlist(const std::string &Path, const Grid &G) {
  return ParseNetlist(ReadWholeFile(Path), Path, G);
}

std::vector<RouteBlock> ReadRoutes(const std::string &Path, const Grid &G,
                                   const std::vector<Net> &Nets) {
  return ParseRoutes(ReadWholeFile(Path), Path, G, Nets);
}

std::string FormatGrid(const Grid &G) {
  std::string Out;
  Out.reserve(static_cast<std::size_t>(G.CellCount()) * 3 + 64);
  for (const std::int64_t V : {std::int64_t{G.X}, std::int64_t{G.Y}, std::int64_t{G.BendPenalty}}) {
    Append(Out, V);
    Out += ' ';
  }
  Append(Out, G.ViaPenalty);
  Out += '\n';
  for (int Layer = 0; Layer < 2; ++Layer)
    for (int y = 0; y < G.Y; ++y) {
      for (int x = 0; x < G.X; ++x) {
        if (x > 0)
          Out += ' ';
        Append(Out, G.Cost({Layer, x, y}));
      }
      Out += '\n';
    }
  return Out;
}

std::string FormatNetlist(const std::vector<Net> &Nets) {
  std::string Out;
  Append(Out, static_cast<std::int64_t>(Nets.size()));
  Out += '\n';
  for (const Net &N : Nets) {
    Append(Out, N.Id);
    for (const Cell &Pin : {N.Pin1, N.Pin2})
      for (const int V : {FileLayer(Pin.Layer), Pin.X, Pin.Y}) {
        Out += ' ';
        Append(Out, V);
      }
    Out += '\n';
  }
  return Out;
}

std::string FormatRoutes(const std::vector<Net> &Nets, const std::vector<NetRoute> &Routes) {
  std::string Out;
  const auto Line = [&Out](int L, int X, int Y) {
    Append(Out, L);
    Out += ' ';
    Append(Out, X);
    Out += ' ';
    Append(Out, Y);
    Out += '\n';
  };
  Append(Out, static_cast<std::int64_t>(Routes.size()));
  Out += '\n';
  for (const NetRoute &R : Routes) {
    Append(Out, Nets[R.Net].Id);
    Out += '\n';
    const auto &Cells = R.Path.Cells;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
      if (i > 0 && IsVia(Cells[i - 1], Cells[i]))
        Line(ViaLine, Cells[i].X, Cells[i].Y);
      Line(FileLayer(Cells[i].Layer), Cells[i].X, Cells[i].Y);
    }
    Out += "0\n";
  }
  return Out;
}

void WriteFileAtomically(const std::string &Path, std::string_view Content) {
  std::string Temp = Path + ".XXXXXX";
  const int Fd = ::mkstemp(Temp.data());
  if (Fd < 0)
    throw FileError(
        Path, 0, std::string("cannot create a temporary file beside it: ") + std::strerror(errno));
  const auto Fail = [&](const char *What) {
    const int Err = errno;
    ::close(Fd);
    ::unlink(Temp.c_str());
    throw FileError(Path, 0, std::string(What) + std::strerror(Err));
  };
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  if (::fchmod(Fd, 0666 & ~Mask) != 0)
    Fail("cannot set the file's mode: ");
  std::size_t Done = 0;
  while (Done < Content.size()) {
    const ssize_t N = ::write(Fd, Content.data() + Done, Content.size() - Done);
    if (N < 0 && errno == EINTR)
      continue;
    if (N <= 0)
      Fail("cannot write: ");
    Done += static_cast<std::size_t>(N);
  }
  if (::fsync(Fd) != 0)
    Fail("cannot flush to disk: ");
  if (::close(Fd) != 0) {
    const int Err = errno;
    ::unlink(Temp.c_str());
    throw FileError(Path, 0, std::string("cannot write: ") + std::strerror(Err));
  }
  if (::rename(Temp.c_str(), Path.c_str()) != 0) {
    const int Err = errno;
    ::unlink(Temp.c_str());
    throw FileError(Path, 0, std::string("cannot replace the file: ") + std::strerror(Err));
  }
}

} // namespace lee::maze
