// The figure formats of the save dialogs.
#include "ui/services/FigureFiles.h"

#include <QCoreApplication>
#include <QStringList>

namespace lee {

namespace {

QString Tr(const char *Text) { return QCoreApplication::translate("lee::FigureFiles", Text); }

// Each filter with the suffix a name typed without one gets under it.
struct TFigureFilter {
  const char *Filter;
  const char *Suffix;
};
constexpr TFigureFilter Filters[] = {
    {QT_TRANSLATE_NOOP("lee::FigureFiles", "Изображения PNG (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("lee::FigureFiles", "Рисунки SVG (*.svg)"), ".svg"},
    {QT_TRANSLATE_NOOP("lee::FigureFiles", "Документы PDF (*.pdf)"), ".pdf"},
};
constexpr int PdfFilterIndex = 2;

} // namespace

QString FigureFilters() {
  QStringList All;
  for (const TFigureFilter &f : Filters)
    All << Tr(f.Filter);
  return All.join(QStringLiteral(";;"));
}

QString FigureSuffixOf(const QString &Filter) {
  for (const TFigureFilter &f : Filters)
    if (Filter == Tr(f.Filter))
      return QString::fromLatin1(f.Suffix);
  return {};
}

QString PdfFigureFilter() { return Tr(Filters[PdfFilterIndex].Filter); }

} // namespace lee
