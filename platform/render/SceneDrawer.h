#pragma once

// Inside the renderer only.
#include <cairo.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/GraphicsRasterCache.h"
#include "platform/render/PaintCache.h"
#include "platform/render/filters/FilterPainter.h"

namespace platform {

class Bitmap;
class Container;

/** Walks a display tree and draws it with cairo: transforms, alpha, visibility, masks, blending,
 *  colour transforms, filters and cached subtrees. Holds what lives from frame to frame (patterns,
 *  the pictures of still drawings, of cacheAsBitmap subtrees and of filtered ones), so a steady
 *  frame rebuilds none. */
class SceneDrawer {
 public:
  SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;
  ~SceneDrawer();

  /** Starts a frame: what it draws is remembered for hasChangedBitmaps(). */
  void beginFrame();
  /** Draws the object as it stands on the stage (its concatenated transform) into `cr`, whose
   *  device space is `pixelWidth` x `pixelHeight`; `toPixels` maps the design surface to it. */
  void draw(cairo_t* cr, int pixelWidth, int pixelHeight, const DisplayObject& object, const Matrix& toPixels,
            double fixedLineScale);
  /** Ends a frame; cached pictures of objects that were not drawn in it are let go. */
  void endFrame();
  /** Forgets a frame that failed half-way. */
  void abandonFrame();

  /** Whether a bitmap drawn in the last frame has had its pixels changed since. */
  bool hasChangedBitmaps() const;
  /** How many times a filtered picture has been computed (the cache's tests count them). */
  std::uint64_t filterRuns() const { return _filterRuns; }
  /** The bytes held in the pictures of still drawings. */
  std::size_t pictureBytes() const { return _rasters.bytes(); }

 private:
  /** The picture of a subtree drawn with cacheAsBitmap or filters, in device pixels. It serves
   *  again while the subtree is unchanged and its transform the same but for whole-pixel moves. */
  struct CachedPicture {
    std::weak_ptr<const Object> owner;
    std::uint64_t revision = 0;
    Matrix toDevice;     ///< the transform it was drawn under
    Rectangle bounds;    ///< what the subtree and its filters cover, under that transform
    int drawnX = 0, drawnY = 0;  ///< where the picture's pixel (0, 0) was drawn
    int x = 0, y = 0, width = 0, height = 0;  ///< where the picture lies now
    cairo_surface_t* surface = nullptr;
    cairo_pattern_t* pattern = nullptr;
    std::vector<BitmapUse> uses;
    std::uint64_t frame = 0;
    bool drawn = false;  ///< the picture matches revision and toDevice
    bool empty = true;   ///< the subtree draws nothing there
  };
  struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
  };

  void drawObject(const DisplayObject& object, const Matrix& toDevice, double alpha);
  void drawContent(const DisplayObject& object, const Matrix& toDevice, double alpha);
  void drawBitmap(const Bitmap& bitmap, const Matrix& toDevice, double alpha);
  /** Draws the subtree into a picture and composites that with alpha, colour transform, mask and
   *  blend mode (a mask that is not null here is drawn as a picture too). */
  void drawComposited(const DisplayObject& object, const Matrix& toDevice, double alpha, const DisplayObject* mask);
  /** The cached picture of the subtree with its filters applied, redrawn when the subtree or its
   *  transform changed (beyond a whole-pixel move); null when it draws nothing. A carried picture
   *  (drawn under the object's cache matrix) also holds what lies around the target. */
  const CachedPicture* cachedPicture(const DisplayObject& object, const Matrix& toDevice, bool carried);
  /** Whether the cached picture serves under `toDevice`; if so, it is moved there. */
  bool reuse(CachedPicture& cached, const DisplayObject& object, const Matrix& toDevice, const PixelArea& limit);
  /** The filter pass: a subtree with filters arrives here drawn into `picture`, a surface in
   *  device pixels already large enough for what the filters add around it. */
  void applyFilters(const DisplayObject& object, cairo_surface_t* picture, const Matrix& toDevice);

  /** Whether the mask is one plain fill, so that clipping to its path is the whole masking. */
  static bool isClipMask(const DisplayObject& mask);
  /** Clips to a plain-fill mask; false when the mask cannot show anything. */
  bool clipToMask(const DisplayObject& mask);
  /** The coverage of the mask's drawing as an alpha picture; null when it covers nothing. */
  cairo_pattern_t* maskPicture(const DisplayObject& mask);
  void drawMaskGeometry(const DisplayObject& object, const Matrix& toDevice, bool isRoot);

  /** The pixels the subtree may touch, within the target. */
  PixelArea deviceArea(const DisplayObject& object, const Matrix& toDevice) const;
  /** The whole pixels around device bounds, within `limit`. */
  static PixelArea pixelArea(const Rectangle& bounds, const PixelArea& limit);
  Rectangle deviceBounds(const DisplayObject& object, const Matrix& toDevice) const;

  static void release(CachedPicture& picture);

  PaintCache _paints;
  GraphicsPainter _painter;
  GraphicsRasterCache _rasters;
  FilterPainter _filters;
  std::uint64_t _filterRuns = 0;
  std::unordered_map<const DisplayObject*, CachedPicture> _cached;
  std::vector<BitmapUse> _frameUses;
  std::uint64_t _frame = 0;
  bool _inFrame = false;

  // The drawing under way.
  cairo_t* _cr = nullptr;
  Matrix _designToPixels;
  double _fixedLineScale = 1;
  PixelArea _target;  ///< the surface drawn into, or the picture being drawn
};

}  // namespace platform
