#pragma once

#include <array>

#include "platform/display/Filter.h"

namespace platform {

/** Four rows (red, green, blue, alpha) of five entries: the multipliers of the straight red,
 *  green, blue and alpha (0..255) and an offset added in 0..255. */
using ColorMatrix = std::array<double, 20>;

/** Recolours every pixel of the object by a colour matrix, on straight (not premultiplied)
 *  colour; results are clamped to 0..255. */
class ColorMatrixFilter final : public Filter {
 public:
  ColorMatrixFilter() : ColorMatrixFilter(identity()) {}
  /** Throws std::invalid_argument for an entry that is not finite. */
  explicit ColorMatrixFilter(const ColorMatrix& matrix);

  const ColorMatrix& matrix() const { return _matrix; }

  static ColorMatrix identity();
  /** Every colour channel becomes the same luminance-weighted sum of red, green and blue (as a
   *  ColorAdjustment with saturation -100 gives); alpha passes unchanged. */
  static ColorMatrix greyscale();
  /** The matrix that applies `first`, then `second`. */
  static ColorMatrix concat(const ColorMatrix& second, const ColorMatrix& first);

 private:
  ColorMatrix _matrix;
};

}  // namespace platform
