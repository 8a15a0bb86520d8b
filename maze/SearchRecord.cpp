// SearchRecord's packing: states in blocks of fixed arrays, labels as rises with exact escapes.
#include "maze/SearchRecord.h"

#include <algorithm>

namespace lee::maze {

namespace {

// States per allocation, and per label kept whole: Step adds up at most a run's rises.
constexpr std::size_t BlockStates = 1024;
constexpr std::size_t RunStates = 64;
constexpr std::size_t BlockRuns = BlockStates / RunStates;

// The flags byte of a state.
constexpr std::uint8_t DirBits = 0x07; // direction + 1: 0 for none, 1..4 for East..North
constexpr std::uint8_t AfterViaBit = 0x08;
constexpr std::uint8_t CarryBit = 0x10; // settled by the carry-through search
constexpr std::uint8_t PhaseStartBit = 0x20;
constexpr std::uint8_t EscapeBit = 0x40; // the label is the next of the escapes
constexpr std::uint8_t FrontStartBit = 0x80;

} // namespace

// Within one phase the labels never fall, for each of the searches: Lee's wave numbers and
// Hadlock's detour numbers are taken in order, and Dijkstra's costs come off a monotone queue. So
// do A*'s keys, cost so far plus the estimate to pin 2, because the estimate is consistent: a
// planar move lowers it by at most one cheapest cell and costs at least that cell, and a via
// lowers it by at most a via and a cheapest cell and costs at least that; so a key pushed is never
// below the key it was pushed from, and the monotone queue gives them back in order. Soukup's wave
// numbers, the two-sided wave's (a wave of each side in turn) and the line probes' levels (a level
// of each side in turn) are told in order too. A rise is
// then a byte nearly always; a new phase's fall, or a jump past 255 (dear cells or a bend in a
// cost search), goes to the escapes whole, so no label is ever approximated.
struct SearchRecord::Block {
  std::int64_t First[BlockRuns];        // the label of each run's first state
  std::size_t EscapesBefore[BlockRuns]; // escapes taken by the states before each run
  std::uint32_t Cells[BlockStates];     // Grid::Index of each state's cell
  std::uint8_t Flags[BlockStates];
  std::uint8_t Rises[BlockStates]; // the label's rise over the state before
};

SearchRecord::SearchRecord(int GridX, std::size_t Cap) : X(GridX), Cap(Cap) {}
SearchRecord::~SearchRecord() = default;

void SearchRecord::Began(SearchPhase P) {
  Phase = P;
  PhaseStarts = true;
}

void SearchRecord::Settled(const SearchStep &S) {
  if (Count == Cap) {
    Dropped = true;
    return;
  }
  const std::size_t At = Count % BlockStates;
  if (At == 0)
    Blocks.push_back(std::make_unique<Block>());
  Block &B = *Blocks.back();
  const bool RunStarts = At % RunStates == 0;
  if (RunStarts) {
    B.First[At / RunStates] = S.Label;
    B.EscapesBefore[At / RunStates] = Escapes.size();
  }
  B.Cells[At] = static_cast<std::uint32_t>((S.At.Y * X + S.At.X) * 2 + S.At.Layer);
  std::uint8_t Flags = static_cast<std::uint8_t>(S.Dir + 1) & DirBits;
  if (S.AfterVia)
    Flags |= AfterViaBit;
  if (Phase == SearchPhase::CarryThrough)
    Flags |= CarryBit;
  if (PhaseStarts)
    Flags |= PhaseStartBit;
  if (Count == 0 || PhaseStarts || S.Label != LastLabel)
    Flags |= FrontStartBit;
  B.Rises[At] = 0;
  if (!RunStarts) {
    const std::int64_t Rise = S.Label - LastLabel;
    if (Rise >= 0 && Rise <= 0xff) {
      B.Rises[At] = static_cast<std::uint8_t>(Rise);
    } else {
      Flags |= EscapeBit;
      Escapes.push_back(S.Label);
    }
  }
  B.Flags[At] = Flags;
  LastLabel = S.Label;
  PhaseStarts = false;
  ++Count;
}

SearchStep SearchRecord::Step(std::size_t I) const {
  const Block &B = *Blocks[I / BlockStates];
  const std::size_t At = I % BlockStates;
  const std::size_t Run = At / RunStates;
  // The label from its run's first, rise by rise.
  std::int64_t Label = B.First[Run];
  std::size_t Escape = B.EscapesBefore[Run];
  for (std::size_t k = Run * RunStates + 1; k <= At; ++k)
    Label = B.Flags[k] & EscapeBit ? Escapes[Escape++] : Label + B.Rises[k];
  const std::uint32_t Index = B.Cells[At];
  const int Xy = static_cast<int>(Index / 2);
  SearchStep S;
  S.At = {static_cast<int>(Index % 2), Xy % X, Xy / X};
  S.Dir = (B.Flags[At] & DirBits) - 1;
  S.AfterVia = (B.Flags[At] & AfterViaBit) != 0;
  S.Label = Label;
  return S;
}

bool SearchRecord::StartsPhase(std::size_t I) const {
  return (Blocks[I / BlockStates]->Flags[I % BlockStates] & PhaseStartBit) != 0;
}

bool SearchRecord::StartsFront(std::size_t I) const {
  return (Blocks[I / BlockStates]->Flags[I % BlockStates] & FrontStartBit) != 0;
}

std::size_t SearchRecord::NextFront(std::size_t I) const {
  // Only the flags are read, a block's at a time.
  for (std::size_t Next = I + 1; Next < Count;) {
    const std::uint8_t *Flags = Blocks[Next / BlockStates]->Flags;
    const std::size_t End = std::min(Count - Next / BlockStates * BlockStates, BlockStates);
    for (std::size_t At = Next % BlockStates; At < End; ++At)
      if (Flags[At] & FrontStartBit)
        return Next / BlockStates * BlockStates + At;
    Next = (Next / BlockStates + 1) * BlockStates;
  }
  return Count;
}

SearchPhase SearchRecord::PhaseOf(std::size_t I) const {
  return Blocks[I / BlockStates]->Flags[I % BlockStates] & CarryBit ? SearchPhase::CarryThrough
                                                                    : SearchPhase::Main;
}

std::string SearchRecord::Note() const {
  return Dropped ? "replay cut at " + std::to_string(Count) + " states" : std::string();
}

std::size_t SearchRecord::BytesUsed() const {
  return Blocks.capacity() * sizeof(Blocks[0]) + Blocks.size() * sizeof(Block) +
         Escapes.capacity() * sizeof(Escapes[0]);
}

} // namespace lee::maze
