#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/display/path/Spot.h"

namespace gr::vop {

/** The base of the samplers of one drawing command: each call replaces the list of the last. */
class SpotsGenerator {
 public:
  /** Throws std::invalid_argument for a distance of 0 or less, which no sampling could honour. */
  explicit SpotsGenerator(std::int32_t spotsMaxDistance);
  virtual ~SpotsGenerator() = default;

  /** The list of the last call: none in the base. */
  const std::vector<Spot>& getSpotsFromCoordinates() const { return spots; }
  /** Drops the list. */
  void destroy();

 protected:
  /** Throws std::invalid_argument when a coordinate is not finite: its samples never settle. */
  static void requireFinite(std::initializer_list<double> coordinates);

  std::vector<Spot> spots;
  std::int32_t spotsMaxDistance;
};

}  // namespace gr::vop
