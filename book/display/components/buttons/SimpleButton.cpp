/*
 * Reports clicks as "btnClicked" for a placed component. The constructor stores one listener and
 * activates the button; the activation pair adds and removes that same listener, checking the
 * active flag first. The listener calls mouseClick virtually, so a subclass's override is reached.
 */
#include "book/display/components/buttons/SimpleButton.h"

#include "core/display/components/buttons/ButtonEvent.h"

namespace gr::vop::zerva {

SimpleButton::SimpleButton() {
  // Registered only on this object, so it never outlives it.
  _clickListener = EventListener([this](platform::MouseEvent& event) { mouseClick(event); });
  activate();
  setMouseChildren(false);
}

void SimpleButton::activate() {
  if (_isActivated) return;
  addEventListener(platform::MouseEvent::CLICK, _clickListener);
  ComponentWithPH::activate();
  setHandCursor(true);
}

void SimpleButton::deactivate() {
  if (!_isActivated) return;
  removeEventListener(platform::MouseEvent::CLICK, _clickListener);
  ComponentWithPH::deactivate();
  setHandCursor(false);
}

void SimpleButton::mouseClick(platform::MouseEvent&) { dispatchEvent(ButtonEvent(ButtonEvent::CLICKED)); }

}  // namespace gr::vop::zerva
