/*
 * Builds the event from its type alone, both base flags false.
 */
#include "book/audio/MediaPlayerEvent.h"

#include <utility>

namespace gr::vop::zerva {

MediaPlayerEvent::MediaPlayerEvent(std::string type) : platform::Event(std::move(type), false, false) {}

}  // namespace gr::vop::zerva
