#include "app/containers/activities/findit/FindItIndicator.h"

#include "platform/display/MouseEvent.h"

namespace tavrin {

FindItIndicator::FindItIndicator() {
  // Registered only on this object, so it never outlives it.
  _clickListener = gr::vop::EventListener([this](platform::MouseEvent&) { clicked(); });
}

void FindItIndicator::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _hitObject = numChildren() > 0 ? getChildAt(0) : nullptr;
  _indicatorObject = numChildren() > 1 ? getChildAt(1) : nullptr;
  setState(ENABLED);
}

void FindItIndicator::activate() {
  if (_isActivated) return;
  addEventListener(platform::MouseEvent::CLICK, _clickListener);
  ControllerWithPH::activate();
  _handCursor = true;
}

void FindItIndicator::deactivate() {
  if (!_isActivated) return;
  removeEventListener(platform::MouseEvent::CLICK, _clickListener);
  ControllerWithPH::deactivate();
  _handCursor = false;
}

void FindItIndicator::setState(int state) {
  if (state == _state) return;
  _state = state;
  const bool enabled = state == ENABLED;
  if (enabled) {
    activate();
  } else {
    deactivate();
  }
  if (_hitObject) _hitObject->setVisible(enabled);
  if (_indicatorObject) _indicatorObject->setVisible(!enabled);
  gotoAndStop(state);
}

void FindItIndicator::setAsDummy() {
  if (!showOnSolve) setAlpha(0);
}

void FindItIndicator::clicked() {
  setState(DISABLED);
  dispatchEvent(platform::Event(SELECT));
}

void FindItIndicator::destroy() {
  deactivate();
  _hitObject.reset();
  _indicatorObject.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
