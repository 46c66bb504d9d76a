/*
 * A click runs from the platform's CLICK through clicked(), which turns the step on before it
 * sends SELECTED. The listener is built once and registered only from activate() to deactivate().
 */
#include "app/display/audioplayer/AudioPlayerVolumeIndicator.h"

#include "platform/display/MouseEvent.h"

namespace tavrin {

using platform::MouseEvent;

AudioPlayerVolumeIndicator::AudioPlayerVolumeIndicator() {
  setMouseChildren(false);
  // Registered only on this object, so it never outlives it.
  _clickListener = gr::vop::EventListener([this] { clicked(); });
  setState(false);
}

void AudioPlayerVolumeIndicator::activate() {
  CoreMC::activate();
  setHandCursor(true);
  addEventListener(MouseEvent::CLICK, _clickListener);
}

void AudioPlayerVolumeIndicator::deactivate() {
  CoreMC::deactivate();
  setHandCursor(false);
  removeEventListener(MouseEvent::CLICK, _clickListener);
}

void AudioPlayerVolumeIndicator::setState(bool on) {
  _isON = on;
  // The constructor comes here too; without a timeline only the flag is kept.
  if (timeline()) gotoAndStop(on ? 2 : 1);
}

void AudioPlayerVolumeIndicator::clicked() {
  setState(true);
  dispatchEvent(platform::Event(SELECTED));
}

}  // namespace tavrin
