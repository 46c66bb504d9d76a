/*
 * Switches a findable place between two states, with setState keeping clickability, child
 * visibility and frame together. A click goes through it before listeners are told.
 */
#include "app/containers/activities/findit/FindItIndicator.h"

namespace tavrin {

void FindItIndicator::initWithComponents() {
  ButtonWithContent::initWithComponents();
  _hitObject = numChildren() > 0 ? getChildAt(0) : nullptr;
  _indicatorObject = numChildren() > 1 ? getChildAt(1) : nullptr;
  // The state starts at 0, which differs from ENABLED, so this first call is not skipped as
  // unchanged.
  setState(ENABLED);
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

void FindItIndicator::mouseClick(platform::MouseEvent&) {
  // Must precede the event: FindItController reads this state to decide whether the page is
  // complete.
  setState(DISABLED);
  dispatchEvent(platform::Event(SELECT));
}

void FindItIndicator::destroy() {
  deactivate();
  _hitObject.reset();
  _indicatorObject.reset();
  ButtonWithContent::destroy();
}

}  // namespace tavrin
