// Reading and writing the course files.
#include "maze/CourseFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace lee::maze {

namespace {

// Integers separated by white space, each with its line, without copying a token. A UTF-8
// byte-order mark at the start is skipped; a line ends at LF, CR LF or a lone CR.
class Scanner {
public:
  Scanner(std::string_view Text, const std::string &Name)
      : Begin(Text.data() + (Text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0)), P(Begin),
        End(Text.data() + Text.size()), Name(Name) {}

  // Reads the next integer into V; false at the end of the text.
  bool Next(std::int64_t &V) {
    while (P != End && IsSpace(*P)) {
      Line += *P == '\n' || (*P == '\r' && (P + 1 == End || P[1] != '\n'));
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

  // Reads the next integer into V only when it lies on line At; false, reading nothing, when the
  // text ends first or the integer is on a later line.
  bool NextOnLine(int At, std::int64_t &V) {
    const char *Was = P;
    const int WasLine = Line, WasToken = TokenLine;
    if (Next(V) && TokenLine == At)
      return true;
    P = Was;
    Line = WasLine;
    TokenLine = WasToken;
    return false;
  }

  // The next integer, or the fault Ended() gives when the text has ended.
  template <class Why> std::int64_t Expect(const Why &Ended) {
    std::int64_t V = 0;
    if (!Next(V))
      FailAt(LastLine(), Ended());
    return V;
  }
  // The next integer, or a fault of Kind when the text has ended.
  std::int64_t Expect(FaultKind Kind) {
    return Expect([Kind] { return Fault{Kind}; });
  }

  [[noreturn]] void Fail(Fault Why) const { FailAt(TokenLine, std::move(Why)); }
  // Kept out of Next so that the loop over digits stays small.
  [[noreturn, gnu::noinline]] void BadToken(const char *Start, bool NotInteger) {
    while (P != End && !IsSpace(*P))
      ++P;
    Fail({NotInteger ? FaultKind::NotInteger : FaultKind::OutOfRange,
          {},
          FileBytesText({Start, static_cast<std::size_t>(P - Start)})});
  }
  [[noreturn]] void FailAt(int At, Fault Why) const { throw FileError(Name, At, std::move(Why)); }
  // A fault of Kind, with the value and Count, if a value follows the last one.
  void ExpectEnd(FaultKind Kind, std::int64_t Count) {
    std::int64_t V = 0;
    if (Next(V))
      Fail({Kind, {V, Count}});
  }
  // Bytes not yet read: each further value takes at least two, a digit and the white space
  // before it.
  std::int64_t Left() const { return End - P; }
  // Once Next has found the end: the file's last line, where a missing value is noticed. A final
  // line break ends that line rather than starting another.
  int LastLine() const { return Line - (P != Begin && (P[-1] == '\n' || P[-1] == '\r')); }
  int TokenLine = 0;

private:
  static bool IsSpace(char C) { return SpaceTable[static_cast<unsigned char>(C)]; }
  static constexpr auto SpaceTable = [] {
    std::array<bool, 256> T{};
    for (const char C : {' ', '\n', '\t', '\r', '\v', '\f'})
      T[static_cast<unsigned char>(C)] = true;
    return T;
  }();
  static constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
  static constexpr std::uint64_t Limit = 2'147'483'648ull; // -INT32_MIN
  const char *Begin;
  const char *P;
  const char *End;
  const std::string &Name;
  int Line = 1;
};

// The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out of
// room and its error code is not looked at. to_chars writes no terminating zero; R.ptr is the end
// of the text.
void Append(std::string &Out, std::int64_t V) {
  char Buf[24];
  const auto R = std::to_chars(Buf, Buf + sizeof Buf, V);
  Out.append(Buf, R.ptr);
}

[[noreturn, gnu::noinline]] void BadCost(const Scanner &S, std::int64_t C, int Layer,
                                         std::int64_t X, std::int64_t Y) {
  S.Fail({FaultKind::BadCost, {C, X, Y, FileLayer(Layer), MaxCellCost}});
}

} // namespace

Route PathOf(const RouteBlock &Block) {
  Route Path;
  // Counts the via lines too, so it is an upper bound and the cells are added without
  // reallocating.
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
    throw FileError(Path, 0, {FaultKind::CannotOpen, {errno}});
  struct stat St {};
  if (::fstat(Fd, &St) != 0) {
    const int Err = errno;
    ::close(Fd);
    throw FileError(Path, 0, {FaultKind::CannotRead, {Err}});
  }
  if (!S_ISREG(St.st_mode)) {
    ::close(Fd);
    throw FileError(Path, 0, {FaultKind::NotRegularFile});
  }
  if (St.st_size > MaxFileBytes) {
    ::close(Fd);
    throw FileError(Path, 0, {FaultKind::TooLarge, {MaxFileBytes}});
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
                      N == 0 ? Fault{FaultKind::ChangedWhileRead}
                             : Fault{FaultKind::CannotRead, {Err}});
    }
    Done += static_cast<std::size_t>(N);
  }
  ::close(Fd);
  return Text;
}

std::optional<std::pair<std::int64_t, std::int64_t>> GridSizeOf(std::string_view Text) {
  const std::string Name;
  Scanner S(Text, Name);
  std::int64_t X = 0, Y = 0;
  try {
    if (S.Next(X) && S.Next(Y))
      return std::pair{X, Y};
  } catch (const FileError &) {
  }
  return std::nullopt;
}

Grid ParseGrid(std::string_view Text, const std::string &Name) {
  Scanner S(Text, Name);
  const std::int64_t X = S.Expect(FaultKind::EndsBeforeColumns);
  if (X < 1)
    S.Fail({FaultKind::ColumnsBelowOne, {X}});
  const std::int64_t Y = S.Expect(FaultKind::EndsBeforeRows);
  if (Y < 1)
    S.Fail({FaultKind::RowsBelowOne, {Y}});
  if (X * Y > MaxGridCells)
    S.Fail({FaultKind::GridTooLarge, {X * Y, MaxGridCells}});
  std::int64_t Penalty[2];
  for (int i = 0; i < 2; ++i) {
    Penalty[i] =
        S.Expect(i == 0 ? FaultKind::EndsBeforeBendPenalty : FaultKind::EndsBeforeViaPenalty);
    if (Penalty[i] < 0 || Penalty[i] > MaxPenalty)
      S.Fail({i == 0 ? FaultKind::BendPenaltyOutOfRange : FaultKind::ViaPenaltyOutOfRange,
              {Penalty[i], MaxPenalty}});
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
        S.FailAt(S.LastLine(), {FaultKind::EndsInCosts, {Layer * PerLayer + i, 2 * PerLayer}});
      if (C == 0 || C > MaxCellCost)
        BadCost(S, C, Layer, i % X, i / X);
      if (Room)
        G.Costs[static_cast<std::size_t>(i) * 2 + Layer] = static_cast<std::int32_t>(C);
    }
  S.ExpectEnd(FaultKind::ExtraAfterCosts, 2 * PerLayer);
  return G;
}

std::vector<Net> ParseNetlist(std::string_view Text, const std::string &Name, const Grid &G) {
  Scanner S(Text, Name);
  const std::int64_t N = S.Expect(FaultKind::EndsBeforeNetCount);
  if (N < 0 || N > MaxNets)
    S.Fail({FaultKind::NetCountOutOfRange, {N, MaxNets}});
  std::vector<Net> Nets;
  // Seven values to a net: no more nets than the text has room for.
  Nets.reserve(static_cast<std::size_t>(std::min(N, S.Left() / 14)));
  std::unordered_map<std::int64_t, int> Seen;
  for (std::int64_t i = 0; i < N; ++i) {
    const auto Ended = [i, N](FaultKind Kind) { return [=] { return Fault{Kind, {i + 1, N}}; }; };
    Net Each;
    const std::int64_t Id = S.Expect(Ended(FaultKind::EndsBeforeNetId));
    if (!Seen.emplace(Id, static_cast<int>(i)).second)
      S.Fail({FaultKind::NetIdRepeated, {Id}});
    Each.Id = static_cast<int>(Id);
    const int IdLine = S.TokenLine;
    const auto PinEnded = Ended(FaultKind::EndsBeforePin);
    const auto CheckPin = [&](std::int64_t L, std::int64_t Px, std::int64_t Py) {
      if (Px < 0 || Px >= G.X || Py < 0 || Py >= G.Y)
        S.Fail({FaultKind::PinOutsideGrid, {Px, Py, L, Id, G.X, G.Y}});
      return Cell{LayerOfFile(static_cast<int>(L)), static_cast<int>(Px), static_cast<int>(Py)};
    };
    const auto CheckLayer = [&](std::int64_t L) {
      if (L != FileLayer(0) && L != FileLayer(1))
        S.Fail({FaultKind::PinLayerBad, {L, Id}});
    };
    // The first two pins may run onto the next lines, as the course files always could.
    for (Cell *Pin : {&Each.Pin1, &Each.Pin2}) {
      const std::int64_t L = S.Expect(PinEnded);
      CheckLayer(L);
      const std::int64_t Px = S.Expect(PinEnded);
      const std::int64_t Py = S.Expect(PinEnded);
      *Pin = CheckPin(L, Px, Py);
    }
    // Further pins stand on the NetID's line.
    std::int64_t L = 0;
    while (S.NextOnLine(IdLine, L)) {
      CheckLayer(L);
      std::int64_t Px = 0, Py = 0;
      if (!S.NextOnLine(IdLine, Px) || !S.NextOnLine(IdLine, Py))
        S.FailAt(IdLine, {FaultKind::PinCutByLineEnd, {Id}});
      if (Each.PinCount() == MaxNetPins)
        S.Fail({FaultKind::TooManyPins, {Id, MaxNetPins}});
      Each.MorePins.push_back(CheckPin(L, Px, Py));
    }
    if (Each.IsTree()) {
      std::unordered_set<std::int64_t> Pins;
      for (int p = 0; p < Each.PinCount(); ++p) {
        const Cell &Pin = Each.Pin(p);
        if (!Pins.insert(G.Index(Pin)).second)
          S.FailAt(IdLine, {FaultKind::PinRepeated, {Pin.X, Pin.Y, FileLayer(Pin.Layer), Id}});
      }
    }
    Nets.push_back(std::move(Each));
  }
  S.ExpectEnd(FaultKind::ExtraAfterNets, N);
  return Nets;
}

std::vector<RouteBlock> ParseRoutes(std::string_view Text, const std::string &Name, const Grid &G,
                                    const std::vector<Net> &Nets) {
  Scanner S(Text, Name);
  const std::int64_t N = S.Expect(FaultKind::EndsBeforeRouteCount);
  if (N != static_cast<std::int64_t>(Nets.size()))
    S.Fail({FaultKind::RouteCountMismatch, {N, static_cast<std::int64_t>(Nets.size())}});
  std::unordered_map<std::int64_t, int> IndexOf;
  for (int i = 0; i < static_cast<int>(Nets.size()); ++i)
    IndexOf.emplace(Nets[i].Id, i);
  std::vector<bool> Done(Nets.size());
  // A route cannot hold more lines than both layers' cells and a via line between each pair.
  const std::int64_t MaxSteps = 3 * static_cast<std::int64_t>(G.X) * G.Y;
  std::vector<RouteBlock> Blocks;
  Blocks.reserve(Nets.size());
  for (std::int64_t b = 0; b < N; ++b) {
    const std::int64_t Id = S.Expect([b] {
      return Fault{FaultKind::EndsBeforeRouteNetId, {b + 1}};
    });
    const auto It = IndexOf.find(Id);
    if (It == IndexOf.end())
      S.Fail({FaultKind::RouteNetUnknown, {Id}});
    if (Done[It->second])
      S.Fail({FaultKind::RouteNetRepeated, {Id}});
    Done[It->second] = true;
    RouteBlock Block;
    Block.Net = It->second;
    Block.Line = S.TokenLine;
    const auto Ended = [Id](FaultKind Kind) { return [=] { return Fault{Kind, {Id}}; }; };
    for (;;) {
      const std::int64_t L = S.Expect(Ended(FaultKind::EndsBeforeRouteEnd));
      if (L == 0)
        break;
      const int Line = S.TokenLine;
      if (L < FileLayer(0) || L > ViaLine)
        S.Fail({FaultKind::RouteLayerBad, {L, Id}});
      const std::int64_t Px = S.Expect(Ended(FaultKind::EndsBeforeCellX));
      const std::int64_t Py = S.Expect(Ended(FaultKind::EndsBeforeCellY));
      if (static_cast<std::int64_t>(Block.Steps.size()) >= MaxSteps)
        S.Fail({FaultKind::RouteTooLong, {Id}});
      Block.Steps.push_back(
          {static_cast<int>(L), static_cast<int>(Px), static_cast<int>(Py), Line});
    }
    Blocks.push_back(std::move(Block));
  }
  S.ExpectEnd(FaultKind::ExtraAfterRoutes, N);
  return Blocks;
}

// The temporary string lives until the parser returns, and the grid keeps no view into it.
// ReadNetlist and ReadRoutes rely on the same.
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
  // Three bytes a cell suit costs of one or two digits with a separator; longer costs just make
  // the string grow.
  Out.reserve(static_cast<std::size_t>(G.CellCount()) * 3 + 64);
  for (const std::int64_t V : {std::int64_t{G.X}, std::int64_t{G.Y}, std::int64_t{G.BendPenalty}}) {
    Append(Out, V);
    Out += ' ';
  }
  Append(Out, G.ViaPenalty);
  Out += '\n';
  // Layer by layer, the order ParseGrid expects, although Costs interleaves the layers.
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
    for (int p = 0; p < N.PinCount(); ++p)
      for (const int V : {FileLayer(N.Pin(p).Layer), N.Pin(p).X, N.Pin(p).Y}) {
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
    throw FileError(Path, 0, {FaultKind::CannotCreateTemporary, {errno}});
  const auto Fail = [&](FaultKind Kind) {
    const int Err = errno;
    ::close(Fd);
    ::unlink(Temp.c_str());
    throw FileError(Path, 0, {Kind, {Err}});
  };
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  if (::fchmod(Fd, 0666 & ~Mask) != 0)
    Fail(FaultKind::CannotSetMode);
  std::size_t Done = 0;
  while (Done < Content.size()) {
    const ssize_t N = ::write(Fd, Content.data() + Done, Content.size() - Done);
    if (N < 0 && errno == EINTR)
      continue;
    if (N <= 0)
      Fail(FaultKind::CannotWrite);
    Done += static_cast<std::size_t>(N);
  }
  if (::fsync(Fd) != 0)
    Fail(FaultKind::CannotFlush);
  if (::close(Fd) != 0) {
    const int Err = errno;
    ::unlink(Temp.c_str());
    throw FileError(Path, 0, {FaultKind::CannotWrite, {Err}});
  }
  if (::rename(Temp.c_str(), Path.c_str()) != 0) {
    const int Err = errno;
    ::unlink(Temp.c_str());
    throw FileError(Path, 0, {FaultKind::CannotReplace, {Err}});
  }
}

} // namespace lee::maze
