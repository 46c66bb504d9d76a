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
  setState(ButtonState::UP);
}

void CoreButton::activate() {
  if (_isActivated) return;
  stopListeningForRelease();
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  CoreMC::activate();
  _handCursor = true;
}

void CoreButton::deactivate() {
  if (!_isActivated) return;
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  stopListeningForRelease();
  CoreMC::deactivate();
  _handCursor = false;
}

void CoreButton::setState(const ButtonState& state) {
  if (_state == &state) return;
  _state = &state;
  gotoAndStop(state.value);
  if (state == ButtonState::DISABLED) {
    deactivate();
  } else {
    activate();
  }
}

const ButtonState& CoreButton::state() const { return _state ? *_state : ButtonState::UP; }

void CoreButton::mousePressed(MouseEvent&) {
  removeEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
  listenForRelease();
  if (!_isToggle) {
    setState(ButtonState::DOWN);
  } else {
    setState(state() == ButtonState::DOWN ? ButtonState::UP : ButtonState::DOWN);
  }
}

void CoreButton::mouseReleased(MouseEvent&) {
  stopListeningForRelease();
  addEventListener(MouseEvent::MOUSE_DOWN, _pressListener);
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
