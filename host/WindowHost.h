#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>

#include "host/HostOptions.h"
#include "platform/base/Geometry.h"
#include "platform/runtime/Runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace platform::host {

class HostAudio;

/** The application in a window: the design surface letterboxed into the window and drawn at the
 *  window's pixel size, mouse, touch and keyboard input, the real clock, and sound on the
 *  machine's output (silent, but still moving with the clock, where there is none). */
class WindowHost {
 public:
  WindowHost(const HostOptions& options, std::ostream& err);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  /** Opens the window and the sound output and installs the device facts, the application
   *  services and the mixer as Mixer::main(). When there is no display (or SDL cannot start),
   *  prints why on err and returns false. */
  bool open();
  /** Runs until the window is closed or the application quits; returns the exit status. */
  int run();

  Runtime& runtime() { return _runtime; }

 private:
  double elapsedMs() const;
  void handle(const SDL_Event& event);
  /** A window position (SDL's window coordinates) on the stage. */
  Point toStage(double windowX, double windowY) const;
  /** A finger's normalised position on the stage. */
  Point fingerToStage(double nx, double ny) const;
  int pointerFor(std::int64_t fingerId, bool create);
  void present();
  void setInBackground(bool background);
  /** The system's hand over what asks for it, the arrow elsewhere, for the mouse. */
  void updateCursor();

  HostOptions _options;
  std::ostream& _err;
  Runtime _runtime;
  std::unique_ptr<HostAudio> _audio;
  bool _sdlStarted = false;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _texture = nullptr;
  int _textureWidth = 0;
  int _textureHeight = 0;
  bool _mustRedraw = true;
  bool _closed = false;
  // The real clock since open(), added to where the runtime's clock stood then.
  std::uint64_t _clockStart = 0;
  double _clockOffset = 0;
  std::map<std::int64_t, int> _fingers;
  SDL_Cursor* _arrowCursor = nullptr;
  SDL_Cursor* _handCursor = nullptr;
  // Where the mouse is on the stage while it is over the window.
  std::optional<Point> _mouse;
  bool _showsHand = false;
};

}  // namespace platform::host
