#pragma once

#include "app/display/components/animatingmc/InteractiveAnimatingMC.h"

namespace tavrin {

/** A letter-writing animation that plays once, on its first click, and then shows its last frame,
 *  the written letter, until it is refreshed; later clicks only play its sound again. */
class AnimatingTrace : public InteractiveAnimatingMC {
 public:
  AnimatingTrace() = default;

  /** Nothing once it has played; otherwise the base's. */
  void playAnimation(bool loop = false);
  /** Frame 2 before it has played, its last frame afterwards, stopped; its sound goes on. */
  void stopAnimation() override;
  /** The base's (back to frame 2, its sound stopped), ready to play once more. */
  void refresh() override;

  bool hasAnimatedOnce() const { return _hasAnimatedOnce; }

 protected:
  void mouseClick(platform::MouseEvent& event) override;

 private:
  bool _hasAnimatedOnce = false;
};

}  // namespace tavrin
