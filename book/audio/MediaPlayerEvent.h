#pragma once

#include <string>

#include "platform/events/Event.h"

namespace gr::vop::zerva {

/** The narration player's events and those of its controls; carries only its type and neither
 *  bubbles nor can be cancelled. */
class MediaPlayerEvent : public platform::Event {
 public:
  /** The child has set a new volume on the player's volume control. */
  static constexpr const char* VOLUME_UPDATED = "volumeUpdated";
  /** The child has moved the handle of the player's progress control. */
  static constexpr const char* PROGRESS_UPDATED = "progressUpdated";
  static constexpr const char* STARTED_PLAYING = "startedPlaying";
  static constexpr const char* PAUSED = "paused";
  /** The narration has been stopped or has ended. */
  static constexpr const char* STOPPED_PLAYING = "stoppedPlaying";

  explicit MediaPlayerEvent(std::string type);
};

}  // namespace gr::vop::zerva
