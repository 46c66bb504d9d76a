#include "platform/time/Timer.h"

#include <cmath>
#include <stdexcept>

#include "platform/time/TimerEvent.h"

namespace platform {
namespace {

double checkedDelay(double delayMs) {
  if (!std::isfinite(delayMs)) throw std::invalid_argument("A timer's delay must be a finite number.");
  // A delay of 0 would fire forever at one instant; the shortest delay is 1 ms.
  return delayMs < 1 ? 1 : delayMs;
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : _delay(checkedDelay(delayMs)), _repeatCount(repeatCount), _order(Loop::main().takeOrder()) {
  if (repeatCount < 0) throw std::invalid_argument("A timer's repeat count must not be negative.");
}

Timer::~Timer() { Loop::main().cancel(_call); }

void Timer::start() {
  if (running()) return;
  schedule(Loop::main().now() + _delay);
}

void Timer::stop() {
  Loop::main().cancel(_call);
  _call = {};
}

void Timer::reset() {
  stop();
  _count = 0;
}

bool Timer::running() const { return Loop::main().isScheduled(_call); }

void Timer::setDelay(double delayMs) {
  _delay = checkedDelay(delayMs);
  if (!running()) return;
  stop();
  start();
}

void Timer::schedule(double dueMs) {
  // Held weakly through the loop; the destructor cancels the call as well.
  _call = Loop::main().schedule(dueMs, [this, dueMs] { tick(dueMs); }, weak_from_this(), _order);
}

void Timer::tick(double dueMs) {
  _call = {};
  ++_count;
  const bool last = _repeatCount > 0 && _count >= _repeatCount;
  // The next tick is booked first, so a listener sees the timer running and may stop it.
  if (!last) schedule(dueMs + _delay);
  const int count = _count;
  dispatchEvent(TimerEvent(TimerEvent::TIMER));
  // A listener that restarted or reset the timer on its last tick has begun a new run.
  if (last && !running() && _count == count) dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
}

}  // namespace platform
