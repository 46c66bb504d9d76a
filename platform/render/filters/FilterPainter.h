#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Filter.h"
#include "platform/render/filters/BoxBlur.h"
#include "platform/render/filters/PixelView.h"
#include "platform/render/filters/Plane.h"

namespace platform {

class BevelFilter;
class ColorMatrixFilter;
class DropShadowFilter;
class GlowFilter;

/** The pixel work of the filters: rewrites the picture of a subtree (in device pixels, with room
 *  around it for what the filters add) filter after filter, each on the result of the one before.
 *  Blurs and distances, given in the object's pixels, are scaled by the object's transform to the
 *  device, so an effect looks the same at any window size. Keeps its work planes from picture to
 *  picture, so that filtering pictures of a steady size allocates nothing. */
class FilterPainter {
 public:
  /** Device pixels, across and down. */
  struct Reach {
    int x = 0;
    int y = 0;
  };

  /** Applies the filters in order; a kind it does not know, or a null, is passed over. */
  void apply(const PixelView& picture, const std::vector<FilterPtr>& filters, const Matrix& toDevice);

  /** How far the filters together may reach beyond what they are applied to, in device pixels;
   *  at most kMaxReach either way (effects beyond it are cut off). */
  static Reach deviceReach(const std::vector<FilterPtr>& filters, const Matrix& toDevice);
  static constexpr int kMaxReach = 512;

 private:
  /** Device pixels per object pixel, across and down. */
  struct Scale {
    double x = 1;
    double y = 1;
  };
  static Scale scaleOf(const Matrix& toDevice);
  static Reach reachOf(const Filter& filter, const Scale& scale);

  void glow(const PixelView& picture, const GlowFilter& filter, const Scale& scale);
  void dropShadow(const PixelView& picture, const DropShadowFilter& filter, const Scale& scale);
  void bevel(const PixelView& picture, const BevelFilter& filter, const Scale& scale);
  static void colorMatrix(const PixelView& picture, const ColorMatrixFilter& filter);

  /** `dst` is `src` moved by (dx, dy) device pixels, between pixels linearly; `edge` fills in. */
  void shift(const Plane& src, Plane& dst, double dx, double dy, std::uint8_t edge);

  BoxBlur _blur;
  Plane _effect;
  Plane _other;
  Plane _moved;
  Plane _line;
};

}  // namespace platform
