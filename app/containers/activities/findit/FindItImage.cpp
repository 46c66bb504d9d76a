#include "app/containers/activities/findit/FindItImage.h"

#include "book/audio/AudioManager.h"
#include "platform/display/MouseEvent.h"

namespace tavrin {

FindItImage::FindItImage() {
  // Registered only on this object, so it never outlives it.
  _clickListener = gr::vop::EventListener(
      [](platform::MouseEvent&) { gr::vop::zerva::AudioManager::loadSound(WRONG_SOUND, true, true, true); });
}

void FindItImage::activate() {
  if (_isActivated) return;
  addEventListener(platform::MouseEvent::CLICK, _clickListener);
  ControllerWithPH::activate();
  _handCursor = true;
}

void FindItImage::deactivate() {
  if (!_isActivated) return;
  removeEventListener(platform::MouseEvent::CLICK, _clickListener);
  ControllerWithPH::deactivate();
  _handCursor = false;
}

void FindItImage::destroy() {
  deactivate();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
