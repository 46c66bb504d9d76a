/*
 * Replays an element's path into a Graphics, once for the fill and once for the stroke.
 * drawElement measures the path with pathBox, sets up the fill or line style, then calls
 * tracePath; makeGradient uses the same box to stretch gradients given in bounding-box units. The
 * fill pass runs without a line style and the stroke pass after the fill has ended, so neither
 * affects the other.
 */
#include "platform/loader/ShapeBuilder.h"

#include <algorithm>

namespace platform::loader {
namespace {

void tracePath(Graphics& g, const std::vector<doc::PathCommand>& path) {
  using T = doc::PathCommand::Type;
  for (const auto& c : path) {
    switch (c.type) {
      case T::MoveTo: g.moveTo(c.points[0].x, c.points[0].y); break;
      case T::LineTo: g.lineTo(c.points[0].x, c.points[0].y); break;
      // A command's last point is its end and the ones before it are control points, which is also
      // the order curveTo and cubicCurveTo take.
      case T::QuadTo: g.curveTo(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y); break;
      case T::CubicTo:
        g.cubicCurveTo(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y, c.points[2].x, c.points[2].y);
        break;
      case T::Close: g.closePath(); break;
    }
  }
}

// The path's points' box, for gradients in bounding-box units.
Rectangle pathBox(const std::vector<doc::PathCommand>& path) {
  // The sides start inverted so that the first point sets all four; with no points l stays
  // infinite and the box is empty. Control points count too: a quadratic from (0, 0) to (10, 0)
  // with its control at (5, 10) gives a height of 10, although the curve only reaches 5.
  double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
  for (const auto& c : path) {
    for (int i = 0; i < c.pointCount(); ++i) {
      l = std::min(l, c.points[i].x), t = std::min(t, c.points[i].y);
      r = std::max(r, c.points[i].x), b = std::max(b, c.points[i].y);
    }
  }
  return std::isfinite(l) ? Rectangle{l, t, r - l, b - t} : Rectangle{};
}

std::shared_ptr<const Gradient> makeGradient(const doc::Gradient& source, const Rectangle& box) {
  auto g = std::make_shared<Gradient>();
  g->type = source.type == doc::Gradient::Type::Linear ? Gradient::Type::Linear : Gradient::Type::Radial;
  for (const auto& stop : source.stops) g->stops.push_back({stop.offset, stop.color.rgb, stop.color.alpha});
  g->x1 = source.x1, g->y1 = source.y1, g->x2 = source.x2, g->y2 = source.y2;
  g->cx = source.cx, g->cy = source.cy, g->r = source.r, g->fx = source.fx, g->fy = source.fy;
  g->spread = source.spread == doc::Gradient::Spread::Pad       ? SpreadMethod::Pad
              : source.spread == doc::Gradient::Spread::Reflect ? SpreadMethod::Reflect
                                                                : SpreadMethod::Repeat;
  // Stays the identity for gradients in the path's own coordinates. For a box of 100 by 50 at (10,
  // 20), the unit point (0.5, 0.5) maps to (60, 45). The gradient's own transform applies first,
  // inside the unit square.
  Matrix units;
  if (source.units == doc::Gradient::Units::ObjectBoundingBox) {
    units = Matrix{box.width, 0, 0, box.height, box.x, box.y};
  }
  g->matrix = units * source.transform;
  return g;
}

FillRule fillRule(doc::FillRule rule) { return rule == doc::FillRule::EvenOdd ? FillRule::EvenOdd : FillRule::NonZero; }

}  // namespace

void drawElement(Graphics& g, const doc::Element& element, const doc::Document& document) {
  const auto& style = element.style;
  const auto& path = element.path;
  if (path.empty()) return;
  using Kind = doc::Element::Kind;
  // A line encloses no area, so its fill is ignored.
  bool fillable = element.kind != Kind::Line;
  Rectangle box = pathBox(path);
  if (fillable && !style.fill.isNone()) {
    g.lineStyle();
    if (style.fill.type == doc::Paint::Type::Color) {
      g.beginFill(style.fill.color.rgb, style.fill.color.alpha * style.fillOpacity, fillRule(style.fillRule));
    } else if (auto* gradient = document.findGradient(style.fill.gradient)) {
      g.beginGradientFill(makeGradient(*gradient, box), style.fillOpacity, fillRule(style.fillRule));
    }
    tracePath(g, path);
    g.endFill();
  }
  if (!style.stroke.isNone() && style.strokeWidth > 0) {
    gfx::LineStyle line;
    line.thickness = style.strokeWidth;
    // A plain color multiplies its own alpha in, so 0.5 opacity and 0.8 alpha give 0.4. A gradient
    // keeps the stroke opacity alone, since its stops carry their own alpha.
    line.alpha = style.strokeOpacity;
    if (style.stroke.type == doc::Paint::Type::Color) {
      line.color = style.stroke.color.rgb;
      line.alpha *= style.stroke.color.alpha;
    } else if (auto* gradient = document.findGradient(style.stroke.gradient)) {
      line.gradient = makeGradient(*gradient, box);
    }
    line.scaleMode = style.nonScalingStroke ? LineScaleMode::None : LineScaleMode::Normal;
    line.caps = style.lineCap == doc::LineCap::Butt    ? CapsStyle::None
                : style.lineCap == doc::LineCap::Round ? CapsStyle::Round
                                                       : CapsStyle::Square;
    line.joints = style.lineJoin == doc::LineJoin::Miter   ? JointStyle::Miter
                  : style.lineJoin == doc::LineJoin::Round ? JointStyle::Round
                                                           : JointStyle::Bevel;
    line.miterLimit = style.miterLimit;
    g.lineStyle(line);
    tracePath(g, path);
    // Switches the line off again so that later drawing into the same graphics has no outline.
    g.lineStyle();
  }
}

}  // namespace platform::loader
