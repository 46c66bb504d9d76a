/*
 * Passes the full-screen request to the base class first, then applies it to the SDL window,
 * reporting a refusal by SDL.
 */
#include "host/WindowServices.h"

#include <SDL.h>

#include <string>

#include "platform/base/Diagnostics.h"

namespace platform::host {

void WindowServices::setFullScreenInteractive(bool on) {
  AppServices::setFullScreenInteractive(on);
  if (!_window) return;
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    report(std::string("Cannot change full screen: ") + SDL_GetError());
  }
}

}  // namespace platform::host
