/*
 * Uses a kind's value directly as the frame number, so values must match the drawing's frame
 * order.
 */
#include "app/display/components/buttons/ButtonIcon.h"

namespace tavrin {

ButtonIcon::ButtonIcon() { gotoAndStop(1); }

void ButtonIcon::setType(const gr::vop::Enum& type) { gotoAndStop(type.value); }

void ButtonIcon::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  stop();
}

}  // namespace tavrin
