#pragma once

namespace gr::vop {

/** The names of the special keys in a layout's key-index map. */
struct KeyID {
  static constexpr const char* SHIFT_TAB = "shiftTab";
  static constexpr const char* FN = "fn";
  static constexpr const char* BACKSPACE = "backspace";
  static constexpr const char* SPACE = "space";
  static constexpr const char* PERIOD = "period";
  static constexpr const char* ENTER = "enter";
};

}  // namespace gr::vop
