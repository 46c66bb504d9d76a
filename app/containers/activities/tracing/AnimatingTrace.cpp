/*
 * Guards the base animation with a flag that is set by the first play, decides where stopping
 * lands, and is cleared by refresh.
 */
#include "app/containers/activities/tracing/AnimatingTrace.h"

namespace tavrin {

void AnimatingTrace::playAnimation(bool loop) {
  // While _mc is null the flag stays clear, so a later call can still play.
  if (_hasAnimatedOnce || !_mc) return;
  AnimatingMC::playAnimation(loop);
  _hasAnimatedOnce = true;
}

void AnimatingTrace::stopAnimation() {
  AnimatingMC::stopAnimation();
  if (_hasAnimatedOnce && _mc) _mc->gotoAndStop(_numFrames);
}

void AnimatingTrace::refresh() {
  InteractiveAnimatingMC::refresh();
  _hasAnimatedOnce = false;
}

void AnimatingTrace::mouseClick(platform::MouseEvent&) {
  if (animateOnClick) playAnimation();
  if (playSoundOnClick) playSound();
  dispatchEvent(platform::Event(SELECT));
}

}  // namespace tavrin
