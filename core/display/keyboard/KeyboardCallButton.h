#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace gr::vop {

/** The toggle button drawn on the keyboard: DOWN while the keyboard is shown, UP while hidden. */
class KeyboardCallButton : public CoreButton {
 public:
  /** Its frames (UP, DOWN, DISABLED) come from its linked drawing. */
  KeyboardCallButton();
  /** Draws the three frames in code. */
  KeyboardCallButton(double width, double height);
};

}  // namespace gr::vop
