/*
 * Samples a quadratic curve by trial: it refills the inherited list with n samples, measures the
 * gaps between neighbours and starts afresh with two more as soon as one is too long; the returned
 * reference is to that list, so the next call overwrites it.
 */
#include "core/display/path/CurveToSpotsGenerator.h"

namespace gr::vop {
namespace {

// Steps that are exactly the distance in exact arithmetic may come out a rounding error longer.
constexpr double ROUNDING = 1e-9;

Spot pointOnCurve(const Spot& p0, const Spot& q, const Spot& p2, double t) {
  const double u = 1 - t;
  return Spot(u * u * p0.x + 2 * t * u * q.x + t * t * p2.x, u * u * p0.y + 2 * t * u * q.y + t * t * p2.y);
}

}  // namespace

const std::vector<Spot>& CurveToSpotsGenerator::getSpotsFromCoordinates(const Spot& start, double controlX,
                                                                         double controlY, double anchorX,
                                                                         double anchorY) {
  requireFinite({start.x, start.y, controlX, controlY, anchorX, anchorY});
  const Spot control(controlX, controlY);
  const Spot anchor(anchorX, anchorY);
  const double m = spotsMaxDistance;
  for (long n = 4;; n += 2) {
    spots.clear();
    bool tooFar = false;
    for (long i = 1; i <= n && !tooFar; ++i) {
      Spot sample = pointOnCurve(start, control, anchor, static_cast<double>(i) / static_cast<double>(n));
      // With m = 10 a gap of 10.000000005 still passes, while one of 10.1 ends the round at n = 4
      // and leads to one at n = 6.
      tooFar = i > 1 && spots.back().getDistanceToSpot(sample) > m + ROUNDING * m;
      spots.push_back(sample);
    }
    if (!tooFar) return spots;
  }
}

}  // namespace gr::vop
