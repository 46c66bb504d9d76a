#pragma once

#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class BitmapData;
class DisplayObject;

enum class CapsStyle { None, Round, Square };
enum class JointStyle { Miter, Round, Bevel };
/** Whether a stroke's width scales with the object (Normal) or stays the same on screen (None). */
enum class LineScaleMode { Normal, None };
enum class FillRule { NonZero, EvenOdd };
enum class SpreadMethod { Pad, Reflect, Repeat };

struct GradientStop {
  double offset = 0;  ///< 0..1
  unsigned color = 0;
  double alpha = 1;
  friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

/** A linear (x1,y1 to x2,y2) or radial (centre cx,cy, radius r, focus fx,fy) gradient, in the
 *  shape's space after `matrix`. */
struct Gradient {
  enum class Type { Linear, Radial } type = Type::Linear;
  std::vector<GradientStop> stops;
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
  double cx = 0, cy = 0, r = 1, fx = 0, fy = 0;
  Matrix matrix;
  SpreadMethod spread = SpreadMethod::Pad;
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

struct BitmapFill {
  std::shared_ptr<const BitmapData> bitmap;
  Matrix matrix;
  bool repeat = true;
  bool smooth = false;
  friend bool operator==(const BitmapFill&, const BitmapFill&) = default;
};

/** The commands of a drawing, in order. Readable back, so drawn artwork can be analysed. */
namespace gfx {
struct LineStyle {
  double thickness = NAN;  ///< NaN: no line
  unsigned color = 0;
  double alpha = 1;
  LineScaleMode scaleMode = LineScaleMode::Normal;
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;
  std::shared_ptr<const Gradient> gradient;  ///< a gradient stroke instead of the colour
  bool hasLine() const { return !std::isnan(thickness); }
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};
struct SolidFill {
  unsigned color = 0;
  double alpha = 1;
  FillRule rule = FillRule::EvenOdd;
  friend bool operator==(const SolidFill&, const SolidFill&) = default;
};
struct GradientFill {
  std::shared_ptr<const Gradient> gradient;
  double alpha = 1;
  FillRule rule = FillRule::EvenOdd;
  friend bool operator==(const GradientFill&, const GradientFill&) = default;
};
struct BitmapFillCmd {
  BitmapFill fill;
  friend bool operator==(const BitmapFillCmd&, const BitmapFillCmd&) = default;
};
struct EndFill { friend bool operator==(const EndFill&, const EndFill&) = default; };
struct MoveTo { double x, y; friend bool operator==(const MoveTo&, const MoveTo&) = default; };
struct LineTo { double x, y; friend bool operator==(const LineTo&, const LineTo&) = default; };
/** A quadratic curve through control (cx, cy) to anchor (x, y). */
struct CurveTo {
  double cx, cy, x, y;
  friend bool operator==(const CurveTo&, const CurveTo&) = default;
};
struct CubicTo {
  double c1x, c1y, c2x, c2y, x, y;
  friend bool operator==(const CubicTo&, const CubicTo&) = default;
};
/** Closes the current sub-path back to its last move (for strokes; fills close themselves). */
struct ClosePath { friend bool operator==(const ClosePath&, const ClosePath&) = default; };

using Command = std::variant<LineStyle, SolidFill, GradientFill, BitmapFillCmd, EndFill, MoveTo, LineTo, CurveTo,
                             CubicTo, ClosePath>;
}  // namespace gfx

/** A vector drawing: line styles, fills and path commands, kept as commands. Rectangles, circles
 *  and ellipses become moves, lines and curves. */
class Graphics {
 public:
  explicit Graphics(DisplayObject* owner = nullptr) : _owner(owner) {}

  void clear();
  /** A line style; thickness NaN turns lines off. */
  void lineStyle(double thickness = NAN, unsigned color = 0, double alpha = 1,
                 LineScaleMode scaleMode = LineScaleMode::Normal, CapsStyle caps = CapsStyle::Round,
                 JointStyle joints = JointStyle::Round, double miterLimit = 3);
  void lineStyle(const gfx::LineStyle& style);
  void beginFill(unsigned color, double alpha = 1, FillRule rule = FillRule::EvenOdd);
  void beginGradientFill(std::shared_ptr<const Gradient> gradient, double alpha = 1,
                         FillRule rule = FillRule::EvenOdd);
  void beginBitmapFill(BitmapFill fill);
  void endFill();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void closePath();
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);

  const std::vector<gfx::Command>& commands() const { return _commands; }
  bool empty() const { return _commands.empty(); }

  /** The bounds of everything drawn, strokes included, in the owner's space. */
  Rectangle bounds() const;
  /** Whether the point lies in a fill, or on a stroke (within half its width). */
  bool hitTest(Point p) const;

 private:
  void push(gfx::Command command);
  std::vector<gfx::Command> _commands;
  DisplayObject* _owner;
  mutable bool _boundsValid = false;
  mutable Rectangle _bounds;
};

}  // namespace platform
