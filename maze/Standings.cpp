// Grading hand-ins and ranking them.
#include "maze/Standings.h"

#include "maze/CourseFiles.h"

#include <algorithm>
#include <new>
#include <numeric>

namespace lee::maze {

// Turns routes files into graded hand-ins, then into ranks and a display order. The three results
// are tied by index: ranks line up with the hand-ins, and the order is a list of indices into
// both, so the hand-ins never move. Ranks must therefore come from the same list that is being
// ordered.
std::vector<HandIn> GradeHandIns(const Grid &G, const std::vector<Net> &Nets,
                                 const std::vector<std::string> &Files, OptimalityScope Scope) {
  std::vector<HandIn> Out;
  Out.reserve(Files.size());
  for (const std::string &File : Files) {
    HandIn H;
    H.File = File;
    try {
      H.Report = Check(G, Nets, ReadRoutes(File, G, Nets), Scope);
      // Reached only when reading and checking both returned, so a throw leaves Read false and
      // Report as constructed.
      H.Read = true;
    } catch (const FileError &E) {
      H.Error = WhereOf(E) + ": " + E.what();
    } catch (const std::bad_alloc &) {
      H.Error = File + ": out of memory";
    }
    for (const NetCheck &N : H.Report.Nets) {
      H.Optimal += N.Verdict == Optimality::Optimal;
      H.NotOptimal += N.Verdict == Optimality::NotOptimal;
      H.NotProved += N.Verdict == Optimality::NotProved;
    }
    Out.push_back(std::move(H));
  }
  return Out;
}

namespace {

Ranking RankingOf(const HandIn &H) { return {H.Report.Routed, H.Report.TotalCost}; }

} // namespace

std::vector<int> RankHandIns(const std::vector<HandIn> &HandIns) {
  std::vector<int> Ranks(HandIns.size(), 0);
  for (std::size_t i = 0; i < HandIns.size(); ++i) {
    if (!HandIns[i].Read)
      continue;
    int Better = 0;
    // Counting the better ones makes ties skip ranks: two level at the top get 1 and 1, the next
    // 3.
    for (const HandIn &Other : HandIns)
      Better += Other.Read && RankingOf(Other).Beats(RankingOf(HandIns[i]));
    Ranks[i] = Better + 1;
  }
  return Ranks;
}

std::vector<int> StandingsOrder(const std::vector<HandIn> &HandIns, const std::vector<int> &Ranks) {
  std::vector<int> Order(HandIns.size());
  std::iota(Order.begin(), Order.end(), 0);
  std::stable_sort(Order.begin(), Order.end(), [&](int A, int B) {
    // Tested before rank, since an unread file's 0 would otherwise sort ahead of 1.
    if (HandIns[A].Read != HandIns[B].Read)
      return HandIns[A].Read;
    return HandIns[A].Read && Ranks[A] < Ranks[B];
  });
  return Order;
}

} // namespace lee::maze
