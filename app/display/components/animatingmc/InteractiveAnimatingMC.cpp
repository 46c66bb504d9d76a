/*
 * Adds clicks and a sound to the base clip. A click plays the animation and the sound as the two
 * flags allow, then sends SELECT whatever they say. The sound is stopped along with the base's
 * stop, refresh and destroy, and without a sound name playSound and stopSound do nothing.
 */
#include "app/display/components/animatingmc/InteractiveAnimatingMC.h"

#include "book/audio/AudioManager.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

void InteractiveAnimatingMC::initWithComponents() {
  AnimatingMC::initWithComponents();
  activate();
}

void InteractiveAnimatingMC::activate() {
  AnimatingMC::activate();
  addEventListener(platform::MouseEvent::CLICK, listener(&InteractiveAnimatingMC::mouseClick));
  setHandCursor(true);
}

void InteractiveAnimatingMC::deactivate() {
  AnimatingMC::deactivate();
  removeEventListener(platform::MouseEvent::CLICK, listener(&InteractiveAnimatingMC::mouseClick));
  setHandCursor(false);
}

void InteractiveAnimatingMC::mouseClick(platform::MouseEvent&) {
  if (animateOnClick) playAnimation();
  if (playSoundOnClick) playSound();
  dispatchEvent(platform::Event(SELECT));
}

void InteractiveAnimatingMC::playSound() {
  if (!_sound.empty()) AudioManager::loadSound(_sound);
}

void InteractiveAnimatingMC::stopSound() {
  if (!_sound.empty()) AudioManager::stop(_sound);
}

void InteractiveAnimatingMC::playSoundWhenAtFrame(int index) {
  // The base helper takes pointers to AnimatingMC methods, hence the cast. It is valid because the
  // object it is later called on is this InteractiveAnimatingMC.
  attachToFrame(index, static_cast<void (AnimatingMC::*)()>(&InteractiveAnimatingMC::playSound));
}

void InteractiveAnimatingMC::playSoundAfter(int ms) {
  callAfter(ms, static_cast<void (AnimatingMC::*)()>(&InteractiveAnimatingMC::playSound));
}

void InteractiveAnimatingMC::stopAnimation() {
  AnimatingMC::stopAnimation();
  stopSound();
}

void InteractiveAnimatingMC::setSound(const std::string& name) {
  _sound = name;
  playSoundOnClick = true;
}

void InteractiveAnimatingMC::initWithParams(const platform::Value& params) {
  AnimatingMC::initWithParams(params);
  if (!params.isRecord()) return;
  // Read after the base has handled the params, because setSound turns the flag on: a sound given
  // with playSoundOnClick false ends with the flag false. A missing or null flag changes nothing.
  if (const platform::Value* flag = params.find("playSoundOnClick"); flag && !flag->isNull()) {
    playSoundOnClick = flag->toBool();
  }
}

void InteractiveAnimatingMC::refresh() {
  AnimatingMC::refresh();
  // The base refresh goes through reset, which rewinds the clip without calling stopAnimation, so
  // the sound needs a stop of its own.
  stopSound();
}

void InteractiveAnimatingMC::destroy() {
  stopSound();
  AnimatingMC::destroy();
}

}  // namespace tavrin
