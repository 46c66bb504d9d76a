#pragma once

#include <string>

#include "core/events/EventWithData.h"

namespace gr::vop::zerva {

/** A press on a button of the bar: data holds "button" (a ButtonBarButtons id) and "isDown" (the
 *  pressed button is DOWN after the press). Sent by the bar, not bubbling. */
class ButtonBarEvent : public EventWithData {
 public:
  static constexpr const char* BUTTON_INTERACTION = "buttonInteraction";

  explicit ButtonBarEvent(std::string type, platform::Value data = {}, bool bubbles = false, bool cancelable = false);
  /** A BUTTON_INTERACTION event for the button. */
  ButtonBarEvent(int button, bool isDown);

  /** data's "button"; throws platform::ValueError when it holds none. */
  int button() const;
  /** data's "isDown"; false when it holds none. */
  bool isDown() const;
};

}  // namespace gr::vop::zerva
