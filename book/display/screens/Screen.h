#pragma once

#include <memory>

#include "book/interfaces/ILibraryComponent.h"
#include "core/display/behaviours/IAnimatable.h"
#include "core/display/behaviours/IAnimationBehaviour.h"
#include "core/display/core/CoreMC.h"

namespace gr::vop::zerva {

/** An overlay screen that ScreensManager shows on the main application, one at a time, and that
 *  animates in and out through its animation behaviour. Abstract. */
class Screen : public CoreMC, public virtual ILibraryComponent, public virtual IAnimatable {
 public:
  /** The screen's own end signal, sent once its exit animation has completed (not the platform's
   *  notice that the application lost the focus). */
  static constexpr const char* SCREEN_DEACTIVATED = "screenDeactivated";

  /** The animation's animateIn; nothing without an animation. */
  void animationInit() override;
  /** The animation's animateOut; nothing without an animation. */
  void animationTerminate() override;

  /** The behaviour, made by createAnimation at the first need; null when the screen has none. */
  const std::shared_ptr<IAnimationBehaviour>& animationBehaviour();

 protected:
  Screen();

  /** The behaviour of a concrete screen, made once, when first needed (the screen is owned by a
   *  shared pointer by then). None by default. */
  virtual std::shared_ptr<IAnimationBehaviour> createAnimation() { return nullptr; }

  std::shared_ptr<IAnimationBehaviour> animation;
};

}  // namespace gr::vop::zerva
