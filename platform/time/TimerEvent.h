#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

/** Sent by a Timer at each tick and once more after its last. */
class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  explicit TimerEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace platform
