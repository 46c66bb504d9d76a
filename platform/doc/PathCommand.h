#pragma once

#include <array>

#include "platform/base/Geometry.h"

namespace platform::doc {

/** One absolute drawing command. MoveTo and LineTo use points[0]; QuadTo has its control point in
 *  points[0] and its end in points[1]; CubicTo has two control points and its end in points[2]. */
struct PathCommand {
  enum class Type { MoveTo, LineTo, QuadTo, CubicTo, Close };

  Type type = Type::MoveTo;
  std::array<Point, 3> points{};

  static PathCommand moveTo(Point p) { return {Type::MoveTo, {p, {}, {}}}; }
  static PathCommand lineTo(Point p) { return {Type::LineTo, {p, {}, {}}}; }
  static PathCommand quadTo(Point control, Point p) { return {Type::QuadTo, {control, p, {}}}; }
  static PathCommand cubicTo(Point c1, Point c2, Point p) { return {Type::CubicTo, {c1, c2, p}}; }
  static PathCommand close() { return {Type::Close, {}}; }

  int pointCount() const {
    switch (type) {
      case Type::MoveTo:
      case Type::LineTo: return 1;
      case Type::QuadTo: return 2;
      case Type::CubicTo: return 3;
      case Type::Close: return 0;
    }
    return 0;
  }
  /** Where the pen stands after a drawing command; meaningless for Close. */
  Point end() const { return pointCount() > 0 ? points[pointCount() - 1] : Point{}; }

  friend bool operator==(const PathCommand&, const PathCommand&) = default;
};

}  // namespace platform::doc
