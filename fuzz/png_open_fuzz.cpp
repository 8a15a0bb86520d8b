// Fuzz target: any bytes through the board-file reader give a board or a reason, never a crash.
//
// The first byte chooses how the rest is read: odd, every chunk's CRC is set right first, so that
// mutations reach past the CRC check into the chunk order, the header and the decoder; even, the
// bytes go in as they are.
#include "routing/DinamArray1.h"
#include "surface/BoardSurface.h"
#include "ui/mainwindow/BoardFile.h"

#include <QByteArray>
#include <QtGlobal>

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// libpng's complaints about broken files would drown the fuzzer's own output.
const QtMessageHandler Quiet =
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

void Require(bool Holds) {
  if (!Holds)
    std::abort();
}

std::uint32_t ReadU32(const char *p) {
  const auto *u = reinterpret_cast<const unsigned char *>(p);
  return std::uint32_t{u[0]} << 24 | std::uint32_t{u[1]} << 16 | std::uint32_t{u[2]} << 8 | u[3];
}

void RepairCrcs(QByteArray &Bytes) {
  qsizetype At = 8;
  while (Bytes.size() - At >= 12) {
    const std::uint32_t Length = ReadU32(Bytes.constData() + At);
    if (Length > static_cast<std::uint64_t>(Bytes.size() - At - 12))
      return;
    const uLong Crc = crc32(0L, reinterpret_cast<const Bytef *>(Bytes.constData() + At + 4),
                            static_cast<uInt>(Length + 4));
    char *Out = Bytes.data() + At + 8 + Length;
    for (int i = 0; i < 4; ++i)
      Out[i] = static_cast<char>(Crc >> (24 - 8 * i));
    At += 12 + static_cast<qsizetype>(Length);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  if (Size == 0)
    return 0;
  QByteArray Bytes(reinterpret_cast<const char *>(Data) + 1, static_cast<qsizetype>(Size - 1));
  if (Data[0] & 1)
    RepairCrcs(Bytes);
  const lee::TBoardFile File = lee::ReadBoardBytes(Bytes, QStringLiteral("board.png"));
  if (!File.Ok()) {
    Require(File.Picture.isNull());
    return 0;
  }
  const QImage &Picture = File.Picture;
  Require(Picture.format() == QImage::Format_RGB32);
  Require(lee::IsBoardPicture(Picture.width(), Picture.height()));
  Require(Picture.width() == File.WidthCm * lee::CmPitch);
  Require(Picture.height() == File.LengthCm * lee::CmPitch);
  for (int y = 0; y < Picture.height(); ++y)
    for (int x = 0; x < Picture.width(); ++x)
      Require(lee::CodeOfColor(lee::FromQRgb(Picture.pixel(x, y))).has_value());
  return 0;
}
