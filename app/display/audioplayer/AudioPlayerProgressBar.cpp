/*
 * Adds no setup of its own to the plain clip.
 */
#include "app/display/audioplayer/AudioPlayerProgressBar.h"

namespace tavrin {

AudioPlayerProgressBar::AudioPlayerProgressBar() = default;

}  // namespace tavrin
