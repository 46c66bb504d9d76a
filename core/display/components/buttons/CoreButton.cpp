/*
 * Turns pointer presses into button states, frames and events. While active, the button listens
 * either for a press or for the release that ends it, and the two mouse handlers swap these
 * listeners. setState is the centre: it shows the frame and switches activation to match the
 * state.
 */
#include "core/display/components/buttons/CoreButton.h"

#include "core/display/components/buttons/ButtonEvent.h"

namespace gr::vop {

using platform::MouseEvent;

CoreButton::CoreButton() {
  setMouseChildren(false);
  // Registered only on this object, so they never outlive it.
  _pressListener = EventListener([this](MouseEvent& event) { mousePressed(event); });
  _releaseListener = EventListener([this](MouseEvent& event) { mouseReleased(event); });
}

void CoreButton::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  // A state set before the button reached the stage, DISABLED included, gives way to UP here.
  setState(ButtonState::UP);
}

void CoreButton::activate() {
  if (_isActivated) return;
  stopListeningForRelease();
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  CoreMC::activate();
  setHandCursor(true);
}

void CoreButton::deactivate() {
  if (!_isActivated) return;
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  stopListeningForRelease();
  CoreMC::deactivate();
  setHandCursor(false);
}

void CoreButton::setState(const ButtonState& state) {
  // States are compared by address, so callers must pass the shared ButtonState objects and not
  // copies.
  if (_state == &state) return;
  _state = &state;
  gotoAndStop(state.value);
  if (state == ButtonState::DISABLED) {
    deactivate();
  } else {
    // Does nothing during a press, as the button is active already; otherwise activate would drop
    // the release listeners that mousePressed has just added.
    activate();
  }
}

const ButtonState& CoreButton::state() const { return _state ? *_state : ButtonState::UP; }

void CoreButton::mousePressed(MouseEvent&) {
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  listenForRelease();
  // Must be read before setState changes it. For a toggle at UP, UP is kept and the state becomes
  // DOWN; a pinch then restores UP, while a plain release leaves DOWN and sends PRESSED.
  _stateBeforePress = &state();
  if (!_isToggle) {
    setState(ButtonState::DOWN);
  } else {
    setState(state() == ButtonState::DOWN ? ButtonState::UP : ButtonState::DOWN);
  }
}

void CoreButton::mouseReleased(MouseEvent& event) {
  stopListeningForRelease();
  // Back in place before the event goes out, so a handler that disables the button takes this
  // listener off again through deactivate.
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  if (event.isMultiTouch()) {
    // A finger of a pinch or a pan: the press is taken back and nothing is reported.
    setState(*_stateBeforePress);
    return;
  }
  if (!_isToggle) {
    setState(ButtonState::UP);
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
  } else {
    dispatchEvent(ButtonEvent(ButtonEvent::PRESSED));
  }
}

void CoreButton::listenForRelease() {
  addEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  addEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
}

void CoreButton::stopListeningForRelease() {
  removeEventListener(MouseEvent::MOUSE_UP, _releaseListener);
  removeEventListener(MouseEvent::RELEASE_OUTSIDE, _releaseListener);
}

}  // namespace gr::vop
