/*
 * Turns a delay into a due time on the main loop's clock.
 */
#include "platform/time/CallLater.h"

#include <cmath>
#include <stdexcept>

namespace platform {

CallId callLater(double delayMs, std::function<void()> fn, WeakObject owner) {
  if (!std::isfinite(delayMs)) throw std::invalid_argument("A delayed call's delay must be a finite number.");
  auto& loop = Loop::main();
  // The floor keeps the due time after now, as schedule demands: a delay of -5 becomes now + 1.
  return loop.schedule(loop.now() + (delayMs < 1 ? 1 : delayMs), std::move(fn), std::move(owner));
}

void cancel(CallId id) { Loop::main().cancel(id); }

}  // namespace platform
