// The lab's routing runs: a routing of the document's grid and nets through the engine's recorded
// routing, made off the document and taken back in as one undo step.
#pragma once

#include "ui/lab/LabDocument.h"
#include "ui/lab/LabNets.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lee::lab {

// A routing of the nets Was on G as Q asks (all nets, the rows not routed yet, or rip-up and
// reroute), each search recorded up to Cap states and kept under Budget with G itself; the run
// carries Generation, the name of its undo step and its note. Runs on any thread, touching only
// what it is given.
RoutingRun ComputeRun(const std::shared_ptr<const maze::Grid> &G, const NetsPart &Was,
                      std::uint64_t Generation, maze::Algorithm Search, std::size_t Cap,
                      const std::shared_ptr<maze::RecordBudget> &Budget,
                      const LabDocument::RunRequest &Q);

} // namespace lee::lab
