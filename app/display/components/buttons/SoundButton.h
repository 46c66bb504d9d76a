#pragma once

#include "book/display/components/buttons/SimpleButton.h"

namespace tavrin {

/** A click-only button whose drawing has one frame per picture; it shows frame 1 unless told. */
class SoundButton : public gr::vop::zerva::SimpleButton {
 public:
  SoundButton();

  void setFrame(int frame);

 protected:
  /** The base's; the drawing stays on the frame it shows. */
  void initWithStage(platform::Event* event = nullptr) override;
};

}  // namespace tavrin
