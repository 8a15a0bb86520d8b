// Board pictures in PNG files.
#include "ui/mainwindow/BoardFile.h"

#include "routing/DinamArray1.h"
#include "surface/BoardSurface.h"
#include "ui/mainwindow/PngChunks.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lee {

namespace {

// Enough for the largest board decoded as 16-bit RGBA (1260 x 1260 x 8 bytes), and no more.
constexpr int DecodeLimitMb = 32;

QString Named(const QString &FileName) { return QFileInfo(FileName).fileName(); }

TBoardFile Refused(const QString &Why) {
  TBoardFile File;
  File.Error = Why;
  return File;
}

QString NotFoundText(const QString &FileName) {
  return QCoreApplication::translate("lee::BoardFile", "Файл «%1» не найден.").arg(Named(FileName));
}
QString NoPermissionText(const QString &FileName) {
  return QCoreApplication::translate("lee::BoardFile",
                                     "Файл «%1» нельзя прочитать: нет прав доступа.")
      .arg(Named(FileName));
}
QString NotRegularText(const QString &FileName) {
  return QCoreApplication::translate(
             "lee::BoardFile", "Файл «%1» не является обычным файлом: это папка, канал, сокет или "
                               "устройство.")
      .arg(Named(FileName));
}
QString TooLargeText(const QString &FileName) {
  return QCoreApplication::translate("lee::BoardFile",
                                     "Файл «%1» слишком велик для платы: больше %2 МБ.")
      .arg(Named(FileName))
      .arg(MaxBoardFileBytes / (1024 * 1024));
}
QString UnreadableText(const QString &FileName) {
  return QCoreApplication::translate("lee::BoardFile", "Файл «%1» не удалось прочитать.")
      .arg(Named(FileName));
}
QString NotPngText(const QString &FileName) {
  return QCoreApplication::translate("lee::BoardFile", "Файл «%1» не является изображением PNG.")
      .arg(Named(FileName));
}
QString DamagedText(const QString &FileName) {
  return QCoreApplication::translate(
             "lee::BoardFile", "Файл «%1» повреждён: изображение PNG в нём неполное или испорчено.")
      .arg(Named(FileName));
}
QString NotBoardSizeText(qint64 Width, qint64 Height) {
  return QCoreApplication::translate(
             "lee::BoardFile",
             "Изображение %1x%2 пикселей не является печатной платой: ширина и длина "
             "должны быть кратны %3 пикселям, от %3 до %4.")
      .arg(Width)
      .arg(Height)
      .arg(CmPitch)
      .arg(CmPitch * MaxBoardCm);
}
QString ForeignColourText(int x, int y) {
  return QCoreApplication::translate(
             "lee::BoardFile", "Изображение не является печатной платой: в клетке (%1, %2) цвет, "
                               "которого нет на плате.")
      .arg(x)
      .arg(y);
}

QString OpenErrorText(int Error, const QString &FileName) {
  switch (Error) {
  case ENOENT:
  case ENOTDIR:
    return NotFoundText(FileName);
  case EACCES:
  case EPERM:
    return NoPermissionText(FileName);
  case ENXIO: // a socket
  case EISDIR:
    return NotRegularText(FileName);
  default:
    return UnreadableText(FileName);
  }
}

// Closes a descriptor on every way out.
class TDescriptor {
public:
  explicit TDescriptor(int Fd) : Fd_(Fd) {}
  ~TDescriptor() {
    if (Fd_ >= 0)
      ::close(Fd_);
  }
  TDescriptor(const TDescriptor &) = delete;
  TDescriptor &operator=(const TDescriptor &) = delete;
  int Get() const { return Fd_; }

private:
  int Fd_;
};

bool IsBoardColour(QRgb Pixel) {
  return qAlpha(Pixel) == 255 && CodeOfColor(FromQRgb(Pixel)).has_value();
}

// The first cell, columns outer and rows inner, holding a pixel that is not an opaque board
// colour; (-1, -1) when there is none. Image is ARGB32 of a board's size.
TPoint FirstForeignCell(const QImage &Image) {
  const int Cols = Image.width() / CellPitch, Rows = Image.height() / CellPitch;
  for (int x = 0; x < Cols; ++x)
    for (int y = 0; y < Rows; ++y)
      for (int py = y * CellPitch; py < (y + 1) * CellPitch; ++py) {
        const auto *Line = reinterpret_cast<const QRgb *>(Image.constScanLine(py));
        for (int px = x * CellPitch; px < (x + 1) * CellPitch; ++px)
          if (!IsBoardColour(Line[px]))
            return {x, y};
      }
  return {-1, -1};
}

} // namespace

TBoardFile ReadBoardFile(const QString &FileName) {
  // One descriptor serves every check: a FIFO opened without waiting for a writer, and fstat on
  // what was opened, so nothing can be swapped in between the check and the read.
  const QByteArray Path = QFile::encodeName(FileName);
  const TDescriptor Fd(::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (Fd.Get() < 0)
    return Refused(OpenErrorText(errno, FileName));
  struct stat Status {};
  if (::fstat(Fd.Get(), &Status) != 0)
    return Refused(UnreadableText(FileName));
  if (!S_ISREG(Status.st_mode))
    return Refused(NotRegularText(FileName));
  if (Status.st_size > MaxBoardFileBytes)
    return Refused(TooLargeText(FileName));

  // The file may grow while it is read: one byte past the cap tells.
  QByteArray Bytes(static_cast<qsizetype>(Status.st_size) + 1, Qt::Uninitialized);
  qsizetype Read = 0;
  for (;;) {
    if (Read == Bytes.size()) {
      if (Bytes.size() > MaxBoardFileBytes)
        return Refused(TooLargeText(FileName));
      Bytes.resize(std::min<qsizetype>(Bytes.size() * 2, MaxBoardFileBytes + 1));
    }
    const ssize_t Got = ::read(Fd.Get(), Bytes.data() + Read, Bytes.size() - Read);
    if (Got == 0)
      break;
    if (Got < 0) {
      if (errno == EINTR)
        continue;
      return Refused(UnreadableText(FileName));
    }
    Read += Got;
  }
  Bytes.truncate(Read);
  return ReadBoardBytes(Bytes, FileName);
}

TBoardFile ReadBoardBytes(const QByteArray &Bytes, const QString &FileName) {
  if (Bytes.size() > MaxBoardFileBytes)
    return Refused(TooLargeText(FileName));
  const TCleanPng Clean =
      CleanPng(std::span(reinterpret_cast<const std::uint8_t *>(Bytes.constData()),
                         static_cast<std::size_t>(Bytes.size())),
               [](std::uint32_t Width, std::uint32_t Height) {
                 return IsBoardPicture(static_cast<int>(Width), static_cast<int>(Height));
               });
  switch (Clean.Fault) {
  case TPngFault::None:
    break;
  case TPngFault::NotPng:
    return Refused(NotPngText(FileName));
  case TPngFault::Size:
    return Refused(NotBoardSizeText(Clean.Header.Width, Clean.Header.Height));
  case TPngFault::Damaged:
  case TPngFault::ImageData:
    return Refused(DamagedText(FileName));
  }

  QByteArray Cleaned = QByteArray::fromRawData(reinterpret_cast<const char *>(Clean.Bytes.data()),
                                               static_cast<qsizetype>(Clean.Bytes.size()));
  QBuffer Buffer(&Cleaned);
  Buffer.open(QIODevice::ReadOnly);
  QImageReader Reader(&Buffer, "png");
  Reader.setDecideFormatFromContent(false);
  Reader.setAllocationLimit(DecodeLimitMb);
  const QSize Size(static_cast<int>(Clean.Header.Width), static_cast<int>(Clean.Header.Height));
  QImage Image = Reader.read();
  if (Image.isNull() || Image.size() != Size)
    return Refused(DamagedText(FileName));
  Image.convertTo(QImage::Format_ARGB32);
  if (const TPoint Bad = FirstForeignCell(Image); Bad.X >= 0)
    return Refused(ForeignColourText(Bad.X, Bad.Y));

  TBoardFile File;
  File.Picture = Image.convertToFormat(QImage::Format_RGB32);
  // The colours are taken as stored; a profile or gamma from the file means nothing on a board.
  File.Picture.setColorSpace(QColorSpace());
  File.WidthCm = Size.width() / CmPitch;
  File.LengthCm = Size.height() / CmPitch;
  return File;
}

QString WriteBoardFile(const QString &FileName, const QImage &Picture) {
  QSaveFile File(FileName);
  return WriteBoardFile(File, Picture);
}

QString WriteBoardFile(QSaveFile &File, const QImage &Picture) {
  const QString Failed =
      QCoreApplication::translate("lee::BoardFile", "Не удалось сохранить файл «%1».")
          .arg(Named(File.fileName()));
  QByteArray Png;
  QBuffer Buffer(&Png);
  Buffer.open(QIODevice::WriteOnly);
  if (!QImageWriter(&Buffer, "png").write(Picture))
    return Failed;
  // Unbuffered, so that every write error reaches here: QSaveFile::commit forgets one that comes
  // up in its final flush, and ignores a failed fsync.
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Failed;
  if (File.write(Png) != Png.size() || ::fsync(File.handle()) != 0) {
    File.cancelWriting();
    File.commit();
    return Failed;
  }
  // The old file is replaced only here, once every byte is on the disk.
  if (!File.commit())
    return Failed;
  return QString();
}

} // namespace lee
