// What the lab's course files hold, as far as the window has read or written them: the grid with
// its nets, and the routes; the document is clean when both are what it holds.
#pragma once

#include <cstddef>
#include <optional>

namespace lee::lab {

class LabDocument;

class SavedFiles {
public:
  // The grid and its nets, or the routes, as Doc holds them now are what their files hold: just
  // read or written.
  void GridKept(const LabDocument &Doc);
  void RoutesKept(const LabDocument &Doc);
  // Whether the files hold what Doc holds. Routes that were never read or written are saved
  // while Doc has none.
  bool GridSaved(const LabDocument &Doc) const;
  bool RoutesSaved(const LabDocument &Doc) const;
  // Marks Doc's undo stack clean when both files hold what Doc holds.
  void MarkClean(LabDocument &Doc) const;

private:
  // Hashes of what the files hold; none before the first read or write.
  std::optional<std::size_t> Grid;
  std::optional<std::size_t> Routes;
};

} // namespace lee::lab
