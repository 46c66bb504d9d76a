/*
 * Holds what the behaviours share: a weakly held owner, the tween settings and the way a finished
 * tween becomes a "complete" event.
 */
#include "core/display/behaviours/Animation.h"

#include "platform/tween/Tweens.h"

namespace gr::vop {

Animation::Animation(const std::shared_ptr<platform::DisplayObject>& owner, double duration, platform::Ease ease)
    : _owner(owner), _dur(duration), _ease(std::move(ease)) {}

void Animation::reset() {
  if (auto target = owner()) platform::Tweens::main().killTweensOf(target.get());
}

void Animation::animationComplete() { dispatchEvent(platform::Event(platform::Event::COMPLETE)); }

// Captures a weak pointer, so a running tween does not keep the behaviour alive.
std::function<void()> Animation::completion() {
  std::weak_ptr<platform::Object> self = weak_from_this();
  return [self] {
    if (auto alive = std::static_pointer_cast<Animation>(self.lock())) alive->animationComplete();
  };
}

}  // namespace gr::vop
