/*
 * Cuts a straight run into equal steps, rebuilding and returning the inherited list, which the
 * next call overwrites.
 */
#include "core/display/path/LineToSpotsGenerator.h"

#include <cmath>

namespace gr::vop {

const std::vector<Spot>& LineToSpotsGenerator::getSpotsFromCoordinates(const Spot& start, double x, double y) {
  requireFinite({start.x, start.y, x, y});
  spots.clear();
  const Spot end(x, y);
  const double m = spotsMaxDistance;
  const double d = start.getDistanceToSpot(end);
  if (d <= m) {
    spots.push_back(start);
    spots.push_back(end);
    return spots;
  }
  // Here d > m, so n is at least 1. With m = 10, d = 25 gives n = 2 and steps of 12.5, and d = 15
  // gives the end alone.
  const auto n = static_cast<long>(std::floor(d / m));
  spots.reserve(static_cast<std::size_t>(n));
  for (long i = 1; i <= n; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(n);
    spots.emplace_back(start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share);
  }
  return spots;
}

}  // namespace gr::vop
