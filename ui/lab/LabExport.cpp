// The lab's board as a figure: its size at print resolution and the file written.
#include "ui/lab/LabExport.h"

#include "render/Figure.h"
#include "ui/lab/LabView.h"

#include <QCoreApplication>
#include <QPainter>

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

} // namespace lee::lab
