#pragma once

#include <optional>

#include "host/KeyNames.h"

namespace platform::host {

/** The stage's key for an SDL key code and modifier state, or nothing for keys the stage does not
 *  know (function keys, modifiers other than shift, media keys). Letters type their character in
 *  the case that shift and caps lock give. */
std::optional<KeyStroke> keyFromSdl(int sdlKeycode, unsigned modifiers);

}  // namespace platform::host
