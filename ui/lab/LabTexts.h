// The lab's status texts, made from the document and the runs: the routing's summary and a
// run's note.
#pragma once

#include "maze/Grid.h"
#include "maze/ReplayCursor.h"
#include "maze/SearchRecord.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace lee::lab {

class LabDocument;

// "трассировано 3 из 5, общая стоимость 42": the summary under the nets table and after a run.
QString RoutingSummary(const maze::Ranking &Rank, int Nets);
QString RoutingSummary(const LabDocument &Doc);

// "1 состояния", "5 состояний": N states in the genitive, as after "после".
QString StatesAfter(std::size_t N);

// A run's note: Lead, the summary of Rank over Nets nets, "; остановлено" when Stopped, and
// where the replays of the nets Cut (their NetIDs) were cut: "; повтор поиска цепи 7 обрезан
// после 5 состояний", or for several "; повторы поиска обрезаны после 5 состояний у цепей 7, 9".
QString RunNote(const QString &Lead, const maze::Ranking &Rank, int Nets, bool Stopped,
                const QStringList &Cut, std::size_t States);
// The lead of a rip-up and reroute's note: "перетрассировка: ", or "перетрассировка не нашла
// лучшей трассировки: " when it found none Better than the routing it started from.
QString RerouteLead(bool Better);
// The lead of a cancelled rip-up and reroute's note, which says what it kept: "перетрассировка
// прервана, оставлена лучшая найденная трассировка: " when Kept, else "перетрассировка прервана,
// трассы остались прежними: ".
QString RerouteCancelledLead(bool Kept);

struct RunSaid;
// The lead of the note of a run that said Said.
QString RunLead(const RunSaid &Said);
// The note of the run that laid the routing Doc shows, with Doc's figures; "" when no run laid
// it. The status bar shows it, so it cannot outlive the routing it speaks of.
QString RunNoteOf(const LabDocument &Doc);

// The status bar's words while the replay of net NetId's search Record is at Cursor's frame: the
// front (or the states) shown and where the labels start, "Поиск цепи 2: фронт 3 из 12,
// состояний 40 из 139 · метки от 0 у вывода 1" (Dijkstra's and A*'s labels start elsewhere, and
// say so), with ", запись обрезана" when Record was cut and ", пауза" when Paused.
QString ReplayText(int NetId, const maze::SearchRecord &Record, const maze::ReplayCursor &Cursor,
                   bool Paused);

} // namespace lee::lab
