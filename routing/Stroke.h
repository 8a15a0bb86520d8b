// The cells a pointer crosses while it paints a stroke.
#pragma once

#include "routing/BoardTypes.h"

#include <vector>

namespace lee {

// The cells crossed by the pointer's move from pixel From to pixel To on a picture of Width x
// Height pixels, in the order it crosses them: every pixel of the segment is looked at, so a fast
// move leaves no cell out; a cell appears once for each run of pixels in it, and pixels off the
// picture are skipped. A move of no length gives From's cell.
std::vector<TPoint> StrokeCells(TPoint From, TPoint To, int Width, int Height);

} // namespace lee
