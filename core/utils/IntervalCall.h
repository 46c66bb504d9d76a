#pragma once

#include <functional>
#include <memory>

#include "platform/base/Object.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Timer.h"

namespace gr::vop {

/** A call repeated every delay on the main loop until stopped, tied to its owner: it never runs
 *  once the owner is gone. */
class IntervalCall {
 public:
  IntervalCall() = default;
  IntervalCall(const IntervalCall&) = delete;
  IntervalCall& operator=(const IntervalCall&) = delete;
  ~IntervalCall() { stop(); }

  /** Stops a running call first; the first call comes one delay from now. */
  void start(double delayMs, const std::shared_ptr<const platform::Object>& owner, std::function<void()> call);
  void stop();
  bool running() const { return _timer && _timer->running(); }

 private:
  platform::TimerPtr _timer;
  platform::ListenerId _listener = 0;
};

}  // namespace gr::vop
