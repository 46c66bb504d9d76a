#include "app/containers/menus/games/GamesMenuButton.h"

#include "core/display/behaviours/AnimationScale.h"
#include "platform/text/TextField.h"

namespace tavrin {

// The scale animation belongs to the button from its creation: it rests at the scale the button
// was made with (1), and the button stays at scale 0 until it animates in. The behaviour itself
// needs the button's shared pointer, so it is made the first time that exists.
GamesMenuButton::GamesMenuButton() {
  setScaleX(0);
  setScaleY(0);
}

void GamesMenuButton::initWithStage(platform::Event* event) {
  NavigationButton::initWithStage(event);
  bindAnimation();
}

void GamesMenuButton::bindAnimation() {
  if (_animationBound) return;
  _animationBound = true;
  setScaleX(1);
  setScaleY(1);
  animation = std::make_shared<gr::vop::AnimationScale>(self<platform::DisplayObject>());
}

void GamesMenuButton::animationInit() {
  bindAnimation();
  NavigationButton::animationInit();
}

std::string GamesMenuButton::labelFor(const std::string& path) {
  if (path.find("Review") == std::string::npos) return path;
  auto first = path.find('-');
  if (first == std::string::npos) return path;
  auto next = path.find('-', first + 1);
  return path.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

void GamesMenuButton::setPathToNavigate(const std::string& path, bool isRelative) {
  if (auto label = getFirstChildOfType<platform::TextField>()) label->setText(labelFor(path));
  NavigationButton::setPathToNavigate(path, isRelative);
}

}  // namespace tavrin
