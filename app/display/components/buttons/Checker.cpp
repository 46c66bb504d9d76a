/*
 * Shows a right or wrong mark, using the state itself as the frame number; states other than the
 * three are ignored.
 */
#include "app/display/components/buttons/Checker.h"

#include "app/enum/ButtonIconTypes.h"

namespace tavrin {

Checker::Checker() {
  stop();
  setVisible(false);
}

void Checker::initWithStage(platform::Event* event) {
  CoreMC::initWithStage(event);
  stop();
  _icon = getFirstChildOfType<ButtonIcon>();
  setState(DEFAULT);
}

void Checker::setState(int state) {
  if (state == CORRECT || state == WRONG) {
    // Looks again if no icon was found yet, as before initWithStage.
    if (!_icon) _icon = getFirstChildOfType<ButtonIcon>();
    if (_icon) _icon->setType(state == CORRECT ? ButtonIconTypes::CHECK : ButtonIconTypes::EX);
    gotoAndStop(state);
    setVisible(true);
  } else if (state == DEFAULT) {
    setVisible(false);
  }
}

}  // namespace tavrin
