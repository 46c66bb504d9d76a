/*
 * Turns clicks into "btnClicked" reports for a controller with adopted children. One stored
 * listener serves both adding and removing, and the active flag is checked first so that repeated
 * calls change nothing.
 */
#include "book/display/components/buttons/ButtonWithContent.h"

#include "core/display/components/buttons/ButtonEvent.h"

namespace gr::vop::zerva {

ButtonWithContent::ButtonWithContent() {
  // Registered only on this object, so it never outlives it.
  _clickListener = EventListener([this](platform::MouseEvent& event) { mouseClick(event); });
  // Called from a constructor, this runs the version in this class, not a subclass's override.
  activate();
}

void ButtonWithContent::activate() {
  if (_isActivated) return;
  addEventListener(platform::MouseEvent::CLICK, _clickListener);
  ControllerWithPH::activate();
  setHandCursor(true);
}

void ButtonWithContent::deactivate() {
  if (!_isActivated) return;
  removeEventListener(platform::MouseEvent::CLICK, _clickListener);
  ControllerWithPH::deactivate();
  setHandCursor(false);
}

void ButtonWithContent::mouseClick(platform::MouseEvent&) { dispatchEvent(ButtonEvent(ButtonEvent::CLICKED)); }

}  // namespace gr::vop::zerva
