// Export...: a board's view (the picture, the wave view over it when shown) as a PNG, SVG or PDF
// figure at print resolution.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lee {

class TImage;

// Each pixel of the board picture becomes an ExportScale x ExportScale block of the figure,
// which is marked as ExportDpi dots per inch: a 2.5 mm cell prints 5.3 mm wide, its numbers
// readable.
constexpr int ExportScale = 3;
constexpr int ExportDpi = 300;

// Writes what View shows, as TImage::PaintFigure paints it ExportScale times as large, to
// FileName as PNG, SVG or PDF by its suffix, atomically. On failure the file is left as it was,
// Error (if given) says why and false is returned.
bool WriteViewFigure(const QString &FileName, TImage &View, QString *Error = nullptr);

// Export... of View: asks over Parent for a file name, then exports there as ExportView does.
void ExportClick(QWidget *Parent, TImage &View, const std::function<void(const QString &)> &Say);
// Writes View, as it shows the board now, to FileName and passes Say the words that it did. A
// name whose suffix is no figure format, or a file that cannot be written, gets an error box
// saying why; false then. The picture is not changed.
bool ExportView(TImage &View, const QString &FileName,
                const std::function<void(const QString &)> &Say);

} // namespace lee
