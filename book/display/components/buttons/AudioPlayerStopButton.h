#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace gr::vop::zerva {

/** The narration player's stop button: a drawn push button, "btnClicked" at the release. */
class AudioPlayerStopButton : public CoreButton {
 public:
  AudioPlayerStopButton();
};

}  // namespace gr::vop::zerva
