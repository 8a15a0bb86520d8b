// The lab's status texts.
#include "ui/lab/LabTexts.h"

#include "ui/lab/LabDocument.h"

#include <QCoreApplication>

namespace lee::lab {

QString RoutingSummary(const maze::Ranking &Rank, int Nets) {
  return QCoreApplication::translate("lee::lab::LabTexts",
                                     "трассировано %1 из %2, общая стоимость %3")
      .arg(Rank.Routed)
      .arg(Nets)
      .arg(Rank.TotalCost);
}

QString RoutingSummary(const LabDocument &Doc) {
  return RoutingSummary(Doc.Rank(), Doc.NetCount());
}

QString StatesAfter(std::size_t N) {
  // The Russian form is chosen here; the translation picks its own by N.
  const std::size_t Last = N % 10, LastTwo = N % 100;
  const char *Words = Last == 1 && LastTwo != 11
                          ? QT_TRANSLATE_N_NOOP("lee::lab::LabTexts", "%n состояния")
                          : QT_TRANSLATE_N_NOOP("lee::lab::LabTexts", "%n состояний");
  return QCoreApplication::translate("lee::lab::LabTexts", Words, nullptr, static_cast<int>(N));
}

} // namespace lee::lab
