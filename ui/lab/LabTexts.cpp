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
  // The Russian forms come from the translation of the plural forms, as the English ones from
  // the English translation; a plain int, for lupdate to see the count.
  const int Count = static_cast<int>(N);
  return QCoreApplication::translate("lee::lab::LabTexts", "%n состояний", nullptr, Count);
}

} // namespace lee::lab
