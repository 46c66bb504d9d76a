#include "platform/render/filters/FilterPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"

namespace platform {
namespace {

/** a * b / 255, rounded, for a and b in 0..255. */
inline std::uint32_t mul(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

inline std::uint32_t premultiplied(unsigned rgb, std::uint32_t alpha) {
  return alpha << 24 | mul((rgb >> 16) & 0xFF, alpha) << 16 | mul((rgb >> 8) & 0xFF, alpha) << 8 |
         mul(rgb & 0xFF, alpha);
}

/** The coverage after strength and alpha, for a blurred coverage of 0..255. */
inline std::uint32_t strengthened(double value, double strength, double alpha) {
  return static_cast<std::uint32_t>(std::lround(std::min(255.0, value * strength) * alpha));
}

using Tint = std::array<std::uint32_t, 256>;

/** The premultiplied pixels of one colour, by blurred coverage. */
Tint tint(unsigned rgb, double alpha, double strength) {
  Tint t;
  for (int v = 0; v < 256; ++v) t[v] = premultiplied(rgb, strengthened(v, strength, alpha));
  return t;
}

/** How the effect's layer meets the picture (premultiplied colour throughout). */
enum class Layering {
  Beneath,  ///< the picture over the layer: outer glows and shadows
  Atop,     ///< the layer over the picture, inside the picture only: inner effects
  Over,     ///< the layer over the picture everywhere
  Inside,   ///< the layer inside the picture, the picture itself gone
  Outside,  ///< the layer outside the picture, the picture itself gone
  Alone,    ///< the layer alone
};

/** Each channel of the pixel times k / 255, rounded, two channels to a multiplication. */
inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t k) {
  std::uint32_t rb = (pixel & 0x00FF00FFu) * k + 0x00800080u;
  std::uint32_t ag = ((pixel >> 8) & 0x00FF00FFu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  return rb | ag << 8;
}

/** The channels of two pixels added, each held at 255. */
inline std::uint32_t added(std::uint32_t x, std::uint32_t y) {
  auto lanes = [](std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a + b;  // two 16-bit lanes of at most 510
    t |= 0x01000100u - ((t >> 8) & 0x00010001u);
    return t & 0x00FF00FFu;
  };
  return lanes(x & 0x00FF00FFu, y & 0x00FF00FFu) | lanes((x >> 8) & 0x00FF00FFu, (y >> 8) & 0x00FF00FFu) << 8;
}

/** Every pixel becomes picture * kp + layer * kl, the weights following from the layering; the
 *  pixels wholly inside or outside the picture, most of them, take a shorter way. */
template <Layering L, class LayerAt>
void composeAs(const PixelView& picture, LayerAt layerAt) {
  for (int y = 0; y < picture.height; ++y) {
    std::uint32_t* row = picture.row(y);
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t p = row[x], pa = p >> 24;
      if constexpr (L == Layering::Beneath) {
        if (pa == 255) continue;
      } else if constexpr (L == Layering::Atop) {
        if (pa == 0) continue;
      } else if constexpr (L == Layering::Outside) {
        if (pa == 255) {
          row[x] = 0;
          continue;
        }
      } else if constexpr (L == Layering::Inside) {
        if (pa == 0) {
          row[x] = 0;
          continue;
        }
      }
      std::uint32_t layer = layerAt(x, y), la = layer >> 24;
      if (la == 0) {
        if constexpr (L == Layering::Inside || L == Layering::Outside || L == Layering::Alone) row[x] = 0;
        continue;
      }
      if constexpr (L == Layering::Beneath) {
        row[x] = pa == 0 ? layer : added(p, scaled(layer, 255 - pa));
      } else if constexpr (L == Layering::Atop) {
        row[x] = added(pa == 255 ? layer : scaled(layer, pa), scaled(p, 255 - la));
      } else if constexpr (L == Layering::Over) {
        row[x] = la == 255 ? layer : added(layer, scaled(p, 255 - la));
      } else if constexpr (L == Layering::Inside) {
        row[x] = pa == 255 ? layer : scaled(layer, pa);
      } else if constexpr (L == Layering::Outside) {
        row[x] = pa == 0 ? layer : scaled(layer, 255 - pa);
      } else {
        row[x] = layer;
      }
    }
  }
}

template <class LayerAt>
void compose(const PixelView& picture, Layering layering, LayerAt layerAt) {
  switch (layering) {
    case Layering::Beneath: return composeAs<Layering::Beneath>(picture, layerAt);
    case Layering::Atop: return composeAs<Layering::Atop>(picture, layerAt);
    case Layering::Over: return composeAs<Layering::Over>(picture, layerAt);
    case Layering::Inside: return composeAs<Layering::Inside>(picture, layerAt);
    case Layering::Outside: return composeAs<Layering::Outside>(picture, layerAt);
    case Layering::Alone: return composeAs<Layering::Alone>(picture, layerAt);
  }
}

void alphaOf(const PixelView& picture, Plane& alpha, bool inverted) {
  alpha.reshape(picture.width, picture.height);
  std::uint32_t flip = inverted ? 0xFF : 0;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* in = picture.row(y);
    std::uint8_t* out = alpha.row(y);
    for (int x = 0; x < picture.width; ++x) out[x] = static_cast<std::uint8_t>((in[x] >> 24) ^ flip);
  }
}

/** A move in device pixels, kept to what a plane can show. */
double bounded(double v) { return std::clamp(v, -1e6, 1e6); }

/** A move as whole pixels and the weight, in 256ths, of the pixel one further back. */
void split(double move, int& whole, std::uint32_t& weight) {
  double w = std::floor(move);
  auto fraction = static_cast<std::uint32_t>(std::lround((move - w) * 256));
  if (fraction >= 256) {
    w += 1;
    fraction = 0;
  }
  whole = int(w);
  weight = fraction;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

int ceilOf(double v) { return int(std::ceil(std::min(v, 1e6))); }

}  // namespace

FilterPainter::Scale FilterPainter::scaleOf(const Matrix& m) {
  // A box of one object pixel covers this many device pixels across and down.
  Scale s{std::hypot(m.a, m.c), std::hypot(m.b, m.d)};
  if (!std::isfinite(s.x)) s.x = 1;
  if (!std::isfinite(s.y)) s.y = 1;
  return s;
}

FilterPainter::Reach FilterPainter::reachOf(const Filter& filter, const Scale& scale) {
  auto blurred = [&](double blurX, double blurY, int quality) {
    return Reach{BoxBlur::reach(blurX * scale.x, quality), BoxBlur::reach(blurY * scale.y, quality)};
  };
  auto moved = [&](Reach r, double distance, double angle) {
    // One pixel more for the pixels that a fractional move spreads over.
    r.x += ceilOf(std::abs(bounded(distance * std::cos(radians(angle)) * scale.x))) + 1;
    r.y += ceilOf(std::abs(bounded(distance * std::sin(radians(angle)) * scale.y))) + 1;
    return r;
  };
  if (auto* glow = dynamic_cast<const GlowFilter*>(&filter)) {
    const auto& s = glow->settings();
    return s.inner ? Reach{} : blurred(s.blurX, s.blurY, s.quality);
  }
  if (auto* shadow = dynamic_cast<const DropShadowFilter*>(&filter)) {
    const auto& s = shadow->settings();
    return s.inner ? Reach{} : moved(blurred(s.blurX, s.blurY, s.quality), s.distance, s.angle);
  }
  if (auto* bevel = dynamic_cast<const BevelFilter*>(&filter)) {
    // Even an inner bevel reads the blurred edge beyond the shape.
    const auto& s = bevel->settings();
    return moved(blurred(s.blurX, s.blurY, s.quality), s.distance, s.angle);
  }
  return {};
}

FilterPainter::Reach FilterPainter::deviceReach(const std::vector<FilterPtr>& filters, const Matrix& toDevice) {
  Scale scale = scaleOf(toDevice);
  Reach total;
  for (const auto& filter : filters) {
    if (!filter) continue;
    Reach r = reachOf(*filter, scale);
    total.x = std::min(kMaxReach, total.x + r.x);
    total.y = std::min(kMaxReach, total.y + r.y);
  }
  return total;
}

void FilterPainter::apply(const PixelView& picture, const std::vector<FilterPtr>& filters, const Matrix& toDevice) {
  if (picture.isEmpty()) return;
  Scale scale = scaleOf(toDevice);
  for (const auto& filter : filters) {
    const Filter* f = filter.get();
    if (auto* glowFilter = dynamic_cast<const GlowFilter*>(f)) {
      glow(picture, *glowFilter, scale);
    } else if (auto* shadow = dynamic_cast<const DropShadowFilter*>(f)) {
      dropShadow(picture, *shadow, scale);
    } else if (auto* bevelFilter = dynamic_cast<const BevelFilter*>(f)) {
      bevel(picture, *bevelFilter, scale);
    } else if (auto* matrix = dynamic_cast<const ColorMatrixFilter*>(f)) {
      colorMatrix(picture, *matrix);
    }
  }
}

void FilterPainter::glow(const PixelView& picture, const GlowFilter& filter, const Scale& scale) {
  // Outer: the shape's alpha blurred, beneath the object. Inner: the alpha of what lies outside
  // the shape blurred, over the object and inside it only.
  const auto& s = filter.settings();
  std::uint8_t outside = s.inner ? 255 : 0;
  alphaOf(picture, _effect, s.inner);
  _blur.blur(_effect, s.blurX * scale.x, s.blurY * scale.y, s.quality, outside);
  Tint colour = tint(s.color, s.alpha, s.strength);
  Layering layering =
      s.inner ? (s.knockout ? Layering::Inside : Layering::Atop) : (s.knockout ? Layering::Outside : Layering::Beneath);
  compose(picture, layering, [&](int x, int y) { return colour[_effect.at(x, y)]; });
}

void FilterPainter::dropShadow(const PixelView& picture, const DropShadowFilter& filter, const Scale& scale) {
  const auto& s = filter.settings();
  std::uint8_t outside = s.inner ? 255 : 0;
  double angle = radians(s.angle);
  alphaOf(picture, _other, s.inner);
  shift(_other, _effect, bounded(s.distance * std::cos(angle) * scale.x),
        bounded(s.distance * std::sin(angle) * scale.y), outside);
  _blur.blur(_effect, s.blurX * scale.x, s.blurY * scale.y, s.quality, outside);
  Tint colour = tint(s.color, s.alpha, s.strength);
  Layering layering;
  if (s.inner) {
    layering = s.knockout || s.hideObject ? Layering::Inside : Layering::Atop;
  } else {
    layering = s.knockout ? Layering::Outside : s.hideObject ? Layering::Alone : Layering::Beneath;
  }
  compose(picture, layering, [&](int x, int y) { return colour[_effect.at(x, y)]; });
}

void FilterPainter::bevel(const PixelView& picture, const BevelFilter& filter, const Scale& scale) {
  // The blurred shape seen a distance ahead along the light, less the same seen a distance back:
  // positive on the edges the light falls on (highlight), negative on the far ones (shadow).
  const auto& s = filter.settings();
  double angle = radians(s.angle);
  double dx = bounded(s.distance * std::cos(angle) * scale.x), dy = bounded(s.distance * std::sin(angle) * scale.y);
  alphaOf(picture, _other, false);
  _blur.blur(_other, s.blurX * scale.x, s.blurY * scale.y, s.quality, 0);
  shift(_other, _effect, -dx, -dy, 0);  // ahead
  shift(_other, _other, dx, dy, 0);     // back
  std::array<std::uint32_t, 511> colour;
  for (int d = 0; d <= 255; ++d) {
    colour[255 + d] = premultiplied(s.highlightColor, strengthened(d, s.strength, s.highlightAlpha));
    colour[255 - d] = premultiplied(s.shadowColor, strengthened(d, s.strength, s.shadowAlpha));
  }
  colour[255] = 0;
  Layering layering = Layering::Atop;
  switch (s.type) {
    case BevelType::Inner: layering = s.knockout ? Layering::Inside : Layering::Atop; break;
    case BevelType::Outer: layering = s.knockout ? Layering::Outside : Layering::Beneath; break;
    case BevelType::Full: layering = s.knockout ? Layering::Alone : Layering::Over; break;
  }
  compose(picture, layering, [&](int x, int y) { return colour[255 + _effect.at(x, y) - _other.at(x, y)]; });
}

void FilterPainter::colorMatrix(const PixelView& picture, const ColorMatrixFilter& filter) {
  static const std::array<float, 256> unpremultiply = [] {
    std::array<float, 256> k{};
    for (int a = 1; a < 256; ++a) k[a] = 255.0f / float(a);
    return k;
  }();
  std::array<float, 20> m;
  std::transform(filter.matrix().begin(), filter.matrix().end(), m.begin(), [](double v) { return float(v); });
  auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  auto recoloured = [&](std::uint32_t p) {
    std::uint32_t pa = p >> 24;
    float k = unpremultiply[pa];
    float r = float((p >> 16) & 0xFF) * k, g = float((p >> 8) & 0xFF) * k, b = float(p & 0xFF) * k, a = float(pa);
    std::uint32_t na = channel(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
    std::uint32_t nr = channel(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
    std::uint32_t ng = channel(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
    std::uint32_t nb = channel(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
    return na << 24 | mul(nr, na) << 16 | mul(ng, na) << 8 | mul(nb, na);
  };
  // Flat artwork repeats its pixels: the last one recoloured serves again.
  std::uint32_t lastIn = 0, lastOut = recoloured(0);
  for (int y = 0; y < picture.height; ++y) {
    std::uint32_t* row = picture.row(y);
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t p = row[x];
      if (p != lastIn) {
        lastIn = p;
        lastOut = recoloured(p);
      }
      row[x] = lastOut;
    }
  }
}

void FilterPainter::shift(const Plane& src, Plane& dst, double dx, double dy, std::uint8_t edge) {
  // Across into _moved, then down into dst (which may be src: the second step reads _moved only).
  // A pixel at x takes the source at x - dx: whole pixels, then a share of the pixel one further back.
  int width = src.width(), height = src.height();
  int wholeX, wholeY;
  std::uint32_t backX, backY;
  split(dx, wholeX, backX);
  split(dy, wholeY, backY);
  _moved.reshape(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = src.row(y);
    std::uint8_t* out = _moved.row(y);
    auto at = [&](long i) -> std::uint32_t { return i < 0 || i >= width ? edge : in[i]; };
    for (int x = 0; x < width; ++x) {
      long i = long(x) - wholeX;
      out[x] = static_cast<std::uint8_t>((at(i) * (256 - backX) + at(i - 1) * backX + 128) >> 8);
    }
  }
  _line.resize(width, 1, edge);
  dst.reshape(width, height);
  for (int y = 0; y < height; ++y) {
    long j = long(y) - wholeY;
    const std::uint8_t* near = j < 0 || j >= height ? _line.row(0) : _moved.row(int(j));
    const std::uint8_t* far = j - 1 < 0 || j - 1 >= height ? _line.row(0) : _moved.row(int(j - 1));
    std::uint8_t* out = dst.row(y);
    for (int x = 0; x < width; ++x) {
      out[x] = static_cast<std::uint8_t>((near[x] * (256 - backY) + far[x] * backY + 128) >> 8);
    }
  }
}

}  // namespace platform
