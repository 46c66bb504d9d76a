/*
 * Sets the base's two choices: EXAM icon, toggling on.
 */
#include "app/display/components/buttons/CheckButton.h"

#include "app/enum/ButtonIconTypes.h"

namespace tavrin {

CheckButton::CheckButton() : ButtonWithIcon(ButtonIconTypes::EXAM, true) {}

}  // namespace tavrin
