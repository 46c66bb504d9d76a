/*
 * Starts at alpha 0, so the fade in begins from nothing, and makes this screen the target of the
 * fade.
 */
#include "app/display/screens/DruvelaQuitScreen.h"

#include "core/display/behaviours/AnimationFade.h"

namespace tavrin {

DruvelaQuitScreen::DruvelaQuitScreen() { setAlpha(0); }

std::shared_ptr<gr::vop::IAnimationBehaviour> DruvelaQuitScreen::createAnimation() {
  return std::make_shared<gr::vop::AnimationFade>(self<platform::DisplayObject>());
}

}  // namespace tavrin
