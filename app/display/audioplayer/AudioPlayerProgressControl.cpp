/*
 * Converts between a position in ms and an x on the track. setProgress() goes from time to x, and
 * dragFrame() goes from the pointer's x back to time on each frame of a drag. The handle only
 * signals the start and end of a drag, while _dragging here decides whether that end is reported.
 * Duration and track length scale both directions, so set the duration before the position.
 */
#include "app/display/audioplayer/AudioPlayerProgressControl.h"

#include <cmath>

#include "book/audio/MediaPlayerEvent.h"
#include "platform/display/Stage.h"

namespace tavrin {

using gr::vop::zerva::MediaPlayerEvent;

AudioPlayerProgressControl::AudioPlayerProgressControl() = default;

void AudioPlayerProgressControl::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  takeParts();
}

void AudioPlayerProgressControl::takeParts() {
  // Searches again on each call until all three parts are found. After that it returns early, so
  // later calls do not throw the position back to 0.
  if (_handle && _progressBar && _guideBar) return;
  _handle = getFirstChildOfType<AudioPlayerHandle>();
  _progressBar = getFirstChildOfType<AudioPlayerProgressBar>();
  _guideBar = getFirstChildOfType<platform::Shape>();
  _progress = 0;
  place(0);
}

void AudioPlayerProgressControl::activate() {
  takeParts();
  CoreMC::activate();
  if (!_handle) return;
  _handle->activate();
  _handle->addEventListener(AudioPlayerHandle::DRAG_STARTED, listener(&AudioPlayerProgressControl::dragStarted));
  _handle->addEventListener(AudioPlayerHandle::DRAG_ENDED, listener(&AudioPlayerProgressControl::dragEnded));
}

void AudioPlayerProgressControl::deactivate() {
  takeParts();
  CoreMC::deactivate();
  if (!_handle) return;
  _handle->deactivate();
  _handle->removeEventListener(AudioPlayerHandle::DRAG_STARTED, listener(&AudioPlayerProgressControl::dragStarted));
  _handle->removeEventListener(AudioPlayerHandle::DRAG_ENDED, listener(&AudioPlayerProgressControl::dragEnded));
  // Without its release listener the handle would never end the drag.
  cancelDrag();
}

void AudioPlayerProgressControl::destroy() {
  // Takes the frame listener off while the control is still whole.
  cancelDrag();
  CoreMC::destroy();
}

void AudioPlayerProgressControl::setProgress(double position) {
  takeParts();
  _progress = position;
  const double length = trackLength();
  // With a 200 wide track and a duration of 60000, position 15000 gives 15000 * 200 / 60000 = 50.
  // A zero duration or length gives 0 and avoids the division.
  const double x = (_duration > 0 && length > 0) ? position * length / _duration : 0;
  place(std::isfinite(x) ? x : 0);
}

void AudioPlayerProgressControl::setDuration(double duration) {
  // 1234.9 becomes 1234; zero, negative and non-finite values become 0. The handle stays where it
  // is until the next setProgress().
  _duration = (std::isfinite(duration) && duration > 0) ? static_cast<int>(duration) : 0;
}

void AudioPlayerProgressControl::cancelDrag() {
  if (!_dragging) return;
  _dragging = false;
  removeEventListener(platform::Event::ENTER_FRAME, listener(&AudioPlayerProgressControl::dragFrame));
  if (_handle) _handle->rest();
}

double AudioPlayerProgressControl::trackLength() const { return _guideBar ? _guideBar->width() : 0; }

void AudioPlayerProgressControl::place(double x) {
  if (_handle) _handle->setX(x);
  if (_progressBar) _progressBar->setWidth(x);
}

void AudioPlayerProgressControl::dragStarted() {
  _dragging = true;
  addEventListener(platform::Event::ENTER_FRAME, listener(&AudioPlayerProgressControl::dragFrame));
}

void AudioPlayerProgressControl::dragEnded() {
  // After cancelDrag() a late end signal stops here, so a cancelled drag is not reported.
  if (!_dragging) return;
  _dragging = false;
  removeEventListener(platform::Event::ENTER_FRAME, listener(&AudioPlayerProgressControl::dragFrame));
  // The event carries no position from here; listeners can read progress(), which dragFrame() has
  // kept up to date.
  dispatchEvent(MediaPlayerEvent(MediaPlayerEvent::PROGRESS_UPDATED));
}

void AudioPlayerProgressControl::dragFrame() {
  const platform::Stage* on = stage();
  if (!on || !_handle) return;
  // The pointer is in stage coordinates, so it is converted first to allow for the control's own
  // place and scale.
  const double x = globalToLocal({on->mouseX(), on->mouseY()}).x;
  const double length = trackLength();
  // Positions off the track are skipped, not clamped. On a 200 wide track, a jump from 190 to 215
  // leaves the handle at 190.
  if (x < 0 || x > length) return;
  place(x);
  // The reverse of setProgress(): x 50 of 200 with a duration of 60000 gives 15000.
  _progress = length > 0 ? x * _duration / length : 0;
}

}  // namespace tavrin
