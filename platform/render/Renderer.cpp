/*
 * Paints a stage into an image surface through one cairo context, made on first use and kept
 * between frames. A frame paints the black bars and the stage colour, then hands the tree to the
 * scene drawer with the design area as clip. The stage, its revisions and the size are recorded
 * only once cairo reports no error, and the redraw test compares against that record. The context
 * is bound to the surface and keeps its first error for good, so it is dropped before a resize and
 * after a failure.
 */
#include "platform/render/Renderer.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/render/SceneDrawer.h"

namespace platform {

Renderer::Renderer(int width, int height) : _surface(width, height), _drawer(std::make_unique<SceneDrawer>()) {}

Renderer::~Renderer() { dropContext(); }

void Renderer::setSize(int width, int height) {
  if (width == _surface.width() && height == _surface.height()) return;
  dropContext();
  _surface.resize(width, height);
}

cairo_t* Renderer::context() {
  if (!_cr) _cr = cairo_create(_surface.cairoSurface());
  return _cr;
}

void Renderer::dropContext() {
  if (_cr) cairo_destroy(_cr);
  _cr = nullptr;
}

Letterbox Renderer::letterbox(const Stage& stage) const {
  return Letterbox::fit(width(), height(), stage.stageWidth(), stage.stageHeight());
}

bool Renderer::needsRedraw(const Stage& stage) const {
  return &stage != _drawnStage || stage.subtreeRevision() != _drawnRevision ||
         DisplayObject::maskRevision() != _drawnMaskRevision || width() != _drawnWidth ||
         height() != _drawnHeight || _drawer->hasChangedBitmaps();
}

bool Renderer::renderIfNeeded(const Stage& stage) {
  if (!needsRedraw(stage)) return false;
  render(stage);
  return true;
}

void Renderer::render(const Stage& stage) {
  cairo_t* cr = context();
  Letterbox box = letterbox(stage);
  // Forgotten before drawing starts, so that an exception or a cairo error on the way leaves
  // needsRedraw true.
  _drawnStage = nullptr;
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_new_path(cr);
  if (box.isEmpty()) {
    cairo_rectangle(cr, 0, 0, width(), height());
  } else {
    // The bars: above and below the design area, then beside it.
    const Rectangle& a = box.area;
    // A 400x200 stage in an 800x600 surface scales by 2 and covers y 100 to 500: the first two
    // bars are 100 high, the side bars have no width.
    cairo_rectangle(cr, 0, 0, width(), a.y);
    cairo_rectangle(cr, 0, a.bottom(), width(), height() - a.bottom());
    cairo_rectangle(cr, 0, a.y, a.x, a.height);
    cairo_rectangle(cr, a.right(), a.y, width() - a.right(), a.height);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  if (!box.isEmpty()) {
    unsigned rgb = stage.color();
    cairo_rectangle(cr, box.area.x, box.area.y, box.area.width, box.area.height);
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    // The path is kept because the same rectangle becomes the clip for the whole tree.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    try {
      _drawer->beginFrame();
      _drawer->draw(cr, width(), height(), stage, box.toPixels(), box.scale);
      _drawer->endFrame();
    } catch (...) {
      _drawer->abandonFrame();
      // The exception may have left saves and groups open on the context; a fresh one starts
      // balanced.
      dropContext();
      throw;
    }
  }
  cairo_restore(cr);
  if (!finishDrawing(cr)) return;
  _drawnStage = &stage;
  _drawnRevision = stage.subtreeRevision();
  _drawnMaskRevision = DisplayObject::maskRevision();
  _drawnWidth = width();
  _drawnHeight = height();
}

void Renderer::renderObject(const DisplayObject& object, const Matrix& toPixels) {
  cairo_t* cr = context();
  _drawnStage = nullptr;
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  try {
    // The root of the determinant is the geometric mean of the two scales: 2 across and 8 down
    // give 4.
    _drawer->draw(cr, width(), height(), object, toPixels, std::sqrt(std::fabs(toPixels.determinant())));
  } catch (...) {
    dropContext();
    throw;
  }
  cairo_restore(cr);
  finishDrawing(cr);
}

bool Renderer::finishDrawing(_cairo* cr) {
  if (cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS) {
    // A context in error draws nothing more; the next frame starts on a fresh one.
    report(std::string("Renderer: drawing failed: ") + cairo_status_to_string(status));
    dropContext();
    return false;
  }
  cairo_surface_flush(_surface.cairoSurface());
  return true;
}

}  // namespace platform
