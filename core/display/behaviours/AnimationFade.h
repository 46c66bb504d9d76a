#pragma once

#include "core/display/behaviours/Animation.h"

namespace gr::vop {

/** Fades its owner in to alpha 1 and out to 0 with the exponential ease-out. The owner starts at
 *  alpha 0. */
class AnimationFade : public Animation {
 public:
  static constexpr double DEFAULT_DURATION = 0.8;

  explicit AnimationFade(const std::shared_ptr<platform::DisplayObject>& owner, double duration = DEFAULT_DURATION);

  /** Alpha to 1 over the duration, then "complete". */
  void animateIn() override;
  /** Alpha to 0 over the duration, then "complete". */
  void animateOut() override;
  /** The owner's tweens stopped, its alpha set to 0. */
  void reset() override;

 private:
  void fadeTo(double alpha);
};

}  // namespace gr::vop
