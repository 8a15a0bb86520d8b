// The lab's board as a figure: its size at print resolution, the file written, and the window's
// "Экспорт..." that asks where.
#include "ui/lab/LabExport.h"

#include "ui/services/FigureFiles.h"

#include "render/Figure.h"
#include "ui/services/Dialogs.h"
#include "ui/lab/LabFiles.h"
#include "ui/lab/LabView.h"
#include "ui/lab/LabWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace lee::lab {

QString ExportView(LabView &View, const QString &File) {
  if (!render::FigureFormatOf(File))
    return QCoreApplication::translate("lee::lab::LabExport",
                                       "Рисунок сохраняется в PNG, SVG или PDF: имя файла %1 "
                                       "должно оканчиваться на .png, .svg или .pdf")
        .arg(File);
  const QSize Board = View.BoardSize();
  if (Board.isEmpty())
    return QCoreApplication::translate("lee::lab::LabExport", "Сетка пуста: рисовать нечего");
  // As large as on paper at the screen's size, or the largest figure that fits.
  const double W = Board.width(), H = Board.height();
  const double Scale =
      std::min({ExportDpi / ScreenDpi, render::MaxFigureSide / W, render::MaxFigureSide / H,
                std::sqrt(static_cast<double>(render::MaxFigurePixels) / (W * H))});
  const QSize Size(std::max(1, static_cast<int>(std::floor(W * Scale))),
                   std::max(1, static_cast<int>(std::floor(H * Scale))));
  QString Error;
  if (!render::WriteFigure(
          File, Size, ExportDpi,
          [&](QPainter &Painter) {
            Painter.scale(Size.width() / W, Size.height() / H);
            View.PaintBoard(Painter);
          },
          &Error))
    return QCoreApplication::translate("lee::lab::LabExport", "Не удалось сохранить рисунок %1: %2")
        .arg(File, Error);
  return {};
}

bool LabWindow::ExportFigure(const QString &File) {
  const QString Error = ExportView(*View, File);
  if (!Error.isEmpty()) {
    ShowError(Error);
    return false;
  }
  RememberFolder(File);
  statusBar()->showMessage(tr("Рисунок сохранён в %1").arg(QFileInfo(File).fileName()));
  return true;
}

void LabWindow::ExportClick() {
  const QString Start = GridFile.isEmpty() ? QDir(Folder()).filePath(tr("сетка.png"))
                                           : Beside(GridFile, QStringLiteral("png"));
  QString Filter;
  QString Name =
      QFileDialog::getSaveFileName(this, tr("Экспорт рисунка"), Start, FigureFilters(), &Filter);
  if (Name.isEmpty())
    return;
  // A name typed without a suffix takes the one of the filter chosen.
  if (!render::FigureFormatOf(Name))
    Name += FigureSuffixOf(Filter);
  ExportFigure(Name);
}

} // namespace lee::lab
