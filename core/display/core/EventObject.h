#pragma once

#include <string>

#include "core/display/core/EventListener.h"

namespace gr::vop {

/** One record of CoreMC's listener book: an event type and the listener registered for it. */
class EventObject {
 public:
  EventObject(std::string type, EventListener listener);

  const std::string& type() const { return _type; }
  const EventListener& listener() const { return _listener; }

 private:
  std::string _type;
  EventListener _listener;
};

}  // namespace gr::vop
