#pragma once

#include <cstdint>
#include <string>

#include "platform/events/Event.h"

namespace platform {

/** A key of the device's keyboard, sent to the focused object or the stage. */
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  // Key codes of the keys the book and the hosts care about.
  static constexpr int BACKSPACE = 8;
  static constexpr int TAB = 9;
  static constexpr int ENTER = 13;
  static constexpr int SHIFT = 16;
  static constexpr int ESCAPE = 27;
  static constexpr int SPACE = 32;
  static constexpr int LEFT = 37;
  static constexpr int UP = 38;
  static constexpr int RIGHT = 39;
  static constexpr int DOWN = 40;
  static constexpr int DELETE = 46;

  KeyboardEvent(std::string type, int keyCode, std::uint32_t charCode = 0, bool shiftKey = false)
      : Event(std::move(type), true), _keyCode(keyCode), _charCode(charCode), _shiftKey(shiftKey) {}

  int keyCode() const { return _keyCode; }
  /** The Unicode code point the key types, 0 for none. */
  std::uint32_t charCode() const { return _charCode; }
  bool shiftKey() const { return _shiftKey; }

 private:
  int _keyCode;
  std::uint32_t _charCode;
  bool _shiftKey;
};

/** Text typed or composed with the device's keyboard, UTF-8. */
class TextEvent : public Event {
 public:
  static constexpr const char* TEXT_INPUT = "textInput";
  /** Text being composed (not yet committed); empty when composition ends. */
  static constexpr const char* TEXT_EDITING = "textEditing";

  TextEvent(std::string type, std::string text) : Event(std::move(type), true), _text(std::move(text)) {}
  const std::string& text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace platform
