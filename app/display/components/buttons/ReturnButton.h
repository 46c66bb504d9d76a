#pragma once

#include "app/display/components/buttons/ButtonWithIcon.h"

namespace tavrin {

/** A push icon button with the RETURN icon. */
class ReturnButton : public ButtonWithIcon {
 public:
  ReturnButton();
};

}  // namespace tavrin
