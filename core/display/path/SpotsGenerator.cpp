/*
 * Holds the checks and the list that the line and curve samplers share.
 */
#include "core/display/path/SpotsGenerator.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace gr::vop {

SpotsGenerator::SpotsGenerator(std::int32_t spotsMaxDistance) : spotsMaxDistance(spotsMaxDistance) {
  // The line sampler divides by this distance, so 0 must not get through.
  if (spotsMaxDistance <= 0) {
    throw std::invalid_argument("The sampling distance must be positive, not " + std::to_string(spotsMaxDistance) +
                                ".");
  }
}

void SpotsGenerator::destroy() {
  spots.clear();
  // clear keeps the capacity; this asks the vector to give it back.
  spots.shrink_to_fit();
}

void SpotsGenerator::requireFinite(std::initializer_list<double> coordinates) {
  for (double v : coordinates) {
    if (!std::isfinite(v)) throw std::invalid_argument("A sampled path's coordinates must be finite.");
  }
}

}  // namespace gr::vop
