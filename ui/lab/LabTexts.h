// The lab's status texts, made from the document and the runs: the routing's summary and the
// notes of a run.
#pragma once

#include "maze/Grid.h"

#include <QString>

#include <cstddef>

namespace lee::lab {

class LabDocument;

// "трассировано 3 из 5, общая стоимость 42": the summary under the nets table and after a run.
QString RoutingSummary(const maze::Ranking &Rank, int Nets);
QString RoutingSummary(const LabDocument &Doc);

// "1 состояния", "5 состояний": N states in the genitive, as after "после".
QString StatesAfter(std::size_t N);

} // namespace lee::lab
