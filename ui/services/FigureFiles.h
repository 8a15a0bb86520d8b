// The formats a figure is saved in, as both windows' save dialogs offer them.
#pragma once

#include <QString>

namespace lee {

// The dialog's filters, PNG, SVG and PDF, joined for QFileDialog, in the windows' language.
QString FigureFilters();
// The suffix (".png") of the format that Filter, one of FigureFilters, names, or "" for another.
QString FigureSuffixOf(const QString &Filter);
// The filter for PDF files alone.
QString PdfFigureFilter();

} // namespace lee
