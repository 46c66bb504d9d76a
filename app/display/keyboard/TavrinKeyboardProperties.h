#pragma once

#include "core/display/keyboard/KeyboardProperties.h"

namespace tavrin {

/** This application's layout: 32 Greek letter keys (the vowels with tonos and the final sigma
 *  among them), digits and symbols on the second layer. */
class TavrinKeyboardProperties : public gr::vop::KeyboardProperties {
 public:
  TavrinKeyboardProperties();
};

}  // namespace tavrin
