/*
 * Switches between two states: at rest it waits for a press, held it waits for a release. Each
 * change swaps the listeners, starts a scale tween, changes the frame and then signals. It does
 * not move itself; following the pointer is left to the control that hears the signals.
 */
#include "app/display/audioplayer/AudioPlayerHandle.h"

#include "platform/display/MouseEvent.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

using platform::MouseEvent;

AudioPlayerHandle::AudioPlayerHandle() {
  // Mouse events then name the handle itself as target, not a drawn part inside it.
  setMouseChildren(false);
  // Registered only on this object, so they never outlive it.
  _pressListener = gr::vop::EventListener([this] { pressed(); });
  _releaseListener = gr::vop::EventListener([this] { released(); });
}

void AudioPlayerHandle::activate() {
  CoreMC::activate();
  setHandCursor(true);
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  // Leaves the press as the only thing awaited, even if release listeners were still in place.
  removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  removeEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
}

void AudioPlayerHandle::deactivate() {
  CoreMC::deactivate();
  setHandCursor(false);
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  removeEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
}

void AudioPlayerHandle::destroy() {
  // Done before the base is torn down, so no later tween step writes to a destroyed clip.
  platform::Tweens::main().killTweensOf(this);
  CoreMC::destroy();
}

void AudioPlayerHandle::rest() {
  // Must come first, or a tween still running would overwrite the scale of 1 set below.
  platform::Tweens::main().killTweensOf(this);
  _held = false;
  setScaleX(1);
  setScaleY(1);
  gotoAndStop(1);
  removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  removeEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
  // The check lets rest() follow deactivate() without making the handle pressable again.
  if (_isActivated) addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
}

void AudioPlayerHandle::pressed() {
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  addEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  // The pointer can leave the handle during a drag, and a release out there must end it too.
  addEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
  platform::Tweens::main().to(self<platform::DisplayObject>(), SCALE_SECONDS,
                              {.scaleX = SCALE_HELD, .scaleY = SCALE_HELD});
  gotoAndStop(2);
  // Set before the signal, so a listener that asks isHeld() gets true.
  _held = true;
  dispatchEvent(platform::Event(DRAG_STARTED));
}

void AudioPlayerHandle::released() {
  removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  removeEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  platform::Tweens::main().to(self<platform::DisplayObject>(), SCALE_SECONDS, {.scaleX = 1, .scaleY = 1});
  gotoAndStop(1);
  _held = false;
  dispatchEvent(platform::Event(DRAG_ENDED));
}

}  // namespace tavrin
