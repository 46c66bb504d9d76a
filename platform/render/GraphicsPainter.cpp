/*
 * Replays a recorded list of drawing commands into a cairo context, and can also measure its path
 * or copy its fill path without painting. paint() walks the commands once and cuts them into runs
 * wherever a fill starts or ends. The fill path grows during that walk; finishRun() fills it, then
 * strokeRange() goes over the same commands again to lay the lines on top. tracePath() moves the
 * pen for painting, fill paths and bounds alike. The context, matrix, alpha and mask mode of a
 * call are kept in members, which paint() must set before its helpers run.
 */
#include "platform/render/GraphicsPainter.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "platform/render/CairoMatrix.h"

namespace platform {
namespace {

// Steps through the variant's alternatives at compile time until one is T; a type that is not
// among them fails to compile. The constants below serve as case labels for index(), so they
// follow a reordering of the variant.
template <class T, std::size_t I = 0>
constexpr std::size_t indexOf() {
  if constexpr (std::is_same_v<std::variant_alternative_t<I, gfx::Command>, T>) {
    return I;
  } else {
    return indexOf<T, I + 1>();
  }
}

constexpr std::size_t kLineStyle = indexOf<gfx::LineStyle>();
constexpr std::size_t kSolidFill = indexOf<gfx::SolidFill>();
constexpr std::size_t kGradientFill = indexOf<gfx::GradientFill>();
constexpr std::size_t kBitmapFill = indexOf<gfx::BitmapFillCmd>();
constexpr std::size_t kEndFill = indexOf<gfx::EndFill>();
constexpr std::size_t kMoveTo = indexOf<gfx::MoveTo>();
constexpr std::size_t kLineTo = indexOf<gfx::LineTo>();
constexpr std::size_t kCurveTo = indexOf<gfx::CurveTo>();
constexpr std::size_t kCubicTo = indexOf<gfx::CubicTo>();
constexpr std::size_t kClosePath = indexOf<gfx::ClosePath>();

bool startsFill(std::size_t index) {
  return index == kSolidFill || index == kGradientFill || index == kBitmapFill;
}

/** A quadratic curve from `from` as the cubic cairo knows. */
void quadTo(cairo_t* cr, Point from, const gfx::CurveTo& q) {
  // Each cubic control point lies two thirds of the way from an end point to the quadratic's
  // control point, which gives the identical curve. For x from 0 over 30 to 60 they are 20 and 40.
  constexpr double k = 2.0 / 3.0;
  cairo_curve_to(cr, from.x + k * (q.cx - from.x), from.y + k * (q.cy - from.y), q.x + k * (q.cx - q.x),
                 q.y + k * (q.cy - q.y), q.x, q.y);
}

cairo_fill_rule_t toCairo(FillRule rule) {
  return rule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

cairo_line_cap_t toCairo(CapsStyle caps) {
  switch (caps) {
    case CapsStyle::None: return CAIRO_LINE_CAP_BUTT;
    case CapsStyle::Square: return CAIRO_LINE_CAP_SQUARE;
    // Round leaves the switch, so a value outside the enumerators also ends up round.
    case CapsStyle::Round: break;
  }
  return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t toCairo(JointStyle joints) {
  switch (joints) {
    case JointStyle::Miter: return CAIRO_LINE_JOIN_MITER;
    case JointStyle::Bevel: return CAIRO_LINE_JOIN_BEVEL;
    case JointStyle::Round: break;
  }
  return CAIRO_LINE_JOIN_ROUND;
}

// Follows a path command, moving the pen; adds it to cairo's path as part of a fill when asked.
// Returns false for commands that are not path commands.
bool tracePath(cairo_t* cr, const gfx::Command& c, Point& at, Point& start, bool addToPath) {
  // cr is touched only when addToPath is set, which lets pathBounds pass nullptr. The index has
  // already been matched, so get_if cannot return null in these cases.
  switch (c.index()) {
    case kMoveTo: {
      const auto& m = *std::get_if<gfx::MoveTo>(&c);
      at = start = {m.x, m.y};
      if (addToPath) cairo_move_to(cr, m.x, m.y);
      return true;
    }
    case kLineTo: {
      const auto& l = *std::get_if<gfx::LineTo>(&c);
      if (addToPath) cairo_line_to(cr, l.x, l.y);
      at = {l.x, l.y};
      return true;
    }
    case kCurveTo: {
      const auto& q = *std::get_if<gfx::CurveTo>(&c);
      // The conversion needs the old pen position as the curve's first point, so the pen moves
      // afterwards.
      if (addToPath) quadTo(cr, at, q);
      at = {q.x, q.y};
      return true;
    }
    case kCubicTo: {
      const auto& k = *std::get_if<gfx::CubicTo>(&c);
      if (addToPath) cairo_curve_to(cr, k.c1x, k.c1y, k.c2x, k.c2y, k.x, k.y);
      at = {k.x, k.y};
      return true;
    }
    case kClosePath:
      if (addToPath) {
        // Back to the last move even when the fill began later; the next segment starts there.
        cairo_line_to(cr, start.x, start.y);
        cairo_close_path(cr);
        cairo_move_to(cr, start.x, start.y);
      }
      at = start;
      return true;
    default:
      return false;
  }
}

/** The range one coordinate covers along a path. */
struct Extent {
  // Starts inverted: lo stays above hi until a value is added, which is how pathBounds recognises
  // an empty path.
  double lo = INFINITY, hi = -INFINITY;

  void add(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  void addAt(double t, double p0, double p1, double p2) {
    double u = 1 - t;
    add(u * u * p0 + 2 * u * t * p1 + t * t * p2);
  }
  void addQuadratic(double p0, double p1, double p2) {
    add(p0);
    add(p2);
    // The slope is zero at t = (p0 - p1) / d. For 0, 10, 0 that is -10 / -20 = 0.5, where the
    // curve reaches 5, not the control point's 10. With d at 0 the coordinate changes evenly and
    // the ends bound it.
    double d = p0 - 2 * p1 + p2;
    if (d != 0) {
      double t = (p0 - p1) / d;
      if (t > 0 && t < 1) addAt(t, p0, p1, p2);
    }
  }
  void addCubic(double p0, double p1, double p2, double p3) {
    add(p0);
    add(p3);
    // Where the derivative, a t^2 + b t + c, vanishes.
    double a = p3 - 3 * p2 + 3 * p1 - p0, b = 2 * (p2 - 2 * p1 + p0), c = p1 - p0;
    // The true derivative is three times the one used here, which has the same zeros. Roots
    // outside 0 to 1 lie beyond the segment, whose ends are already counted.
    auto at = [&](double t) {
      if (!(t > 0 && t < 1)) return;
      double u = 1 - t;
      add(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    };
    // With no t^2 term the derivative is linear, and the formula below would divide by nearly
    // zero. For 0, 10, 10, 0: a = 0, b = -20, c = 10, so t = 0.5 and the curve peaks at 7.5.
    if (std::fabs(a) < 1e-12) {
      if (b != 0) at(-c / b);
      return;
    }
    double disc = b * b - 4 * a * c;
    // Without a real root the coordinate runs in one direction, so the end points bound it.
    if (disc < 0) return;
    double root = std::sqrt(disc);
    at((-b + root) / (2 * a));
    at((-b - root) / (2 * a));
  }
};

}  // namespace

// The graphics must not change during the call, because pen and fill hold pointers into its
// command list. After painting, the context keeps toDevice as its matrix and has an empty path.
void GraphicsPainter::paint(cairo_t* cr, const Graphics& graphics, const Matrix& toDevice, double alpha,
                            double fixedLineScale, bool maskMode) {
  const auto& commands = graphics.commands();
  // Mask mode paints opaque whatever the alpha, so zero alpha does not end it here.
  if (commands.empty() || (alpha <= 0 && !maskMode)) return;
  _cr = cr;
  _commands = &commands;
  _toDevice = toDevice;
  _alpha = alpha;
  _fixedLineScale = fixedLineScale;
  _maskMode = maskMode;
  setMatrix(cr, toDevice);
  cairo_new_path(cr);

  // pen follows the walk, while runPen keeps the pen as it was when the run began, the state
  // strokeRange needs to replay it.
  Pen pen, runPen;
  std::size_t runBegin = 0;
  const gfx::Command* fill = nullptr;
  bool runHasLine = false;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const gfx::Command& c = commands[i];
    if (tracePath(cr, c, pen.at, pen.start, fill != nullptr)) continue;
    if (c.index() == kLineStyle) {
      pen.line = std::get_if<gfx::LineStyle>(&c);
      // One visible style anywhere in the run is enough; strokeRange handles the style changes
      // itself as it replays.
      runHasLine = runHasLine || pen.line->hasLine();
      continue;
    }
    // A fill or the end of one closes the run drawn so far.
    finishRun(fill, runBegin, i, runPen, runHasLine);
    fill = startsFill(c.index()) ? &c : nullptr;
    // With a SolidFill at 0, three path commands and an EndFill at 4, the run is 1 to 4 with the
    // end excluded.
    runBegin = i + 1;
    runPen = pen;
    // A line style outlives the run it was set in, so the new run may have a line from its start.
    runHasLine = pen.line && pen.line->hasLine();
    // The pen may have moved before the fill began. Without this move cairo would have no current
    // point, and a LineTo coming next would act as a mere move.
    if (fill) cairo_move_to(cr, pen.at.x, pen.at.y);
  }
  // The commands may stop with a fill still open or lines not yet stroked.
  finishRun(fill, runBegin, commands.size(), runPen, runHasLine);
  cairo_new_path(cr);
  _commands = nullptr;
}

void GraphicsPainter::finishRun(const gfx::Command* fill, std::size_t begin, std::size_t end, const Pen& pen,
                                bool hasLine) {
  // The fill goes first, so the line covers its edge.
  if (fill) fillPath(*fill);
  if (hasLine && end > begin) strokeRange(begin, end, pen);
}

// False means nothing would show: the source is unchanged and the caller has to drop its path.
// Color 0x4F9BDB splits into 79, 155 and 219, each divided by 255.
bool GraphicsPainter::setSolid(unsigned rgb, double alpha) {
  if (_maskMode) {
    cairo_set_source_rgba(_cr, 0, 0, 0, 1);
    return true;
  }
  alpha *= _alpha;
  if (alpha <= 0) return false;
  cairo_set_source_rgba(_cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                        std::min(alpha, 1.0));
  return true;
}

void GraphicsPainter::fillPath(const gfx::Command& fill) {
  cairo_t* cr = _cr;
  if (auto* solid = std::get_if<gfx::SolidFill>(&fill)) {
    // cairo_fill uses up the path, so an exit without filling has to clear it, or this shape would
    // become part of the next fill.
    if (!setSolid(solid->color, solid->alpha)) return cairo_new_path(cr);
    cairo_set_fill_rule(cr, toCairo(solid->rule));
    cairo_fill(cr);
  } else if (auto* gradient = std::get_if<gfx::GradientFill>(&fill)) {
    if (_maskMode) {
      setSolid(0, 1);
    } else {
      double alpha = gradient->alpha * _alpha;
      cairo_pattern_t* pattern = alpha > 0 ? _paints.gradient(gradient->gradient, std::min(alpha, 1.0)) : nullptr;
      if (!pattern) return cairo_new_path(cr);
      cairo_set_source(cr, pattern);
    }
    cairo_set_fill_rule(cr, toCairo(gradient->rule));
    cairo_fill(cr);
  } else if (auto* bitmap = std::get_if<gfx::BitmapFillCmd>(&fill)) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // A bitmap masks by its whole filled outline; its own pixels are not consulted.
    if (_maskMode) {
      setSolid(0, 1);
      cairo_fill(cr);
      return;
    }
    const BitmapFill& f = bitmap->fill;
    cairo_pattern_t* pattern = _paints.bitmap(f.bitmap);
    if (!pattern || !isDrawable(f.matrix)) return cairo_new_path(cr);
    // The pattern is looked up by bitmap alone, so filter, extend mode and matrix are set anew for
    // each fill.
    cairo_pattern_set_filter(pattern, f.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Without repeat the edge pixels carry on beyond the bitmap.
    cairo_pattern_set_extend(pattern, f.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // cairo's pattern matrix leads from user space to the pattern, the reverse of the fill's
    // matrix. A bitmap drawn at scale 2 needs 0.5, so that x = 10 reads pixel 5. This is why
    // isDrawable had to accept the matrix first.
    cairo_matrix_t m = toCairo(f.matrix.inverted());
    cairo_pattern_set_matrix(pattern, &m);
    cairo_set_source(cr, pattern);
    if (_alpha >= 1) {
      cairo_fill(cr);
    } else {
      // cairo_fill takes no alpha, so the path becomes a clip and the bitmap is painted through
      // it. The clip uses up the path, and the restore lifts the clip again.
      cairo_save(cr);
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, _alpha);
      cairo_restore(cr);
    }
  }
}

// pen is a copy of the state at the run's start and advances here on its own, apart from the one
// in paint().
void GraphicsPainter::strokeRange(std::size_t begin, std::size_t end, Pen pen) {
  cairo_t* cr = _cr;
  const auto& commands = *_commands;
  cairo_new_path(cr);
  bool needMove = true;   // cairo's pen is not at ours yet
  bool fromMove = false;  // the pending move starts a sub-path, so ClosePath may close it in cairo
  bool closable = false;  // cairo's current sub-path began at pen.start
  bool any = false;
  auto drawing = [&] { return pen.line && pen.line->hasLine(); };
  auto ensureMove = [&] {
    if (needMove) {
      cairo_move_to(cr, pen.at.x, pen.at.y);
      needMove = false;
      // Only a sub-path entered at pen.start can later be closed by cairo itself.
      closable = fromMove;
    }
    any = true;
  };
  for (std::size_t i = begin; i < end; ++i) {
    const gfx::Command& c = commands[i];
    switch (c.index()) {
      case kLineStyle:
        // A cairo stroke has one style, so what was drawn with the old style is stroked before the
        // new one takes over.
        if (any) strokePath(pen.line);
        cairo_new_path(cr);
        any = false;
        pen.line = std::get_if<gfx::LineStyle>(&c);
        needMove = true;
        // cairo's path restarts at the pen, so a later ClosePath draws a line back to pen.start
        // instead of closing cairo's sub-path.
        fromMove = false;
        break;
      case kMoveTo:
        tracePath(cr, c, pen.at, pen.start, false);
        needMove = true;
        fromMove = true;
        break;
      case kLineTo:
      case kCurveTo:
      case kCubicTo:
        if (drawing()) {
          // Comes before tracePath, because the move needs the pen's old position.
          ensureMove();
          tracePath(cr, c, pen.at, pen.start, true);
        } else {
          tracePath(cr, c, pen.at, pen.start, false);
          // The pen moves on without cairo here, so the next visible segment has to begin with a
          // move.
          needMove = true;
          fromMove = false;
        }
        break;
      case kClosePath:
        if (drawing()) {
          ensureMove();
          // cairo_close_path joins the last corner but returns to where cairo's own sub-path
          // began. When that is not known to be pen.start, a plain line leads back and the ends
          // get caps instead of a join.
          if (closable) {
            cairo_close_path(cr);
          } else {
            cairo_line_to(cr, pen.start.x, pen.start.y);
          }
        } else {
          needMove = true;
          fromMove = true;
        }
        pen.at = pen.start;
        break;
      default:
        break;
    }
  }
  if (any) strokePath(pen.line);
  cairo_new_path(cr);
}

void GraphicsPainter::strokePath(const gfx::LineStyle* line) {
  cairo_t* cr = _cr;
  if (!line || !line->hasLine()) return cairo_new_path(cr);
  double alpha = line->alpha * _alpha;
  if (_maskMode) {
    setSolid(0, 1);
  } else if (alpha <= 0) {
    return cairo_new_path(cr);
  } else if (line->gradient) {
    // Set while the user space is the shape's, so the gradient lies in the shape.
    cairo_pattern_t* pattern = _paints.gradient(line->gradient, alpha);
    if (!pattern) return cairo_new_path(cr);
    cairo_set_source(cr, pattern);
  } else {
    // setSolid multiplies by _alpha itself, so it is given the line's own alpha and not the
    // product above.
    setSolid(line->color, line->alpha);
  }
  cairo_set_line_cap(cr, toCairo(line->caps));
  cairo_set_line_join(cr, toCairo(line->joints));
  cairo_set_miter_limit(cr, std::max(1.0, line->miterLimit));
  // A hairline (thickness 0) is one device pixel; a line that does not scale keeps its width
  // on the design surface whatever the object's transform. Both are stroked in device space.
  bool deviceWidth = line->thickness <= 0 || line->scaleMode == LineScaleMode::None;
  // cairo already holds the path in device coordinates, so dropping the matrix changes the width
  // and not the shape. Thickness 2 with a fixed line scale of 1.5 gives 3 device pixels.
  if (deviceWidth) {
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, line->thickness <= 0 ? 1.0 : line->thickness * _fixedLineScale);
  } else {
    cairo_set_line_width(cr, line->thickness);
  }
  cairo_stroke(cr);
  // strokeRange goes on adding points in the shape's coordinates.
  if (deviceWidth) setMatrix(cr, _toDevice);
}

// rule is overwritten at each fill found on the way, so it has meaning only when the result is
// true. A visible line style gives false even if nothing is drawn with it.
bool GraphicsPainter::isSingleFill(const Graphics& graphics, FillRule& rule) {
  int fills = 0;
  for (const auto& c : graphics.commands()) {
    if (auto* line = std::get_if<gfx::LineStyle>(&c); line && line->hasLine()) return false;
    if (auto* solid = std::get_if<gfx::SolidFill>(&c)) {
      rule = solid->rule;
      ++fills;
    } else if (auto* gradient = std::get_if<gfx::GradientFill>(&c)) {
      rule = gradient->rule;
      ++fills;
    } else if (std::holds_alternative<gfx::BitmapFillCmd>(c)) {
      // The same rule fillPath uses for bitmaps.
      rule = FillRule::EvenOdd;
      ++fills;
    }
  }
  return fills == 1;
}

// Appends to cr's current path in the shape's coordinates, without clearing or painting it.
// Segments outside a fill move the pen only. Several fills end up in one path, so a single fill
// rule fits them surely only when isSingleFill holds.
void GraphicsPainter::addFillPath(cairo_t* cr, const Graphics& graphics) {
  Point at{0, 0}, start{0, 0};
  bool filling = false;
  for (const auto& c : graphics.commands()) {
    if (tracePath(cr, c, at, start, filling)) continue;
    if (startsFill(c.index())) {
      filling = true;
      cairo_move_to(cr, at.x, at.y);
    } else if (c.index() == kEndFill) {
      filling = false;
    }
  }
}

// Counts each drawn segment, filled or stroked or neither, but not the width of lines, for which
// devicePadding gives the margin. Moves alone add nothing.
std::optional<Rectangle> GraphicsPainter::pathBounds(const Graphics& graphics, const Matrix& toDevice) {
  // Transformed curves are curves through the transformed control points, so the extremes are
  // found in device space, one axis at a time.
  Extent x, y;
  auto grow = [&](Point p) {
    x.add(p.x);
    y.add(p.y);
  };
  Point at{0, 0}, start{0, 0};
  for (const auto& c : graphics.commands()) {
    // Read before tracePath advances the pen at the end of the loop body.
    Point from = toDevice.apply(at);
    switch (c.index()) {
      case kLineTo: {
        const auto& l = *std::get_if<gfx::LineTo>(&c);
        grow(from);
        grow(toDevice.apply(Point{l.x, l.y}));
        break;
      }
      case kCurveTo: {
        const auto& q = *std::get_if<gfx::CurveTo>(&c);
        Point k = toDevice.apply(Point{q.cx, q.cy}), to = toDevice.apply(Point{q.x, q.y});
        x.addQuadratic(from.x, k.x, to.x);
        y.addQuadratic(from.y, k.y, to.y);
        break;
      }
      case kCubicTo: {
        const auto& b = *std::get_if<gfx::CubicTo>(&c);
        Point k1 = toDevice.apply(Point{b.c1x, b.c1y}), k2 = toDevice.apply(Point{b.c2x, b.c2y});
        Point to = toDevice.apply(Point{b.x, b.y});
        x.addCubic(from.x, k1.x, k2.x, to.x);
        y.addCubic(from.y, k1.y, k2.y, to.y);
        break;
      }
      case kClosePath:
        grow(from);
        grow(toDevice.apply(start));
        break;
      default:
        break;
    }
    tracePath(nullptr, c, at, start, false);
  }
  // No segment gives nullopt, whereas a segment of zero length gives a rectangle of zero size.
  if (!(x.lo <= x.hi) || !(y.lo <= y.hi)) return std::nullopt;
  return Rectangle{x.lo, y.lo, x.hi - x.lo, y.hi - y.lo};
}

double GraphicsPainter::devicePadding(const Graphics& graphics, const Matrix& toDevice, double fixedLineScale) {
  double pad = 1;  // antialiasing
  for (const auto& command : graphics.commands()) {
    auto* line = std::get_if<gfx::LineStyle>(&command);
    if (!line || !line->hasLine()) continue;
    // Round ends and joins reach half the width; square caps and miters reach further.
    double reach = std::max({1.0, line->caps == CapsStyle::Square ? std::sqrt(2.0) : 1.0,
                             line->joints == JointStyle::Miter ? std::max(1.0, line->miterLimit) : 1.0});
    // The cases mirror the width choice in strokePath and have to change with it. Thickness 10 at
    // a uniform scale of 2 gives 10; round caps and joins keep reach at 1, so the padding is 11,
    // and a miter limit of 3 makes it 31.
    double half = line->thickness <= 0                         ? 0.5
                  : line->scaleMode == LineScaleMode::None ? line->thickness * fixedLineScale / 2
                                                           : line->thickness * stretch(toDevice) / 2;
    pad = std::max(pad, half * reach + 1);
  }
  return pad;
}

}  // namespace platform
