// The lab's status texts.
#include "ui/lab/LabTexts.h"

#include "maze/LineProbe.h"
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
                                        "; повтор поиска цепи %1 обрезан после %2")
                .arg(Cut[0], StatesAfter(States));
  else if (Cut.size() > 1)
    Note += QCoreApplication::translate("lee::lab::LabTexts",
                                        "; повторы поиска обрезаны после %1 у цепей %2")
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

QString ReplayText(int NetId, const maze::SearchRecord &Record, const maze::ReplayCursor &Cursor,
                   bool Paused) {
  const QString States = QString::number(Cursor.Shown()), All = QString::number(Record.Size());
  QString Text =
      Cursor.ByFronts()
          ? QCoreApplication::translate("lee::lab::LabTexts",
                                        "Поиск цепи %1: фронт %2 из %3, состояний %4 из %5")
                .arg(NetId)
                .arg(Cursor.FrontsAt(Cursor.Frame()))
                .arg(Cursor.Fronts())
                .arg(States, All)
          : QCoreApplication::translate("lee::lab::LabTexts", "Поиск цепи %1: состояний %2 из %3")
                .arg(NetId)
                .arg(States, All);
  // The waves label pin 1 with 0; Dijkstra with its own cell's cost, A* with that and the estimate;
  // the two-sided wave each pin with 0, and the line probes each line with its level.
  const std::optional<maze::Algorithm> Search = Record.Search();
  Text += Search && maze::ProbesLines(*Search)
              ? QCoreApplication::translate("lee::lab::LabTexts",
                                            " · метки: уровень линии от своего вывода")
          : Search == maze::Algorithm::Bidirectional
              ? QCoreApplication::translate("lee::lab::LabTexts", " · метки от 0 у обоих выводов")
          : Search == maze::Algorithm::AStar
              ? QCoreApplication::translate("lee::lab::LabTexts",
                                            " · метки: цена от вывода 1 и оценка остатка пути")
          : Search == maze::Algorithm::Dijkstra
              ? QCoreApplication::translate("lee::lab::LabTexts",
                                            " · метки: цена от вывода 1, считая его клетку")
              : QCoreApplication::translate("lee::lab::LabTexts", " · метки от 0 у вывода 1");
  if (Record.Cut())
    Text += QCoreApplication::translate("lee::lab::LabTexts", ", запись обрезана");
  Text += Paused ? QCoreApplication::translate("lee::lab::LabTexts", ", пауза")
                 : QCoreApplication::translate("lee::lab::LabTexts", ", воспроизведение");
  return Text;
}

} // namespace lee::lab
