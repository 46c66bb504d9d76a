#pragma once

#include <memory>
#include <string>

#include "book/display/components/buttons/SimpleButton.h"
#include "book/interfaces/INavigationButton.h"
#include "core/display/behaviours/IAnimationBehaviour.h"

namespace gr::vop::zerva {

/** A click-only menu button that leads to a module; it has no animation unless a subclass gives
 *  it one. */
class NavigationButton : public SimpleButton, public virtual INavigationButton {
 public:
  NavigationButton();

  void setPathToNavigate(const std::string& path, bool isRelative = true) override;
  const std::string& pathToNavigate() const override { return _pathToNavigate; }

  void animationInit() override;
  void animationTerminate() override;

  const std::shared_ptr<IAnimationBehaviour>& animationBehaviour() const { return animation; }

 protected:
  /** Chooses the animation; called by the constructor, so only this class's choice runs there. */
  virtual void setAnimation();

  std::shared_ptr<IAnimationBehaviour> animation;
  std::string _pathToNavigate;
};

}  // namespace gr::vop::zerva
