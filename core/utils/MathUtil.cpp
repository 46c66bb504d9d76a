/*
 * Implements 32-bit integer conversion on the bits of a double, and builds the absolute value and
 * the midpoint on it; the random helpers and the distance stand apart.
 */
#include "core/utils/MathUtil.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/utils/RandomSource.h"
#include "platform/time/Loop.h"

namespace gr::vop {

std::int32_t MathUtil::toInt(double n) {
  // The bits of the double: value = mantissa * 2^shift; only the low 32 bits of the integer part count.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(n);
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  if (exponent == 0x7FF || exponent < 1023) return 0;  // not finite, or below 1 in size
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // 1075 is the exponent bias 1023 plus the 52 fraction bits. For 1.5 the shift is -52, which
  // leaves 1.
  const int shift = exponent - 1075;
  std::uint32_t low;
  // From here on the low 32 bits are all zero, and a shift of 64 or more would be undefined.
  if (shift >= 32)
    low = 0;
  else if (shift >= 0)
    low = static_cast<std::uint32_t>(mantissa << shift);
  else
    low = static_cast<std::uint32_t>(mantissa >> -shift);
  if (bits >> 63) low = 0u - low;
  return static_cast<std::int32_t>(low);
}

std::int32_t MathUtil::abs(double n) {
  const std::int32_t k = toInt(n);
  // All ones for a negative k, else zero: -5 becomes 4 by the exclusive or, then 5 by the
  // subtraction.
  const auto sign = static_cast<std::uint32_t>(k >> 31);
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(k) ^ sign) - sign);
}

bool MathUtil::isEven(std::int32_t i) { return (i & 1) == 0; }

double MathUtil::falseRandom() { return std::fabs(std::sin(std::floor(platform::Loop::main().now()))); }

int MathUtil::randomSign() { return RandomSource::next() < 0.5 ? -1 : 1; }

platform::Point MathUtil::pointsCenter(const platform::Point& a, const platform::Point& b) {
  // For xs of 2 and 7 this gives 2 + (5 >> 1) = 4.
  return {std::min(a.x, b.x) + (abs(a.x - b.x) >> 1), std::min(a.y, b.y) + (abs(a.y - b.y) >> 1)};
}

double MathUtil::calculateDistance(const platform::Point& a, const platform::Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace gr::vop
