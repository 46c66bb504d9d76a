#pragma once

#include <string>

#include "platform/events/Event.h"

namespace gr::vop {

/** The video signals: events of the player, and the texts the service hands its observers. */
class VidEvent : public platform::Event {
 public:
  static constexpr const char* INITIALIZED = "initialized";
  static constexpr const char* ACTIVATED = "activated";
  static constexpr const char* DEACTIVATED = "deactivated";
  static constexpr const char* INTERACTION = "interaction";
  static constexpr const char* FINISHED = "finished";
  static constexpr const char* LOADED = "loaded";

  explicit VidEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}
};

}  // namespace gr::vop
