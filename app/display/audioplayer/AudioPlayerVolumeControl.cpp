/*
 * Keeps the volume as a whole step from 0 to STEPS and shows it on a row of indicators beside a
 * mute button. Choosing an indicator and pressing mute both end in setVolume(), the one place that
 * changes the step, redraws the row and sends the update event. Muting stores the step so that the
 * next press can bring it back.
 */
#include "app/display/audioplayer/AudioPlayerVolumeControl.h"

#include <algorithm>

#include "book/audio/MediaPlayerEvent.h"
#include "core/display/components/buttons/ButtonEvent.h"

namespace tavrin {

using gr::vop::ButtonEvent;
using gr::vop::ButtonState;
using gr::vop::zerva::MediaPlayerEvent;

AudioPlayerVolumeControl::AudioPlayerVolumeControl() = default;

void AudioPlayerVolumeControl::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  takeParts();
}

void AudioPlayerVolumeControl::takeParts() {
  if (_hasParts) return;
  _volumeButton = getFirstChildOfType<AudioPlayerVolumeButton>();
  // Without the button the parts count as not there yet, and the next call tries again.
  if (!_volumeButton) return;
  _hasParts = true;
  _volumeButton->deactivate();
  _indicators.clear();
  collectChildrenToVector(_indicators);
  _indicatorListeners.clear();
  const platform::WeakObject owner = weak_from_this();
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    // Each listener captures its index by value, so it knows which indicator it serves. They are
    // stored because deactivate() must remove the same listeners that activate() added.
    _indicatorListeners.emplace_back(owner, [this, i] { indicatorSelected(i); });
  }
  // Starts at full volume, which also sends the first update event.
  setVolume(STEPS);
}

void AudioPlayerVolumeControl::activate() {
  takeParts();
  CoreMC::activate();
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    _indicators[i]->activate();
    _indicators[i]->addEventListener(AudioPlayerVolumeIndicator::SELECTED, _indicatorListeners[i]);
  }
  if (_volumeButton) {
    _volumeButton->activate();
    _volumeButton->addEventListener(ButtonEvent::PRESSED, listener(&AudioPlayerVolumeControl::mutePressed));
  }
}

void AudioPlayerVolumeControl::deactivate() {
  takeParts();
  CoreMC::deactivate();
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    _indicators[i]->deactivate();
    _indicators[i]->removeEventListener(AudioPlayerVolumeIndicator::SELECTED, _indicatorListeners[i]);
  }
  if (_volumeButton) {
    _volumeButton->deactivate();
    _volumeButton->removeEventListener(ButtonEvent::PRESSED, listener(&AudioPlayerVolumeControl::mutePressed));
  }
}

void AudioPlayerVolumeControl::setVolume(int step) {
  _volume = std::clamp(step, 0, STEPS);
  // Any step above 0 releases the mute button, so choosing an indicator while muted also ends the
  // mute.
  if (_volume > 0 && _volumeButton) _volumeButton->setState(ButtonState::UP);
  // Step 3 switches on indicators 0, 1 and 2 and switches off the rest.
  for (std::size_t i = 0; i < _indicators.size(); ++i) _indicators[i]->setState(static_cast<int>(i) < _volume);
  dispatchEvent(MediaPlayerEvent(MediaPlayerEvent::VOLUME_UPDATED));
}

void AudioPlayerVolumeControl::mutePressed() {
  if (_volumeButton->state() == ButtonState::DOWN) {
    // Saved before setVolume(0) overwrites it.
    _volumeBeforeMute = _volume;
    setVolume(0);
  } else {
    setVolume(_volumeBeforeMute);
  }
}

// The first indicator, index 0, means step 1, so silence cannot be chosen on the row, only with
// the mute button.
void AudioPlayerVolumeControl::indicatorSelected(std::size_t index) { setVolume(static_cast<int>(index) + 1); }

}  // namespace tavrin
