// Export...: a board's view written as a figure through the figure writer.
#include "ui/mainwindow/Export.h"

#include "render/Figure.h"
#include "ui/mainwindow/Image.h"
#include "ui/services/Dialogs.h"
#include "ui/services/FigureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>

namespace lee {

// Asks for a file name, completes its suffix and paints the board's view into a figure whose
// format follows that suffix. ExportClick hands the name to ExportView, which turns away one
// without a figure format before WriteViewFigure is called, and reports the outcome through an
// error box or Say. The figure's size comes from the picture itself, so the zoom on screen has no
// effect on it.
bool WriteViewFigure(const QString &FileName, TImage &View, QString *Error) {
  return render::WriteFigure(
      FileName, View.Picture().Image().size() * ExportScale, ExportDpi,
      [&](QPainter &Painter) {
        // A vector file gets the board as shapes, which stay sharp and can be edited.
        View.PaintFigure(Painter, ExportScale,
                         render::FigureFormatOf(FileName) == render::FigureFormat::Svg);
      },
      Error);
}

void ExportClick(QWidget *Parent, TImage &View, const std::function<void(const QString &)> &Say) {
  QString Filter;
  QString Name = QFileDialog::getSaveFileName(
      Parent, QCoreApplication::translate("lee::Export", "Экспорт"),
      QCoreApplication::translate("lee::Export", "плата.png"), FigureFilters(), &Filter);
  if (Name.isEmpty())
    return;
  // A typed suffix wins over the chosen filter. Without one the filter's suffix is added, or .png
  // when the filter yields none, so ExportView has a format to go by.
  if (QFileInfo(Name).suffix().isEmpty())
    Name += FigureSuffixOf(Filter).isEmpty() ? QStringLiteral(".png") : FigureSuffixOf(Filter);
  // The result can be dropped, as ExportView has already shown the user any error.
  ExportView(View, Name, Say);
}

bool ExportView(TImage &View, const QString &FileName,
                const std::function<void(const QString &)> &Say) {
  const QString Shown = QDir::toNativeSeparators(FileName);
  if (!render::FigureFormatOf(FileName)) {
    ShowTranslatedError(QCoreApplication::translate(
                            "lee::Export", "Рисунок «%1» не сохранён: его можно сохранить только "
                                           "как PNG, SVG или PDF (расширение .png, .svg или .pdf).")
                            .arg(Shown));
    return false;
  }
  QString Error;
  if (!WriteViewFigure(FileName, View, &Error)) {
    ShowTranslatedError(
        QCoreApplication::translate("lee::Export", "Не удалось сохранить рисунок «%1»: %2")
            .arg(Shown, Error));
    return false;
  }
  Say(QCoreApplication::translate("lee::Export", "Рисунок сохранён: %1").arg(Shown));
  return true;
}

} // namespace lee
