// Figures written to a file: one painting saved as PNG, SVG or PDF, the format taken from the
// file's suffix.
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QIODevice;
class QPainter;

namespace lee::render {

enum class FigureFormat { Png, Svg, Pdf };

// The largest figure written, a side and in all: an image of it takes at most 256 MB.
constexpr int MaxFigureSide = 16384;
constexpr std::int64_t MaxFigurePixels = std::int64_t{1} << 26;
// Whether a figure of Size is not empty and within those bounds.
bool FigureFits(QSize Size);

// The format FileName's suffix names (.png, .svg, .pdf, in any case), or none for another.
std::optional<FigureFormat> FigureFormatOf(const QString &FileName);

// Paints a figure Size device pixels large, at Dpi dots per inch, by calling Paint on a white
// page, and writes it to FileName in the format of its suffix. The file is replaced only once
// the whole figure is written; a figure that FigureFits refuses is not begun. On failure it is left
// as it was and Error (if given) says why, in the system's words, and false is returned.
bool WriteFigure(const QString &FileName, QSize Size, int Dpi,
                 const std::function<void(QPainter &)> &Paint, QString *Error = nullptr);
// The same figure in Format, written to Device (open for writing) as it is painted; whoever
// opened Device keeps or drops what was written.
bool WriteFigure(QIODevice &Device, FigureFormat Format, QSize Size, int Dpi,
                 const std::function<void(QPainter &)> &Paint, QString *Error = nullptr);

} // namespace lee::render
