/*
 * Drives one clip child, _mc, and tracks its frame count and whether it is animating.
 * initWithComponents finds the clip and registers this object; until then playing and continuing
 * return without effect. Ends of play come from frame scripts on the clip, timed stops from
 * delayed calls, and both reach this object through a weak pointer. reset and destroy clear both,
 * but only destroy lets go of the clip.
 */
#include "app/display/components/animatingmc/AnimatingMC.h"

#include <algorithm>

#include "app/utils/AnimatingMCManager.h"
#include "core/display/behaviours/AnimationNone.h"
#include "platform/time/CallLater.h"

namespace tavrin {

AnimatingMC::AnimatingMC() : _animation(std::make_shared<gr::vop::AnimationNone>()) {}

void AnimatingMC::initWithComponents() {
  ControllerWithPH::initWithComponents();
  for (const auto& child : children()) {
    if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child)) {
      _mc = clip;
      break;
    }
  }
  if (!_mc) return;
  _mc->gotoAndStop(START_FRAME);
  _numFrames = _mc->totalFrames();
  AnimatingMCManager::registerClip(self<AnimatingMC>());
}

void AnimatingMC::playAnimation(bool loop) {
  if (!_mc) return;
  AnimatingMCManager::animationTakeOver(this);
  _mc->gotoAndPlay(START_FRAME);
  _isAnimating = true;
  // Frames count from 1 but script indexes from 0: a clip of 10 frames gets its pause at index 9,
  // which is frame 10. The pause takes the place of a callback set on that frame.
  if (!loop) stopWhenAtFrame(_numFrames - 1);
}

void AnimatingMC::stopAnimation() {
  if (_mc) _mc->gotoAndStop(START_FRAME);
  _isAnimating = false;
}

void AnimatingMC::pauseAnimation() {
  if (_mc) _mc->stop();
  _isAnimating = false;
}

void AnimatingMC::continueAnimation(bool loop) {
  if (!_mc) return;
  AnimatingMCManager::animationTakeOver(this);
  _mc->play();
  _isAnimating = true;
  if (!loop) stopWhenAtFrame(_numFrames - 1);
}

void AnimatingMC::stopWhenAtFrame(int index) { attachToFrame(index, &AnimatingMC::pauseAnimation); }

// stopAnimation is virtual and is called through a member pointer, so a subclass's override runs
// when the time is up.
void AnimatingMC::stopAfter(int ms) { callAfter(ms, &AnimatingMC::stopAnimation); }

void AnimatingMC::addCallbackOnFrame(std::function<void()> callback, int index) {
  if (_mc) _mc->addFrameScript(index, std::move(callback));
}

void AnimatingMC::removeCallbacksOnFrame(int index) {
  if (_mc) _mc->addFrameScript(index, {});
}

// An empty function removes a frame's script. The loop covers indexes 0 to _numFrames - 1,
// including the pause set by a play without loop.
void AnimatingMC::clearFrameScripts() {
  if (!_mc) return;
  for (int i = 0; i < _numFrames; ++i) _mc->addFrameScript(i, {});
}

void AnimatingMC::reset() {
  cancelPendingCalls();
  clearFrameScripts();
  if (_mc) _mc->gotoAndStop(START_FRAME);
  _isAnimating = false;
  if (_animation) _animation->reset();
}

void AnimatingMC::refresh() {
  ControllerWithPH::refresh();
  reset();
}

void AnimatingMC::destroy() {
  // Must come before _mc is dropped, because clearFrameScripts does nothing without a clip.
  clearFrameScripts();
  cancelPendingCalls();
  _mc.reset();
  _animation.reset();
  _isAnimating = false;
  AnimatingMCManager::unregister(this);
  ControllerWithPH::destroy();
}

void AnimatingMC::animationInit() {
  if (_animation) _animation->animateIn();
}

void AnimatingMC::animationTerminate() {
  if (_animation) _animation->animateOut();
}

void AnimatingMC::setAnimationBehaviour(std::shared_ptr<gr::vop::IAnimationBehaviour> behaviour) {
  _animation = std::move(behaviour);
}

bool AnimatingMC::hasPendingCalls() const {
  return std::any_of(_pendingCalls.begin(), _pendingCalls.end(),
                     [](platform::CallId id) { return platform::Loop::main().isScheduled(id); });
}

void AnimatingMC::callAfter(int ms, void (AnimatingMC::*method)()) {
  std::weak_ptr<AnimatingMC> weak = self<AnimatingMC>();
  // _timeoutID remembers just the latest call, so this list keeps the earlier ones within reach of
  // cancelPendingCalls. Ids that are no longer scheduled are removed before the new one is added.
  std::erase_if(_pendingCalls, [](platform::CallId id) { return !platform::Loop::main().isScheduled(id); });
  _timeoutID = platform::callLater(
      ms,
      [weak, method] {
        if (auto alive = weak.lock()) ((*alive).*method)();
      },
      weak);
  _pendingCalls.push_back(_timeoutID);
}

void AnimatingMC::attachToFrame(int index, void (AnimatingMC::*method)()) {
  if (!_mc) return;
  // This object owns the clip through _mc and the clip keeps the script, so a strong pointer in
  // the script would form a cycle and neither would be freed.
  std::weak_ptr<AnimatingMC> weak = self<AnimatingMC>();
  _mc->addFrameScript(index, [weak, method] {
    if (auto alive = weak.lock()) ((*alive).*method)();
  });
}

void AnimatingMC::cancelPendingCalls() {
  for (platform::CallId id : _pendingCalls) platform::cancel(id);
  _pendingCalls.clear();
  _timeoutID = {};
}

}  // namespace tavrin
