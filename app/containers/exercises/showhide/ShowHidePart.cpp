/*
 * Ties a toggle button to an answer: a press shows or hides the answer by the button's state and
 * then tells the exercise, while solve and reset set both directly without telling it. Whether the
 * part is solved is read from the answer and not stored here. Either child may be missing; the
 * code then works with the other alone.
 */
#include "app/containers/exercises/showhide/ShowHidePart.h"

#include "app/containers/exercises/showhide/ShowHideAnswer.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/enum/ButtonState.h"

namespace tavrin {

using gr::vop::ButtonEvent;
using gr::vop::ButtonState;

void ShowHidePart::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _button = getFirstChildOfType<gr::vop::CoreButton>();
  _answer = getFirstChildOfType<ShowHideAnswer>();
  // Kept in a field because activate, deactivate and destroy must add and remove the same
  // listener; it has to exist before activate runs.
  _pressListener = listener(&ShowHidePart::buttonPressed);
  activate();
  applySbHidden();
}

void ShowHidePart::activate() {
  ControllerWithPH::activate();
  if (_button) {
    _button->setState(ButtonState::UP);
    _button->addEventListener(ButtonEvent::PRESSED, _pressListener);
  }
  showAnswer(false);
}

void ShowHidePart::deactivate() {
  ControllerWithPH::deactivate();
  if (_button) {
    _button->setState(ButtonState::DISABLED);
    _button->removeEventListener(ButtonEvent::PRESSED, _pressListener);
  }
  showAnswer(false);
}

void ShowHidePart::buttonPressed() {
  if (!_button) return;
  // The answer follows the button's state instead of being flipped, and is set before the report
  // so that isSolved already gives the new state.
  showAnswer(_button->state() == ButtonState::DOWN);
  if (auto exercise = _delegate.lock()) exercise->solvableUpdated(*this);
}

void ShowHidePart::solve() {
  if (_button) _button->setState(ButtonState::DOWN);
  showAnswer(true);
}

void ShowHidePart::reset() {
  if (_button) _button->setState(ButtonState::UP);
  showAnswer(false);
}

void ShowHidePart::showAnswer(bool v) {
  if (_answer) _answer->setVisible(v);
}

void ShowHidePart::setSbHidden(bool hidden) {
  _sbHidden = hidden;
  applySbHidden();
}

void ShowHidePart::applySbHidden() {
  if (_button) _button->setVisible(!_sbHidden);
}

bool ShowHidePart::isSolved() const { return _answer && _answer->isVisible(); }

void ShowHidePart::refresh() {
  ControllerWithPH::refresh();
  if (_button) _button->setState(ButtonState::UP);
}

void ShowHidePart::destroy() {
  if (_button) _button->removeEventListener(ButtonEvent::PRESSED, _pressListener);
  _button.reset();
  _answer.reset();
  _delegate.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
