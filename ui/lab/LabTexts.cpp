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

QString RunNote(const QString &Lead, const maze::Ranking &Rank, int Nets, bool Stopped,
                const QStringList &Cut, std::size_t States) {
  QString Note = Lead + RoutingSummary(Rank, Nets);
  if (Stopped)
    Note += QCoreApplication::translate("lee::lab::LabTexts", "; остановлено");
  // One replay or several: the sentence itself changes, by one net or more rather than by the
  // count's last digits, so this is a choice of two texts and not a count's plural forms.
  if (Cut.size() == 1)
    Note += QCoreApplication::translate("lee::lab::LabTexts",
                                        "; повтор поиска сети %1 обрезан после %2")
                .arg(Cut[0], StatesAfter(States));
  else if (Cut.size() > 1)
    Note += QCoreApplication::translate("lee::lab::LabTexts",
                                        "; повторы поиска обрезаны после %1 у сетей %2")
                .arg(StatesAfter(States), Cut.join(QStringLiteral(", ")));
  return Note;
}

QString RerouteLead(bool Better) {
  return Better ? QCoreApplication::translate("lee::lab::LabTexts", "перетрассировка: ")
                : QCoreApplication::translate("lee::lab::LabTexts",
                                              "перетрассировка не нашла лучшей трассировки: ");
}

QString RerouteCancelledLead(bool Kept) {
  return Kept ? QCoreApplication::translate(
                    "lee::lab::LabTexts",
                    "перетрассировка прервана, оставлена лучшая найденная трассировка: ")
              : QCoreApplication::translate("lee::lab::LabTexts",
                                            "перетрассировка прервана, трассы остались прежними: ");
}

QString RunLead(const RunSaid &Said) {
  switch (Said.What) {
  case RunSaid::Reroute:
    return RerouteLead(true);
  case RunSaid::RerouteStopped:
    return RerouteCancelledLead(true);
  case RunSaid::Routing:
    break;
  }
  return {};
}

QString RunNoteOf(const LabDocument &Doc) {
  const RunSaid *Said = Doc.LastRun();
  return Said ? RunNote(RunLead(*Said), Doc.Rank(), Doc.NetCount(), Said->Stopped, Said->Cut,
                        Said->States)
              : QString();
}

} // namespace lee::lab
