#pragma once

#include "core/display/keyboard/KeyboardProperties.h"

namespace gr::vop {

/** The fallback layout: 26 letter keys "a" to "z", digits and symbols on the second layer. */
class EnglishKeyboardProperties : public KeyboardProperties {
 public:
  EnglishKeyboardProperties();
};

}  // namespace gr::vop
