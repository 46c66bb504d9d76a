/*
 * Makes the play button a toggle as soon as it is built.
 */
#include "app/display/audioplayer/AudioPlayerPlayButton.h"

namespace tavrin {

AudioPlayerPlayButton::AudioPlayerPlayButton() { setIsToggle(true); }

}  // namespace tavrin
