#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace tavrin {

/** A drawn toggle button of the narration player: "btnPressed" at the release. */
class AudioPlayerVolumeButton : public gr::vop::CoreButton {
 public:
  AudioPlayerVolumeButton();
};

}  // namespace tavrin
