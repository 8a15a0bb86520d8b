// Board files: reading hostile and foreign files, the chunk walk under it, and atomic saves.
#include "picture.h"
#include "ui/mainwindow/BoardFile.h"
#include "ui/mainwindow/PngChunks.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lee::test {
namespace {

// A tiny PNG writer, so that each file says exactly which chunks and bytes it holds.
QByteArray U32(quint32 Value) {
  // Most significant byte first, the order PNG uses for its numbers: U32(84) gives 00 00 00 54,
  // and U32(45455), which is 0xB18F, gives 00 00 B1 8F.
  QByteArray Bytes(4, '\0');
  for (int i = 0; i < 4; ++i)
    Bytes[i] = static_cast<char>(Value >> (24 - 8 * i));
  return Bytes;
}

// Type must point to at least four characters, since exactly four are read. With empty Data the
// result is 12 bytes: length, type and checksum. The tests that cut a file near its end count on
// that size for IEND.
QByteArray Chunk(const char *Type, const QByteArray &Data) {
  const QByteArray Body = QByteArray(Type, 4) + Data;
  // The checksum covers the type and the data but not the length, so it is taken over Body before
  // the length is put in front.
  const uLong Crc =
      crc32(0L, reinterpret_cast<const Bytef *>(Body.constData()), static_cast<uInt>(Body.size()));
  return U32(static_cast<quint32>(Data.size())) + Body + U32(static_cast<quint32>(Crc));
}

// The defaults describe 8-bit RGB without interlacing. The data comes to 13 bytes: 4 + 4 for the
// sides, one each for depth and colour type, two zeros for the compression and filter methods, one
// for interlacing.
QByteArray Ihdr(quint32 Width, quint32 Height, int Depth = 8, int ColorType = 2,
                int Interlace = 0) {
  return Chunk("IHDR", U32(Width) + U32(Height) + static_cast<char>(Depth) +
                           static_cast<char>(ColorType) + QByteArray(2, '\0') +
                           static_cast<char>(Interlace));
}

QByteArray Deflate(const QByteArray &Raw) {
  // compressBound gives the worst-case size, so the buffer is large enough for whatever Raw holds.
  // compress2 then overwrites Size with the length it really used, and the buffer is cut to that.
  uLongf Size = compressBound(static_cast<uLong>(Raw.size()));
  QByteArray Out(static_cast<qsizetype>(Size), '\0');
  compress2(reinterpret_cast<Bytef *>(Out.data()), &Size,
            reinterpret_cast<const Bytef *>(Raw.constData()), static_cast<uLong>(Raw.size()), 9);
  Out.truncate(static_cast<qsizetype>(Size));
  return Out;
}

// Count bytes of Byte, deflated a block at a time so that the test itself stays small.
QByteArray DeflateRepeated(char Byte, qint64 Count) {
  // Zeroed so that zlib finds null allocator pointers and takes its own default allocator.
  z_stream Stream{};
  deflateInit(&Stream, 9);
  QByteArray In(1 << 16, Byte), Out;
  QByteArray Block(1 << 16, '\0');
  // Feeds In again and again: 8 MiB takes 128 rounds of 64 KiB. A Count of zero still makes one
  // round with no input and Z_FINISH, which yields a complete empty stream.
  for (qint64 Left = Count;;) {
    const qint64 Part = std::min<qint64>(Left, In.size());
    Left -= Part;
    Stream.next_in = reinterpret_cast<Bytef *>(In.data());
    Stream.avail_in = static_cast<uInt>(Part);
    // Z_FINISH belongs to the last block alone; given earlier it would close the stream before all
    // bytes had gone in.
    const int Flush = Left == 0 ? Z_FINISH : Z_NO_FLUSH;
    int Result = Z_OK;
    // A completely filled Block means deflate may hold more output, so it is called again with the
    // same input pointers. Space left over means that this round's input is used up.
    do {
      Stream.next_out = reinterpret_cast<Bytef *>(Block.data());
      Stream.avail_out = static_cast<uInt>(Block.size());
      Result = deflate(&Stream, Flush);
      Out += Block.left(Block.size() - static_cast<qsizetype>(Stream.avail_out));
    } while (Stream.avail_out == 0);
    // deflate reports the end of the stream only once Z_FINISH has been carried through, so this
    // leaves the loop after the block that brought Left to zero.
    if (Result == Z_STREAM_END)
      break;
  }
  deflateEnd(&Stream);
  return Out;
}

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);

// A PNG of the header chunk, the chunks Before, one IDAT holding Compressed, and IEND.
QByteArray Png(const QByteArray &Header, const QByteArray &Compressed,
               const QByteArray &Before = {}) {
  // Before lies between the header and the image data, which is where PNG wants a palette and its
  // transparency.
  return Signature + Header + Before + Chunk("IDAT", Compressed) + Chunk("IEND", {});
}

// The board every good file holds: 2 x 1 cm, a start, an end and walls.
const std::vector<std::string> BoardRows = {"R..#....", ".#....#.", "..#...G.", "........"};

// Rows are cells of 21 pixels, so the default 8 x 4 cells make 168 x 84 pixels. The conversion
// fixes the pixel format, so that the result can be compared with what a read gives back.
QImage Board(const std::vector<std::string> &Rows = BoardRows) {
  return PictureBoard(Rows).Picture.Image().convertToFormat(QImage::Format_RGB32);
}

// Image's rows as 8-bit RGB with filter byte 0, in Adam7's seven passes when Interlaced.
QByteArray RgbRows(const QImage &Image, bool Interlaced = false) {
  // First column and column step, then first row and row step, of the pixels one pass takes.
  struct TPass {
    int X0, Dx, Y0, Dy;
  };
  // A plain picture is the single pass that takes every pixel. In the second Adam7 pass, {4, 8, 0,
  // 8}, an 84-pixel row gives columns 4, 12 and so on up to 76, ten pixels.
  const std::vector<TPass> Passes =
      Interlaced ? std::vector<TPass>{{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                      {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}}
                 : std::vector<TPass>{{0, 1, 0, 1}};
  QByteArray Raw;
  for (const TPass &P : Passes)
    for (int y = P.Y0; y < Image.height(); y += P.Dy) {
      // One filter byte starts each row of each pass, so an interlaced picture has more of them:
      // for 84 x 84 pixels, 158 against 84. Passes without columns would need no filter bytes, but
      // at board sizes all seven have some.
      Raw += '\0';
      for (int x = P.X0; x < Image.width(); x += P.Dx) {
        const QRgb c = Image.pixel(x, y);
        Raw += static_cast<char>(qRed(c));
        Raw += static_cast<char>(qGreen(c));
        Raw += static_cast<char>(qBlue(c));
      }
    }
  return Raw;
}

// Builds the file without Qt's writer, so its layout is known to the byte: the last 12 bytes are
// IEND, and the four before them are the checksum of the image data.
QByteArray RawBoardPng(const QImage &Image, const QByteArray &Before = {}) {
  return Png(Ihdr(static_cast<quint32>(Image.width()), static_cast<quint32>(Image.height())),
             Deflate(RgbRows(Image)), Before);
}

// Qt picks the depth and colour type from the image's format, which is why the tests that need a
// certain form check the header of the result first.
QByteArray QtPng(const QImage &Image) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QImageWriter(&Buffer, "png").write(Image);
  return Bytes;
}

// The bit depth and colour type a file's IHDR declares.
int DepthOf(const QByteArray &File) { return static_cast<unsigned char>(File[24]); }
// The offsets follow from the layout: 8 bytes of signature, 8 of chunk length and type and 8 for
// the sides put the depth at 24 and the colour type at 25. The file must have at least 26 bytes.
int ColorTypeOf(const QByteArray &File) { return static_cast<unsigned char>(File[25]); }

// Forty text chunks, each inflating to 8 MiB: what once made the header read take gigabytes.
QByteArray TextBomb() {
  // The nine bytes are the keyword, the zero that ends it and a zero for the compression method.
  // The length is given because a plain C string would stop at the first zero.
  const QByteArray One =
      Chunk("zTXt", QByteArray("Comment\0\0", 9) + DeflateRepeated('a', 8 << 20));
  QByteArray Chunks;
  // The compressed chunk is made once and repeated, 40 x 8 MiB = 320 MiB when inflated, while the
  // file itself stays small enough to pass the size limit.
  for (int i = 0; i < 40; ++i)
    Chunks += One;
  return Chunks;
}

// A board-sized header whose IDAT inflates to 64 MiB, three thousand times what it declares.
QByteArray IdatBomb() { return Png(Ihdr(84, 84), DeflateRepeated('\0', qint64{64} << 20)); }

// Replaces whatever the file held. The function returns void because the ASSERT macros need it; a
// failed one marks the test as failed and leaves this helper, not its caller.
void WriteBytes(const QString &Name, const QByteArray &Bytes) {
  QFile File(Name);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  ASSERT_EQ(File.write(Bytes), Bytes.size());
}

// A file that cannot be opened reads as empty, so a comparison with the bytes of an old board
// fails instead of passing unnoticed.
QByteArray ReadBytes(const QString &Name) {
  QFile File(Name);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// This is the process's high-water mark, in kilobytes on Linux, and it does not go down. A
// difference between two calls therefore shows growth beyond the earlier peak, and is zero when
// the work between them stayed under it.
long PeakRssKb() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_maxrss;
}

// The same name is written out in the expected messages below, so the two must change together.
const QString Name = QStringLiteral("board.png");
const QString NotFound = QStringLiteral("Файл «board.png» не найден.");
const QString NoPermission = QStringLiteral("Файл «board.png» нельзя прочитать: нет прав доступа.");
const QString NotRegular = QStringLiteral(
    "Файл «board.png» не является обычным файлом: это папка, канал, сокет или устройство.");
const QString TooLarge = QStringLiteral("Файл «board.png» слишком велик для платы: больше 16 МБ.");
const QString NotPng = QStringLiteral("Файл «board.png» не является изображением PNG.");
const QString Damaged =
    QStringLiteral("Файл «board.png» повреждён: изображение PNG в нём неполное или испорчено.");
// Size is the text "width x height" without spaces, such as "100x84". The range in the message is
// 1 to 15 cm at 84 pixels per centimetre.
QString NotBoardSize(const char *Size) {
  return QStringLiteral("Изображение %1 пикселей не является печатной платой: ширина и длина "
                        "должны быть кратны 84 пикселям, от 84 до 1260.")
      .arg(QLatin1String(Size));
}
// x is the column and y the row of the cell, both from zero: with 21-pixel cells, pixel (100, 50)
// lies in cell (4, 2).
QString Foreign(int x, int y) {
  return QStringLiteral("Изображение не является печатной платой: в клетке (%1, %2) цвет, "
                        "которого нет на плате.")
      .arg(x)
      .arg(y);
}

// One bad file: Make puts it at the path it is given, or returns false where it cannot be made
// (a permission that root does not feel).
struct BadFile {
  // Becomes the last part of the test's name, so it must be unique in its suite and hold only
  // characters that GoogleTest accepts there.
  const char *Name;
  std::function<bool(const QString &Path)> Make;
  // The whole error text, compared exactly.
  QString Says;
};

// Gives WriteBytes a result, so that it can stand as the return value of Make.
bool Write(const QString &Path, const QByteArray &Bytes) {
  WriteBytes(Path, Bytes);
  return true;
}

class BoardFileBad : public ::testing::TestWithParam<BadFile> {};

TEST_P(BoardFileBad, IsRefusedWithItsReasonAndLittleMemory) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Path = Dir.filePath(Name);
  if (!GetParam().Make(Path))
    GTEST_SKIP() << "cannot be made here";
  // Taken after Make, so that the memory spent on building the bad file is not charged to the
  // reader.
  const long Before = PeakRssKb();
  const TBoardFile File = ReadBoardFile(Path);
  EXPECT_EQ(File.Error, GetParam().Says);
  EXPECT_TRUE(File.Picture.isNull());
  // The limit is 64 MiB, counted in kilobytes. Unpacking a whole decompression bomb, or making
  // room for the sides a huge header declares, would go beyond it.
  EXPECT_LT(PeakRssKb() - Before, 64 * 1024);
}

// Image comes by value, and setPixel detaches it from shared pixel data, so the caller's picture
// stays as it was.
QImage WithPixel(QImage Image, int X, int Y, QRgb Colour) {
  Image.setPixel(X, Y, Colour);
  return Image;
}

// Each case breaks one thing and leaves the rest sound, so that the message can be traced to one
// cause. "Missing" creates nothing and still returns true, because the absent file is the case
// itself. The final lambda names the tests after the cases.
INSTANTIATE_TEST_SUITE_P(
    BoardFile, BoardFileBad,
    ::testing::Values(
        BadFile{"Missing", [](const QString &) { return true; }, NotFound},
        BadFile{"Directory", [](const QString &p) { return QDir().mkdir(p); }, NotRegular},
        // Opening a FIFO for reading used to wait for a writer for ever.
        BadFile{"Fifo",
                [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
                NotRegular},
        BadFile{"Socket",
                [](const QString &p) {
                  // Binding a local socket to a path creates an entry in the file system there,
                  // and that entry is what the reader meets.
                  const int Fd = socket(AF_UNIX, SOCK_STREAM, 0);
                  sockaddr_un Address{};
                  Address.sun_family = AF_UNIX;
                  const QByteArray Path = QFile::encodeName(p);
                  // The path must be strictly shorter than sun_path, so that a zero from the
                  // cleared structure remains behind it; a longer one makes the test skip.
                  if (Fd < 0 || Path.size() >= static_cast<qsizetype>(sizeof Address.sun_path))
                    return false;
                  std::copy(Path.begin(), Path.end(), Address.sun_path);
                  const bool Bound =
                      bind(Fd, reinterpret_cast<sockaddr *>(&Address), sizeof Address) == 0;
                  // The socket's entry outlives its descriptor, so the path is still a socket when
                  // the reader comes to it.
                  close(Fd);
                  return Bound;
                },
                NotRegular},
        BadFile{"SymlinkToDevZero",
                [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
                NotRegular},
        BadFile{"Unreadable",
                [](const QString &p) {
                  // A good board, so that the missing read permission is the sole ground for
                  // refusal.
                  Write(p, RawBoardPng(Board()));
                  QFile(p).setPermissions(QFileDevice::WriteOwner);
                  // Root reads the file whatever its permissions, so under root the case reports
                  // that it cannot be made.
                  return geteuid() != 0;
                },
                NoPermission},
        BadFile{"LargerThanTheCap",
                [](const QString &p) {
                  QFile File(p);
                  // Grows the file to 17 MiB without writing a byte of PNG. The expected message
                  // speaks of size, not of format, so the size has to be judged before the
                  // signature.
                  return File.open(QIODevice::WriteOnly) && File.resize(17 << 20);
                },
                TooLarge},
        BadFile{"ZeroBytes", [](const QString &p) { return Write(p, {}); }, NotPng},
        BadFile{"Text", [](const QString &p) { return Write(p, "plata 2 x 3\n"); }, NotPng},
        BadFile{"Jpeg", [](const QString &p) { return Board().save(p, "JPG"); }, NotPng},
        BadFile{"CutInTheSignature",
                [](const QString &p) { return Write(p, RawBoardPng(Board()).left(5)); }, NotPng},
        BadFile{"CutInTheHeader",
                [](const QString &p) { return Write(p, RawBoardPng(Board()).left(20)); },
                Damaged},
        BadFile{"CutInTheImageData",
                [](const QString &p) {
                  // Half the length falls inside the IDAT data, since only 41 bytes come before
                  // that data and 16 after it.
                  const QByteArray Good = RawBoardPng(Board());
                  return Write(p, Good.left(Good.size() / 2));
                },
                Damaged},
        BadFile{"WithoutEnd",
                [](const QString &p) { return Write(p, RawBoardPng(Board()).chopped(12)); },
                Damaged},
        BadFile{"HeaderOnly", [](const QString &p) { return Write(p, Signature + Ihdr(168, 84)); },
                Damaged},
        BadFile{"BadCrc",
                [](const QString &p) {
                  QByteArray Bytes = RawBoardPng(Board());
                  // IEND takes the last 12 bytes, so the thirteenth from the end is the last
                  // checksum byte of IDAT. The image data stays whole, and the checksum alone is
                  // wrong.
                  Bytes[Bytes.size() - 13] = static_cast<char>(Bytes[Bytes.size() - 13] ^ 1);
                  return Write(p, Bytes);
                },
                Damaged},
        BadFile{"BadZlib",
                [](const QString &p) {
                  // The damage is done before Chunk computes its checksum, so the checksum matches
                  // and the fault shows only when the data is inflated. XOR with a value other
                  // than zero is sure to change the byte.
                  QByteArray Compressed = Deflate(RgbRows(Board()));
                  Compressed[Compressed.size() / 2] =
                      static_cast<char>(Compressed[Compressed.size() / 2] ^ 0x5A);
                  return Write(p, Png(Ihdr(168, 84), Compressed));
                },
                Damaged},
        BadFile{"ImageDataOneRowShort",
                [](const QString &p) {
                  // A row is 1 + 168 * 3 = 505 bytes. It is removed before compression, so the
                  // stream is sound but holds 83 rows where the header declares 84.
                  return Write(p, Png(Ihdr(168, 84), Deflate(RgbRows(Board()).chopped(1 + 168 * 3))));
                },
                Damaged},
        BadFile{"IdatBomb", [](const QString &p) { return Write(p, IdatBomb()); }, Damaged},
        BadFile{"PaletteMissing",
                [](const QString &p) {
                  // Colour type 3 needs a palette. The data has the right size, 84 rows of one
                  // filter byte and 84 indices, which leaves the absent PLTE as the fault.
                  return Write(p, Png(Ihdr(84, 84, 8, 3), Deflate(QByteArray(84 * 85, '\0'))));
                },
                Damaged},
        BadFile{"SidesOfTwoToTheThirtyOne",
                [](const QString &p) { return Write(p, Png(Ihdr(1u << 31, 1u << 31), {})); },
                Damaged},
        BadFile{"HugeHeader",
                [](const QString &p) {
                  // These sides would need 40000 * (1 + 40000 * 3) bytes, about 4.8 GB. The
                  // expected message names the size rather than damage, though the data is far too
                  // short, so the size must be judged first.
                  return Write(p, Png(Ihdr(40000, 40000), Deflate(RgbRows(Board()))));
                },
                NotBoardSize("40000x40000")},
        BadFile{"LargestSidesPngAllows",
                [](const QString &p) { return Write(p, Png(Ihdr(0x7FFFFFFF, 84), {})); },
                NotBoardSize("2147483647x84")},
        BadFile{"NotWholeCentimetres",
                [](const QString &p) { return Board().copy(0, 0, 100, 84).save(p, "PNG"); },
                NotBoardSize("100x84")},
        // Off every sample pixel, which is all the old check looked at.
        BadFile{"ForeignColourOffTheSamplePixel",
                [](const QString &p) {
                  // Pixel (45, 38), which lies in cell (2, 1) because 45 / 21 is 2 and 38 / 21 is
                  // 1.
                  return Write(p, RawBoardPng(WithPixel(Board(), 2 * 21 + 3, 21 + 17,
                                                        qRgb(0, 0, 255))));
                },
                Foreign(2, 1)},
        // Columns outer, rows inner: (1, 3) comes before (2, 0).
        BadFile{"FirstForeignCellInScanOrder",
                [](const QString &p) {
                  // Pixel (47, 5) is in cell (2, 0) and pixel (41, 83) in cell (1, 3). Both
                  // colours miss a board colour by one step, 127 for 128 and 254 for 255, so the
                  // case also shows that near colours are not accepted.
                  QImage Image = WithPixel(Board(), 2 * 21 + 5, 5, qRgb(0, 127, 0));
                  return Write(p, RawBoardPng(WithPixel(Image, 21 + 20, 3 * 21 + 20,
                                                        qRgb(254, 0, 0))));
                },
                Foreign(1, 3)},
        BadFile{"TransparentPixel",
                [](const QString &p) {
                  QImage Image = Board().convertToFormat(QImage::Format_ARGB32);
                  // The colour part is plain white, which a board may hold; the alpha of zero
                  // alone makes the pixel foreign.
                  Image.setPixel(100, 50, qRgba(255, 255, 255, 0));
                  return Image.save(p, "PNG");
                },
                Foreign(4, 2)}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// A board file as another editor might have saved it.
struct GoodFile {
  const char *Name;
  std::function<QByteArray(const QImage &Board)> Make;
  // Depth and ColorType are what Make's file has to declare in its header, so a case cannot pass
  // with a file of another form.
  int Depth;
  int ColorType;
};

class BoardFileGood : public ::testing::TestWithParam<GoodFile> {};

TEST_P(BoardFileGood, OpensAsTheSameBoard) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Path = Dir.filePath(Name);
  const QImage Expected = Board();
  const QByteArray Bytes = GetParam().Make(Expected);
  // Checked before the read: if Qt wrote another form than the case is about, the test stops here
  // instead of proving something else.
  ASSERT_EQ(DepthOf(Bytes), GetParam().Depth);
  ASSERT_EQ(ColorTypeOf(Bytes), GetParam().ColorType);
  WriteBytes(Path, Bytes);
  const long Before = PeakRssKb();
  const TBoardFile File = ReadBoardFile(Path);
  ASSERT_TRUE(File.Ok()) << File.Error.toStdString();
  EXPECT_EQ(File.Picture, Expected);
  EXPECT_EQ(File.Picture.format(), QImage::Format_RGB32);
  // 168 x 84 pixels at 84 pixels per centimetre.
  EXPECT_EQ(File.WidthCm, 2);
  EXPECT_EQ(File.LengthCm, 1);
  EXPECT_LT(PeakRssKb() - Before, 64 * 1024);
}

// Image's width must be a multiple of four, and its colours must be among the four below, since a
// pixel's palette index is its colour's place in that list.
QByteArray Palette2Bit(const QImage &Image, bool WithTransparency) {
  const QRgb Colours[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(255, 255, 255)};
  QByteArray Plte, Raw;
  for (const QRgb c : Colours) {
    Plte += static_cast<char>(qRed(c));
    Plte += static_cast<char>(qGreen(c));
    Plte += static_cast<char>(qBlue(c));
  }
  for (int y = 0; y < Image.height(); ++y) {
    Raw += '\0';
    for (int x = 0; x < Image.width(); x += 4) {
      // Four pixels share a byte, the leftmost in the top two bits. Black, red, green and white
      // have indices 0, 1, 2 and 3 and pack to 00 01 10 11, or 0x1B.
      int Packed = 0;
      for (int i = 0; i < 4; ++i)
        Packed |= static_cast<int>(
                      std::find(std::begin(Colours), std::end(Colours), Image.pixel(x + i, y)) -
                      std::begin(Colours))
                  << (6 - 2 * i);
      Raw += static_cast<char>(Packed);
    }
  }
  QByteArray Before = Chunk("PLTE", Plte);
  // One alpha value for each palette entry, all 255: the file declares transparency but has none,
  // and must open like an opaque one. PNG wants this chunk after the palette and before the image
  // data.
  if (WithTransparency)
    Before += Chunk("tRNS", QByteArray(4, '\xFF'));
  return Png(Ihdr(static_cast<quint32>(Image.width()), static_cast<quint32>(Image.height()), 2, 3),
             Deflate(Raw), Before);
}

// The board is the same in every case and only its encoding differs. The numbers after each lambda
// are the expected depth and colour type: 2 is RGB, 3 a palette and 6 RGB with alpha.
INSTANTIATE_TEST_SUITE_P(
    BoardFile, BoardFileGood,
    ::testing::Values(
        GoodFile{"Rgb", [](const QImage &b) { return QtPng(b); }, 8, 2},
        GoodFile{"Palette",
                 [](const QImage &b) { return QtPng(b.convertToFormat(QImage::Format_Indexed8)); },
                 8, 3},
        GoodFile{"PaletteOfTwoBitsOpaqueTransparency",
                 [](const QImage &b) { return Palette2Bit(b, true); }, 2, 3},
        GoodFile{"SixteenBit",
                 [](const QImage &b) { return QtPng(b.convertToFormat(QImage::Format_RGBX64)); },
                 16, 2},
        GoodFile{
            "Interlaced",
            [](const QImage &b) { return Png(Ihdr(168, 84, 8, 2, 1), Deflate(RgbRows(b, true))); },
            8, 2},
        GoodFile{"AlphaAll255",
                 [](const QImage &b) { return QtPng(b.convertToFormat(QImage::Format_ARGB32)); }, 8,
                 6},
        GoodFile{"TextChunksFromQt",
                 [](const QImage &b) {
                   // A copy, because setText changes the image and b is const; Qt's writer stores
                   // these texts as chunks of their own.
                   QImage Image = b;
                   Image.setText(QStringLiteral("Title"), QStringLiteral("Плата"));
                   Image.setText(QStringLiteral("Description"), QString(3000, QLatin1Char('x')));
                   return QtPng(Image);
                 },
                 8, 2},
        GoodFile{"TextChunkBombAndOtherAncillaries",
                 [](const QImage &b) {
                   // All these chunks stand before IDAT, so a reader has to get past them to reach
                   // the picture. The profile's name, its closing zero and the method byte make up
                   // the five bytes ahead of its data.
                   return RawBoardPng(
                       b,
                       TextBomb() + Chunk("gAMA", U32(45455)) + Chunk("tIME", QByteArray(7, '\1')) +
                           Chunk("iCCP", QByteArray("icc\0\0", 5) + DeflateRepeated('p', 1 << 20)));
                 },
                 8, 2}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(BoardFile, GrayBoardOpens) {
  QTemporaryDir Dir;
  // No start or end here: walls on an empty board are black and white, which greyscale holds
  // without loss, so the picture can be compared exactly.
  const QImage Walls = Board({"...#....", ".#....#.", "..#....#", "#......."});
  const QString Path = Dir.filePath(Name);
  WriteBytes(Path, QtPng(Walls.convertToFormat(QImage::Format_Grayscale8)));
  // Colour type 0 is greyscale; this makes sure that Qt really wrote one.
  ASSERT_EQ(ColorTypeOf(ReadBytes(Path)), 0);
  const TBoardFile File = ReadBoardFile(Path);
  ASSERT_TRUE(File.Ok()) << File.Error.toStdString();
  EXPECT_EQ(File.Picture, Walls);
}

// The chunk walk alone: what it refuses and why, and what it keeps.
struct ChunkCase {
  const char *Name;
  std::function<QByteArray()> File;
  TPngFault Fault;
};

class PngChunksWalk : public ::testing::TestWithParam<ChunkCase> {};

// Calls CleanPng as a board reader would, with IsBoardPicture deciding which sides are accepted.
// The span only borrows File's bytes, so File has to live through the call.
TCleanPng Clean(const QByteArray &File) {
  return CleanPng(std::span(reinterpret_cast<const std::uint8_t *>(File.constData()),
                            static_cast<std::size_t>(File.size())),
                  [](std::uint32_t Width, std::uint32_t Height) {
                    return IsBoardPicture(static_cast<int>(Width), static_cast<int>(Height));
                  });
}

TEST_P(PngChunksWalk, GivesItsFault) {
  const TCleanPng Result = Clean(GetParam().File());
  EXPECT_EQ(Result.Fault, GetParam().Fault);
  // Bytes come back exactly when there is no fault; a refused file yields no partial output.
  EXPECT_EQ(Result.Bytes.empty(), GetParam().Fault != TPngFault::None);
}

// The left half of the default board, a square of 84 pixels: 84 * (1 + 84 * 3) = 21252 bytes
// plain, 21326 interlaced.
QByteArray Rows84(bool Interlaced = false) {
  return RgbRows(Board().copy(0, 0, 84, 84), Interlaced);
}

// Some cases rest on PNG's own rules: RGB exists only at depths 8 and 16, so depth 4 is a
// mismatch, and a capital first letter, as in ABCD, marks a chunk that a reader may not skip.
// Interlaced rows under a plain header come to 21326 bytes where 21252 are declared, 74 too many.
INSTANTIATE_TEST_SUITE_P(
    PngChunks, PngChunksWalk,
    ::testing::Values(
        ChunkCase{"Sound", [] { return Png(Ihdr(84, 84), Deflate(Rows84())); }, TPngFault::None},
        ChunkCase{"ImageDataInTwoChunks",
                  [] {
                    // One compressed stream cut at an arbitrary byte: neither part inflates to a
                    // picture alone, so the walk has to carry the stream across the chunk border.
                    const QByteArray Data = Deflate(Rows84());
                    return Signature + Ihdr(84, 84) + Chunk("IDAT", Data.left(100)) +
                           Chunk("IDAT", Data.mid(100)) + Chunk("IEND", {});
                  },
                  TPngFault::None},
        ChunkCase{"OtherSignature", [] { return QByteArray("GIF89a, not a PNG"); },
                  TPngFault::NotPng},
        ChunkCase{"HeaderNotFirst",
                  [] {
                    return Signature + Chunk("gAMA", U32(45455)) + Ihdr(84, 84) +
                           Chunk("IDAT", Deflate(Rows84())) + Chunk("IEND", {});
                  },
                  TPngFault::Damaged},
        ChunkCase{"DepthColourTypeMismatch",
                  [] { return Png(Ihdr(84, 84, 4, 2), Deflate(Rows84())); }, TPngFault::Damaged},
        ChunkCase{"UnknownCriticalChunk",
                  [] { return Png(Ihdr(84, 84), Deflate(Rows84()), Chunk("ABCD", "x")); },
                  TPngFault::Damaged},
        ChunkCase{"ChunkLongerThanTheFile",
                  [] { return Signature + Ihdr(84, 84) + U32(0x7FFFFFF0) + "IDAT"; },
                  TPngFault::Damaged},
        ChunkCase{"ImageDataSplitByText",
                  [] {
                    // The same cut as in the sound case above, but PNG requires IDAT chunks to
                    // follow one another directly, so the text between them is a fault.
                    const QByteArray Data = Deflate(Rows84());
                    return Signature + Ihdr(84, 84) + Chunk("IDAT", Data.left(100)) +
                           Chunk("tEXt", QByteArray("a\0b", 3)) + Chunk("IDAT", Data.mid(100)) +
                           Chunk("IEND", {});
                  },
                  TPngFault::Damaged},
        ChunkCase{"NotABoardSize", [] { return Png(Ihdr(85, 84), Deflate(Rows84())); },
                  TPngFault::Size},
        ChunkCase{"IdatBombStopsAtTheHeadersSize", IdatBomb, TPngFault::ImageData},
        ChunkCase{"ImageDataOneByteShort",
                  [] { return Png(Ihdr(84, 84), Deflate(Rows84().chopped(1))); },
                  TPngFault::ImageData},
        ChunkCase{"ImageDataOneByteLong",
                  [] { return Png(Ihdr(84, 84), Deflate(Rows84() + '\0')); }, TPngFault::ImageData},
        ChunkCase{"DataAfterTheStream",
                  [] { return Png(Ihdr(84, 84), Deflate(Rows84()) + "junk"); },
                  TPngFault::ImageData},
        ChunkCase{"InterlacedDataForAPlainHeader",
                  [] { return Png(Ihdr(84, 84), Deflate(Rows84(true))); }, TPngFault::ImageData}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(PngChunks, KeepsOnlyTheChunksAPictureNeeds) {
  // Mixes chunks that are kept with chunks that are dropped, on both sides of IDAT: tIME comes
  // after it, the others before.
  const QByteArray File =
      Signature + Ihdr(84, 84) + Chunk("gAMA", U32(45455)) +
      Chunk("tEXt", QByteArray("Comment\0x", 9)) +
      Chunk("iCCP", QByteArray("icc\0\0", 5) + Deflate("profile")) +
      Chunk("pHYs", QByteArray(9, '\1')) + Chunk("zTXt", QByteArray("a\0\0", 3) + Deflate("b")) +
      Chunk("IDAT", Deflate(Rows84())) + Chunk("tIME", QByteArray(7, '\1')) + Chunk("IEND", {});
  const TCleanPng Result = Clean(File);
  ASSERT_EQ(Result.Fault, TPngFault::None);
  // The gamma and the pixel dimensions stay; texts, colour profile and time go. The comparison is
  // byte for byte, so the kept chunks must also stay in their order and unaltered.
  const QByteArray Expected = Signature + Ihdr(84, 84) + Chunk("gAMA", U32(45455)) +
                              Chunk("pHYs", QByteArray(9, '\1')) +
                              Chunk("IDAT", Deflate(Rows84())) + Chunk("IEND", {});
  EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(Result.Bytes.data()),
                       static_cast<qsizetype>(Result.Bytes.size())),
            Expected);
}

TEST(PngChunks, RawImageSizeCountsFilterBytesPackedPixelsAndPasses) {
  // The values are width, height, depth, colour type and interlacing, in the order IHDR has them.
  EXPECT_EQ(RawImageSize({84, 84, 8, 2, 0}), 84u * (1 + 84 * 3));
  // 84 one-bit pixels fill ten and a half bytes, and a row is rounded up to 11.
  EXPECT_EQ(RawImageSize({84, 84, 1, 0, 0}), 84u * (1 + 11));
  // The pixels take 84 * 84 * 3 = 21168 bytes, and the passes have 11 + 11 + 10 + 21 + 21 + 42 +
  // 42 = 158 rows, each with a filter byte.
  EXPECT_EQ(RawImageSize({84, 84, 8, 2, 1}), 21326u);
  // A 1 x 1 interlaced picture has only the first pass.
  EXPECT_EQ(RawImageSize({1, 1, 1, 0, 1}), 2u);
  // With three columns the second pass, which starts at column 4, is empty and adds nothing. The
  // others have 1, 1, 2, 1, 3 and 2 rows of two bytes each, 20 in all.
  EXPECT_EQ(RawImageSize({3, 5, 2, 3, 1}), 20u);
  // The largest board at the widest pixel: 1260 * 1260 * 8 = 12700800 bytes and 2363 filter bytes.
  EXPECT_EQ(RawImageSize({1260, 1260, 16, 6, 1}), 12703163u);
}

// Saving: the file written is the board, and a failure leaves the old file as it was.
class BoardFileSave : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Path = Dir.filePath(Name);
  }

  // An earlier board already in Path.
  QByteArray PutOldBoard(const QString &At) {
    // Four by four cells, another size and pattern than Board(), so the old file cannot be
    // mistaken for the new one.
    const QByteArray Old = QtPng(Board({"R...", "....", "....", "...G"}));
    WriteBytes(At, Old);
    return Old;
  }

  QTemporaryDir Dir;
  QString Path;
};

TEST_F(BoardFileSave, WritesTheBoardOverTheOldFile) {
  PutOldBoard(Path);
  EXPECT_EQ(WriteBoardFile(Path, Board()), QString());
  const TBoardFile File = ReadBoardFile(Path);
  ASSERT_TRUE(File.Ok()) << File.Error.toStdString();
  EXPECT_EQ(File.Picture, Board());
  // Hidden files are listed too, so a temporary file left behind by the save would show up here.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Name});
}

// A save file whose device gives up after Limit bytes, as a full disk does.
class FailingSaveFile : public QSaveFile {
public:
  FailingSaveFile(const QString &Name, qint64 Limit) : QSaveFile(Name), Limit_(Limit) {}

protected:
  // Takes what still fits below the limit, then fails. With a limit of 100, writes of 60 bytes
  // return 60, then 40, then -1.
  qint64 writeData(const char *Data, qint64 Size) override {
    if (Written_ >= Limit_)
      return -1;
    const qint64 Part = std::min(Size, Limit_ - Written_);
    const qint64 Done = QSaveFile::writeData(Data, Part);
    // An error result of -1 from the base class must not reduce the count.
    Written_ += Done > 0 ? Done : 0;
    return Done;
  }

private:
  qint64 Limit_;
  qint64 Written_ = 0;
};

TEST_F(BoardFileSave, DeviceFailingMidWriteLeavesTheOldFile) {
  const QByteArray Old = PutOldBoard(Path);
  const QImage New = Board();
  // Half of the size Qt needs for the same picture, so the device gives up after some bytes have
  // been accepted and before the picture is complete.
  FailingSaveFile File(Path, QtPng(New).size() / 2);
  EXPECT_EQ(WriteBoardFile(File, New), QStringLiteral("Не удалось сохранить файл «board.png»."));
  // QSaveFile writes to a temporary file and puts it in place on commit, so a failed save leaves
  // the old bytes.
  EXPECT_EQ(ReadBytes(Path), Old);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Name});
}

// A small tmpfs mounted for one test; root only.
class TmpfsMount {
public:
  TmpfsMount(const QString &At, const char *Options) : Path_(QFile::encodeName(At)) {
    // Without the right to mount this stays false, and the tests then skip instead of failing.
    Mounted_ = mount("tmpfs", Path_.constData(), "tmpfs", 0, Options) == 0;
  }
  // Unmounts only what this object mounted. As a local of the test it goes before the fixture's
  // temporary directory, which can then be removed.
  ~TmpfsMount() {
    if (Mounted_)
      umount(Path_.constData());
  }
  bool Mounted() const { return Mounted_; }
  bool RemountReadOnly(const char *Options) {
    // Changes the flags of the existing mount, so the files already in it stay.
    return mount("tmpfs", Path_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, Options) == 0;
  }

private:
  QByteArray Path_;
  bool Mounted_ = false;
};

TEST_F(BoardFileSave, ReadOnlyDirectoryLeavesTheOldFile) {
  const QString Folder = Dir.filePath(QStringLiteral("boards"));
  ASSERT_TRUE(QDir().mkdir(Folder));
  const QString Target = Folder + QStringLiteral("/") + Name;
  // Filled in the root branch alone, but declared out here so that the mount lasts through the
  // checks at the end of the test.
  std::optional<TmpfsMount> Mount;
  QByteArray Old;
  if (geteuid() != 0) {
    Old = PutOldBoard(Target);
    // Without write permission on the directory no file can be created or renamed in it. The old
    // board therefore has to be written first, as in the other branch before the remount.
    ASSERT_TRUE(QFile(Folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  } else {
    // Root writes into any directory whatever its permissions; a read-only file system holds.
    Mount.emplace(Folder, "size=256k");
    if (!Mount->Mounted())
      GTEST_SKIP() << "root here cannot mount a tmpfs";
    Old = PutOldBoard(Target);
    ASSERT_TRUE(Mount->RemountReadOnly("size=256k"));
  }
  EXPECT_EQ(WriteBoardFile(Target, Board()),
            QStringLiteral("Не удалось сохранить файл «board.png»."));
  EXPECT_EQ(ReadBytes(Target), Old);
  EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{Name});
  // Gives write permission back, without which an ordinary user could not delete the board when
  // the temporary directory is cleaned up.
  QFile(Folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

TEST_F(BoardFileSave, FullDiskLeavesTheOldFile) {
  if (geteuid() != 0)
    GTEST_SKIP() << "mounting a small tmpfs needs root; the failing device covers the rest";
  const QString Folder = Dir.filePath(QStringLiteral("small"));
  ASSERT_TRUE(QDir().mkdir(Folder));
  TmpfsMount Mount(Folder, "size=64k");
  if (!Mount.Mounted())
    GTEST_SKIP() << "root here cannot mount a tmpfs";
  const QString Target = Folder + QStringLiteral("/") + Name;
  const QByteArray Old = PutOldBoard(Target);
  {
    // Unbuffered, so that write reports what the device took and not what Qt's buffer accepted.
    // The block closes the file before the save begins.
    QFile Filler(Folder + QStringLiteral("/filler"));
    ASSERT_TRUE(Filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray Block(4096, 'f');
    // Stops at the first block that is not written whole, when the 64 KiB are used up.
    while (Filler.write(Block) == Block.size())
      ;
  }
  EXPECT_EQ(WriteBoardFile(Target, Board()),
            QStringLiteral("Не удалось сохранить файл «board.png»."));
  EXPECT_EQ(ReadBytes(Target), Old);
  // Sorted by name, with the filler as the one addition: the failed save leaves no temporary file.
  EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden),
            (QStringList{Name, QStringLiteral("filler")}));
}

} // namespace
} // namespace lee::test
