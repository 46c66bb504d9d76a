#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/reflect/Value.h"

namespace gr::vop {

/** An event that carries a free-form data object: a record of named values, or null. */
class EventWithData : public platform::Event {
 public:
  explicit EventWithData(std::string type, platform::Value data = {}, bool bubbles = false, bool cancelable = false);

  platform::Value data;
};

}  // namespace gr::vop
