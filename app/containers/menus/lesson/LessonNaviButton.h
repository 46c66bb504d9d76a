#pragma once

#include "book/containers/menus/NavigationButton.h"

namespace tavrin {

/** A navigation button with a drop shadow that grows in from nothing to the size its placeholder
 *  gave it, over 0.4 s with a back ease-out. */
class LessonNaviButton : public gr::vop::zerva::NavigationButton {
 public:
  LessonNaviButton();

 protected:
  /** Binds the scale animation to the size the button has now, its placed size. */
  void initWithStage(platform::Event* event = nullptr) override;
  /** Nothing: the animation is bound on the stage. */
  void setAnimation() override;
};

}  // namespace tavrin
