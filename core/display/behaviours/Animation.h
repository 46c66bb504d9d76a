#pragma once

#include <memory>

#include "core/display/behaviours/IAnimationBehaviour.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Ease.h"

namespace gr::vop {

/** The base of the animation behaviours: bound to an owner that it does not keep alive, it sends
 *  "complete" from itself when an animation of a subclass has ended. In and out do nothing here. */
class Animation : public platform::EventDispatcher, public virtual IAnimationBehaviour {
 public:
  explicit Animation(const std::shared_ptr<platform::DisplayObject>& owner = nullptr, double duration = 0,
                     platform::Ease ease = {});

  void animateIn() override {}
  void animateOut() override {}
  /** Stops every running tween of the owner, without their completions. */
  void reset() override;

  /** Seconds; later tweens use it. */
  void setDuration(double seconds) { _dur = seconds; }
  double duration() const { return _dur; }
  /** Later tweens use it. */
  void setEase(platform::Ease ease) { _ease = std::move(ease); }
  const platform::Ease& ease() const { return _ease; }
  std::shared_ptr<platform::DisplayObject> owner() const { return _owner.lock(); }

 protected:
  /** Sends "complete" from this behaviour. */
  void animationComplete();
  /** A completion for a tween: animationComplete, unless this behaviour is gone by then. */
  std::function<void()> completion();

  std::weak_ptr<platform::DisplayObject> _owner;
  double _dur;
  platform::Ease _ease;
};

}  // namespace gr::vop
