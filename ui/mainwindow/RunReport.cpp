// The status bar's words for a Run.
#include "ui/mainwindow/RunReport.h"

#include "ui/services/Language.h"

#include <QCoreApplication>
#include <QLocale>

namespace lee {

QString CellCount(int n) {
  // The Russian form is chosen here, as the source text has no plural forms; each is translated
  // with its own, which the translation picks by n.
  const int Last = n % 10, LastTwo = n % 100;
  const char *Word = Last == 1 && LastTwo != 11 ? QT_TRANSLATE_N_NOOP("lee::RunReport", "%n клетка")
                     : Last >= 2 && Last <= 4 && (LastTwo < 12 || LastTwo > 14)
                         ? QT_TRANSLATE_N_NOOP("lee::RunReport", "%n клетки")
                         : QT_TRANSLATE_N_NOOP("lee::RunReport", "%n клеток");
  return QCoreApplication::translate("lee::RunReport", Word, nullptr, n);
}

QString RunReportText(const TRunReport &Report) {
  switch (Report.Failure) {
  case TRunFailure::NoStart:
    return QCoreApplication::translate("lee::RunReport", "Нет начальной точки");
  case TRunFailure::NoEnd:
    return QCoreApplication::translate("lee::RunReport", "Нет конечной точки");
  case TRunFailure::WalledOff:
    return QCoreApplication::translate("lee::RunReport", "Точки разделены препятствиями");
  case TRunFailure::TooLong:
    return QCoreApplication::translate("lee::RunReport", "Трасса длиннее %1 шага")
        .arg(MaxTracedWaveNo + 1);
  case TRunFailure::None:
    break;
  }
  const QString Time = Report.Milliseconds >= 0.1
                           ? UiLocale().toString(Report.Milliseconds, 'f', 1) +
                                 QCoreApplication::translate("lee::RunReport", " мс")
                           : QCoreApplication::translate("lee::RunReport", "%1 мкс")
                                 .arg(qRound(Report.Milliseconds * 1000));
  return QCoreApplication::translate("lee::RunReport", "Трасса: %1 · волна: %2 · проходов: %3 · %4")
      .arg(CellCount(Report.TrackCells), CellCount(Report.WaveCells))
      .arg(Report.Passes)
      .arg(Time);
}

} // namespace lee
