/*
 * Records a drawing as a list of commands and replays that list to find its bounds and test points
 * against it. Shape helpers reduce to moves, lines and curves, and each recorded command passes
 * through push, which drops the cached bounds and invalidates the owner. walk turns the list into
 * straight segments and reports fills and strokes to callbacks; bounds and hitTest differ only in
 * what those callbacks do. Order matters, since a style or fill affects only the path commands
 * after it.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"

namespace platform {
namespace {

// One sub-path as straight pieces. It may be left open, because insideRun joins the last point to
// the first.
struct Polyline {
  std::vector<Point> points;
};

// Walks the commands as flattened polylines, telling the visitor about fills and strokes.
// Curves are split finely enough for hit testing and bounds (0.25 units at most off the curve
// for typical sizes).
template <class OnFill, class OnSegment>
void walk(const std::vector<gfx::Command>& commands, OnFill&& onFillRun, OnSegment&& onStrokeSegment) {
  // Starts with NaN thickness, so no stroke is reported until a line style is met.
  gfx::LineStyle line;
  bool filling = false;
  FillRule rule = FillRule::EvenOdd;
  // Collects the sub-paths of one fill together, because a hole appears only when the fill rule
  // sees the outer and inner outlines at once.
  std::vector<Polyline> run;
  Point pen{0, 0}, start{0, 0};
  auto flushRun = [&] {
    if (filling && !run.empty()) onFillRun(run, rule);
    run.clear();
  };
  auto beginSub = [&](Point p) {
    if (!filling) return;
    // A sub-path that never got a segment holds no area: the new one takes its place.
    if (!run.empty() && run.back().points.size() == 1) {
      run.back().points[0] = p;
    } else {
      run.push_back(Polyline{{p}});
    }
  };
  auto addPoint = [&](Point p) {
    if (filling) {
      if (run.empty()) run.push_back(Polyline{{pen}});
      run.back().points.push_back(p);
    }
  };
  auto segment = [&](Point a, Point b) {
    // Strokes are reported at once, with the style in force, whether or not a fill is open.
    if (line.hasLine()) onStrokeSegment(a, b, line);
    addPoint(b);
  };
  for (const auto& command : commands) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, gfx::LineStyle>) {
            line = c;
          } else if constexpr (std::is_same_v<T, gfx::SolidFill> || std::is_same_v<T, gfx::GradientFill>) {
            // A new fill ends the one before it, so the earlier run must go out under its own rule
            // before the rule is overwritten.
            flushRun();
            filling = true;
            rule = c.rule;
            // The fill starts at the current pen, so a moveTo made before beginFill still gives
            // the first corner.
            beginSub(pen);
          } else if constexpr (std::is_same_v<T, gfx::BitmapFillCmd>) {
            flushRun();
            filling = true;
            rule = FillRule::EvenOdd;
            beginSub(pen);
          } else if constexpr (std::is_same_v<T, gfx::EndFill>) {
            flushRun();
            filling = false;
          } else if constexpr (std::is_same_v<T, gfx::MoveTo>) {
            pen = start = {c.x, c.y};
            beginSub(pen);
          } else if constexpr (std::is_same_v<T, gfx::LineTo>) {
            Point p{c.x, c.y};
            segment(pen, p);
            pen = p;
          } else if constexpr (std::is_same_v<T, gfx::CurveTo>) {
            const int n = 12;
            // The start is copied because segment needs the pen to advance with every step, while
            // the formula needs the original point. From (0, 0) with control (10, 0) to (10, 10),
            // step 6 has t 0.5 and gives (7.5, 2.5).
            Point a = pen;
            for (int i = 1; i <= n; ++i) {
              double t = double(i) / n, u = 1 - t;
              Point p{u * u * a.x + 2 * u * t * c.cx + t * t * c.x, u * u * a.y + 2 * u * t * c.cy + t * t * c.y};
              segment(pen, p);
              pen = p;
            }
            pen = {c.x, c.y};
          } else if constexpr (std::is_same_v<T, gfx::CubicTo>) {
            const int n = 16;
            Point a = pen;
            for (int i = 1; i <= n; ++i) {
              double t = double(i) / n, u = 1 - t;
              // The four weights add up to 1, so each point is a weighted average of the start,
              // the two controls and the end.
              double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
              Point p{w0 * a.x + w1 * c.c1x + w2 * c.c2x + w3 * c.x, w0 * a.y + w1 * c.c1y + w2 * c.c2y + w3 * c.y};
              segment(pen, p);
              pen = p;
            }
            pen = {c.x, c.y};
          } else if constexpr (std::is_same_v<T, gfx::ClosePath>) {
            // A path already back at its start gets no extra segment of zero length.
            if (pen != start) segment(pen, start);
            pen = start;
            // Lines drawn after closing belong to a new sub-path that begins at the same start.
            beginSub(pen);
          }
        },
        command);
  }
  // Reports a fill that was never ended, so it still counts for bounds and hits.
  flushRun();
}

double distanceToSegment(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Projects the point onto the line and clamps to the ends, so beyond an end the distance is to
  // that end: for (0, 0) to (10, 0) and the point (13, 4), t is 1.3, becomes 1, and the distance
  // is 5. A segment of zero length uses its start and avoids dividing by zero.
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

// Sends a ray to the right of the point and adds 1 or -1 for each edge it crosses, depending on
// the edge's direction. The sum runs over all sub-paths: inside two nested squares drawn the same
// way it is 2, which is a hole for EvenOdd but filled for NonZero.
bool insideRun(const std::vector<Polyline>& run, FillRule rule, Point p) {
  int winding = 0;
  for (const auto& poly : run) {
    const auto& pts = poly.points;
    if (pts.size() < 3) continue;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      Point a = pts[i], b = pts[(i + 1) % pts.size()];
      // Only one end counts as level with the ray, so a corner exactly at its height is not
      // counted twice. Horizontal edges never pass, which keeps the division below from being by
      // zero.
      if ((a.y <= p.y) != (b.y <= p.y)) {
        double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > p.x) winding += b.y > a.y ? 1 : -1;
      }
    }
  }
  // Each crossing changes the sum by one, so its parity is that of the number of crossings. The
  // remainder may be -1, hence the comparison with 0.
  return rule == FillRule::EvenOdd ? (winding % 2) != 0 : winding != 0;
}

// Thin lines are hit as if 1 unit wide, so a stroke of thickness 0 can still be hit within 0.5.
double halfWidth(const gfx::LineStyle& line) { return std::max(line.thickness, 1.0) / 2; }

}  // namespace

void Graphics::push(gfx::Command command) {
  _commands.push_back(std::move(command));
  _boundsValid = false;
  // The owner is optional: a drawing without one only records.
  if (_owner) _owner->invalidate();
}

// Line style, fill and pen position live only in the commands, so clearing resets them too.
void Graphics::clear() {
  _commands.clear();
  _boundsValid = false;
  if (_owner) _owner->invalidate();
}

void Graphics::lineStyle(double thickness, unsigned color, double alpha, LineScaleMode scaleMode, CapsStyle caps,
                         JointStyle joints, double miterLimit) {
  // NaN is kept as it is because it means no line; a thickness of 300 becomes 255.
  if (!std::isnan(thickness)) thickness = std::clamp(thickness, 0.0, 255.0);
  push(gfx::LineStyle{thickness, color, std::clamp(alpha, 0.0, 1.0), scaleMode, caps, joints, miterLimit, nullptr});
}

// Records the style exactly as given, and can carry a gradient, which the other overload always
// leaves null.
void Graphics::lineStyle(const gfx::LineStyle& style) { push(style); }

void Graphics::beginFill(unsigned color, double alpha, FillRule rule) {
  // Only the low 24 bits of the colour are kept, so opacity comes from alpha alone.
  push(gfx::SolidFill{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), rule});
}

void Graphics::beginGradientFill(std::shared_ptr<const Gradient> gradient, double alpha, FillRule rule) {
  push(gfx::GradientFill{std::move(gradient), std::clamp(alpha, 0.0, 1.0), rule});
}

void Graphics::beginBitmapFill(BitmapFill fill) { push(gfx::BitmapFillCmd{std::move(fill)}); }
void Graphics::endFill() { push(gfx::EndFill{}); }
void Graphics::moveTo(double x, double y) { push(gfx::MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { push(gfx::LineTo{x, y}); }
void Graphics::curveTo(double cx, double cy, double x, double y) { push(gfx::CurveTo{cx, cy, x, y}); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  push(gfx::CubicTo{c1x, c1y, c2x, c2y, x, y});
}
void Graphics::closePath() { push(gfx::ClosePath{}); }

void Graphics::drawRect(double x, double y, double w, double h) {
  moveTo(x, y);
  lineTo(x + w, y);
  lineTo(x + w, y + h);
  lineTo(x, y + h);
  // Returns to the first corner with a real line, so the stroke has all four sides and the pen
  // ends at (x, y).
  lineTo(x, y);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  // Eight quadratic arcs, each a 45-degree piece of the ellipse.
  double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  const double step = std::numbers::pi / 4;
  // Puts each control point where the tangents at the two ends of the arc meet, 1 / cos(22.5
  // degrees) or about 1.082 radii out. For radius 10 that is 10.82, and the curve passes about
  // 10.03 from the centre at mid-arc.
  const double k = 1 / std::cos(step / 2);
  moveTo(cx + rx, cy);
  for (int i = 1; i <= 8; ++i) {
    double mid = (i - 0.5) * step, end = i * step;
    curveTo(cx + std::cos(mid) * rx * k, cy + std::sin(mid) * ry * k, cx + std::cos(end) * rx, cy + std::sin(end) * ry);
  }
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius); }

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
  // The ellipse sizes are full diameters. Each radius is capped at half the side so that opposite
  // corners cannot overlap: a width of 20 with ellipseWidth 50 gives rx 10.
  double rx = std::clamp(ellipseWidth / 2, 0.0, w / 2), ry = std::clamp(ellipseHeight / 2, 0.0, h / 2);
  if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
  moveTo(x + rx, y);
  lineTo(x + w - rx, y);
  // Each corner is a single quadratic curve whose control is the square corner itself.
  curveTo(x + w, y, x + w, y + ry);
  lineTo(x + w, y + h - ry);
  curveTo(x + w, y + h, x + w - rx, y + h);
  lineTo(x + rx, y + h);
  curveTo(x, y + h, x, y + h - ry);
  lineTo(x, y + ry);
  curveTo(x, y, x + rx, y);
}

Rectangle Graphics::bounds() const {
  if (_boundsValid) return _bounds;
  // Inverted infinite limits let the first point set all four sides.
  double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
  auto grow = [&](Point p, double pad) {
    l = std::min(l, p.x - pad), t = std::min(t, p.y - pad), r = std::max(r, p.x + pad), b = std::max(b, p.y + pad);
  };
  walk(
      _commands,
      [&](const std::vector<Polyline>& run, FillRule) {
        for (auto& poly : run) {
          // A lone point comes from a move that drew nothing, so it must not stretch the box.
          if (poly.points.size() < 2) continue;
          for (auto& p : poly.points) grow(p, 0);
        }
      },
      [&](Point a, Point bb, const gfx::LineStyle& line) {
        // An unscaled stroke has no fixed width in the owner's units, so only its centre line
        // counts.
        double pad = line.scaleMode == LineScaleMode::None ? 0 : line.thickness / 2;
        grow(a, pad);
        grow(bb, pad);
      });
  // An infinite left side means nothing was drawn, and the result is an empty rectangle.
  _bounds = std::isfinite(l) ? Rectangle{l, t, r - l, b - t} : Rectangle{};
  _boundsValid = true;
  return _bounds;
}

bool Graphics::hitTest(Point p) const {
  if (_commands.empty()) return false;
  Rectangle box = bounds();
  // The box is a cheap first test, widened because thin strokes are hit further out than bounds
  // pads them: thickness 0 pads by 0 but hits within 0.5.
  const double slack = 1;
  if (p.x < box.x - slack || p.y < box.y - slack || p.x > box.right() + slack || p.y > box.bottom() + slack) return false;
  bool hit = false;
  walk(
      _commands, [&](const std::vector<Polyline>& run, FillRule rule) { hit = hit || insideRun(run, rule, p); },
      [&](Point a, Point b, const gfx::LineStyle& line) {
        // Once something is hit the costly test is skipped, though the walk still runs to its end.
        hit = hit || distanceToSegment(p, a, b) <= halfWidth(line);
      });
  return hit;
}

}  // namespace platform
