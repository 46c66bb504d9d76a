/*
 * Changes the mark and the button's state together, so a checked button stays disabled until
 * uncheck. Without a Checker child, only the button's state changes.
 */
#include "app/display/components/buttons/SolutionButtonWithCheck.h"

namespace tavrin {

void SolutionButtonWithCheck::initWithStage(platform::Event* event) {
  SolutionButton::initWithStage(event);
  _checker = getLastChildOfType<Checker>();
}

void SolutionButtonWithCheck::check(bool right) {
  if (_checker) _checker->setState(right ? Checker::CORRECT : Checker::WRONG);
  setState(gr::vop::ButtonState::DISABLED);
}

void SolutionButtonWithCheck::uncheck() {
  if (_checker) _checker->setState(Checker::DEFAULT);
  setState(gr::vop::ButtonState::UP);
}

}  // namespace tavrin
