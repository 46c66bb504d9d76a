#pragma once

#include "platform/base/AppServices.h"

struct SDL_Window;

namespace platform::host {

/** The application services of the window host: full screen on the window itself; quit is
 *  recorded and the host's loop ends on it. */
class WindowServices : public AppServices {
 public:
  explicit WindowServices(SDL_Window* window) : _window(window) {}

  void setFullScreenInteractive(bool on) override;

 private:
  SDL_Window* _window;
};

}  // namespace platform::host
