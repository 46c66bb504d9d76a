#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderSurface.h"

struct _cairo;

namespace platform {

class DisplayObject;
class Stage;
class SceneDrawer;

/** Draws display trees into a surface of the window's pixel size. The stage is letterboxed: one
 *  uniform scale, centred, the design area cleared to the stage colour, the bars black. Keeps
 *  gradients, bitmaps and cached pictures between frames, and knows when nothing has changed. */
class Renderer {
 public:
  /** Throws std::invalid_argument for a size the surface refuses. */
  Renderer(int width, int height);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /** The window's pixel size; a new size is drawn in full at the next render. */
  void setSize(int width, int height);

  /** True unless the last render drew this stage at this size and nothing on it that can show (see
   *  DisplayObject::subtreeRevision), no mask, nor the pixels of a bitmap it showed, has changed
   *  since. Cheap enough to ask every frame. */
  bool needsRedraw(const Stage& stage) const;
  /** Draws the whole frame. */
  void render(const Stage& stage);
  /** Draws the frame when needsRedraw; returns whether it did. */
  bool renderIfNeeded(const Stage& stage);
  /** Draws a subtree as it stands on the stage (its concatenated transform) over the surface's
   *  pixels, `toPixels` mapping the design surface to the surface. Lines that do not scale are
   *  as wide as `toPixels` scales. The next needsRedraw is true. */
  void renderObject(const DisplayObject& object, const Matrix& toPixels);

  int width() const { return _surface.width(); }
  int height() const { return _surface.height(); }
  /** Where the stage lies in the surface at the current size. */
  Letterbox letterbox(const Stage& stage) const;
  const RenderSurface& surface() const { return _surface; }
  /** Throws std::runtime_error when the file cannot be written. */
  void writePng(const std::string& path) const { _surface.writePng(path); }

 private:
  _cairo* context();
  void dropContext();
  /** Flushes a finished drawing; false (reported, context dropped) when the context is in error. */
  bool finishDrawing(_cairo* cr);

  RenderSurface _surface;
  std::unique_ptr<SceneDrawer> _drawer;
  _cairo* _cr = nullptr;
  // What the surface shows.
  const Stage* _drawnStage = nullptr;
  std::uint64_t _drawnRevision = 0;  ///< the stage's subtree revision
  std::uint64_t _drawnMaskRevision = 0;
  int _drawnWidth = -1;
  int _drawnHeight = -1;
};

}  // namespace platform
