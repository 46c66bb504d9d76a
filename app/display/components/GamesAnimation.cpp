/*
 * Shows the success clips of one kind with a sound, then hides them again by a delayed call.
 * startAnimation picks the frame, plays the clips on it and arms a stop; stopAnimation, run by
 * that call or called directly, hides, halts and silences everything but keeps the kind. The ids
 * of the armed stops stay in _armedStops, so that destroy can cancel those still waiting.
 */
#include "app/display/components/GamesAnimation.h"

#include <algorithm>
#include <functional>

#include "book/audio/AudioManager.h"
#include "platform/time/CallLater.h"

namespace tavrin {

namespace {

// Goes down through nested containers. A child that is both a clip and a container is stopped
// first and then searched.
void stopClipsIn(const platform::Container& container) {
  for (const auto& child : container.children()) {
    if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child)) clip->stop();
    if (auto inner = std::dynamic_pointer_cast<platform::Container>(child)) stopClipsIn(*inner);
  }
}

}  // namespace

GamesAnimation::GamesAnimation() {
  setVisible(false);
  setType(&SuccessAnimationType::STARS);
}

void GamesAnimation::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  gotoAndStop(_type->value);
  stopClipsIn(*this);  // at rest until started, hidden clips do not play
}

void GamesAnimation::setType(const SuccessAnimationType* kind) {
  if (!kind) return;
  _type = kind;
  gotoAndStop(kind->value);
}

void GamesAnimation::startAnimation(const SuccessAnimationType* kind, bool withSound) {
  setType(kind);
  if (withSound) gr::vop::zerva::AudioManager::loadSound(SOUND, true, true, true);
  setVisible(true);
  for (const auto& child : children()) {
    if (auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(child)) clip->gotoAndPlay(1);
  }
  // Drops the ids whose call is no longer waiting, so the list does not grow with each start.
  std::erase_if(_armedStops, [](platform::CallId id) { return !platform::Loop::main().isScheduled(id); });
  // The waiting call holds the animation weakly, so it does not keep it alive for the rest of the
  // delay.
  std::weak_ptr<GamesAnimation> weak = self<GamesAnimation>();
  _armedStops.push_back(platform::callLater(
      SHOW_MS,
      [weak] {
        if (auto animation = weak.lock()) animation->stopAnimation();
      },
      weak));
}

void GamesAnimation::stopAnimation() {
  setVisible(false);
  stop();
  stopClipsIn(*this);
  gr::vop::zerva::AudioManager::stop(SOUND, true);
}

bool GamesAnimation::hasArmedStop() const {
  return std::any_of(_armedStops.begin(), _armedStops.end(),
                     [](platform::CallId id) { return platform::Loop::main().isScheduled(id); });
}

void GamesAnimation::destroy() {
  gr::vop::zerva::AudioManager::stop(SOUND, true);
  for (platform::CallId id : _armedStops) platform::cancel(id);
  _armedStops.clear();
  CoreMC::destroy();
}

}  // namespace tavrin
