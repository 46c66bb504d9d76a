/*
 * Keeps a resolved destination and hands animation calls to the behaviour chosen in setAnimation.
 */
#include "book/containers/menus/NavigationButton.h"

#include "book/containers/menus/NavigationPath.h"
#include "core/display/behaviours/AnimationNone.h"

namespace gr::vop::zerva {

// Virtual calls do not reach a subclass during construction, so one that overrides setAnimation
// must call it from its own constructor.
NavigationButton::NavigationButton() { NavigationButton::setAnimation(); }

void NavigationButton::setAnimation() { animation = std::make_shared<AnimationNone>(); }

void NavigationButton::setPathToNavigate(const std::string& path, bool isRelative) {
  _pathToNavigate = NavigationPath::resolve(path, isRelative);
}

void NavigationButton::animationInit() {
  if (animation) animation->animateIn();
}

void NavigationButton::animationTerminate() {
  if (animation) animation->animateOut();
}

}  // namespace gr::vop::zerva
