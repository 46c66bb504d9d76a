/*
 * Does the geometry of spots: distances use the full coordinates, while equality goes by their
 * text at one decimal place.
 */
#include "core/display/path/Spot.h"

#include <cmath>
#include <cstdio>

#include "core/utils/TextForm.h"

namespace gr::vop {
namespace {

// The coordinate written with one decimal place (a zero, whatever its sign, as "0.0").
std::string oneDecimal(double v) {
  // The largest double has 309 digits before the point, so sign, point, decimal and terminator
  // still fit.
  char text[400];
  std::snprintf(text, sizeof text, "%.1f", v + 0.0);
  return text;
}

}  // namespace

double Spot::getDistanceToSpot(const Spot& other) const { return std::hypot(other.x - x, other.y - y); }

Spot Spot::getSpotBetween(const Spot& other, double t) const {
  return Spot(x * (1 - t) + other.x * t, y * (1 - t) + other.y * t);
}

bool Spot::equals(const Spot& other) const {
  // 0.04 equals 0, yet 0.04 and 0.06 differ, as they read 0.0 and 0.1.
  return oneDecimal(x) == oneDecimal(other.x) && oneDecimal(y) == oneDecimal(other.y);
}

bool Spot::isWithinRadius(const Spot& other, std::int32_t radius) const {
  return getDistanceToSpot(other) < static_cast<double>(radius);
}

std::string Spot::toString() const { return "(x:" + textForm(x) + ", y:" + textForm(y) + ")"; }

}  // namespace gr::vop
