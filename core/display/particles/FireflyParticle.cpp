/*
 * The disc is computed pixel by pixel at construction and handed to the base class as a finished
 * bitmap. For a sample point, the distance from the centre as a share of the radius gives the
 * opacity, and the mean over a pixel scales both its alpha and its colour.
 */
#include "core/display/particles/FireflyParticle.h"

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"

namespace gr::vop {
namespace {

// Each pixel's coverage is the mean of SUBSAMPLES x SUBSAMPLES points, which smooths the rim.
constexpr int SUBSAMPLES = 4;

}  // namespace

FireflyParticle::FireflyParticle(double radius, unsigned color, std::int32_t blur)
    : Particle(drawDisc(radius, color, blur)) {}

platform::BitmapDataPtr FireflyParticle::drawDisc(double radius, unsigned color, std::int32_t blur) {
  // A radius of 2.7 gives a side of 5 with the centre at 2.5; a zero, negative or non-finite
  // radius gives an empty image.
  const double side = std::isfinite(radius) && radius > 0 ? std::floor(2 * radius) : 0;
  // The bitmap keeps its sides within its own limit; the disc is drawn into what it keeps.
  auto image = std::make_shared<platform::BitmapData>(static_cast<int>(std::min(side, 1e9)),
                                                      static_cast<int>(std::min(side, 1e9)), 0);
  const int size = image->width();
  if (size == 0) return image;
  const double solid = std::clamp(blur, 0, 255) / 255.0;
  const double centre = side / 2;
  auto opacity = [&](double px, double py) {
    const double f = std::hypot(px - centre, py - centre) / radius;
    if (f >= 1) return 0.0;
    if (f <= solid) return 1.0;
    // With blur 51 the solid part ends at 0.2, so a point at 0.6 gets 0.4 / 0.8 = 0.5. With blur
    // 255 the solid part reaches 1 and the earlier tests catch every point, so the division by
    // zero is not reached.
    return (1 - f) / (1 - solid);
  };
  const unsigned red = (color >> 16) & 0xFF, green = (color >> 8) & 0xFF, blue = color & 0xFF;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double sum = 0;
      for (int sy = 0; sy < SUBSAMPLES; ++sy) {
        for (int sx = 0; sx < SUBSAMPLES; ++sx) {
          // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on both axes.
          sum += opacity(x + (sx + 0.5) / SUBSAMPLES, y + (sy + 0.5) / SUBSAMPLES);
        }
      }
      const double a = sum / (SUBSAMPLES * SUBSAMPLES);
      const auto alpha = static_cast<std::uint32_t>(std::lround(a * 255));
      auto premultiplied = [&](unsigned channel) { return static_cast<std::uint32_t>(std::lround(channel * a)); };
      // The colour is stored already multiplied by the coverage: at 0.5 a channel of 200 becomes
      // 100 beside an alpha of 128.
      image->setPixel32(x, y, alpha << 24 | premultiplied(red) << 16 | premultiplied(green) << 8 | premultiplied(blue));
    }
  }
  return image;
}

}  // namespace gr::vop
