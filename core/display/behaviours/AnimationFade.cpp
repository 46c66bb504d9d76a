/*
 * Fades the owner by tweening its alpha, with both directions going through fadeTo and reset
 * putting the alpha back to 0.
 */
#include "core/display/behaviours/AnimationFade.h"

#include "platform/tween/Tweens.h"

namespace gr::vop {

AnimationFade::AnimationFade(const std::shared_ptr<platform::DisplayObject>& owner, double duration)
    : Animation(owner, duration) {
  AnimationFade::reset();
}

void AnimationFade::animateIn() { fadeTo(1); }

void AnimationFade::animateOut() { fadeTo(0); }

void AnimationFade::reset() {
  Animation::reset();
  if (auto target = owner()) target->setAlpha(0);
}

void AnimationFade::fadeTo(double alpha) {
  auto target = owner();
  // Without an owner no tween starts, so no "complete" follows either.
  if (!target) return;
  platform::TweenOptions options;
  options.onComplete = completion();
  platform::Tweens::main().to(target, _dur, {.alpha = alpha}, std::move(options));
}

}  // namespace gr::vop
