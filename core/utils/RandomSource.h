#pragma once

#include <cstdint>

namespace gr::vop {

/** The toolkit's one source of uniform random numbers, seeded from the system at first use. */
class RandomSource {
 public:
  RandomSource() = delete;

  /** A uniform number from [0, 1). */
  static double next();
  /** Starts the sequence again from a seed, so that a run can be repeated. */
  static void seed(std::uint64_t seed);
};

}  // namespace gr::vop
