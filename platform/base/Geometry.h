/*
 * Plain value types for layout and hit testing: rectangles that exclude their right and bottom
 * edges, affine matrices that compose right to left, and colours split into channels. Rectangle
 * operations treat a zero or negative side as empty.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Half-open on both axes: with x = 0 and width = 10, 0 is inside and 10 is not, so of two
  // rectangles sharing an edge just one claims a point on it.
  bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool intersects(const Rectangle& o) const {
    // The strict comparisons mean rectangles that merely touch do not intersect.
    return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
  }
  /** The smallest rectangle holding both; an empty side is ignored. */
  Rectangle united(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    // The sizes come from the far edges: {0, 0, 10, 10} with {20, 5, 10, 10} gives {0, 0, 30, 15}.
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rectangle intersected(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Disjoint or touching rectangles give the all-zero rectangle instead of a negative size.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/** An affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. */
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double radians) {
    double s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
  }

  /** This transform applied after `first`: (this * first)(p) = this(first(p)). */
  Matrix operator*(const Matrix& first) const {
    // Order matters: translation(10, 0) * scaling(2, 2) takes x = 3 to 16, while the reverse
    // product takes it to 26.
    return {a * first.a + c * first.b,         b * first.a + d * first.b,
            a * first.c + c * first.d,         b * first.c + d * first.d,
            a * first.tx + c * first.ty + tx,  b * first.tx + d * first.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double determinant() const { return a * d - b * c; }
  /** The inverse, or the identity when the transform is singular. */
  Matrix inverted() const {
    double det = determinant();
    if (det == 0 || !std::isfinite(det)) return {};
    // The last two terms undo the translation in the inverted axes: for scale 2 and tx = 10, the
    // new tx is -20 / 4 = -5, so 16 maps back to 16 / 2 - 5 = 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  /** The axis-aligned box around the transformed rectangle. */
  Rectangle apply(const Rectangle& r) const {
    if (r.width < 0 || r.height < 0) return {};
    // Rotation or skew can make any corner the extreme one, so all four are mapped. A quarter turn
    // of {0, 0, 10, 20} gives about {-20, 0, 20, 10}.
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                  apply(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

/** Colour as 0xRRGGBB plus a separate alpha from 0 to 1. */
struct Color {
  unsigned rgb = 0;
  double alpha = 1;
  double red() const { return ((rgb >> 16) & 0xFF) / 255.0; }
  double green() const { return ((rgb >> 8) & 0xFF) / 255.0; }
  double blue() const { return (rgb & 0xFF) / 255.0; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
