#pragma once

#include <cstdint>
#include <string>

namespace gr::vop {

/** A point in a plane, a link of a sampled path's chain. */
class Spot {
 public:
  Spot(double x = 0, double y = 0) : x(x), y(y) {}
  static Spot get(double x = 0, double y = 0) { return Spot(x, y); }

  double getDistanceToSpot(const Spot& other) const;
  /** this * (1 - t) + other * t, coordinate by coordinate. */
  Spot getSpotBetween(const Spot& other, double t) const;
  /** Whether both coordinates read the same when written with one decimal place. */
  bool equals(const Spot& other) const;
  /** Whether the distance is strictly below the radius. */
  bool isWithinRadius(const Spot& other, std::int32_t radius) const;
  /** "(x:3, y:4.5)". */
  std::string toString() const;

  double x;
  double y;
};

}  // namespace gr::vop
