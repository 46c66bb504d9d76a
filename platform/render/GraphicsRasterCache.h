#pragma once

// Inside the renderer only.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/PaintCache.h"

namespace platform {

/** Keeps the rasterised pixels of drawings that stay the same from frame to frame, so that a
 *  redraw of a still page composites pictures instead of filling and stroking every path again
 *  (cairo's antialiased fills and strokes cost far more per path than a composite). A drawing
 *  gets its picture when it is first drawn, so a page's second frame rasterises nothing again;
 *  after a change, once it has looked the same in two frames running (a drawing that changes
 *  every frame is drawn directly). Moving it by whole device pixels keeps the picture. The
 *  pictures match direct drawing pixel for pixel. */
class GraphicsRasterCache {
 public:
  GraphicsRasterCache(GraphicsPainter& painter, PaintCache& paints) : _painter(painter), _paints(paints) {}
  GraphicsRasterCache(const GraphicsRasterCache&) = delete;
  GraphicsRasterCache& operator=(const GraphicsRasterCache&) = delete;
  ~GraphicsRasterCache();

  /** Draws the owner's own drawing, from its picture where it has one. */
  void draw(cairo_t* cr, const DisplayObject& owner, const Graphics& graphics, const Matrix& toDevice, double alpha,
            double fixedLineScale, std::uint64_t frame);
  /** Lets go of the pictures of drawings not drawn in the frame. */
  void endFrame(std::uint64_t frame);

  /** The bytes held in pictures. */
  std::size_t bytes() const { return _bytes; }

 private:
  /** What the pixels depend on, but for whole-pixel moves. */
  struct Look {
    std::uint64_t fingerprint = 0;
    double a = 0, b = 0, c = 0, d = 0;
    double fractionX = 0, fractionY = 0;
    double alpha = 0;
    double fixedLineScale = 0;
    friend bool operator==(const Look&, const Look&) = default;
  };
  struct Entry {
    std::weak_ptr<const Object> owner;
    std::uint64_t revision = 0;  ///< the owner's subtree revision when the fingerprint was taken
    std::uint64_t fingerprint = 0;
    Look look;
    std::uint64_t seenFrame = 0;  ///< the frame in which `look` was last drawn
    std::uint64_t frame = 0;      ///< the last frame the drawing was drawn in
    // The picture, when there is one: device pixels of `look` placed at whole pixels (originX, originY).
    cairo_surface_t* surface = nullptr;
    cairo_pattern_t* pattern = nullptr;
    int width = 0, height = 0;
    double originX = 0, originY = 0;
    double shiftX = 0, shiftY = 0;  ///< the translation set on the pattern
    std::vector<BitmapUse> uses;
  };
  static std::uint64_t fingerprint(const Graphics& graphics);
  bool makePicture(Entry& entry, const Graphics& graphics, const Matrix& toDevice, double alpha,
                   double fixedLineScale);
  void release(Entry& entry);

  GraphicsPainter& _painter;
  PaintCache& _paints;
  std::unordered_map<const DisplayObject*, Entry> _entries;
  std::size_t _bytes = 0;
};

}  // namespace platform
