// Board pictures in PNG files: reading one back with its checks, and writing one.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QSaveFile;

namespace lee {

// A board file is never larger than this; a board picture takes a few hundred kilobytes at most.
constexpr qint64 MaxBoardFileBytes = 16 * 1024 * 1024;

// A board read from a file, or why it is not one.
struct TBoardFile {
  QImage Picture; // RGB32, of a board's size, every pixel in a board colour
  int WidthCm = 0;
  int LengthCm = 0;
  QString Error; // the error box's text; empty when Picture holds the board
  bool Ok() const { return Error.isEmpty(); }
};

// Reads the PNG FileName as a board picture: a regular file of at most MaxBoardFileBytes, a size of
// whole centimetres from 1 to 15 on each side and only board colours. Anything else gives the
// reason in Error. Never waits on a pipe or device.
TBoardFile ReadBoardFile(const QString &FileName);

// The same checks on the bytes of a file already read; FileName only names it in the texts.
TBoardFile ReadBoardBytes(const QByteArray &Bytes, const QString &FileName);

// Writes Picture to FileName as a PNG, atomically: on any failure the old file stays as it was.
// Empty when written, else the error box's text.
QString WriteBoardFile(const QString &FileName, const QImage &Picture);

// The same through File, a save file not yet open that names the target.
QString WriteBoardFile(QSaveFile &File, const QImage &Picture);

} // namespace lee
