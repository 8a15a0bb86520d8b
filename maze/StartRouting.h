// The routings rip-up and reroute starts from: each net's outcome in netlist order, the routing a
// checked routes file gives, and routing net by net then rerouting under one time limit.
#pragma once

#include "maze/CourseFiles.h"
#include "maze/Grid.h"
#include "maze/Netlist.h"
#include "maze/Reroute.h"

#include <string>
#include <vector>

namespace lee::maze {

// The routing R to start a rip-up and reroute from, whatever order R lists its nets in: one
// outcome for each of the Nets nets in netlist order (a net R leaves out walled off), tallied.
// The negotiation takes the nets in the order of its input's outcomes, and RouteAll in file
// order lists them so: a routing that starts here, from the routes RouteAll laid, is the one
// `lee-route route --reroute` makes of them.
RoutingResult RerouteStart(const RoutingResult &R, std::size_t Nets);

// The routing the routes file File (its Blocks, read for Nets on G) gives, checked as
// `lee-route check` checks it: each valid route in file order with its figures, then the nets
// the file writes unroutable or leaves out (PinTaken when another net shares a pin, else walled
// off), tallied. Throws FileError(File, line, reason) at the first invalid route.
RoutingResult CheckedRouting(const Grid &G, const std::vector<Net> &Nets,
                             const std::vector<RouteBlock> &Blocks, const std::string &File);

// Rips up and reroutes Nets on G from Given, whatever order it lists them in, as the lab does from
// the routes laid and `lee-route route --reroute --from` from a file: from RerouteStart(Given).
// R is then the rerouted routing when it beats Given, else Given as it stands.
RerouteReport RerouteFrom(const Grid &G, const std::vector<Net> &Nets, const RoutingResult &Given,
                          const RerouteOptions &Options, RoutingResult &R);

// Routes Nets on G net by net with First, then rips up and reroutes that routing with Options into
// R, as `lee-route route --reroute` does. Options.TimeLimit, when set, counts from the start of
// the net-by-net routing and covers it too (First's own limit is not used): when it comes during
// that routing, the nets not reached are NotTried and there is no rerouting (the report is then
// TimedOut, its Before and After R's ranking); else the rerouting gets the time left.
RerouteReport RouteAndReroute(const Grid &G, const std::vector<Net> &Nets, RoutingOptions First,
                              RerouteOptions Options, RoutingResult &R);

} // namespace lee::maze
