/*
 * Supplies the checked matrix holder and the matrix arithmetic that ColorAdjustment builds on,
 * while greyscale() in turn gets its matrix from ColorAdjustment.
 */
#include "platform/display/filters/ColorMatrixFilter.h"

#include "platform/display/filters/ColorAdjustment.h"
#include "platform/display/filters/FilterSettings.h"

namespace platform {

ColorMatrixFilter::ColorMatrixFilter(const ColorMatrix& matrix) : _matrix(matrix) {
  for (double v : _matrix) filters::finite(v, "colour matrix entry");
}

ColorMatrix ColorMatrixFilter::identity() {
  return {1, 0, 0, 0, 0,  //
          0, 1, 0, 0, 0,  //
          0, 0, 1, 0, 0,  //
          0, 0, 0, 1, 0};
}

ColorMatrix ColorMatrixFilter::greyscale() { return ColorAdjustment{.saturation = -100}.matrix(); }

ColorMatrix ColorMatrixFilter::concat(const ColorMatrix& second, const ColorMatrix& first) {
  // As 5 x 5 matrices whose last row is (0 0 0 0 1).
  ColorMatrix out{};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      // The offset column starts with the second matrix's own offset, then adds the first's offset
      // scaled by the second: adding 10 and then doubling gives an offset of 20.
      double v = col == 4 ? second[row * 5 + 4] : 0;
      for (int k = 0; k < 4; ++k) v += second[row * 5 + k] * first[k * 5 + col];
      out[row * 5 + col] = v;
    }
  }
  return out;
}

}  // namespace platform
