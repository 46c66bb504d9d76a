/*
 * Sets the base's two choices: RETURN icon, toggling off.
 */
#include "app/display/components/buttons/ReturnButton.h"

#include "app/enum/ButtonIconTypes.h"

namespace tavrin {

ReturnButton::ReturnButton() : ButtonWithIcon(ButtonIconTypes::RETURN, false) {}

}  // namespace tavrin
