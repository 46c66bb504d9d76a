#pragma once

#include "platform/events/Event.h"

namespace gr::vop {

/** Sent by a key on itself when it types; it does not bubble. */
class KeyboardEvent : public platform::Event {
 public:
  static constexpr const char* KEY_PRESSED = "keyPressed";

  explicit KeyboardEvent(std::string type, int keyID = 0) : platform::Event(std::move(type)), keyID(keyID) {}

  int keyID = 0;
};

}  // namespace gr::vop
