// SearchRecord: the states a search settles, kept in a few bytes each for a replay, up to a cap.
#pragma once

#include "maze/Search.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lee::maze {

// Records every state FindRoute settles and where each of its searches began, so that a window
// can replay it step by step. A state takes a little over six bytes: its cell, a byte of
// direction, via and phase, and its label as a byte's rise over the state before (labels never
// fall within a phase), with the whole label kept aside for a fall or a bigger rise, and every
// 64th label whole; a bit of the byte marks where a wave front begins, so that a replay finds
// its fronts without reading a label. Past Cap states the rest are dropped.
class SearchRecord : public SearchObserver {
public:
  static constexpr std::size_t DefaultCap = 10'000'000;

  // GridX is the width of the grid searched, which turns a cell into its index and back.
  explicit SearchRecord(int GridX, std::size_t Cap = DefaultCap);
  ~SearchRecord() override;

  void Searching(Algorithm A) override { Searched = A; }
  void Began(SearchPhase P) override;
  void Settled(const SearchStep &Step) override;

  // Which search FindRoute ran, once it has said so.
  std::optional<Algorithm> Search() const { return Searched; }
  // The states kept, the I-th of them and the search that settled it.
  std::size_t Size() const { return Count; }
  SearchStep Step(std::size_t I) const;
  SearchPhase PhaseOf(std::size_t I) const;
  // True when state I is the first one a search settled after Began.
  bool StartsPhase(std::size_t I) const;
  // True when state I begins a wave front: it is the first state, the first of its phase, or
  // its label is not the one of the state before.
  bool StartsFront(std::size_t I) const;
  // The first state after state I that begins a wave front, or Size() when none does.
  std::size_t NextFront(std::size_t I) const;
  // True when the cap was reached and later states were dropped.
  bool Cut() const { return Dropped; }
  // "replay cut at N states" when cut, else "".
  std::string Note() const;
  // The heap memory the record holds, in bytes.
  std::size_t BytesUsed() const;

private:
  struct Block;

  int X;
  std::size_t Cap;
  std::size_t Count = 0;
  bool Dropped = false;
  std::optional<Algorithm> Searched;
  SearchPhase Phase = SearchPhase::Main;
  bool PhaseStarts = false;   // the next state is the first of its phase
  std::int64_t LastLabel = 0; // the label of the state before
  std::vector<std::unique_ptr<Block>> Blocks;
  std::vector<std::int64_t> Escapes; // labels that a byte's rise cannot give, in order
};

} // namespace lee::maze
