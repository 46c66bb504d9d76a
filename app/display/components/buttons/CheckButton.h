#pragma once

#include "app/display/components/buttons/ButtonWithIcon.h"

namespace tavrin {

/** A toggle icon button with the EXAM icon. */
class CheckButton : public ButtonWithIcon {
 public:
  CheckButton();
};

}  // namespace tavrin
