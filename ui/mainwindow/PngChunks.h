// The chunk list of a PNG file, walked and cleaned before any image decoder sees the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lee {

// What IHDR says.
struct TPngHeader {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::uint8_t BitDepth = 0;
  std::uint8_t ColorType = 0;
  std::uint8_t Interlace = 0;
};

// Why a file was refused.
enum class TPngFault {
  None,
  NotPng,    // shorter than the signature, or another signature
  Damaged,   // a chunk cut short or with a wrong CRC, IHDR missing or impossible, no IEND, critical
             // chunks missing, out of order or unknown
  Size,      // a sound header whose size AcceptSize refused
  ImageData, // IDAT is not one zlib stream that inflates to exactly the header's raw size
};

// A checked file: the signature and only the chunks a picture needs, each as it was.
struct TCleanPng {
  TPngFault Fault = TPngFault::None;
  TPngHeader Header;               // set once a sound IHDR was read
  std::vector<std::uint8_t> Bytes; // empty unless Fault is None
};

// The number of bytes the image data of Header inflates to: a filter byte and the packed pixels
// of each row, of each Adam7 pass when interlaced.
std::uint64_t RawImageSize(const TPngHeader &Header);

// Walks the chunks of File: checks the signature, every length and CRC, IHDR first and sound and
// of a size AcceptSize takes, the critical chunks in their order, and IEND. Inflates IDAT into a
// small scratch buffer, stopping as soon as it passes RawImageSize. Keeps IHDR, PLTE, IDAT, IEND
// and the ancillary chunks that only describe colour or size; drops the rest (text, iCCP, ...).
TCleanPng
CleanPng(std::span<const std::uint8_t> File,
         const std::function<bool(std::uint32_t Width, std::uint32_t Height)> &AcceptSize);

} // namespace lee
