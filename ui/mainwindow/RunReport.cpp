// The status bar's words for a Run.
#include "ui/mainwindow/RunReport.h"

#include "ui/services/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace lee {

// Builds translated status texts from a finished Run or from a replay frame. The Russian source
// string is picked by the last digits of n, so 1 and 21 take "клетка", 22 takes "клетки", and 11,
// 12 and 25 take "клеток"; translate then puts n in place of %n. RunReportText uses this for its
// counts and leaves early with a reason when the Run failed.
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
  // Below 0.1 ms a single decimal would show as zero or nearly so, so the time goes over to whole
  // microseconds: 0.042 ms reads as 42 мкс.
  const QString Time = Report.Milliseconds >= 0.1
                           ? UiLocale().toString(Report.Milliseconds, 'f', 1) +
                                 QCoreApplication::translate("lee::RunReport", " мс")
                           : QCoreApplication::translate("lee::RunReport", "%1 мкс")
                                 .arg(qRound(Report.Milliseconds * 1000));
  // The two counts are put in by one arg call; the later calls fill the lowest marker left, so
  // their order must follow %3 and %4.
  return QCoreApplication::translate("lee::RunReport", "Трасса: %1 · волна: %2 · проходов: %3 · %4")
      .arg(CellCount(Report.TrackCells), CellCount(Report.WaveCells))
      .arg(Report.Passes)
      .arg(Time);
}

QString ReplayReportText(const TWaveModel &Wave, int Frame, bool Paused) {
  // Zero means the frame still belongs to the spreading wave; from 1 on it is the number of the
  // trace-back cell, which picks the second text.
  const int Traced = Wave.TrackShown(Frame);
  const QString Shown =
      Traced == 0
          ? QCoreApplication::translate("lee::RunReport",
                                        "Волна: фронт %1 из %2 · числа от 1 у конечной (зелёной) "
                                        "точки")
                .arg(std::clamp(Frame, 0, Wave.MaxNumber()))
                .arg(Wave.MaxNumber())
          : QCoreApplication::translate("lee::RunReport",
                                        "Обратный ход: клетка %1 из %2, от начальной (красной) "
                                        "точки")
                .arg(Traced)
                .arg(Wave.Track().size());
  return Paused ? Shown + QCoreApplication::translate("lee::RunReport", ", пауза") : Shown;
}

} // namespace lee
