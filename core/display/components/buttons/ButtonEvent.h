#pragma once

#include <string>

#include "platform/events/Event.h"

namespace gr::vop {

/** What buttons send, without bubbling and without data. */
class ButtonEvent : public platform::Event {
 public:
  /** A toggle button was released; its state flipped at the press (DOWN means on). */
  static constexpr const char* PRESSED = "btnPressed";
  /** A push button was released, over it or outside it, or a click-only button was clicked. */
  static constexpr const char* CLICKED = "btnClicked";

  explicit ButtonEvent(std::string type, bool bubbles = false, bool cancelable = false);
};

}  // namespace gr::vop
