#pragma once

#include "core/display/components/buttons/CoreButton.h"

namespace gr::vop {

/** The toggle button drawn on the keyboard: DOWN while the keyboard is shown, UP while hidden. */
class KeyboardCallButton : public CoreButton {
 public:
  KeyboardCallButton(double width, double height);
};

}  // namespace gr::vop
