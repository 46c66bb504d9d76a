#pragma once

#include <memory>

#include "book/display/screens/QuitScreen.h"

namespace tavrin {

/** This application's quit screen: it starts fully transparent and fades in and out with an
 *  AnimationFade of the default 0.8 s. */
class DruvelaQuitScreen : public gr::vop::zerva::QuitScreen {
 public:
  static constexpr const char* CLASS_NAME = "tavrin.display.screens.DruvelaQuitScreen";

  DruvelaQuitScreen();

 protected:
  std::shared_ptr<gr::vop::IAnimationBehaviour> createAnimation() override;
};

}  // namespace tavrin
