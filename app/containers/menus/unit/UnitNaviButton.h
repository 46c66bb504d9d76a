#pragma once

#include "book/containers/menus/NaviButtonWithContent.h"

namespace tavrin {

/** A navigation button with adopted content and a drop shadow: transparent, though present, until
 *  it animates in with a 0.8 s fade. */
class UnitNaviButton : public gr::vop::zerva::NaviButtonWithContent {
 public:
  UnitNaviButton();

 protected:
  /** Binds the fade (which leaves it transparent). */
  void initWithStage(platform::Event* event = nullptr) override;
  /** The drop shadow, once its own placeholders have completed. */
  void initWithComponents() override;
};

}  // namespace tavrin
