#pragma once

// Inside the renderer only.
#include <cairo.h>

#include <cstddef>
#include <optional>

#include "platform/display/Graphics.h"
#include "platform/render/PaintCache.h"

namespace platform {

/** Turns drawing commands into cairo fills and strokes, building the paths straight from the
 *  commands. Like a classic vector player: a fill covers everything drawn from its begin to the
 *  next fill or end of fill, its sub-paths closed; then the segments drawn in that span are
 *  stroked, each with the line style in force when it was drawn; strokes close only on
 *  ClosePath. */
class GraphicsPainter {
 public:
  explicit GraphicsPainter(PaintCache& paints) : _paints(paints) {}

  /** Draws under the transform `toDevice`; every paint's alpha is multiplied by `alpha`. Lines
   *  that do not scale are `fixedLineScale` device pixels per unit wide. In mask mode every
   *  fill and stroke is opaque: only the geometry counts. */
  void paint(cairo_t* cr, const Graphics& graphics, const Matrix& toDevice, double alpha, double fixedLineScale,
             bool maskMode = false);

  /** Whether the drawing is one fill with no lines, so that its path alone is its picture. */
  static bool isSingleFill(const Graphics& graphics, FillRule& rule);
  /** The box around every segment drawn, transformed to the device (curves by their control
   *  points, so a little generous), or nothing when no segment is drawn (a lone move counts for
   *  nothing). Line widths are not included: see devicePadding. */
  static std::optional<Rectangle> pathBounds(const Graphics& graphics, const Matrix& toDevice);
  /** How far the drawing's pixels may reach beyond its bounds once transformed to the device
   *  (lines that do not scale, miters, square caps, antialiasing). */
  static double devicePadding(const Graphics& graphics, const Matrix& toDevice, double fixedLineScale);
  /** Adds the fill geometry as cairo's current path, in the current user space. */
  static void addFillPath(cairo_t* cr, const Graphics& graphics);

 private:
  struct Pen {
    Point at{0, 0};
    Point start{0, 0};  ///< where the current sub-path began (the last move)
    const gfx::LineStyle* line = nullptr;
  };
  void finishRun(const gfx::Command* fill, std::size_t begin, std::size_t end, const Pen& pen, bool hasLine);
  void fillPath(const gfx::Command& fill);
  void strokeRange(std::size_t begin, std::size_t end, Pen pen);
  void strokePath(const gfx::LineStyle* line);
  bool setSolid(unsigned rgb, double alpha);

  PaintCache& _paints;
  // The drawing under way.
  cairo_t* _cr = nullptr;
  const std::vector<gfx::Command>* _commands = nullptr;
  Matrix _toDevice;
  double _alpha = 1;
  double _fixedLineScale = 1;
  bool _maskMode = false;
};

}  // namespace platform
