#pragma once

#include <memory>

#include "book/interfaces/IButtonBarButton.h"
#include "core/display/behaviours/IAnimationBehaviour.h"
#include "core/display/components/buttons/CoreButton.h"

namespace gr::vop::zerva {

/** A button of the bar that comes in and goes out through its animation behaviour, which a
 *  subclass sets. Without a behaviour it does not animate. Abstract. */
class ButtonBarButton : public CoreButton, public virtual IButtonBarButton {
 public:
  /** The behaviour's animateIn. */
  void animationInit() override;
  /** The behaviour's animateOut. */
  void animationTerminate() override;

 protected:
  ButtonBarButton();

  std::shared_ptr<IAnimationBehaviour> animation;
};

}  // namespace gr::vop::zerva
