// Fuzz target: the three course readers and the checker on a grid, a netlist and a routes file cut
// from the bytes.
//
// The bytes are the grid file, "%%", the netlist, "%%", the routes file (a missing part is empty).
// Each file that parses is written back and must read the same; when all three parse and the grid
// is small, every optimality scope's grade must hold together, and the valid routes written out
// again must check valid at the same figures. A reader never takes a size on trust: no allocation
// while reading is much larger than the text read (a header may ask for 16,777,216 cells in a
// few bytes). Every message a file gets, and the bytes as a file name, show no raw control byte
// and nothing outside printable ASCII but valid UTF-8 of a name.
#include "maze/Check.h"
#include "maze/CourseFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LEE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// The largest single allocation since it was last set to 0.
std::size_t Largest = 0;

void Allocated(std::size_t Bytes) {
  if (Bytes > Largest)
    Largest = Bytes;
}

} // namespace

#if defined(LEE_ADDRESS_SANITIZER)
// Under the address sanitizer its allocator tells of every allocation.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void *,
                                                                  std::size_t),
                                                         void (*)(const volatile void *));
namespace {
[[maybe_unused]] const int Hooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void *, std::size_t Bytes) { Allocated(Bytes); },
    [](const volatile void *) {});
} // namespace
#else
// Elsewhere every operator new of the program counts (the containers allocate through it); the
// other forms of new and delete call these.
void *operator new(std::size_t Bytes) {
  Allocated(Bytes);
  if (void *P = std::malloc(Bytes > 0 ? Bytes : 1))
    return P;
  throw std::bad_alloc();
}
void operator delete(void *P) noexcept { std::free(P); }
void operator delete(void *P, std::size_t) noexcept { std::free(P); }
#endif

namespace {

using namespace lee::maze;

// What reading a text of Bytes may allocate at once: the grid's costs take two bytes of storage
// for each byte of text at most (a cost and its space are two bytes, its int32 four), the nets
// about the same; the rest is small.
std::size_t ReadingBound(std::size_t Bytes) { return 4 * Bytes + (std::size_t{64} << 10); }

// Printable ASCII only: what lee-route's messages hold, whatever the file.
bool Printable(std::string_view Text) {
  for (const char C : Text)
    if (static_cast<unsigned char>(C) < 0x20 || static_cast<unsigned char>(C) >= 0x7f)
      return false;
  return true;
}

// Valid UTF-8 with no control character (C0, DEL or C1): what a file name is shown as.
bool ShownSafely(std::string_view Text) {
  for (std::size_t I = 0; I < Text.size();) {
    const auto B = static_cast<unsigned char>(Text[I]);
    if (B < 0x20 || B == 0x7f)
      return false;
    if (B < 0x80) {
      ++I;
      continue;
    }
    const std::size_t Length = B >= 0xf0 ? 4 : B >= 0xe0 ? 3 : B >= 0xc2 ? 2 : 0;
    if (Length == 0 || B > 0xf4 || I + Length > Text.size())
      return false;
    std::uint32_t Code = B & (0x7f >> Length);
    for (std::size_t K = 1; K < Length; ++K) {
      const auto Next = static_cast<unsigned char>(Text[I + K]);
      if ((Next & 0xc0) != 0x80)
        return false;
      Code = Code << 6 | (Next & 0x3f);
    }
    const std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Least[Length] || Code > 0x10ffff || (Code >= 0xd800 && Code <= 0xdfff) ||
        (Code >= 0x80 && Code < 0xa0))
      return false;
    I += Length;
  }
  return true;
}

constexpr std::string_view Separator = "%%";
// The searches behind the verdicts grow with the grid; above this each input would take too long.
constexpr int MaxCheckedCells = 4096;

void Require(bool Holds) {
  if (!Holds)
    std::abort();
}

// The text before the next separator, taken off the front of Rest.
std::string_view TakePart(std::string_view &Rest) {
  const std::size_t At = Rest.find(Separator);
  const std::string_view Part = Rest.substr(0, At);
  Rest = At == std::string_view::npos ? std::string_view() : Rest.substr(At + Separator.size());
  return Part;
}

// P's result, or nothing when it threw its file's error. Either way nothing it allocated at once
// was far above the Bytes of text it reads, and an error's words are printable ASCII.
template <class Parse> auto Parsed(std::size_t Bytes, Parse &&P) -> std::optional<decltype(P())> {
  Largest = 0;
  std::optional<decltype(P())> Result;
  try {
    Result = P();
  } catch (const FileError &E) {
    Require(E.File == "f" && E.Line >= 1 && *E.what() != '\0');
    Require(Printable(E.what()) && Printable(FaultText(E.Why)) && Printable(E.Why.Token) &&
            Printable(WhereOf(E)));
  }
  Require(Largest <= ReadingBound(Bytes));
  return Result;
}

bool SameSteps(const RouteBlock &A, const RouteBlock &B) {
  if (A.Net != B.Net || A.Steps.size() != B.Steps.size())
    return false;
  for (std::size_t i = 0; i < A.Steps.size(); ++i)
    if (A.Steps[i].Layer != B.Steps[i].Layer || A.Steps[i].X != B.Steps[i].X ||
        A.Steps[i].Y != B.Steps[i].Y)
      return false;
  return true;
}

void RequireBlocksRead(const std::vector<Net> &Nets, const std::vector<RouteBlock> &Blocks) {
  Require(Blocks.size() == Nets.size());
  std::vector<bool> Seen(Nets.size());
  for (const RouteBlock &B : Blocks) {
    Require(B.Net >= 0 && B.Net < static_cast<int>(Nets.size()) && !Seen[B.Net]);
    Seen[B.Net] = true;
    int Line = B.Line;
    Require(Line >= 1);
    for (const RouteBlock::Step &S : B.Steps) {
      Require(S.Layer >= FileLayer(0) && S.Layer <= ViaLine && S.Line >= Line);
      Line = S.Line;
    }
  }
}

// The report agrees with itself and with the blocks it grades.
void RequireReportHolds(const std::vector<RouteBlock> &Blocks, const CheckReport &R,
                        OptimalityScope Scope) {
  Require(R.Nets.size() == Blocks.size());
  int Invalid = 0, Routed = 0, NotOptimal = 0;
  std::int64_t Total = 0;
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    const NetCheck &N = R.Nets[i];
    const RouteBlock &B = Blocks[i];
    Require(N.Net == B.Net && N.Line == B.Line && N.Routed == !B.Steps.empty());
    if (!N.Valid) {
      ++Invalid;
      Require(N.Routed && !N.Reason.empty() && N.ReasonLine >= B.Steps.front().Line &&
              N.ReasonLine <= B.Steps.back().Line && N.Verdict == Optimality::NotAsked);
      continue;
    }
    Require(N.Reason.empty());
    if (N.Routed) {
      ++Routed;
      Total += N.Figures.Cost;
      Require(N.Figures.Length >= 1 && N.Figures.Cost >= N.Figures.Length);
    }
    Require((N.Verdict == Optimality::NotAsked) == (Scope == OptimalityScope::None));
    NotOptimal += N.Verdict == Optimality::NotOptimal;
    if (N.Verdict == Optimality::NotOptimal)
      Require(N.Routed ? !N.RoutableAfterAll && N.CheaperCost < N.Figures.Cost
                       : N.RoutableAfterAll && N.CheaperCost >= 1);
    if (N.Verdict == Optimality::NotProved)
      Require(N.Routed && N.LowerBound < N.BestKnown && N.BestKnown <= N.Figures.Cost);
  }
  Require(R.Invalid == Invalid && R.Routed == Routed && R.TotalCost == Total &&
          R.NotOptimal == NotOptimal);
}

// Each block's valid route, the others unroutable, as lee-route would write them.
std::vector<NetRoute> ValidRoutes(const std::vector<RouteBlock> &Blocks, const CheckReport &R) {
  std::vector<NetRoute> Routes;
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    NetRoute Each{Blocks[i].Net, {}};
    if (R.Nets[i].Valid)
      for (const RouteBlock::Step &S : Blocks[i].Steps)
        if (S.Layer != ViaLine)
          Each.Path.Cells.push_back({LayerOfFile(S.Layer), S.X, S.Y});
    Routes.push_back(std::move(Each));
  }
  return Routes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  std::string_view Rest(reinterpret_cast<const char *>(Data), Size);
  // The bytes as a hand-in's name: shown safely, and a name already safe is shown as it is.
  const std::string Name = FileNameText(Rest);
  Require(ShownSafely(Name) && (!ShownSafely(Rest) || Name == Rest));
  const std::string_view GridText = TakePart(Rest);
  const std::string_view NetsText = TakePart(Rest);
  const std::string_view RoutesText = TakePart(Rest);

  const auto G = Parsed(GridText.size(), [&] { return ParseGrid(GridText, "f"); });
  if (!G)
    return 0;
  const Grid Back = ParseGrid(FormatGrid(*G), "f");
  Require(Back == *G);

  const auto Nets = Parsed(NetsText.size(), [&] { return ParseNetlist(NetsText, "f", *G); });
  if (!Nets)
    return 0;
  const std::vector<Net> NetsBack = ParseNetlist(FormatNetlist(*Nets), "f", *G);
  Require(NetsBack == *Nets);

  // A routes file's storage follows the netlist's size as well as its own.
  const auto Blocks = Parsed(NetsText.size() + RoutesText.size(),
                             [&] { return ParseRoutes(RoutesText, "f", *G, *Nets); });
  if (!Blocks)
    return 0;
  RequireBlocksRead(*Nets, *Blocks);
  if (G->CellCount() > MaxCheckedCells)
    return 0;

  std::optional<CheckReport> Plain;
  for (const OptimalityScope Scope :
       {OptimalityScope::None, OptimalityScope::Before, OptimalityScope::All}) {
    const CheckReport R = Check(*G, *Nets, *Blocks, Scope);
    RequireReportHolds(*Blocks, R, Scope);
    if (!Plain) {
      Plain = R;
      continue;
    }
    // Validity and figures do not depend on what optimality is judged against.
    for (std::size_t i = 0; i < R.Nets.size(); ++i)
      Require(R.Nets[i].Valid == Plain->Nets[i].Valid &&
              R.Nets[i].Figures.Cost == Plain->Nets[i].Figures.Cost);
  }

  // An invalid route holds no cells, so written unroutable it leaves the others as they were.
  const std::string Again = FormatRoutes(*Nets, ValidRoutes(*Blocks, *Plain));
  const std::vector<RouteBlock> BlocksAgain = ParseRoutes(Again, "f", *G, *Nets);
  RequireBlocksRead(*Nets, BlocksAgain);
  const CheckReport R = Check(*G, *Nets, BlocksAgain, OptimalityScope::None);
  Require(R.Invalid == 0 && R.Routed == Plain->Routed && R.TotalCost == Plain->TotalCost);
  for (std::size_t i = 0; i < BlocksAgain.size(); ++i)
    Require(!Plain->Nets[i].Valid || SameSteps(BlocksAgain[i], (*Blocks)[i]));
  return 0;
}
