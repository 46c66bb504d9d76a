#include "core/utils/RandomSource.h"

#include <random>

namespace gr::vop {
namespace {

std::mt19937_64& engine() {
  static std::mt19937_64 shared{std::random_device{}()};
  return shared;
}

}  // namespace

double RandomSource::next() {
  // The top 53 bits as a fraction: never 1.
  return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void RandomSource::seed(std::uint64_t seed) { engine().seed(seed); }

}  // namespace gr::vop
