// lee-route's English words for each kind of fault.
#include "maze/Fault.h"

#include <cstring>

namespace lee::maze {

namespace {

// Turns a fault's kind, its numbered values and its token into an English phrase, and makes raw
// bytes and file names printable. The switch in FaultText picks the sentence, and a short-lived
// helper fills in the numbers, cells, system error texts and quoted token. Values are found by
// position alone, so the order in which the throwing code lists them and the indexes used here
// must change together. The phrase carries no file name or line; FileError keeps those beside it.
// The two byte-escaping functions work on their own, and the scanner passes a bad token through
// the first before storing it in the fault.
class Words {
public:
  explicit Words(const Fault &F) : F(F) {}
  std::string N(std::size_t I) const { return std::to_string(F.Value(I)); }
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "(" + std::string.
  std::string Xy(std::size_t I) const {
    std::string Out(1, '(');
    Out += N(I);
    Out += ", ";
    Out += N(I + 1);
    Out += ')';
    return Out;
  }
  // The cell in values I, I + 1 and I + 2.
  std::string Cell(std::size_t I) const { return Xy(I) + " on layer " + N(I + 2); }
  std::string Reason(std::size_t I) const { return std::strerror(static_cast<int>(F.Value(I))); }
  // Adds only the quotes. For the scanner's faults the token has already been through
  // FileBytesText, so it is printable and may end in three dots.
  std::string Quoted() const { return "'" + F.Token + "'"; }

private:
  const Fault &F;
};

// What is a noun phrase with its article, set in the middle of the sentence.
std::string Ends(const std::string &What) { return "the file ends where " + What + " should be"; }

} // namespace

// Printable ASCII is copied and any other byte becomes \x and two hex digits: a tab, 0x09, gives
// \x09. The result is pure ASCII, even when the input is UTF-8.
std::string FileBytesText(std::string_view Bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string Out;
  // The cut counts input bytes, so the text can be up to four times MaxQuotedBytes long, plus the
  // dots.
  for (const char C : Bytes.substr(0, MaxQuotedBytes)) {
    // Where char is signed, a byte from 0x80 up would be negative and B >> 4 would index outside
    // Hex.
    const auto B = static_cast<unsigned char>(C);
    if (B >= 0x20 && B < 0x7f) {
      Out += C;
      continue;
    }
    Out += "\\x";
    Out += Hex[B >> 4];
    Out += Hex[B & 15];
  }
  // Tests the input's length, so a token of exactly MaxQuotedBytes gets no dots.
  if (Bytes.size() > MaxQuotedBytes)
    Out += "...";
  return Out;
}

// Unlike FileBytesText, keeps well-formed UTF-8 as it is and never shortens the name: the bytes c3
// a9 stay one letter, while a lone e9 becomes \xe9.
std::string FileNameText(std::string_view Name) {
  std::string Out;
  Out.reserve(Name.size());
  // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end of
  // the name fails its test without a separate length check.
  const auto Byte = [&Name](std::size_t I) {
    return I < Name.size() ? static_cast<unsigned char>(Name[I]) : 0u;
  };
  const auto Continues = [](unsigned B, unsigned Lo = 0x80, unsigned Hi = 0xbf) {
    return B >= Lo && B <= Hi;
  };
  for (std::size_t I = 0; I < Name.size();) {
    const unsigned B = Byte(I);
    // The length of the well-formed sequence that starts at I (as Unicode's table 3-7 gives
    // them: no overlong forms, no surrogates, nothing above U+10FFFF), or 0.
    std::size_t Length = 0;
    if (B < 0x80)
      Length = 1;
    else if (B >= 0xc2 && B <= 0xdf)
      Length = Continues(Byte(I + 1)) ? 2 : 0;
    else if (B >= 0xe0 && B <= 0xef) {
      // Only the second byte has special bounds. After ed it stops at 9f, since ed a0 80 would be
      // the surrogate U+D800.
      const unsigned Lo = B == 0xe0 ? 0xa0 : 0x80, Hi = B == 0xed ? 0x9f : 0xbf;
      Length = Continues(Byte(I + 1), Lo, Hi) && Continues(Byte(I + 2)) ? 3 : 0;
    } else if (B >= 0xf0 && B <= 0xf4) {
      // f4 90 80 80 would be U+110000: 0x90 is above Hi, so Length stays 0 and the four bytes are
      // escaped one by one.
      const unsigned Lo = B == 0xf0 ? 0x90 : 0x80, Hi = B == 0xf4 ? 0x8f : 0xbf;
      Length = Continues(Byte(I + 1), Lo, Hi) && Continues(Byte(I + 2)) && Continues(Byte(I + 3))
                   ? 4
                   : 0;
    }
    // A C1 control character is U+0080..U+009F: 0xc2 then 0x80..0x9f.
    const bool Control = B < 0x20 || B == 0x7f || (B == 0xc2 && Length == 2 && Byte(I + 1) < 0xa0);
    if (Length == 0 || Control) {
      // A malformed start gives up one byte only, so that a good character right after it is still
      // recognised: e2 41 becomes \xe2 and then A. A control character goes whole, so c2 85
      // becomes \xc2\x85.
      const std::size_t Escaped = Length == 0 ? 1 : Length;
      // At most two bytes go in at a time, so the cut in FileBytesText is applied to this piece
      // and not to the whole name.
      Out += FileBytesText(Name.substr(I, Escaped));
      I += Escaped;
      continue;
    }
    Out.append(Name, I, Length);
    I += Length;
  }
  return Out;
}

// FileError calls this while building its base class, before the fault is moved into Why. The
// switch has no default, and a kind without a case would get the sentence after it.
std::string FaultText(const Fault &F) {
  const Words W(F);
  switch (F.Kind) {
  case FaultKind::CannotOpen:
    return "cannot open: " + W.Reason(0);
  case FaultKind::CannotRead:
    return "cannot read: " + W.Reason(0);
  case FaultKind::NotRegularFile:
    return "not a regular file";
  // The value is the limit, not the file's size.
  case FaultKind::TooLarge:
    return "larger than " + W.N(0) + " bytes";
  // read() met the end of the file before the size that fstat gave.
  case FaultKind::ChangedWhileRead:
    return "changed while being read";
  case FaultKind::CannotCreateTemporary:
    return "cannot create a temporary file beside it: " + W.Reason(0);
  case FaultKind::CannotSetMode:
    return "cannot set the file's mode: " + W.Reason(0);
  // Also covers a failed close, where a write error may first show.
  case FaultKind::CannotWrite:
    return "cannot write: " + W.Reason(0);
  case FaultKind::CannotFlush:
    return "cannot flush to disk: " + W.Reason(0);
  case FaultKind::CannotReplace:
    return "cannot replace the file: " + W.Reason(0);
  case FaultKind::CannotWriteStream:
    return "cannot write";
  case FaultKind::OutputIsInput:
    return "the output would replace the input " + F.Token;
  case FaultKind::CannotWriteFigure:
    return "cannot write the figure: " + F.Token;
  case FaultKind::OutOfMemory:
    return "out of memory";
  case FaultKind::NotInteger:
    return W.Quoted() + " is not an integer";
  case FaultKind::OutOfRange:
    return W.Quoted() + " is out of range";
  case FaultKind::EndsBeforeColumns:
    return Ends("the number of columns X");
  case FaultKind::EndsBeforeRows:
    return Ends("the number of rows Y");
  case FaultKind::EndsBeforeBendPenalty:
    return Ends("the bend penalty");
  case FaultKind::EndsBeforeViaPenalty:
    return Ends("the via penalty");
  // The count runs over both layers: in a 3 x 2 grid, a text ending at index 2 of the second layer
  // gives 6 + 2 = 8 of the 12 costs.
  case FaultKind::EndsInCosts:
    return "the file ends after " + W.N(0) + " of the " + W.N(1) + " costs";
  case FaultKind::EndsBeforeNetCount:
    return Ends("the number of nets");
  case FaultKind::EndsBeforeNetId:
    return Ends("the NetID of net " + W.N(0) + " of " + W.N(1));
  // Value 0 is the net's place in the file, from 1, not its NetID. The faults inside a route name
  // the NetID instead.
  case FaultKind::EndsBeforePin:
    return Ends("a pin of net " + W.N(0) + " of " + W.N(1));
  case FaultKind::EndsBeforeRouteCount:
    return Ends("the number of routes");
  case FaultKind::EndsBeforeRouteNetId:
    return Ends("the NetID of route " + W.N(0));
  case FaultKind::EndsBeforeRouteEnd:
    return Ends("the closing 0 of the route of net " + W.N(0));
  case FaultKind::EndsBeforeCellX:
    return Ends("the x of a cell of the route of net " + W.N(0));
  case FaultKind::EndsBeforeCellY:
    return Ends("the y of a cell of the route of net " + W.N(0));
  // Value 0 is the first value too many; nothing after it is read.
  case FaultKind::ExtraAfterCosts:
    return "extra value " + W.N(0) + " after the " + W.N(1) + " costs";
  case FaultKind::ExtraAfterNets:
    return "extra value " + W.N(0) + " after the " + W.N(1) + " nets";
  case FaultKind::ExtraAfterRoutes:
    return "extra value " + W.N(0) + " after the " + W.N(1) + " routes";
  case FaultKind::ColumnsBelowOne:
    return "X must be at least 1, not " + W.N(0);
  case FaultKind::RowsBelowOne:
    return "Y must be at least 1, not " + W.N(0);
  case FaultKind::GridTooLarge:
    return "X * Y = " + W.N(0) + " is above " + W.N(1);
  // The limit is value 1 and the number found value 0, so they appear here in reverse order.
  case FaultKind::BendPenaltyOutOfRange:
    return "the bend penalty must be 0.." + W.N(1) + ", not " + W.N(0);
  case FaultKind::ViaPenaltyOutOfRange:
    return "the via penalty must be 0.." + W.N(1) + ", not " + W.N(0);
  case FaultKind::BadCost:
    return "cost " + W.N(0) + " at " + W.Cell(1) + ": a cost is 1.." + W.N(4) +
           " or negative (blocked)";
  case FaultKind::NetCountOutOfRange:
    return "the number of nets must be 0.." + W.N(1) + ", not " + W.N(0);
  case FaultKind::NetIdRepeated:
    return "NetID " + W.N(0) + " repeated";
  case FaultKind::PinLayerBad:
    return "layer " + W.N(0) + " of net " + W.N(1) + ": layers are 1 and 2";
  // Values 0 to 2 are x, y and the layer as written, 3 the NetID, 4 and 5 the grid's size: {7, 9,
  // 2, 4, 5, 5} reads "pin (7, 9) on layer 2 of net 4 is outside the 5 x 5 grid".
  case FaultKind::PinOutsideGrid:
    return "pin " + W.Cell(0) + " of net " + W.N(3) + " is outside the " + W.N(4) + " x " + W.N(5) +
           " grid";
  case FaultKind::RouteCountMismatch:
    return "the file has " + W.N(0) + " routes for the netlist's " + W.N(1) + " nets";
  case FaultKind::RouteNetUnknown:
    return "NetID " + W.N(0) + " is not in the netlist";
  case FaultKind::RouteNetRepeated:
    return "NetID " + W.N(0) + " has a second route";
  case FaultKind::RouteLayerBad:
    return "layer " + W.N(0) + " in the route of net " + W.N(1) +
           ": a line is 1 x y, 2 x y, 3 x y (a via) or 0";
  case FaultKind::RouteTooLong:
    return "the route of net " + W.N(0) + " has more lines than the grid has room for";
  case FaultKind::CellOutsideGrid:
    return "cell " + W.Xy(0) + " is outside the grid";
  case FaultKind::ViaNotAfterCell:
    return "via line at " + W.Xy(0) + " does not follow a cell of that (x, y)";
  case FaultKind::ViaNotBetweenLayers:
    return "via line at " + W.Xy(0) + " is not between the two layers of one cell";
  case FaultKind::LayerChangeWithoutVia:
    return "layer change at " + W.Xy(0) + " without a via line (3 x y)";
  // Two cells take six values: 0 to 2 for the one left, 3 to 5 for the one entered.
  case FaultKind::StepNotToNeighbour:
    return "step from " + W.Cell(0) + " to " + W.Cell(3) + " is not to a neighbouring cell";
  case FaultKind::StartNotAtPin1:
    return "route starts at " + W.Cell(0) + ", not at pin 1 " + W.Cell(3);
  case FaultKind::CellUsedTwice:
    return "cell " + W.Cell(0) + " is used twice";
  case FaultKind::CellIsPinOfNet:
    return "cell " + W.Cell(0) + " is a pin of net " + W.N(3);
  case FaultKind::CellIsSharedPin:
    return "cell " + W.Cell(0) + " is a pin of more than one net";
  case FaultKind::CellBlocked:
    return "cell " + W.Cell(0) + " is blocked";
  case FaultKind::CellUsedByEarlierNet:
    return "cell " + W.Cell(0) + " is used by net " + W.N(3) + ", routed before it";
  case FaultKind::ViaEndsRoute:
    return "via line at " + W.Xy(0) + " ends the route";
  case FaultKind::EndNotAtPin2:
    return "route ends at " + W.Cell(0) + ", not at pin 2 " + W.Cell(3);
  case FaultKind::TooManyPins:
    return "net " + W.N(0) + " has more than " + W.N(1) + " pins";
  case FaultKind::PinRepeated:
    return "pin " + W.Cell(0) + " of net " + W.N(3) + " is repeated";
  case FaultKind::PinCutByLineEnd:
    return "the line of net " + W.N(0) + " ends inside a pin: a pin is L x y";
  case FaultKind::StepClosesLoop:
    return "step from " + W.Cell(0) + " to " + W.Cell(3) +
           " closes a loop: a net's route is a tree";
  // Leaves the switch for the return below, which gives the function a result on every path.
  case FaultKind::PinNotOnRoute:
    break;
  }
  return "the route does not reach pin " + W.Cell(0);
}

} // namespace lee::maze
