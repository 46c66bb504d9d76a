/*
 * Repeats a callback through a new platform timer for each start, holding the owner only weakly in
 * the wrapper around the callback.
 */
#include "core/utils/IntervalCall.h"

#include "platform/time/TimerEvent.h"

namespace gr::vop {

void IntervalCall::start(double delayMs, const std::shared_ptr<const platform::Object>& owner,
                         std::function<void()> call) {
  stop();
  _timer = std::make_shared<platform::Timer>(delayMs);
  platform::WeakObject weak = owner;
  _listener = _timer->addEventListener(platform::TimerEvent::TIMER, owner, [weak, call = std::move(call)](platform::Event&) {
    if (!weak.expired()) call();
  });
  _timer->start();
}

void IntervalCall::stop() {
  // Makes stop harmless before the first start and when repeated, as start and the destructor
  // need.
  if (!_timer) return;
  _timer->stop();
  _timer->removeEventListener(platform::TimerEvent::TIMER, _listener);
  _timer.reset();
}

}  // namespace gr::vop
