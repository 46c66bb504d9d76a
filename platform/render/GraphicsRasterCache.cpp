/*
 * Finds or makes an entry for the object being drawn, sums up its commands, transform and alpha as
 * a Look, and compares that with the previous Look to keep, drop or build the picture. The
 * commands are hashed again only when the owner's subtree revision changes. Bitmap pixels are
 * tracked apart from the hash, through the uses that PaintCache logs while a picture is painted.
 * The draw() calls of one frame share a frame number above 0, and endFrame() follows with the same
 * number, since it drops entries that carry another.
 */
#include "platform/render/GraphicsRasterCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>
#include <variant>

#include "platform/render/CairoMatrix.h"

namespace platform {
namespace {

// A picture is worth keeping for drawings of modest size; big ones are cheap to fill directly
// compared with what their pixels cost to hold and composite.
constexpr double kMaxPicturePixels = 512.0 * 512.0;
// A 512 x 512 picture takes 1 MiB at 4 bytes a pixel, so this budget holds 64 of the largest ones.
constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

/** Cairo places geometry on a 1/256 pixel grid. */
long subpixel(double v) { return std::lround((v - std::floor(v)) * 256); }

class Hasher {
 public:
  void add(std::uint64_t v) {
    _h ^= v + 0x9E3779B97F4A7C15ull + (_h << 6) + (_h >> 2);
    _h *= 0xFF51AFD7ED558CCDull;
  }
  // 0.0 and -0.0 compare equal but differ in their bits, so both are hashed as 0.0.
  void add(double v) { add(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v)); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
  }
  std::uint64_t value() const { return _h; }

 private:
  std::uint64_t _h = 0xCBF29CE484222325ull;
};

}  // namespace

GraphicsRasterCache::~GraphicsRasterCache() {
  for (auto& [key, entry] : _entries) release(entry);
}

// Subtracts the same width * height * 4 that makePicture() added, so the size fields must stay
// untouched while a surface is held. On an entry without a picture it leaves the byte count alone.
void GraphicsRasterCache::release(Entry& entry) {
  if (entry.pattern) cairo_pattern_destroy(entry.pattern);
  if (entry.surface) {
    cairo_surface_destroy(entry.surface);
    _bytes -= std::size_t(entry.width) * entry.height * 4;
  }
  entry.pattern = nullptr;
  entry.surface = nullptr;
  entry.width = entry.height = 0;
  entry.uses.clear();
}

std::uint64_t GraphicsRasterCache::fingerprint(const Graphics& graphics) {
  Hasher h;
  for (const auto& command : graphics.commands()) {
    // The index tells apart commands with equal operands, such as a MoveTo and a LineTo that both
    // go to (5, 5).
    h.add(static_cast<std::uint64_t>(command.index()));
    std::visit(
        [&h](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, gfx::LineStyle>) {
            h.add(c.thickness);
            h.add(std::uint64_t(c.color) | std::uint64_t(c.scaleMode) << 32 | std::uint64_t(c.caps) << 40 |
                  std::uint64_t(c.joints) << 48);
            h.add(c.alpha);
            h.add(c.miterLimit);
            h.add(c.gradient.get());  // gradients do not change once made
          } else if constexpr (std::is_same_v<T, gfx::SolidFill>) {
            h.add(std::uint64_t(c.color) | std::uint64_t(c.rule) << 32);
            h.add(c.alpha);
          } else if constexpr (std::is_same_v<T, gfx::GradientFill>) {
            h.add(c.gradient.get());
            h.add(c.alpha);
            h.add(std::uint64_t(c.rule));
          } else if constexpr (std::is_same_v<T, gfx::BitmapFillCmd>) {
            h.add(c.fill.bitmap.get());  // its pixels are watched through the uses
            h.add(c.fill.matrix);
            h.add(std::uint64_t(c.fill.repeat) | std::uint64_t(c.fill.smooth) << 1);
          } else if constexpr (std::is_same_v<T, gfx::MoveTo> || std::is_same_v<T, gfx::LineTo>) {
            h.add(c.x);
            h.add(c.y);
          } else if constexpr (std::is_same_v<T, gfx::CurveTo>) {
            for (double v : {c.cx, c.cy, c.x, c.y}) h.add(v);
          } else if constexpr (std::is_same_v<T, gfx::CubicTo>) {
            for (double v : {c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y}) h.add(v);
          }
        },
        command);
  }
  return h.value();
}

void GraphicsRasterCache::draw(cairo_t* cr, const DisplayObject& owner, const Graphics& graphics,
                               const Matrix& toDevice, double alpha, double fixedLineScale, std::uint64_t frame) {
  if (graphics.empty()) return;
  Entry& entry = _entries[&owner];
  std::weak_ptr<const Object> self = owner.weak_from_this();
  // owner_before compares control blocks, which still works once the old owner has expired. Frame
  // 0 marks an entry that the map lookup has just inserted.
  if (entry.owner.owner_before(self) || self.owner_before(entry.owner) || entry.frame == 0) {
    // A new drawing, or a new object where one that is gone used to be.
    release(entry);
    // Entry holds raw cairo pointers and has no destructor, so overwriting it before release()
    // would leak the picture and leave _bytes too high.
    entry = Entry{};
    entry.owner = self;
    entry.fingerprint = fingerprint(graphics);
    entry.revision = owner.subtreeRevision();
  } else if (entry.revision != owner.subtreeRevision()) {
    entry.fingerprint = fingerprint(graphics);
    entry.revision = owner.subtreeRevision();
  }
  entry.frame = frame;
  // Whole pixels are left out: tx 10.25 and 13.25 both give subpixel 64 and can share a picture,
  // while 10.5 gives 128 and cannot.
  Look look{entry.fingerprint, toDevice.a, toDevice.b, toDevice.c, toDevice.d,
            double(subpixel(toDevice.tx)), double(subpixel(toDevice.ty)), alpha, fixedLineScale};

  const bool firstSight = entry.seenFrame == 0;
  bool steady = look == entry.look &&
                std::all_of(entry.uses.begin(), entry.uses.end(), [](const BitmapUse& u) { return u.isCurrent(); });
  if (entry.pattern && !steady) release(entry);
  // Suppose a picture exists and the transform's scale changes in frame 6: the picture is released
  // and the paths are drawn directly. If frame 7 has the same Look, steady holds and 6 < 7, so a
  // new picture is made. The frame test stops a second draw within frame 6 from counting as a
  // second frame.
  if (!entry.pattern && (firstSight || (steady && entry.seenFrame < frame))) {
    makePicture(entry, graphics, toDevice, alpha, fixedLineScale);
  } else if (entry.pattern) {
    // Compositing never asks PaintCache for the bitmaps, so a log that is open further out learns
    // of them only through this call.
    _paints.logUses(entry.uses);
  }
  entry.look = look;
  entry.seenFrame = frame;
  if (!entry.pattern) return _painter.paint(cr, graphics, toDevice, alpha, fixedLineScale);

  // The pattern matrix maps device positions back to where the picture was made. Made at tx 10.25
  // and drawn at 13.25, the shift is 10 - 13 = -3, so device x 20 reads the picture at 17.
  double shiftX = entry.originX - std::floor(toDevice.tx), shiftY = entry.originY - std::floor(toDevice.ty);
  if (shiftX != entry.shiftX || shiftY != entry.shiftY) {
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, shiftX, shiftY);
    cairo_pattern_set_matrix(entry.pattern, &shift);
    entry.shiftX = shiftX;
    entry.shiftY = shiftY;
  }
  cairo_identity_matrix(cr);
  cairo_set_source(cr, entry.pattern);
  cairo_paint(cr);
}

bool GraphicsRasterCache::makePicture(Entry& entry, const Graphics& graphics, const Matrix& toDevice, double alpha,
                                      double fixedLineScale) {
  // Returns false, with the entry still lacking a picture, when nothing is drawn, the size is
  // unsuitable or the surface fails; draw() then paints directly. The entry must hold no picture
  // on entry, because the pointers are overwritten without a release.
  std::optional<Rectangle> drawn = GraphicsPainter::pathBounds(graphics, toDevice);
  if (!drawn) return false;
  const Rectangle& bounds = *drawn;
  double pad = GraphicsPainter::devicePadding(graphics, toDevice, fixedLineScale);
  // Rounding outwards gives whole-pixel edges: x from 10.3 to 20.4 with a pad of 1 becomes 9 to
  // 22, a width of 13.
  double left = std::floor(bounds.x - pad), top = std::floor(bounds.y - pad);
  double right = std::ceil(bounds.right() + pad), bottom = std::ceil(bounds.bottom() + pad);
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return false;
  double pixels = (right - left) * (bottom - top);
  if (pixels <= 0 || pixels > kMaxPicturePixels || _bytes + std::size_t(pixels) * 4 > kMaxBytes) return false;

  int width = int(right - left), height = int(bottom - top);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  // The picture's pixels are device pixels: its (0, 0) is device (left, top).
  cairo_surface_set_device_offset(surface, -left, -top);
  cairo_t* cr = cairo_create(surface);
  entry.uses.clear();
  // The log points into the entry, so it has to be popped before anything else is painted, or
  // later bitmaps would count as this picture's.
  _paints.pushLog(&entry.uses);
  _painter.paint(cr, graphics, toDevice, alpha, fixedLineScale);
  _paints.popLog();
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  entry.surface = surface;
  entry.pattern = cairo_pattern_create_for_surface(surface);
  // Shifts are whole pixels, so nearest sampling copies the pixels unchanged, with no blending
  // between neighbours.
  cairo_pattern_set_filter(entry.pattern, CAIRO_FILTER_NEAREST);
  entry.width = width;
  entry.height = height;
  entry.originX = std::floor(toDevice.tx);
  entry.originY = std::floor(toDevice.ty);
  entry.shiftX = entry.shiftY = 0;
  _bytes += std::size_t(width) * height * 4;
  return true;
}

void GraphicsRasterCache::endFrame(std::uint64_t frame) {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.frame == frame) {
      ++it;
    } else {
      release(it->second);
      it = _entries.erase(it);
    }
  }
}

}  // namespace platform
