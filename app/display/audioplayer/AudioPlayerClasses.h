#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the narration player and its controls ("tavrin.display.audioplayer.DruvelaAudioPlayer",
 *  ".AudioPlayerProgressControl", ...); the player's factory is DruvelaAudioPlayer::create. Needs the
 *  toolkit's button bases and the book's AudioPlayerStopButton defined first. */
void registerAudioPlayerClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
