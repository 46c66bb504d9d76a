#pragma once

#include <algorithm>

#include "platform/time/Loop.h"
#include "platform/tween/Tweens.h"

namespace gr::vop::testing {

/** Empties the main loop and the tweens and puts the clock back at 0. */
inline void resetClock() {
  platform::Tweens::main().killAll();
  platform::Loop::main().reset();
}

/** Moves the virtual clock on by ms, stepping the tweens once per stage frame as the runtime does. */
inline void advanceBy(double ms, double frameMs = 1000.0 / 24) {
  auto& loop = platform::Loop::main();
  const double end = loop.now() + ms;
  while (loop.now() < end) {
    const double next = std::min(end, loop.now() + frameMs);
    loop.advanceTo(next);
    platform::Tweens::main().update(next);
  }
}

}  // namespace gr::vop::testing
