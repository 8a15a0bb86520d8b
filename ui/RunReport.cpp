// The status bar's words for a Run.
#include "ui/RunReport.h"

#include <QLocale>

namespace lee {

// Turns the outcome of a Run into one line of Russian text: a failure gives a fixed message, a
// success a summary of track, wave, passes and time. CellCount picks the noun form by the last
// digit, with the teens as exceptions: 21 takes "клетка", 22 "клетки", 11 and 112 "клеток".
QString CellCount(int n) {
  const int Last = n % 10, LastTwo = n % 100;
  const char *Word = Last == 1 && LastTwo != 11                                 ? "клетка"
                     : Last >= 2 && Last <= 4 && (LastTwo < 12 || LastTwo > 14) ? "клетки"
                                                                                : "клеток";
  return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(Word));
}

QString RunReportText(const TRunReport &Report) {
  switch (Report.Failure) {
  case TRunFailure::NoStart:
    return QStringLiteral("Нет начальной точки");
  case TRunFailure::NoEnd:
    return QStringLiteral("Нет конечной точки");
  case TRunFailure::WalledOff:
    return QStringLiteral("Точки разделены препятствиями");
  case TRunFailure::TooLong:
    return QStringLiteral("Трасса длиннее %1 шага").arg(MaxTracedWaveNo + 1);
  case TRunFailure::None:
    break;
  }
  const QLocale Russian(QLocale::Russian, QLocale::Russia);
  // From 0.1 ms up, one decimal in Russian notation, as 12.34 gives "12,3 мс"; below that whole
  // microseconds, as 0.042 gives "42 мкс".
  const QString Time = Report.Milliseconds >= 0.1
                           ? Russian.toString(Report.Milliseconds, 'f', 1) + QStringLiteral(" мс")
                           : QStringLiteral("%1 мкс").arg(qRound(Report.Milliseconds * 1000));
  return QStringLiteral("Трасса: %1 · волна: %2 · проходов: %3 · %4")
      .arg(CellCount(Report.TrackCells), CellCount(Report.WaveCells))
      .arg(Report.Passes)
      .arg(Time);
}

} // namespace lee
