// What is wrong with a course file or a route in it, as a kind and its values, and lee-route's
// English words for it; each window words the same kinds in its own language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lee::maze {

// Each kind with its values in order (none where nothing is said). An errno value is worded by
// std::strerror; a cell is three values, X, Y and its file layer (1 or 2); a NetID is as written.
enum class FaultKind {
  // A file as a whole (line 0).
  CannotOpen, // errno
  CannotRead, // errno
  NotRegularFile,
  TooLarge, // most bytes
  ChangedWhileRead,
  CannotCreateTemporary, // errno
  CannotSetMode,         // errno
  CannotWrite,           // errno
  CannotFlush,           // errno
  CannotReplace,         // errno
  CannotWriteStream,     // (the standard output)
  CannotWriteFigure,     // Token: the drawing's own reason
  OutputIsInput,         // Token: the input's name
  OutOfMemory,
  // A value as written, in Token as FileBytesText gives it.
  NotInteger,
  OutOfRange,
  // The text ends where a value should be.
  EndsBeforeColumns,
  EndsBeforeRows,
  EndsBeforeBendPenalty,
  EndsBeforeViaPenalty,
  EndsInCosts, // costs read, costs in all
  EndsBeforeNetCount,
  EndsBeforeNetId, // net, nets (counted from 1)
  EndsBeforePin,   // net, nets
  EndsBeforeRouteCount,
  EndsBeforeRouteNetId, // route (counted from 1)
  EndsBeforeRouteEnd,   // NetID
  EndsBeforeCellX,      // NetID
  EndsBeforeCellY,      // NetID
  // A value after the last one.
  ExtraAfterCosts,  // value, costs
  ExtraAfterNets,   // value, nets
  ExtraAfterRoutes, // value, routes
  // The grid file.
  ColumnsBelowOne,       // X
  RowsBelowOne,          // Y
  GridTooLarge,          // X * Y, most cells
  BendPenaltyOutOfRange, // value, most
  ViaPenaltyOutOfRange,  // value, most
  BadCost,               // cost, cell, most
  // The netlist.
  NetCountOutOfRange, // value, most
  NetIdRepeated,      // NetID
  PinLayerBad,        // layer, NetID
  PinOutsideGrid,     // cell, NetID, the grid's X and Y
  // The routes file.
  RouteCountMismatch, // routes, nets
  RouteNetUnknown,    // NetID
  RouteNetRepeated,   // NetID
  RouteLayerBad,      // layer, NetID
  RouteTooLong,       // NetID
  // A route the checker finds invalid.
  CellOutsideGrid,       // X, Y
  ViaNotAfterCell,       // X, Y
  ViaNotBetweenLayers,   // X, Y
  LayerChangeWithoutVia, // X, Y
  StepNotToNeighbour,    // cell, cell
  StartNotAtPin1,        // cell, pin 1
  CellUsedTwice,         // cell
  CellIsPinOfNet,        // cell, NetID
  CellIsSharedPin,       // cell
  CellBlocked,           // cell
  CellUsedByEarlierNet,  // cell, NetID
  ViaEndsRoute,          // X, Y
  EndNotAtPin2,          // cell, pin 2
  // Nets of more than two pins: the netlist, then a tree the checker finds invalid.
  TooManyPins,     // NetID, most
  PinRepeated,     // cell, NetID
  PinCutByLineEnd, // NetID
  StepClosesLoop,  // cell, cell
  PinNotOnRoute,   // pin
};

// The last kind: every kind lies from CannotOpen to it.
constexpr FaultKind LastFaultKind = FaultKind::PinNotOnRoute;

// One fault: its kind, its values in the kind's order, and the value quoted from the file.
struct Fault {
  Fault() = default;
  Fault(FaultKind Kind, std::vector<std::int64_t> Values = {}, std::string Token = {})
      : Kind(Kind), Values(std::move(Values)), Token(std::move(Token)) {}
  FaultKind Kind = FaultKind::CannotOpen;
  std::vector<std::int64_t> Values;
  std::string Token;
  // The I-th value, or 0 when there is none.
  std::int64_t Value(std::size_t I) const { return I < Values.size() ? Values[I] : 0; }
};

// Bytes of a file as a message quotes them, safe on a terminal and in UTF-8: printable ASCII as
// is, every other byte as \xNN ("\x00", "\x1b", "\xff"), cut after MaxQuotedBytes bytes with
// "...".
constexpr std::size_t MaxQuotedBytes = 24;
std::string FileBytesText(std::string_view Bytes);
// A file's name as a message shows it, whole: valid UTF-8 as is, so that a Cyrillic name stays
// readable, and every control character (below 0x20, DEL, U+0080..U+009F) and every byte of an
// invalid UTF-8 sequence as \xNN, as FileBytesText writes it.
std::string FileNameText(std::string_view Name);

// F in lee-route's English, without where it is: "cell (2, 2) on layer 1 is blocked".
std::string FaultText(const Fault &F);

} // namespace lee::maze
