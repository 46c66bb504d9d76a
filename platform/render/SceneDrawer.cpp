/*
 * Draws a display tree with cairo, painting plain nodes straight into the current context and
 * making a picture first of those whose effects must apply to the subtree as a whole. draw sets
 * the context, target area and design matrix that the other methods share; drawObject then chooses
 * between drawContent, which paints and recurses, and drawComposited, which applies colour, mask,
 * blend mode and alpha to a picture. Pictures of cached or filtered objects are kept by object
 * address, and while one is being made the shared context and target are swapped for its own.
 * Between beginFrame and endFrame the bitmaps used are logged, and endFrame frees the pictures
 * that the frame did not touch.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/render/ObjectPainters.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/render/CairoMatrix.h"

namespace platform {
namespace {

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

/** Only the alpha is scaled, by at most 1: the composite's alpha does it all. */
bool scalesAlphaOnly(const ColorTransform& ct) {
  // A multiplier above 1 would have to make translucent pixels denser, which painting with an
  // alpha cannot do. A negative one passes, and drawComposited clamps it to 0.
  return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
         ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 && ct.alphaMultiplier <= 1;
}

/** One colour in place of red, green and blue (ColorTransform::solid and kin): the picture
 *  only serves as the coverage of that colour. */
bool isTint(const ColorTransform& ct) {
  // Multipliers of 0 with offsets 255, 0, 0 turn the picture red. An alpha offset rules this out,
  // since it would give coverage to pixels that have none.
  return ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0 && ct.alphaOffset == 0 &&
         ct.alphaMultiplier <= 1;
}

/** Applies the colour transform to every pixel, on straight colour. */
void recolour(cairo_surface_t* surface, const ColorTransform& ct) {
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    return;
  }
  // Cairo must finish its pending drawing before the pixels are touched directly, and be told
  // afterwards, by the mark_dirty below, that they changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  auto channel = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      double a = p >> 24;
      // A clear pixel has no colour to recover and stays clear, unless the offset gives it some
      // alpha.
      if (a == 0 && ct.alphaOffset <= 0) continue;
      double r = 0, g = 0, b = 0;
      if (a > 0) {
        // Dividing by alpha recovers the straight colour. Pixel 0x80400000 has alpha 128 and
        // stored red 64, so straight red is 127.5; a red multiplier of 2 makes it 255, stored
        // again as 128, giving 0x80800000.
        r = ((p >> 16) & 0xFF) * 255.0 / a;
        g = ((p >> 8) & 0xFF) * 255.0 / a;
        b = (p & 0xFF) * 255.0 / a;
      }
      std::uint32_t na = channel(a * ct.alphaMultiplier + ct.alphaOffset);
      double k = na / 255.0;
      // Each colour is clamped before it is multiplied by the new alpha, so no stored component
      // exceeds that alpha, as premultiplied pixels require.
      row[x] = (na << 24) | (channel(channel(r * ct.redMultiplier + ct.redOffset) * k) << 16) |
               (channel(channel(g * ct.greenMultiplier + ct.greenOffset) * k) << 8) |
               channel(channel(b * ct.blueMultiplier + ct.blueOffset) * k);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// The surface is borrowed from the pattern: cairo adds no reference here, so the caller must not
// destroy it and may use it only while the pattern lives.
cairo_surface_t* surfaceOf(cairo_pattern_t* pattern) {
  cairo_surface_t* surface = nullptr;
  if (cairo_pattern_get_surface(pattern, &surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

/** Cairo places geometry on a 1/256 pixel grid: transforms alike in this draw alike but for whole pixels. */
long subpixel(double v) { return std::lround((v - std::floor(v)) * 256); }

Rectangle grown(const Rectangle& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

/** Hands a context back to its owner however the drawing into it ends. */
class ContextSwap {
 public:
  // Takes ownership of the replacement. The old context is saved before the slot is overwritten,
  // and the destructor destroys whatever the slot holds by then.
  ContextSwap(cairo_t*& slot, cairo_t* replacement) : _slot(slot), _saved(slot) { _slot = replacement; }
  ContextSwap(const ContextSwap&) = delete;
  ContextSwap& operator=(const ContextSwap&) = delete;
  ~ContextSwap() {
    cairo_destroy(_slot);
    _slot = _saved;
  }

 private:
  cairo_t*& _slot;
  cairo_t* _saved;
};

}  // namespace

SceneDrawer::SceneDrawer() : _painter(_paints), _rasters(_painter, _paints) {}

SceneDrawer::~SceneDrawer() {
  for (auto& [key, picture] : _cached) release(picture);
}

// Frees the pixels but leaves the map entry and its owner. Clearing `drawn` makes reuse refuse the
// entry, so a caller that wants its state remembered sets the flag again.
void SceneDrawer::release(CachedPicture& picture) {
  if (picture.pattern) cairo_pattern_destroy(picture.pattern);
  if (picture.surface) cairo_surface_destroy(picture.surface);
  picture.pattern = nullptr;
  picture.surface = nullptr;
  picture.drawn = false;
}

void SceneDrawer::beginFrame() {
  // Takes off the log of a frame that was begun but not ended, so that pushes and pops stay
  // paired.
  abandonFrame();
  ++_frame;
  _frameUses.clear();
  _paints.pushLog(&_frameUses);
  _inFrame = true;
}

void SceneDrawer::endFrame() {
  if (!_inFrame) return;
  _paints.popLog();
  _inFrame = false;
  _rasters.endFrame(_frame);
  for (auto it = _cached.begin(); it != _cached.end();) {
    // cachedPicture stamps an entry with the frame number whenever it is asked for, so an older
    // number means the object was not drawn this frame.
    if (it->second.frame == _frame) {
      ++it;
    } else {
      release(it->second);
      it = _cached.erase(it);
    }
  }
  if (_frame % 64 == 0) _paints.sweep();
}

void SceneDrawer::abandonFrame() {
  if (_inFrame) _paints.popLog();
  _inFrame = false;
}

// The log outlives endFrame and is cleared by the next beginFrame, so between frames it tells
// which bitmaps the last one showed.
bool SceneDrawer::hasChangedBitmaps() const {
  return std::any_of(_frameUses.begin(), _frameUses.end(), [](const BitmapUse& use) { return !use.isCurrent(); });
}

void SceneDrawer::draw(cairo_t* cr, int pixelWidth, int pixelHeight, const DisplayObject& object,
                       const Matrix& toPixels, double fixedLineScale) {
  _cr = cr;
  _target = {0, 0, pixelWidth, pixelHeight};
  _designToPixels = toPixels;
  _fixedLineScale = fixedLineScale;
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The concatenated matrix places the object where it stands on the stage even when it is drawn
  // as the root. From here down the matrices already include the object's own.
  drawObject(object, toPixels * object.concatenatedMatrix(), 1);
  _cr = nullptr;
}

void SceneDrawer::drawObject(const DisplayObject& object, const Matrix& toDevice, double alpha) {
  // An object serving as a mask is not drawn at its own place in the tree; it only shapes the
  // object it masks.
  if (!object.visible() || object.isMask()) return;
  alpha *= object.alpha();
  if (alpha <= 0 || !isDrawable(toDevice)) return;

  const DisplayObject* mask = object.mask().get();
  // A mask made of a single fill can be applied as a clip path, which spares a coverage picture.
  bool clipMask = mask && isClipMask(*mask);
  auto* container = dynamic_cast<const Container*>(&object);
  bool hasChildren = container && container->numChildren() > 0;
  // Two opaque children overlapping in a container of alpha 0.5 would reach 0.75 where they
  // overlap if each were faded alone. Fading them as one picture gives 0.5 throughout. Without
  // children the alpha can simply be passed down.
  bool composited = object.cacheAsBitmap() || object.blendMode() != BlendMode::Normal ||
                    !object.colorTransform().isIdentity() || !object.filters().empty() || (mask && !clipMask) ||
                    (object.alpha() < 1 && hasChildren);
  if (!composited && !mask) return drawContent(object, toDevice, alpha);

  // The mask's clip, and the clips, matrix and operator that drawComposited leaves behind, must
  // not reach the siblings drawn next.
  cairo_save(_cr);
  if (!clipMask || clipToMask(*mask)) {
    if (composited) {
      drawComposited(object, toDevice, alpha, clipMask ? nullptr : mask);
    } else {
      drawContent(object, toDevice, alpha);
    }
  }
  cairo_restore(_cr);
}

// Paints what the object holds, without its own mask, filters, colour transform or blend mode. A
// container's graphics come first, so its children lie over them.
void SceneDrawer::drawContent(const DisplayObject& object, const Matrix& toDevice, double alpha) {
  if (auto* shape = dynamic_cast<const Shape*>(&object)) {
    _rasters.draw(_cr, object, shape->graphics(), toDevice, alpha, _fixedLineScale, _frame);
  } else if (auto* container = dynamic_cast<const Container*>(&object)) {
    _rasters.draw(_cr, object, container->graphics(), toDevice, alpha, _fixedLineScale, _frame);
    for (const auto& child : container->children()) drawObject(*child, toDevice * child->localMatrix(), alpha);
  } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    drawBitmap(*bitmap, toDevice, alpha);
  } else if (const ObjectPainter* painter = findObjectPainter(object)) {
    cairo_save(_cr);
    setMatrix(_cr, toDevice);
    // The painter is given no alpha, so its output is collected in a group and faded once,
    // overlaps included.
    if (alpha < 1) cairo_push_group(_cr);
    (*painter)(_cr, object);
    if (alpha < 1) {
      cairo_pop_group_to_source(_cr);
      cairo_paint_with_alpha(_cr, alpha);
    }
    cairo_restore(_cr);
  }
}

void SceneDrawer::drawBitmap(const Bitmap& bitmap, const Matrix& toDevice, double alpha) {
  const BitmapDataPtr& data = bitmap.bitmapData();
  cairo_pattern_t* pattern = data ? _paints.bitmap(data) : nullptr;
  if (!pattern) return;
  cairo_t* cr = _cr;
  setMatrix(cr, toDevice);
  // The pattern belongs to _paints and may have been set up differently by an earlier use, so
  // filter, extend and matrix are all set anew.
  cairo_pattern_set_filter(pattern, bitmap.smoothing() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  // Repeating the edge pixels keeps smoothing from blending the bitmap's border with transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_pattern_set_matrix(pattern, &identity);
  cairo_set_source(cr, pattern);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, data->width(), data->height());
  if (alpha >= 1) {
    cairo_fill(cr);
  } else {
    // cairo_fill takes no alpha, so the rectangle becomes a clip and the source is painted through
    // it. The inner save keeps that clip from outliving the bitmap.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
}

// Works in stages: obtain the picture, apply the colour transform, prepare the mask's coverage,
// then composite once with the blend mode and alpha. The caller's save undoes the clips set here.
void SceneDrawer::drawComposited(const DisplayObject& object, const Matrix& toDevice, double alpha,
                                 const DisplayObject* mask) {
  cairo_t* cr = _cr;
  cairo_identity_matrix(cr);

  // The subtree's own picture, unaffected by its alpha, colour transform, mask and blend mode.
  cairo_pattern_t* picture = nullptr;
  // Tells who destroys `picture`: true for a group made in this call, false for a pattern that
  // stays in the cache. Every exit after the picture is made has to honour it.
  bool ownPicture = false;
  if (object.cacheAsBitmap() || !object.filters().empty()) {
    // A cache given a matrix is drawn once under it and then carried along with the object.
    const std::optional<Matrix>& fixed = object.cacheAsBitmapMatrix();
    const bool carried = object.cacheAsBitmap() && fixed.has_value();
    // With a fixed matrix the picture does not depend on where the object stands, so moving or
    // turning the object does not by itself call for a new drawing.
    const Matrix drawnUnder = carried ? _designToPixels * *fixed : toDevice;
    if (!isDrawable(drawnUnder)) return;
    const CachedPicture* cached = cachedPicture(object, drawnUnder, carried);
    if (!cached) return;
    picture = cached->pattern;
    if (carried) {
      // From the pixels it was drawn in to where the object stands now.
      const Matrix toNow = toDevice * drawnUnder.inverted();
      // A pattern matrix maps from the destination back to the picture, hence the inverse. Drawn
      // at x 100 and now standing at x 130, toNow adds 30 and this matrix takes 130 back to 100.
      cairo_matrix_t toPicture = toCairo(toNow.inverted());
      cairo_pattern_set_matrix(picture, &toPicture);
      cairo_pattern_set_filter(picture, CAIRO_FILTER_GOOD);
      setMatrix(cr, toNow);
    } else {
      // This picture was drawn for the device grid and is moved by whole pixels at most, so
      // nearest sampling copies its pixels without blurring them.
      cairo_pattern_set_filter(picture, CAIRO_FILTER_NEAREST);
    }
    // Whatever is made from the picture below need not be larger than it.
    cairo_rectangle(cr, cached->x, cached->y, cached->width, cached->height);
    // The rectangle is already held in device space and keeps its place. The matrix must be
    // identity again before the picture becomes a source, because cairo binds a source to the
    // matrix in force at that moment.
    cairo_identity_matrix(cr);
    cairo_clip(cr);
  } else {
    PixelArea area = deviceArea(object, toDevice);
    if (area.isEmpty()) return;
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    // A group is only as large as the clip, so clipping first keeps the temporary surface small.
    cairo_clip(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    if (x2 <= x1 || y2 <= y1) return;
    cairo_push_group(cr);
    // Drawn at full alpha, since the object's alpha is applied once when the picture is
    // composited.
    drawContent(object, toDevice, 1);
    picture = cairo_pop_group(cr);
    ownPicture = true;
  }

  const ColorTransform& ct = object.colorTransform();
  bool tint = false;
  if (!ct.isIdentity()) {
    // The first two cases need no pass over the pixels: they fold into the alpha or into a solid
    // source colour. Only the last one rewrites every pixel.
    if (scalesAlphaOnly(ct)) {
      alpha *= unit(ct.alphaMultiplier);
    } else if (isTint(ct)) {
      tint = true;
      alpha *= unit(ct.alphaMultiplier);
    } else {
      if (!ownPicture) {
        // Never recolour the cached picture itself.
        cairo_push_group(cr);
        cairo_set_source(cr, picture);
        cairo_paint(cr);
        picture = cairo_pop_group(cr);
        ownPicture = true;
      }
      if (cairo_surface_t* surface = surfaceOf(picture)) recolour(surface, ct);
    }
  }
  auto setTint = [&](double a) {
    cairo_set_source_rgba(cr, unit(ct.redOffset / 255), unit(ct.greenOffset / 255), unit(ct.blueOffset / 255), a);
  };

  cairo_pattern_t* coverage = mask ? maskPicture(*mask) : nullptr;
  // A mask that cannot be drawn hides the object altogether rather than leaving it unmasked.
  if (mask && !coverage) {
    if (ownPicture) cairo_pattern_destroy(picture);
    return;
  }
  if (tint && coverage) {
    // Two coverages to apply: the tinted picture is made first.
    cairo_push_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    setTint(1);
    cairo_mask(cr, picture);
    cairo_pattern_t* tinted = cairo_pop_group(cr);
    if (ownPicture) cairo_pattern_destroy(picture);
    picture = tinted;
    ownPicture = true;
    tint = false;
  }

  // Multiply is the only mode with an operator of its own here; the others are composited as plain
  // OVER.
  cairo_operator_t op = object.blendMode() == BlendMode::Multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER;
  if (tint) {
    cairo_set_operator(cr, op);
    setTint(alpha);
    cairo_mask(cr, picture);
  } else if (coverage && alpha < 1) {
    // cairo_mask takes no extra alpha, so the masked picture is made in a group and then faded.
    // The group uses OVER, because the blend mode must meet the real background and not the empty
    // group.
    cairo_push_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source(cr, picture);
    cairo_mask(cr, coverage);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, op);
    cairo_paint_with_alpha(cr, alpha);
  } else if (coverage) {
    cairo_set_operator(cr, op);
    cairo_set_source(cr, picture);
    cairo_mask(cr, coverage);
  } else {
    cairo_set_operator(cr, op);
    cairo_set_source(cr, picture);
    cairo_paint_with_alpha(cr, alpha);
  }
  if (coverage) cairo_pattern_destroy(coverage);
  if (ownPicture) cairo_pattern_destroy(picture);
}

// Returns the kept picture of the object, redrawing it when reuse refuses, or null when there is
// nothing to show. The pointer belongs to the cache and must not be freed by the caller.
const SceneDrawer::CachedPicture* SceneDrawer::cachedPicture(const DisplayObject& object, const Matrix& toDevice,
                                                             bool carried) {
  // Drawing below may add entries for descendants while this reference is held, so the map must be
  // of a kind whose elements do not move on insertion.
  CachedPicture& cached = _cached[&object];
  std::weak_ptr<const Object> self = object.weak_from_this();
  // owner_before compares the ownership records and works even after the old object is gone. If
  // neither comes before the other, both refer to the same object.
  bool sameOwner = !cached.owner.owner_before(self) && !self.owner_before(cached.owner);
  if (!sameOwner) {
    // A new object at the address of one that is gone.
    release(cached);
    cached.owner = self;
    cached.drawn = false;
  }
  cached.frame = _frame;
  // The filters read what lies just beyond the target, so that effects reach in from outside it.
  FilterPainter::Reach reach = FilterPainter::deviceReach(object.filters(), toDevice);
  // For an 800x600 target at 0, 0 and a reach of 10 both ways, the limit is 820x620 at -10, -10. A
  // carried picture widens that to 2420x1820 at -810, -610.
  PixelArea limit{_target.x - reach.x, _target.y - reach.y, _target.width + 2 * reach.x,
                  _target.height + 2 * reach.y};
  if (carried) {
    // A carried picture may be moved into view later: it holds a target's size around the target.
    limit = {limit.x - _target.width, limit.y - _target.height, limit.width + 2 * _target.width,
             limit.height + 2 * _target.height};
  }
  if (reuse(cached, object, toDevice, limit)) {
    // A reused picture still shows its bitmaps, so they are logged for the enclosing picture or
    // frame just as if it had been drawn.
    _paints.logUses(cached.uses);
    return cached.empty ? nullptr : &cached;
  }

  cached.revision = object.subtreeRevision();
  cached.toDevice = toDevice;
  cached.uses.clear();
  cached.drawn = true;
  cached.bounds = deviceBounds(object, toDevice);
  PixelArea area = pixelArea(cached.bounds, limit);
  cached.empty = area.isEmpty();
  if (cached.empty) return nullptr;
  // A surface of the right size is kept and cleared below, which spares an allocation when only
  // the content changed.
  if (!cached.surface || cached.width != area.width || cached.height != area.height) {
    release(cached);
    cached.drawn = true;
    cached.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height);
    cached.pattern = cairo_pattern_create_for_surface(cached.surface);
    cairo_pattern_set_filter(cached.pattern, CAIRO_FILTER_NEAREST);
    cached.width = area.width;
    cached.height = area.height;
    if (cairo_surface_status(cached.surface) != CAIRO_STATUS_SUCCESS) {
      // Too large to hold: drawn as nothing until it changes.
      release(cached);
      cached.drawn = true;
      cached.empty = true;
      return nullptr;
    }
  }
  // drawnX and drawnY stay where the pixels were drawn; x and y follow when reuse moves the
  // picture.
  cached.x = cached.drawnX = area.x;
  cached.y = cached.drawnY = area.y;
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  // Removes the shift that an earlier reuse may have left on the pattern.
  cairo_pattern_set_matrix(cached.pattern, &identity);
  // The picture lies in device pixels: its own pixel (0, 0) is device (x, y).
  cairo_surface_set_device_offset(cached.surface, -area.x, -area.y);
  {
    ContextSwap swap(_cr, cairo_create(cached.surface));
    // While the picture is drawn, its own area is the target, so nested objects are cut to it and
    // not to the outer surface.
    PixelArea target = std::exchange(_target, area);
    cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(_cr);
    cairo_set_operator(_cr, CAIRO_OPERATOR_OVER);
    // The picture gets a log of its own, so that reuse can later tell whether one of its bitmaps
    // has changed.
    _paints.pushLog(&cached.uses);
    try {
      // Calling drawObject here would find the object composited again and never end; drawContent
      // also leaves out its alpha and mask, which belong to the compositing.
      drawContent(object, toDevice, 1);
    } catch (...) {
      _paints.popLog();
      _target = target;
      // The half-drawn picture must not be taken for a finished one at the next request.
      cached.drawn = false;
      throw;
    }
    _paints.popLog();
    _target = target;
  }
  if (!object.filters().empty()) applyFilters(object, cached.surface, toDevice);
  cairo_surface_flush(cached.surface);
  // What this picture holds is drawn in whatever contains it.
  _paints.logUses(cached.uses);
  return &cached;
}

// Decides whether the kept picture can stand for the object as it is now, and moves it along if
// the object shifted by whole pixels.
bool SceneDrawer::reuse(CachedPicture& cached, const DisplayObject& object, const Matrix& toDevice,
                        const PixelArea& limit) {
  const Matrix& drawn = cached.toDevice;
  // Scale and rotation must match exactly and positions to 1/256 pixel. Moving from x 10.25 to
  // 13.25 keeps the fraction at 64, so the picture can be shifted by 3; 13.5 gives 128 and needs a
  // new drawing.
  bool sameLook = cached.drawn && cached.revision == object.subtreeRevision() && drawn.a == toDevice.a &&
                  drawn.b == toDevice.b && drawn.c == toDevice.c && drawn.d == toDevice.d &&
                  subpixel(drawn.tx) == subpixel(toDevice.tx) && subpixel(drawn.ty) == subpixel(toDevice.ty) &&
                  std::all_of(cached.uses.begin(), cached.uses.end(), [](const BitmapUse& u) { return u.isCurrent(); });
  if (!sameLook) return false;
  double moveX = std::floor(toDevice.tx) - std::floor(drawn.tx), moveY = std::floor(toDevice.ty) - std::floor(drawn.ty);
  // The moves are converted to int below, so very large ones are refused.
  if (std::fabs(moveX) > 1e6 || std::fabs(moveY) > 1e6) return false;
  // What would be drawn now must lie within what the picture holds, moved along.
  PixelArea wanted = pixelArea({cached.bounds.x + moveX, cached.bounds.y + moveY, cached.bounds.width,
                                cached.bounds.height},
                               limit);
  if (cached.empty) return wanted.isEmpty();
  int x = cached.drawnX + int(moveX), y = cached.drawnY + int(moveY);
  // The picture may have been cut at the limit when it was drawn. If the move brings a cut part
  // into view, the picture lacks those pixels and must be redrawn.
  if (!wanted.isEmpty() && (wanted.x < x || wanted.y < y || wanted.x + wanted.width > x + cached.width ||
                            wanted.y + wanted.height > y + cached.height)) {
    return false;
  }
  if (x != cached.x || y != cached.y) {
    cairo_matrix_t shift;
    // The sign is negative because the matrix leads from device to picture: after a move of 3,
    // device x 23 reads what was drawn at x 20.
    cairo_matrix_init_translate(&shift, -moveX, -moveY);
    cairo_pattern_set_matrix(cached.pattern, &shift);
    cached.x = x;
    cached.y = y;
  }
  return true;
}

void SceneDrawer::applyFilters(const DisplayObject& object, cairo_surface_t* picture, const Matrix& toDevice) {
  if (cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32) {
    return;
  }
  cairo_surface_flush(picture);
  PixelView view{cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
                 cairo_image_surface_get_height(picture), cairo_image_surface_get_stride(picture)};
  // Filters work in place on the kept pixels, so their cost arises when the picture is redrawn and
  // not when it is reused.
  _filters.apply(view, object.filters(), toDevice);
  cairo_surface_mark_dirty(picture);
  ++_filterRuns;
}

// Only a shape or a childless container can qualify, since children would bring fills of their
// own.
bool SceneDrawer::isClipMask(const DisplayObject& mask) {
  const Graphics* graphics = nullptr;
  if (auto* shape = dynamic_cast<const Shape*>(&mask)) {
    graphics = &shape->graphics();
  } else if (auto* container = dynamic_cast<const Container*>(&mask); container && container->numChildren() == 0) {
    graphics = &container->graphics();
  }
  FillRule rule;
  return graphics && GraphicsPainter::isSingleFill(*graphics, rule);
}

// Call only for a mask that isClipMask accepted: for any other kind the reference cast may throw.
// The result is false when the clip leaves nothing to draw.
bool SceneDrawer::clipToMask(const DisplayObject& mask) {
  // The mask lies where it stands on the stage itself, independent of the matrix of the object it
  // masks.
  Matrix toDevice = _designToPixels * mask.concatenatedMatrix();
  if (!isDrawable(toDevice)) return false;
  const Graphics& graphics = dynamic_cast<const Shape*>(&mask) ? dynamic_cast<const Shape&>(mask).graphics()
                                                                : dynamic_cast<const Container&>(mask).graphics();
  FillRule rule = FillRule::EvenOdd;
  GraphicsPainter::isSingleFill(graphics, rule);
  setMatrix(_cr, toDevice);
  cairo_new_path(_cr);
  GraphicsPainter::addFillPath(_cr, graphics);
  cairo_set_fill_rule(_cr, rule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(_cr);
  // The clip is already fixed in device space, so resetting the matrix does not move it, and the
  // extents below come out in pixels.
  cairo_identity_matrix(_cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(_cr, &x1, &y1, &x2, &y2);
  return x2 > x1 && y2 > y1;
}

// Returns the mask's coverage as an alpha-only pattern, which the caller must destroy, or null
// when the mask's matrix cannot be drawn.
cairo_pattern_t* SceneDrawer::maskPicture(const DisplayObject& mask) {
  Matrix toDevice = _designToPixels * mask.concatenatedMatrix();
  if (!isDrawable(toDevice)) return nullptr;
  cairo_identity_matrix(_cr);
  cairo_push_group_with_content(_cr, CAIRO_CONTENT_ALPHA);
  cairo_set_operator(_cr, CAIRO_OPERATOR_OVER);
  drawMaskGeometry(mask, toDevice, true);
  return cairo_pop_group(_cr);
}

void SceneDrawer::drawMaskGeometry(const DisplayObject& object, const Matrix& toDevice, bool isRoot) {
  // A mask shows through its geometry alone: its alpha, colours and effects do not count, and it
  // masks even while it is itself invisible.
  if (!isRoot && (!object.visible() || object.isMask())) return;
  if (!isDrawable(toDevice)) return;
  if (auto* shape = dynamic_cast<const Shape*>(&object)) {
    _painter.paint(_cr, shape->graphics(), toDevice, 1, _fixedLineScale, true);
  } else if (auto* container = dynamic_cast<const Container*>(&object)) {
    _painter.paint(_cr, container->graphics(), toDevice, 1, _fixedLineScale, true);
    for (const auto& child : container->children()) {
      drawMaskGeometry(*child, toDevice * child->localMatrix(), false);
    }
  } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData()) {
    // A bitmap masks with its whole rectangle, whatever the alpha of its pixels.
    setMatrix(_cr, toDevice);
    cairo_set_source_rgba(_cr, 0, 0, 0, 1);
    cairo_rectangle(_cr, 0, 0, bitmap->bitmapData()->width(), bitmap->bitmapData()->height());
    cairo_fill(_cr);
  }
}

SceneDrawer::PixelArea SceneDrawer::deviceArea(const DisplayObject& object, const Matrix& toDevice) const {
  return pixelArea(deviceBounds(object, toDevice), _target);
}

// Rounds outward to whole pixels, adds one on each side for soft edges and cuts to the limit. From
// x 10.3 to 15.3 the area runs from 9 to 17, a width of 8. Bounds that are not finite give the
// whole limit.
SceneDrawer::PixelArea SceneDrawer::pixelArea(const Rectangle& r, const PixelArea& limit) {
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
    return limit;
  }
  if (r.isEmpty()) return {};
  // Cutting to the limit while still in doubles keeps huge coordinates from overflowing the
  // conversion to int.
  double left = std::max<double>(limit.x, std::floor(r.x) - 1);
  double top = std::max<double>(limit.y, std::floor(r.y) - 1);
  double right = std::min<double>(limit.x + limit.width, std::ceil(r.right()) + 1);
  double bottom = std::min<double>(limit.y + limit.height, std::ceil(r.bottom()) + 1);
  if (right <= left || bottom <= top) return {};
  return {int(left), int(top), int(right - left), int(bottom - top)};
}

// Finds the pixels the object can touch, including line widths and the reach of filters. Too large
// a result only costs memory, while one too small would cut the picture off.
Rectangle SceneDrawer::deviceBounds(const DisplayObject& object, const Matrix& toDevice) const {
  Rectangle r;
  auto addGraphics = [&](const Graphics& graphics) {
    if (graphics.empty()) return;
    std::optional<Rectangle> drawn = GraphicsPainter::pathBounds(graphics, toDevice);
    if (!drawn) return;
    r = r.united(grown(*drawn, GraphicsPainter::devicePadding(graphics, toDevice, _fixedLineScale)));
  };
  if (auto* shape = dynamic_cast<const Shape*>(&object)) {
    addGraphics(shape->graphics());
  } else if (auto* container = dynamic_cast<const Container*>(&object)) {
    addGraphics(container->graphics());
    for (const auto& child : container->children()) {
      // These are the tests by which drawObject skips a child, so hidden ones do not enlarge the
      // picture.
      if (!child->visible() || child->isMask() || child->alpha() <= 0) continue;
      Matrix m = toDevice * child->localMatrix();
      if (isDrawable(m)) r = r.united(deviceBounds(*child, m));
    }
  } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    r = grown(toDevice.apply(bitmap->contentBounds()), 1);
  } else if (findObjectPainter(object)) {
    // A kind painted from elsewhere (a text field) paints within its own content bounds.
    r = grown(toDevice.apply(object.contentBounds()), 1);
  }
  FilterPainter::Reach reach = FilterPainter::deviceReach(object.filters(), toDevice);
  // Because this runs at every level, a child's blur or shadow also widens its parents' bounds.
  // Empty bounds stay empty: without content the filters have nothing to spread.
  if ((reach.x > 0 || reach.y > 0) && !r.isEmpty()) {
    r = {r.x - reach.x, r.y - reach.y, r.width + 2.0 * reach.x, r.height + 2.0 * reach.y};
  }
  return r;
}

}  // namespace platform
