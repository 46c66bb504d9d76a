/*
 * Builds one colour matrix from four adjustments by multiplying together a matrix for each nonzero
 * one. Every value is checked and clamped before any matrix is built.
 */
#include "platform/display/filters/ColorAdjustment.h"

#include <cmath>
#include <numbers>

#include "platform/display/filters/FilterSettings.h"

namespace platform {
namespace {

constexpr double kR = ColorAdjustment::kLuminanceRed;
constexpr double kG = ColorAdjustment::kLuminanceGreen;
constexpr double kB = ColorAdjustment::kLuminanceBlue;

/** The same multiplier and offset on red, green and blue. */
ColorMatrix scaled(double k, double offset) {
  return {k, 0, 0, 0, offset,  //
          0, k, 0, 0, offset,  //
          0, 0, k, 0, offset,  //
          0, 0, 0, 1, 0};
}

/** x = 0 is grey, 1 no change, above 1 more saturated. */
ColorMatrix saturated(double x) {
  // Each colour row sums to 1 for any x, so greys stay as they are. At x = 0 all three rows become
  // the luminance weights.
  return {kR + (1 - kR) * x, kG - kG * x,       kB - kB * x,       0, 0,  //
          kR - kR * x,       kG + (1 - kG) * x, kB - kB * x,       0, 0,  //
          kR - kR * x,       kG - kG * x,       kB + (1 - kB) * x, 0, 0,  //
          0,                 0,                 0,                 1, 0};
}

// At 0 degrees this is the identity. The sine terms of each row sum to zero, as do the cosine
// terms, so greys do not shift.
ColorMatrix hueTurned(double degrees) {
  double t = degrees * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
  return {kR + c * (1 - kR) - s * kR, kG - c * kG - s * kG,          kB - c * kB + s * (1 - kB), 0, 0,  //
          kR - c * kR + s * 0.143,    kG + c * (1 - kG) + s * 0.140, kB - c * kB - s * 0.283,    0, 0,  //
          kR - c * kR - s * (1 - kR), kG - c * kG + s * kG,          kB + c * (1 - kB) + s * kB, 0, 0,  //
          0,                          0,                             0,                          1, 0};
}

// The finite check must come first, since std::clamp would let a NaN through.
double within(double v, double limit, const char* what) { return std::clamp(filters::finite(v, what), -limit, limit); }

}  // namespace

ColorMatrix ColorAdjustment::matrix() const {
  double b = within(brightness, 100, "brightness"), c = within(contrast, 100, "contrast");
  double h = within(hue, 180, "hue"), s = within(saturation, 100, "saturation");
  ColorMatrix m = ColorMatrixFilter::identity();
  if (b != 0) m = scaled(1, b / 100 * 255);
  if (c != 0) {
    // Contrast 100 gives k = 10 and an offset of -1147.5, so 127.5 maps to 1275 - 1147.5 = 127.5,
    // the fixed middle. At -100, k is 0 and everything becomes 127.5.
    double k = c < 0 ? 1 + c / 100 : 1 + 9 * c / 100;
    m = ColorMatrixFilter::concat(scaled(k, 127.5 * (1 - k)), m);
  }
  // Saturation 50 gives a factor of 2.5, and -50 gives 0.5.
  if (s != 0) m = ColorMatrixFilter::concat(saturated(s < 0 ? 1 + s / 100 : 1 + 3 * s / 100), m);
  if (h != 0) m = ColorMatrixFilter::concat(hueTurned(h), m);
  return m;
}

}  // namespace platform
