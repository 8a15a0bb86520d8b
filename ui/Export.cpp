// Export...: the main window's view written as a figure through the figure writer.
#include "ui/Export.h"

#include "render/Figure.h"
#include "ui/Dialogs.h"
#include "ui/Image.h"
#include "ui/Unit1.h"
#include "ui/WaveOverlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QStatusBar>

namespace lee {

namespace {

QString Tr(const char *Text) { return QCoreApplication::translate("lee::Export", Text); }

// The dialog's filters, each with the suffix a name typed without one gets under it.
struct TFigureFilter {
  const char *Filter;
  const char *Suffix;
};
constexpr TFigureFilter FigureFilters[] = {
    {QT_TRANSLATE_NOOP("lee::Export", "Изображения PNG (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("lee::Export", "Рисунки SVG (*.svg)"), ".svg"},
    {QT_TRANSLATE_NOOP("lee::Export", "Документы PDF (*.pdf)"), ".pdf"},
};

QString AllFilters() {
  QStringList Filters;
  for (const TFigureFilter &f : FigureFilters)
    Filters << Tr(f.Filter);
  return Filters.join(QStringLiteral(";;"));
}

QString SuffixOf(const QString &Filter) {
  for (const TFigureFilter &f : FigureFilters)
    if (Filter == Tr(f.Filter))
      return QString::fromUtf8(f.Suffix);
  return QString::fromUtf8(FigureFilters[0].Suffix);
}

constexpr int PdfFilterIndex = 2;

} // namespace

QString PdfFilter() { return Tr(FigureFilters[PdfFilterIndex].Filter); }

bool WriteViewFigure(const QString &FileName, const QImage &Picture, const TWaveModel *Wave,
                     int Frame, QString *Error) {
  // Enlarged here rather than by the painter: an image drawn one to one stays a crisp block in
  // every viewer of the file, where a scaled one is smoothed by many.
  const QImage Enlarged =
      Picture.scaled(Picture.size() * ExportScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  TWaveOverlay Overlay;
  return render::WriteFigure(
      FileName, Enlarged.size(), ExportDpi,
      [&](QPainter &Painter) {
        // The board's colours are its data: no lossy compression of the picture in a PDF.
        Painter.setRenderHint(QPainter::LosslessImageRendering);
        Painter.drawImage(QPoint(0, 0), Enlarged);
        if (Wave)
          Overlay.PaintFigure(Painter, *Wave, Frame, ExportScale);
      },
      Error);
}

void ExportClick(TMainForm &Form) {
  QString Filter;
  QString Name = QFileDialog::getSaveFileName(
      &Form, QCoreApplication::translate("lee::Export", "Экспорт"),
      QCoreApplication::translate("lee::Export", "плата.png"), AllFilters(), &Filter);
  if (Name.isEmpty())
    return;
  if (QFileInfo(Name).suffix().isEmpty())
    Name += SuffixOf(Filter);
  ExportView(Form, Name);
}

bool ExportView(TMainForm &Form, const QString &FileName) {
  const QString Shown = QDir::toNativeSeparators(FileName);
  if (!render::FigureFormatOf(FileName)) {
    ShowError(QCoreApplication::translate("lee::Export",
                                          "Рисунок «%1» не сохранён: его можно сохранить только "
                                          "как PNG, SVG или PDF (расширение .png, .svg или .pdf).")
                  .arg(Shown));
    return false;
  }
  QString Error;
  if (!WriteViewFigure(FileName, Form.Image1->Picture().Image(), Form.Image1->Wave(),
                       Form.Image1->WaveFrame(), &Error)) {
    ShowError(QCoreApplication::translate("lee::Export", "Не удалось сохранить рисунок «%1»: %2")
                  .arg(Shown, Error));
    return false;
  }
  Form.StatusBar1->showMessage(
      QCoreApplication::translate("lee::Export", "Рисунок сохранён: %1").arg(Shown));
  return true;
}

} // namespace lee
