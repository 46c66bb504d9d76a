#include "app/display/components/buttons/SoundButton.h"

namespace tavrin {

SoundButton::SoundButton() { gotoAndStop(1); }

void SoundButton::setFrame(int frame) { gotoAndStop(frame); }

void SoundButton::initWithStage(platform::Event* event) {
  SimpleButton::initWithStage(event);
  stop();
}

}  // namespace tavrin
