#include "app/display/components/buttons/SolutionButton.h"

#include "app/enum/ButtonIconTypes.h"
#include "platform/display/Container.h"

namespace tavrin {

SolutionButton::SolutionButton() : ButtonWithIcon(ButtonIconTypes::KEY, true) {}

void SolutionButton::initWithStage(platform::Event* event) {
  ButtonWithIcon::initWithStage(event);
  platform::Point place = parent() ? parent()->globalToLocal(STAGE_POSITION) : STAGE_POSITION;
  setX(place.x);
  setY(place.y);
  // Bounds of nothing (a declaration with no drawing) leave the scale at 0, from which no size can
  // be reached: the size is taken from the button's own drawing.
  setScaleX(1);
  setScaleY(1);
  setWidth(SIZE);
  setHeight(SIZE);
}

}  // namespace tavrin
