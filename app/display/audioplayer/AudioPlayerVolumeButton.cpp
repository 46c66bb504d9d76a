/*
 * Turns toggling on at construction; the volume control reads the resulting state.
 */
#include "app/display/audioplayer/AudioPlayerVolumeButton.h"

namespace tavrin {

AudioPlayerVolumeButton::AudioPlayerVolumeButton() { setIsToggle(true); }

}  // namespace tavrin
