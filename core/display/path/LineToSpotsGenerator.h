#pragma once

#include "core/display/path/SpotsGenerator.h"

namespace gr::vop {

/** Samples a straight run in equal steps of at least the distance and under twice it. */
class LineToSpotsGenerator : public SpotsGenerator {
 public:
  using SpotsGenerator::SpotsGenerator;

  /** The start and the end when they lie no farther apart than the distance; otherwise the n
   *  points after the start that cut the run into n = floor(length / distance) equal steps. */
  const std::vector<Spot>& getSpotsFromCoordinates(const Spot& start, double x, double y);
};

}  // namespace gr::vop
