/*
 * Passes the type and flags to the base event and moves the data into the event's own field.
 */
#include "core/events/EventWithData.h"

#include <utility>

namespace gr::vop {

EventWithData::EventWithData(std::string type, platform::Value data, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}

}  // namespace gr::vop
