// The lab's board saved as a figure (PNG, SVG or PDF): the whole grid as the view draws it.
#pragma once

#include <QString>

namespace lee::lab {

class LabView;

// An exported figure's resolution, and the screen resolution the view's zoom is taken at: a
// cell is as large on paper as on such a screen.
constexpr int ExportDpi = 300;
constexpr double ScreenDpi = 96;

// Writes View's whole grid as it draws it now (its layer, zoom, detail and the search shown,
// whatever part is scrolled into view) to File in the format of File's suffix, at ExportDpi,
// scaled down where it would be too large a figure. "" when written, else the error message.
QString ExportView(LabView &View, const QString &File);

} // namespace lee::lab
