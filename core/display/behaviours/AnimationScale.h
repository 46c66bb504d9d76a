#pragma once

#include "core/display/behaviours/Animation.h"

namespace gr::vop {

/** Scales its owner in from 0 to the scale it had when the behaviour was made, and out to 0. The
 *  owner starts at scale 0. */
class AnimationScale : public Animation {
 public:
  static constexpr double DEFAULT_DURATION = 0.4;

  /** An empty ease means the back ease-out with overshoot 1.70158. */
  explicit AnimationScale(const std::shared_ptr<platform::DisplayObject>& owner, double duration = DEFAULT_DURATION,
                          platform::Ease ease = {});

  /** To the rest scale over the duration with the ease, then "complete". */
  void animateIn() override;
  /** To 0 over the duration with the exponential ease-out (not the ease), then "complete". */
  void animateOut() override;
  /** The owner's tweens stopped, its scales set to 0. */
  void reset() override;

  double restScaleX() const { return _restScaleX; }
  double restScaleY() const { return _restScaleY; }

 private:
  double _restScaleX = 1;
  double _restScaleY = 1;
};

}  // namespace gr::vop
