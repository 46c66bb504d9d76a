#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::host {

/** A key as the stage receives it: key code (KeyboardEvent's codes), the character it types
 *  (0 for none) and whether shift is held. */
struct KeyStroke {
  int keyCode = 0;
  std::uint32_t charCode = 0;
  bool shift = false;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

/** The key a script names: Enter, Backspace, Tab, Escape, Space, Delete, Shift, Left, Right, Up
 *  or Down (in any case), or one character (UTF-8): a letter gives its upper-case key code (with
 *  shift when it is upper case), a digit its own code, any other character code 0. */
std::optional<KeyStroke> keyByName(std::string_view name);

/** The key names keyByName knows, for messages. */
const char* keyNames();

}  // namespace platform::host
