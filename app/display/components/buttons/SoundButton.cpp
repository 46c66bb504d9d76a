#include "app/display/components/buttons/SoundButton.h"

namespace tavrin {

// A new clip shows frame 1 already; a goto here would run every frame script waiting anywhere,
// such as those of placeholders drawn before the button and not yet on the stage.
SoundButton::SoundButton() { stop(); }

void SoundButton::setFrame(int frame) { gotoAndStop(frame); }

void SoundButton::initWithStage(platform::Event* event) {
  SimpleButton::initWithStage(event);
  stop();
}

}  // namespace tavrin
