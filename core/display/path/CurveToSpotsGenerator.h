#pragma once

#include "core/display/path/SpotsGenerator.h"

namespace gr::vop {

/** Samples a quadratic curve evenly in t, in 4, 6, 8 ... samples: the fewest for which no two
 *  consecutive samples lie farther apart than the distance (the step from the start is not
 *  measured). */
class CurveToSpotsGenerator : public SpotsGenerator {
 public:
  using SpotsGenerator::SpotsGenerator;

  /** The samples after the start, the end last. */
  const std::vector<Spot>& getSpotsFromCoordinates(const Spot& start, double controlX, double controlY,
                                                   double anchorX, double anchorY);
};

}  // namespace gr::vop
