#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"

namespace gr::vop {

/** Ready-made shapes, and filters shared for the whole run (callers put them into the filter
 *  lists of their objects; nobody changes them). */
class VisualUtil {
 public:
  VisualUtil() = delete;

  /** The rectangle from (0, 0), filled, without outline. */
  static std::shared_ptr<platform::Shape> getRect(double w, double h, std::uint32_t c = 0x000000, double a = 1);
  /** The outline of the rectangle from (0, 0), unfilled; its thickness does not scale with the shape. */
  static std::shared_ptr<platform::Shape> getBorder(double w, double h, int t, std::uint32_t c = 0x000000,
                                                    double a = 1);
  /** The rectangle from (0, 0), filled and outlined at full alpha; the line scales with the shape. */
  static std::shared_ptr<platform::Shape> getRectWithBorder(double w, double h, std::uint32_t rc = 0x000000,
                                                            double ra = 1, double t = 2, std::uint32_t bc = 0xFFFFFF);

  /** A drop shadow with the platform's defaults. */
  static inline const std::shared_ptr<const platform::DropShadowFilter> DSF =
      std::make_shared<const platform::DropShadowFilter>();
  /** A glow with the platform's defaults: red, blur 6 by 6, strength 2. */
  static inline const std::shared_ptr<const platform::GlowFilter> GF = std::make_shared<const platform::GlowFilter>();
  /** Glows at alpha 1, blur 12 by 12, the rest as GF. */
  static inline const std::shared_ptr<const platform::GlowFilter> BLUE_GF =
      std::make_shared<const platform::GlowFilter>(
          platform::GlowFilter::Settings{.color = 0x0033FF, .blurX = 12, .blurY = 12});
  static inline const std::shared_ptr<const platform::GlowFilter> RED_GF =
      std::make_shared<const platform::GlowFilter>(
          platform::GlowFilter::Settings{.color = 0xFF0000, .blurX = 12, .blurY = 12});
  static inline const std::shared_ptr<const platform::GlowFilter> GREEN_GF =
      std::make_shared<const platform::GlowFilter>(
          platform::GlowFilter::Settings{.color = 0x00FF00, .blurX = 12, .blurY = 12});
  /** A bevel with the platform's defaults. */
  static inline const std::shared_ptr<const platform::BevelFilter> BF = std::make_shared<const platform::BevelFilter>();

  /** Takes all saturation out (every colour channel the same luminance-weighted sum of red, green
   *  and blue; alpha unchanged); built on the first call, the same instance afterwards. */
  static const std::shared_ptr<const platform::ColorMatrixFilter>& grayscaleFilter();
};

}  // namespace gr::vop
