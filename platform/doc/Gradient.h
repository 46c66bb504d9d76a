#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform::doc {

/** A linear or radial gradient with everything it inherits through href already filled in. */
struct Gradient {
  enum class Type { Linear, Radial };
  enum class Units { ObjectBoundingBox, UserSpaceOnUse };
  enum class Spread { Pad, Reflect, Repeat };
  /** offset from 0 to 1, never below the previous stop's; color.alpha includes stop-opacity. */
  struct Stop {
    double offset = 0;
    platform::Color color;
    friend bool operator==(const Stop&, const Stop&) = default;
  };

  std::string id;
  Type type = Type::Linear;
  Units units = Units::ObjectBoundingBox;
  Matrix transform;
  Spread spread = Spread::Pad;
  /** Linear: from (x1, y1) to (x2, y2). Bounding-box units are fractions of the box. */
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
  /** Radial: centre, radius and focal point. */
  double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;
  std::vector<Stop> stops;
  int line = 0;

  friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace platform::doc
