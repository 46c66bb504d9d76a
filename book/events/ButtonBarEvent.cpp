/*
 * Packs a button press into the event's data record and reads it back, checking the record's shape
 * first since the general constructor accepts data of any kind.
 */
#include "book/events/ButtonBarEvent.h"

#include <utility>

namespace gr::vop::zerva {

ButtonBarEvent::ButtonBarEvent(std::string type, platform::Value data, bool bubbles, bool cancelable)
    : EventWithData(std::move(type), std::move(data), bubbles, cancelable) {}

ButtonBarEvent::ButtonBarEvent(int button, bool isDown)
    : ButtonBarEvent(BUTTON_INTERACTION, platform::Value::record({{"button", button}, {"isDown", isDown}})) {}

int ButtonBarEvent::button() const {
  const platform::Value* value = data.isRecord() ? data.find("button") : nullptr;
  if (!value) throw platform::ValueError("ButtonBarEvent: the data holds no button");
  return value->toInt();
}

bool ButtonBarEvent::isDown() const {
  const platform::Value* value = data.isRecord() ? data.find("isDown") : nullptr;
  // Only a true boolean counts: a missing entry or a number such as 1 reads as false.
  return value && value->isBool() && value->asBool();
}

}  // namespace gr::vop::zerva
