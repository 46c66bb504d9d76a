#pragma once

#include <cstdint>

#include "platform/events/EventDispatcher.h"
#include "platform/time/Loop.h"

namespace platform {

/** A one-shot or repeating timer on the main loop. It sends "timer" at each tick and
 *  "timerComplete" after its last. Ticks keep to the grid start + n × delay, so a large step of the
 *  clock fires every tick in order. The loop holds it weakly: dropping the last reference stops it. */
class Timer : public EventDispatcher {
 public:
  /** repeatCount 0 repeats forever; delays below 1 ms count as 1 ms. */
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  /** The first tick comes one delay from now; nothing happens when already running. */
  void start();
  /** Stops where it is; the count is kept, so start() goes on towards the repeat count. */
  void stop();
  /** Stops and puts the count back to 0. */
  void reset();

  bool running() const;
  int currentCount() const { return _count; }
  int repeatCount() const { return _repeatCount; }
  double delay() const { return _delay; }
  /** A running timer starts its next tick one new delay from now. */
  void setDelay(double delayMs);

 private:
  void schedule(double dueMs);
  void tick(double dueMs);

  double _delay;
  int _repeatCount;
  int _count = 0;
  std::uint64_t _order;
  CallId _call;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace platform
