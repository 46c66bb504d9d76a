/*
 * Maps an SDL key code and its modifiers to a key stroke: a switch handles the named keys, then
 * two ranges handle letters and digits. The named keys get the same key codes and characters as in
 * keyByName.
 */
#include "host/SdlKeys.h"

#include <SDL.h>

#include "platform/events/KeyboardEvent.h"

namespace platform::host {

std::optional<KeyStroke> keyFromSdl(int sdlKeycode, unsigned modifiers) {
  bool shift = (modifiers & KMOD_SHIFT) != 0;
  bool caps = (modifiers & KMOD_CAPS) != 0;
  switch (sdlKeycode) {
    case SDLK_BACKSPACE: return KeyStroke{KeyboardEvent::BACKSPACE, 8, shift};
    case SDLK_TAB: return KeyStroke{KeyboardEvent::TAB, 9, shift};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyStroke{KeyboardEvent::ENTER, 13, shift};
    case SDLK_LSHIFT:
    // Shift counts as held whatever the modifiers say, as it does in keyByName.
    case SDLK_RSHIFT: return KeyStroke{KeyboardEvent::SHIFT, 0, true};
    case SDLK_ESCAPE: return KeyStroke{KeyboardEvent::ESCAPE, 27, shift};
    case SDLK_SPACE: return KeyStroke{KeyboardEvent::SPACE, 32, shift};
    case SDLK_LEFT: return KeyStroke{KeyboardEvent::LEFT, 0, shift};
    case SDLK_UP: return KeyStroke{KeyboardEvent::UP, 0, shift};
    case SDLK_RIGHT: return KeyStroke{KeyboardEvent::RIGHT, 0, shift};
    case SDLK_DOWN: return KeyStroke{KeyboardEvent::DOWN, 0, shift};
    case SDLK_DELETE: return KeyStroke{KeyboardEvent::DELETE, 127, shift};
    default: break;
  }
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
    int upper = sdlKeycode - SDLK_a + 'A';
    // Shift and caps lock cancel out: on the A key either one alone types 65, while both or
    // neither type 97.
    auto typed = static_cast<std::uint32_t>(shift != caps ? upper : sdlKeycode);
    return KeyStroke{upper, typed, shift};
  }
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
    // What a shifted digit types depends on the keyboard layout, so only its key code is given.
    return KeyStroke{sdlKeycode, shift ? 0u : static_cast<std::uint32_t>(sdlKeycode), shift};
  }
  return std::nullopt;
}

}  // namespace platform::host
