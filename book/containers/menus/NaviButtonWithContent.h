#pragma once

#include <memory>
#include <string>

#include "book/display/components/buttons/ButtonWithContent.h"
#include "book/interfaces/INavigationButton.h"
#include "core/display/behaviours/IAnimationBehaviour.h"

namespace gr::vop::zerva {

/** A menu button that adopts its placeholder's drawn children and leads to a module; no
 *  animation unless a subclass gives it one. */
class NaviButtonWithContent : public ButtonWithContent, public virtual INavigationButton {
 public:
  NaviButtonWithContent();

  void setPathToNavigate(const std::string& path, bool isRelative = true) final;
  const std::string& pathToNavigate() const override { return _pathToNavigate; }

  void animationInit() override;
  void animationTerminate() override;

  const std::shared_ptr<IAnimationBehaviour>& animationBehaviour() const { return animation; }

 protected:
  std::shared_ptr<IAnimationBehaviour> animation;
  std::string _pathToNavigate;
};

}  // namespace gr::vop::zerva
