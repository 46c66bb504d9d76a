/*
 * Scales the owner between 0 and a rest scale recorded at construction, using one tween for each
 * direction.
 */
#include "core/display/behaviours/AnimationScale.h"

#include "platform/tween/Tweens.h"

namespace gr::vop {

AnimationScale::AnimationScale(const std::shared_ptr<platform::DisplayObject>& owner, double duration,
                               platform::Ease ease)
    : Animation(owner, duration, ease ? std::move(ease) : platform::Ease(platform::ease::backOut)) {
  // Read before the reset below sets both scales to 0. An owner at 0.5 comes back to 0.5; read
  // afterwards, the rest scale would be 0 and animateIn would show nothing.
  if (owner) {
    _restScaleX = owner->scaleX();
    _restScaleY = owner->scaleY();
  }
  AnimationScale::reset();
}

void AnimationScale::animateIn() {
  auto target = owner();
  if (!target) return;
  platform::TweenOptions options;
  // An ease emptied through setEase leaves the tween's default ease in place.
  if (_ease) options.ease = _ease;
  options.onComplete = completion();
  platform::Tweens::main().to(target, _dur, {.scaleX = _restScaleX, .scaleY = _restScaleY}, std::move(options));
}

void AnimationScale::animateOut() {
  auto target = owner();
  if (!target) return;
  platform::TweenOptions options;
  options.onComplete = completion();
  platform::Tweens::main().to(target, _dur, {.scaleX = 0.0, .scaleY = 0.0}, std::move(options));
}

void AnimationScale::reset() {
  Animation::reset();
  if (auto target = owner()) {
    target->setScaleX(0);
    target->setScaleY(0);
  }
}

}  // namespace gr::vop
