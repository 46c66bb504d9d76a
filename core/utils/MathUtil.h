#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

namespace gr::vop {

/** Integer and geometry helpers; integers are 32-bit and wrap as 32-bit integers do. */
class MathUtil {
 public:
  MathUtil() = delete;

  /** The absolute value of toInt(n), by bit operations: abs of -2^31 wraps to -2^31. */
  static std::int32_t abs(double n);
  /** n with its fraction dropped toward zero, wrapped to 32 bits; not-a-number and infinities give 0. */
  static std::int32_t toInt(double n);
  static bool isEven(std::int32_t i);
  /** |sin| of the whole milliseconds since the application started (the main loop's clock). */
  static double falseRandom();
  /** -1 or 1, evenly. */
  static int randomSign();
  /** The smaller x plus half the whole distance between the xs, rounded down; y likewise. */
  static platform::Point pointsCenter(const platform::Point& a, const platform::Point& b);
  static double calculateDistance(const platform::Point& a, const platform::Point& b);
};

}  // namespace gr::vop
