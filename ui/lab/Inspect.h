// The lab's inspector: what a cell of the document is, and what a search labelled it.
#pragma once

#include "maze/Grid.h"
#include "maze/SearchRecord.h"

#include <QString>

#include <cstddef>

namespace lee::lab {

class LabDocument;

// One line about cell C: its layer, x and y (as the course files write them), its cost or
// blocked, what occupies it (a pin or the route of a net, by the net's NetID), and, when
// Record is given, the labels its first Shown states gave C in the order they were settled,
// grouped by the search that settled them.
QString InspectCell(const LabDocument &Document, const maze::Cell &C,
                    const maze::SearchRecord *Record, std::size_t Shown);

} // namespace lee::lab
