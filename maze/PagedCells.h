// A per-cell table in pages that are allocated when first written, so that a search or a board
// pays memory for the cells it touches, not for the whole grid.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace lee::maze::detail {

// Width values of type T per cell, for Cells cells, every value Fill until written, in pages of
// 2^Shift cells. Fixed, when not 0, is the width every Reset gives, known to the compiler. Reads of
// a page never written see a shared page of Fill values, so a read costs no branch; a write
// allocates its page. The pages written since the last Refill can be put back to Fill without
// touching the others.
template <class T, std::size_t Shift = 10, std::size_t Fixed = 0> class PagedCells {
public:
  static constexpr std::size_t PageShift = Shift;
  static constexpr std::size_t PageCells = std::size_t{1} << PageShift;

  PagedCells() = default;
  PagedCells(const PagedCells &Other) { *this = Other; }
  PagedCells(PagedCells &&) noexcept = default;
  PagedCells &operator=(PagedCells &&) noexcept = default;
  PagedCells &operator=(const PagedCells &Other) {
    if (this == &Other)
      return *this;
    Reset(Other.Count, Other.Width, Other.Fill);
    for (std::size_t I = 0; I < Other.Own.size(); ++I)
      if (Other.Own[I]) {
        Own[I] = std::make_unique<T[]>(PageCells * Width);
        std::copy_n(Other.Own[I].get(), PageCells * Width, Own[I].get());
        Page[I] = Own[I].get();
      }
    Written = Other.Written;
    Listed = Other.Listed;
    return *this;
  }

  // Cells cells of Width values, all Fill, no page allocated.
  void Reset(std::size_t Cells, std::size_t Values, T Value) {
    Count = Cells;
    Width = Fixed ? Fixed : Values;
    Fill = Value;
    const std::size_t Pages = (Cells + PageCells - 1) / PageCells;
    // A page of zeros comes from calloc, which the system backs with memory only when written:
    // the shared page that every unwritten page reads costs nothing.
    FillPage.reset(static_cast<T *>(std::calloc(PageCells * Width, sizeof(T))));
    if (!FillPage)
      throw std::bad_alloc();
    if (Fill != T{})
      std::fill_n(FillPage.get(), PageCells * Width, Fill);
    Own.clear();
    Own.resize(Pages);
    Page.assign(Pages, FillPage.get());
    Written.clear();
    Listed.assign(Pages, 0);
  }
  std::size_t Cells() const { return Count; }
  std::size_t PerCell() const { return Fixed ? Fixed : Width; }

  // Cell's Width values, to read.
  const T *Read(std::size_t Cell) const {
    return Page[Cell >> PageShift] + (Cell & (PageCells - 1)) * PerCell();
  }
  // Value I of the table, cell I / PerCell()'s value I % PerCell(), to read: a table indexed as
  // one array of Cells() * PerCell() values.
  const T &operator[](std::size_t I) const { return Read(I / PerCell())[I % PerCell()]; }
  // Cell's Width values, to write: allocates the cell's page the first time.
  T *Write(std::size_t Cell) {
    const std::size_t I = Cell >> PageShift;
    if (!Listed[I])
      Take(I);
    return Page[I] + (Cell & (PageCells - 1)) * PerCell();
  }
  // Every page written since the last Refill back to Fill.
  void Refill() {
    for (const std::size_t I : Written) {
      std::fill_n(Own[I].get(), PageCells * Width, Fill);
      Listed[I] = 0;
    }
    Written.clear();
  }
  // The pages allocated, each PageCells * PerCell() values.
  std::size_t PagesHeld() const {
    return static_cast<std::size_t>(
        std::count_if(Own.begin(), Own.end(), [](const auto &P) { return P != nullptr; }));
  }

private:
  void Take(std::size_t I) {
    if (!Own[I]) {
      Own[I] = std::make_unique<T[]>(PageCells * Width);
      std::fill_n(Own[I].get(), PageCells * Width, Fill);
      Page[I] = Own[I].get();
    }
    Listed[I] = 1;
    Written.push_back(I);
  }

  std::size_t Count = 0;
  std::size_t Width = 1;
  T Fill{};
  struct Free {
    void operator()(T *P) const { std::free(P); }
  };
  std::unique_ptr<T[], Free> FillPage;
  std::vector<std::unique_ptr<T[]>> Own; // null where never written
  std::vector<T *> Page;                 // Own's page, or FillPage
  std::vector<std::size_t> Written;      // pages written since the last Refill
  std::vector<std::uint8_t> Listed;      // per page: in Written
};

} // namespace lee::maze::detail
