/*
 * Stores the button's destination, resolved once when it is set, and passes the menu's animation
 * calls on to a replaceable behaviour.
 */
#include "book/containers/menus/NaviButtonWithContent.h"

#include "book/containers/menus/NavigationPath.h"
#include "core/display/behaviours/AnimationNone.h"

namespace gr::vop::zerva {

NaviButtonWithContent::NaviButtonWithContent() : animation(std::make_shared<AnimationNone>()) {}

void NaviButtonWithContent::setPathToNavigate(const std::string& path, bool isRelative) {
  _pathToNavigate = NavigationPath::resolve(path, isRelative);
}

void NaviButtonWithContent::animationInit() {
  // The pointer is open to subclasses, so it may have been emptied.
  if (animation) animation->animateIn();
}

void NaviButtonWithContent::animationTerminate() {
  if (animation) animation->animateOut();
}

}  // namespace gr::vop::zerva
