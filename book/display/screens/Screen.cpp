/*
 * Passes a screen's entry and exit on to its animation behaviour, which is requested on demand; a
 * screen without one does nothing.
 */
#include "book/display/screens/Screen.h"

namespace gr::vop::zerva {

Screen::Screen() = default;

void Screen::animationInit() {
  if (const auto& behaviour = animationBehaviour()) behaviour->animateIn();
}

void Screen::animationTerminate() {
  if (const auto& behaviour = animationBehaviour()) behaviour->animateOut();
}

const std::shared_ptr<IAnimationBehaviour>& Screen::animationBehaviour() {
  if (!animation) animation = createAnimation();
  return animation;
}

}  // namespace gr::vop::zerva
