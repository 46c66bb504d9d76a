/*
 * Pairs an event type with its listener, taking over both arguments by move.
 */
#include "core/display/core/EventObject.h"

#include <utility>

namespace gr::vop {

EventObject::EventObject(std::string type, EventListener listener)
    : _type(std::move(type)), _listener(std::move(listener)) {}

}  // namespace gr::vop
