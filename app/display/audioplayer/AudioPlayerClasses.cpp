/*
 * Registers the narration player's parts and then the player itself. The entries record only
 * inheritance: the two buttons are based on CoreButton, the others on CoreMC. Which part sits
 * inside which is not stated here; the progress and volume controls find their parts among their
 * children by C++ type.
 */
#include "app/display/audioplayer/AudioPlayerClasses.h"

#include <string>

#include "app/display/audioplayer/AudioPlayerHandle.h"
#include "app/display/audioplayer/AudioPlayerPlayButton.h"
#include "app/display/audioplayer/AudioPlayerProgressBar.h"
#include "app/display/audioplayer/AudioPlayerProgressControl.h"
#include "app/display/audioplayer/AudioPlayerVolumeButton.h"
#include "app/display/audioplayer/AudioPlayerVolumeControl.h"
#include "app/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "app/display/audioplayer/DruvelaAudioPlayer.h"

namespace tavrin {

void registerAudioPlayerClasses(platform::ClassSpace& space) {
  constexpr const char* CORE_MC = "gr.vop.display.core.CoreMC";
  constexpr const char* CORE_BUTTON = "gr.vop.display.components.buttons.CoreButton";
  const std::string package = "tavrin.display.audioplayer.";
  // Renaming a type here also means looking at the control that searches for it by that type.
  space.define<AudioPlayerPlayButton>(package + "AudioPlayerPlayButton").base(CORE_BUTTON);
  space.define<AudioPlayerVolumeButton>(package + "AudioPlayerVolumeButton").base(CORE_BUTTON);
  space.define<AudioPlayerProgressBar>(package + "AudioPlayerProgressBar").base(CORE_MC);
  space.define<AudioPlayerHandle>(package + "AudioPlayerHandle").base(CORE_MC);
  space.define<AudioPlayerProgressControl>(package + "AudioPlayerProgressControl").base(CORE_MC);
  space.define<AudioPlayerVolumeIndicator>(package + "AudioPlayerVolumeIndicator").base(CORE_MC);
  space.define<AudioPlayerVolumeControl>(package + "AudioPlayerVolumeControl").base(CORE_MC);
  // The only entry with a factory and an interface. The lambda lets the player be built through
  // create() instead of a plain constructor call.
  space.define<DruvelaAudioPlayer>(package + "DruvelaAudioPlayer")
      .base(CORE_MC)
      .implements("gr.vop.zerva.interfaces.IRefreshObserver")
      .factory([] { return DruvelaAudioPlayer::create(); });
}

}  // namespace tavrin
