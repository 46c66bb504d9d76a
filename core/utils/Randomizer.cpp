/*
 * Scales RandomSource's fractions to a range and builds shuffled index orders, so seeding that
 * source repeats these results too.
 */
#include "core/utils/Randomizer.h"

#include <cmath>
#include <numeric>

#include "core/utils/RandomSource.h"
#include "core/utils/RangeError.h"

namespace gr::vop {

std::int32_t Randomizer::getRandomInt(std::int32_t min, std::int32_t max) {
  if (min > max) throw RangeError("Min should be lesser than max");
  // The span in 64 bits: a range wider than 2^31 does not wrap.
  const std::int64_t span = std::int64_t{max} - std::int64_t{min} + 1;
  // The fraction stays below 1, so the offset is at most span - 1: for 1 to 6, a fraction of 0.99
  // gives offset 5 and result 6.
  const auto offset = static_cast<std::int64_t>(RandomSource::next() * static_cast<double>(span));
  return static_cast<std::int32_t>(std::int64_t{min} + offset);
}

double Randomizer::getRandomNum(double min, double max) {
  if (min > max) throw RangeError("Min should be lesser than max");
  return min + RandomSource::next() * (max - min);
}

std::vector<int> Randomizer::getRandomOrder(int n) {
  if (n <= 0) throw RangeError("Max should be greater than zero");
  std::vector<int> ascending(static_cast<std::size_t>(n));
  std::iota(ascending.begin(), ascending.end(), 0);
  // A single element has no other order, so the loop below would never end.
  if (n == 1) return ascending;
  std::vector<int> order = ascending;
  do {
    randomizeCollection(order);
  } while (order == ascending);
  return order;
}

}  // namespace gr::vop
