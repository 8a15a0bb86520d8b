// Export...: the main window's view (the board picture, the wave view over it when shown) as a
// PNG, SVG or PDF figure at print resolution.
#pragma once

#include <QString>

namespace lee {

class TMainForm;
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

// Export... of Form, which needs a board: asks for a file name, then exports as ExportView does.
void ExportClick(TMainForm &Form);
// Writes Form's view, as Image1 shows it now, to FileName, and says so in the status bar. A name
// whose suffix is no figure format, or a file that cannot be written, gets an error box saying
// why; false then. Needs a board; the picture is not changed.
bool ExportView(TMainForm &Form, const QString &FileName);

} // namespace lee
