#pragma once

#include "platform/display/filters/ColorMatrixFilter.h"

namespace platform {

/** Brightness, contrast, hue and saturation adjustments turned into one colour matrix, applied in
 *  that order: brightness, contrast, saturation, hue. Zero everywhere changes nothing. */
struct ColorAdjustment {
  /** -100..100: added to red, green and blue, 100 adding 255 (white), -100 taking it (black). */
  double brightness = 0;
  /** -100..100: stretches the channels about the middle grey, -100 flattening them to it and
   *  100 stretching them tenfold. */
  double contrast = 0;
  /** Degrees, -180..180: turns the colours about the grey axis, keeping their luminance. */
  double hue = 0;
  /** -100..100: -100 leaves only the luminance (grey), 100 quadruples the saturation. */
  double saturation = 0;

  /** Values outside their ranges are clamped; throws std::invalid_argument for one not finite. */
  ColorMatrix matrix() const;

  /** The luminance weights of red, green and blue (those of sRGB). */
  static constexpr double kLuminanceRed = 0.213;
  static constexpr double kLuminanceGreen = 0.715;
  static constexpr double kLuminanceBlue = 0.072;
};

}  // namespace platform
