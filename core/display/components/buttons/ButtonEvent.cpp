/*
 * Hands the type and both flags on to the platform event.
 */
#include "core/display/components/buttons/ButtonEvent.h"

namespace gr::vop {

ButtonEvent::ButtonEvent(std::string type, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable) {}

}  // namespace gr::vop
