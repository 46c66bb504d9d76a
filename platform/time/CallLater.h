#pragma once

#include <functional>

#include "platform/base/Object.h"
#include "platform/time/Loop.h"

namespace platform {

/** Calls fn once, delayMs from now on the main loop (below 1 ms counts as 1 ms). With an owner, the
 *  call is dropped once the owner is gone; the owner is never kept alive by it. The id may be
 *  ignored: nothing is cancelled by dropping it. */
CallId callLater(double delayMs, std::function<void()> fn, WeakObject owner = {});

/** Cancels a delayed call that has not run yet; harmless for one that has, or for no call. */
void cancel(CallId id);

}  // namespace platform
