// Walking and cleaning the chunk list of a PNG file.
#include "ui/mainwindow/PngChunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace lee {

namespace {

// Checks a PNG and copies the parts worth keeping in one pass over its chunks. CleanPng verifies
// each chunk's bounds, type and CRC, then lets the chunk order decide what may follow. The header
// fixes how many bytes the image data must inflate to; RawImageSize works that out and
// TInflateCount holds the IDAT stream to it across chunks. The first broken rule ends the walk
// with a fault and no bytes. Success is possible only at IEND, after the inflated total has
// matched.
constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// PNG forbids lengths and sides of 2^31 and more.
constexpr std::uint32_t MaxPngValue = 0x7FFFFFFF;
constexpr std::size_t IhdrLength = 13;

// PNG stores numbers with the high byte first: 00 00 01 2C gives 300. The casts come before the
// shifts because a byte promotes to int, and 0x80 or more shifted by 24 would not fit one.
std::uint32_t ReadU32(const std::uint8_t *p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Samples stored per pixel. Type 3 has one because it stores a palette index rather than a colour.
// Unknown types give 0, but CleanPng has turned them away through IsSoundDepth before it asks for
// a raw size.
int Channels(std::uint8_t ColorType) {
  switch (ColorType) {
  case 0:
  case 3:
    return 1;
  case 2:
    return 3;
  case 4:
    return 2;
  case 6:
    return 4;
  default:
    return 0;
  }
}

bool IsSoundDepth(std::uint8_t ColorType, std::uint8_t Depth) {
  switch (ColorType) {
  case 0:
    return Depth == 1 || Depth == 2 || Depth == 4 || Depth == 8 || Depth == 16;
  case 3:
    return Depth == 1 || Depth == 2 || Depth == 4 || Depth == 8;
  case 2:
  case 4:
  case 6:
    return Depth == 8 || Depth == 16;
  default:
    return false;
  }
}

// The ancillary chunks that change nothing but how colours or sizes are understood; a decoder
// handles them without inflating anything. iCCP is left out: it is compressed, and the board
// colours are read as stored, never through a profile.
bool IsKeptAncillary(std::string_view Type) {
  static constexpr std::string_view Kept[] = {"tRNS", "gAMA", "cHRM", "sRGB",
                                              "bKGD", "pHYs", "sBIT"};
  return std::find(std::begin(Kept), std::end(Kept), Type) != std::end(Kept);
}

// Inflates the IDAT chunks one after the other, keeping only a count of the output.
class TInflateCount {
public:
  // If zlib can't start, Ok_ stays false, and both Feed and Finish then refuse.
  explicit TInflateCount(std::uint64_t Limit) : Limit_(Limit) {
    Ok_ = inflateInit(&Stream_) == Z_OK;
  }
  ~TInflateCount() { inflateEnd(&Stream_); }
  // A copy would share zlib's internal state, and both destructors would end it.
  TInflateCount(const TInflateCount &) = delete;
  TInflateCount &operator=(const TInflateCount &) = delete;

  // Feeds one IDAT's data; false once the stream is broken, runs past the limit, or has data
  // after its end.
  bool Feed(const std::uint8_t *Data, std::size_t Size) {
    if (!Ok_)
      return false;
    // Once the stream has ended, a further IDAT is tolerated only when it is empty.
    if (Ended_) {
      Ok_ = Size == 0;
      return Ok_;
    }
    Stream_.next_in = const_cast<Bytef *>(Data);
    // CleanPng has already held the length below 2^31, so it fits zlib's counter.
    Stream_.avail_in = static_cast<uInt>(Size);
    while (Ok_ && !Ended_ && Stream_.avail_in > 0)
      if (!Step())
        Ok_ = false;
    // The stream ended inside this chunk with bytes left over.
    if (Ended_ && Stream_.avail_in > 0)
      Ok_ = false;
    return Ok_;
  }

  // After the last IDAT: whether the stream ended with exactly Limit bytes.
  bool Finish() {
    // Output still held inside zlib after the last input comes out here.
    while (Ok_ && !Ended_ && Step())
      ;
    return Ok_ && Ended_ && Total_ == Limit_;
  }

private:
  // One inflate call into the scratch buffer; whether it read or wrote anything.
  bool Step() {
    const uInt InBefore = Stream_.avail_in;
    Stream_.next_out = Scratch_.data();
    Stream_.avail_out = static_cast<uInt>(Scratch_.size());
    const int Result = inflate(&Stream_, Z_NO_FLUSH);
    const std::size_t Produced = Scratch_.size() - Stream_.avail_out;
    Total_ += Produced;
    // The limit is tested before the end of the stream, so a stream that finishes past it still
    // fails. Output is counted one scratch buffer at a time, so at most 65536 bytes are inflated
    // beyond the limit before the walk stops.
    if (Total_ > Limit_)
      Ok_ = false;
    else if (Result == Z_STREAM_END)
      Ended_ = true;
    else if (Result == Z_BUF_ERROR)
      return false;
    else if (Result != Z_OK)
      Ok_ = false;
    return Produced > 0 || Stream_.avail_in != InBefore;
  }

  z_stream Stream_{};
  std::vector<Bytef> Scratch_ = std::vector<Bytef>(1 << 16);
  std::uint64_t Limit_;
  std::uint64_t Total_ = 0;
  bool Ok_ = false;
  bool Ended_ = false;
};

} // namespace

std::uint64_t RawImageSize(const TPngHeader &Header) {
  const std::uint64_t BitsPerPixel =
      static_cast<std::uint64_t>(Channels(Header.ColorType)) * Header.BitDepth;
  const auto PassSize = [BitsPerPixel](std::uint64_t Cols, std::uint64_t Rows) -> std::uint64_t {
    // A pass with no pixels has no rows in the stream, so it adds no filter bytes either.
    if (Cols == 0 || Rows == 0)
      return 0;
    // Each row is rounded up to whole bytes after its filter byte: 10 pixels of 1 bit take (10 +
    // 7) / 8 = 2 bytes, so 3 a row.
    return Rows * (1 + (Cols * BitsPerPixel + 7) / 8);
  };
  if (Header.Interlace == 0)
    return PassSize(Header.Width, Header.Height);
  struct TPass {
    std::uint32_t X0, Dx, Y0, Dy;
  };
  // Each pass takes the columns X0, X0 + Dx, ... and the rows Y0, Y0 + Dy, ... For a 3 x 3 image
  // of 8-bit grey the passes add up to 2 + 0 + 0 + 2 + 3 + 4 + 4 = 15 bytes: 9 pixels and 6 filter
  // bytes.
  static constexpr TPass Adam7[] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                    {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
  std::uint64_t Total = 0;
  for (const TPass &P : Adam7) {
    // The comparison keeps the unsigned subtraction from wrapping when the image is too narrow to
    // reach the pass's first column.
    const std::uint64_t Cols =
        Header.Width > P.X0 ? (std::uint64_t{Header.Width} - P.X0 + P.Dx - 1) / P.Dx : 0;
    const std::uint64_t Rows =
        Header.Height > P.Y0 ? (std::uint64_t{Header.Height} - P.Y0 + P.Dy - 1) / P.Dy : 0;
    Total += PassSize(Cols, Rows);
  }
  return Total;
}

TCleanPng
CleanPng(std::span<const std::uint8_t> File,
         const std::function<bool(std::uint32_t Width, std::uint32_t Height)> &AcceptSize) {
  TCleanPng Clean;
  // Moves Clean out, so the caller must return at once. A header already read stays in the result.
  const auto Refuse = [&Clean](TPngFault Fault) {
    Clean.Fault = Fault;
    Clean.Bytes.clear();
    return std::move(Clean);
  };
  if (File.size() < Signature.size() ||
      !std::equal(Signature.begin(), Signature.end(), File.begin()))
    return Refuse(TPngFault::NotPng);
  Clean.Bytes.assign(Signature.begin(), Signature.end());

  std::size_t At = Signature.size();
  bool HaveHeader = false, HavePalette = false, InData = false, DataDone = false;
  std::optional<TInflateCount> Inflate;
  for (;;) {
    // 12 bytes is the smallest chunk: length, type and CRC of 4 bytes each. A file that runs out
    // before IEND ends here.
    if (File.size() - At < 12)
      return Refuse(TPngFault::Damaged);
    const std::uint8_t *Chunk = File.data() + At;
    const std::uint32_t Length = ReadU32(Chunk);
    // The space left is compared by subtraction, which the check above keeps from wrapping; adding
    // 12 to an unchecked length could overflow.
    if (Length > MaxPngValue || Length > File.size() - At - 12)
      return Refuse(TPngFault::Damaged);
    const std::string_view Type(reinterpret_cast<const char *>(Chunk + 4), 4);
    if (!std::all_of(Chunk + 4, Chunk + 8, IsLetter))
      return Refuse(TPngFault::Damaged);
    const std::uint8_t *Data = Chunk + 8;
    // The CRC covers the type and the data but not the length field.
    const uLong Crc = crc32(crc32(0L, Z_NULL, 0), Chunk + 4, 4 + Length);
    if (Crc != ReadU32(Data + Length))
      return Refuse(TPngFault::Damaged);
    const std::size_t ChunkSize = std::size_t{12} + Length;
    At += ChunkSize;
    const bool Critical = Type[0] >= 'A' && Type[0] <= 'Z';

    if (!HaveHeader) {
      if (Type != "IHDR" || Length != IhdrLength)
        return Refuse(TPngFault::Damaged);
      TPngHeader &H = Clean.Header;
      H.Width = ReadU32(Data);
      H.Height = ReadU32(Data + 4);
      H.BitDepth = Data[8];
      H.ColorType = Data[9];
      H.Interlace = Data[12];
      // Bytes 10 and 11 are the compression and filter methods, for which PNG defines only 0.
      if (H.Width == 0 || H.Height == 0 || H.Width > MaxPngValue || H.Height > MaxPngValue ||
          !IsSoundDepth(H.ColorType, H.BitDepth) || Data[10] != 0 || Data[11] != 0 ||
          H.Interlace > 1) {
        Clean.Header = {};
        return Refuse(TPngFault::Damaged);
      }
      // The caller judges the size before any image data is inflated.
      if (!AcceptSize(H.Width, H.Height))
        return Refuse(TPngFault::Size);
      HaveHeader = true;
      Inflate.emplace(RawImageSize(H));
    } else if (Type == "IDAT") {
      // IDAT chunks must follow each other without a break, and an indexed image needs its palette
      // first.
      if (DataDone || (Clean.Header.ColorType == 3 && !HavePalette))
        return Refuse(TPngFault::Damaged);
      InData = true;
      if (!Inflate->Feed(Data, Length))
        return Refuse(TPngFault::ImageData);
    } else {
      // Whatever chunk follows the first IDAT closes the run, even one that is dropped below.
      DataDone = DataDone || InData;
      if (Type == "IEND") {
        if (!InData)
          return Refuse(TPngFault::Damaged);
        if (!Inflate->Finish())
          return Refuse(TPngFault::ImageData);
        // The walk stops at IEND, so bytes after it are not copied.
        Clean.Bytes.insert(Clean.Bytes.end(), Chunk, Chunk + ChunkSize);
        return Clean;
      }
      if (Type == "PLTE") {
        const int ColorType = Clean.Header.ColorType;
        // Entries are 3 bytes each, 256 at most, and the greyscale types 0 and 4 may not have a
        // palette.
        if (HavePalette || InData || ColorType == 0 || ColorType == 4 || Length == 0 ||
            Length % 3 != 0 || Length > 3 * 256)
          return Refuse(TPngFault::Damaged);
        HavePalette = true;
      } else if (Critical) {
        // A second IHDR also ends here, as do critical chunks of unknown type.
        return Refuse(TPngFault::Damaged);
      } else if (InData || !IsKeptAncillary(Type)) {
        // Skips the copy below. Ancillary chunks after the image data are dropped even when their
        // type is on the kept list.
        continue;
      }
    }
    Clean.Bytes.insert(Clean.Bytes.end(), Chunk, Chunk + ChunkSize);
  }
}

} // namespace lee
