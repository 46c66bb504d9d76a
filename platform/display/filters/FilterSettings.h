#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// The ranges the filter kinds share; a value outside its range is brought into it, as a classic
// player does, and a number that is not finite is refused.
namespace platform::filters {

inline double finite(double v, const char* what) {
  if (!std::isfinite(v)) throw std::invalid_argument(std::string("Filter: ") + what + " must be a finite number");
  return v;
}
inline double alphaRange(double v) { return std::clamp(finite(v, "alpha"), 0.0, 1.0); }
/** The width of the blur box, in the object's pixels. */
inline double blurRange(double v) { return std::clamp(finite(v, "blur"), 0.0, 255.0); }
inline double strengthRange(double v) { return std::clamp(finite(v, "strength"), 0.0, 255.0); }
/** The number of box passes. */
inline int qualityRange(int v) { return std::clamp(v, 1, 3); }
inline unsigned colorRange(unsigned rgb) { return rgb & 0xFFFFFFu; }

/** How far a blur of `quality` passes of a box `blur` wide spreads a pixel, in the same units. */
inline double blurReach(double blur, int quality) { return blur > 1 ? quality * blur / 2 : 0; }

}  // namespace platform::filters
