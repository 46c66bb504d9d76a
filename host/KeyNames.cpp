/*
 * Turns a key name into a key code, a character and a shift state. A name longer than one byte is
 * first looked up in the table; what is not found there must decode to exactly one character, so
 * an unknown word gives nothing.
 */
#include "host/KeyNames.h"

#include <cctype>
#include <string>

#include "host/Utf8.h"
#include "platform/events/KeyboardEvent.h"

namespace platform::host {
namespace {

struct NamedKey {
  const char* name;
  int keyCode;
  std::uint32_t charCode;
  bool shift = false;
};
// Names here must be in lower case, since the lookup lowers only the name it is given.
constexpr NamedKey kKeys[] = {
    {"enter", KeyboardEvent::ENTER, 13},   {"return", KeyboardEvent::ENTER, 13},
    {"backspace", KeyboardEvent::BACKSPACE, 8}, {"tab", KeyboardEvent::TAB, 9},
    {"escape", KeyboardEvent::ESCAPE, 27}, {"esc", KeyboardEvent::ESCAPE, 27},
    {"space", KeyboardEvent::SPACE, 32},   {"delete", KeyboardEvent::DELETE, 127},
    {"shift", KeyboardEvent::SHIFT, 0, true},    {"left", KeyboardEvent::LEFT, 0},
    {"right", KeyboardEvent::RIGHT, 0},    {"up", KeyboardEvent::UP, 0},
    {"down", KeyboardEvent::DOWN, 0},
};

}  // namespace

const char* keyNames() { return "Enter, Backspace, Tab, Escape, Space, Delete, Shift, Left, Right, Up, Down"; }

std::optional<KeyStroke> keyByName(std::string_view name) {
  // The size counts bytes, so an accented letter goes through the table search unmatched and is
  // decoded below.
  if (name.size() > 1) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& key : kKeys) {
      if (lower == key.name) return KeyStroke{key.keyCode, key.charCode, key.shift};
    }
  }
  auto points = decodeUtf8(name);
  if (!points || points->size() != 1) return std::nullopt;
  std::uint32_t c = points->front();
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  // 'a' gives key code 65 with character 97; 'A' gives 65 with character 65 and shift.
  if (c >= 'a' && c <= 'z') return KeyStroke{static_cast<int>(c - 'a' + 'A'), c, false};
  if (c >= 'A' && c <= 'Z') return KeyStroke{static_cast<int>(c), c, true};
  if (c >= '0' && c <= '9') return KeyStroke{static_cast<int>(c), c, false};
  return KeyStroke{0, c, false};
}

}  // namespace platform::host
