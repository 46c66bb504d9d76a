/*
 * Runs the application in an SDL window: open() brings up video, window, renderer, device facts,
 * services and sound, and run() then turns input and real time into calls on one Runtime. A turn
 * of the loop waits for an event or the runtime's next wake time, steps the runtime, moves the
 * sound along and redraws when needed. Pictures go from the runtime's surface in memory through a
 * streaming texture to the window. run() needs a successful open(), because the window and the
 * clock both start there.
 */
#include "host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "host/HostAudio.h"
#include "host/SdlKeys.h"
#include "host/WindowServices.h"
#include "platform/base/DeviceFacts.h"
#include "platform/display/Stage.h"
#include "platform/render/Letterbox.h"

namespace platform::host {

WindowHost::WindowHost(const HostOptions& options, std::ostream& err)
    : _options(options), _err(err) {}

// Also cleans up after an open() that failed halfway, so each handle is tested first. The order
// runs from dependants to owners: SDL_DestroyRenderer frees the renderer's textures, so the
// texture must go before it.
WindowHost::~WindowHost() {
  _audio.reset();  // closes the output before SDL goes
  AppServices::setCurrent(nullptr);  // the services hold the window
  if (_handCursor) SDL_FreeCursor(_handCursor);
  if (_arrowCursor) SDL_FreeCursor(_arrowCursor);
  if (_texture) SDL_DestroyTexture(_texture);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  if (_sdlStarted) SDL_Quit();
}

bool WindowHost::open() {
  // Touch comes as finger events only, the mouse as mouse events only: no doubles either way.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Together with SDL_WINDOW_ALLOW_HIGHDPI below, this lets the renderer have more pixels than the
  // window has units, which is why toStage() scales.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  auto fail = [&](const char* what) {
    _err << "tavrin: cannot open a window: " << what << " (" << SDL_GetError() << ")\n"
         << "Is there a display? To run without one, use: tavrin --headless SCRIPT" << std::endl;
    return false;
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("the video system does not start");
  // Set at once, so that a failure further down still leads to SDL_Quit in the destructor.
  _sdlStarted = true;
  // Without a display SDL falls back to drivers that show nothing; a window nobody sees would run
  // for ever. They serve only when asked for by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    // fail() prints SDL_GetError(), and SDL itself has succeeded here, so the reason has to be put
    // there first.
    SDL_SetError("SDL found only its '%s' video driver", driver.c_str());
    return fail("there is no display");
  }
  _window = SDL_CreateWindow("Tavrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width, _options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) return fail("SDL made no window");
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to whatever renderer SDL can offer when there is no accelerated one.
  if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, 0);
  if (!_renderer) return fail("SDL made no renderer for the window");

  DeviceFacts facts = DeviceFacts::ofBuildMachine();
  SDL_DisplayMode mode;
  // The facts start from the build machine's, and a query that fails leaves its value as it was.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    facts.screenResolutionX = mode.w;
    facts.screenResolutionY = mode.h;
  }
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts.screenDPI = dpi;
  if (SDL_GetNumTouchDevices() > 0) facts.touchscreenType = TouchscreenType::Finger;
  DeviceFacts::setCurrent(_options.deviceFacts(facts));
  // The services take the window's pointer, so this can only follow its creation.
  AppServices::setCurrent(std::make_shared<WindowServices>(_window));
  _audio = HostAudio::systemOutput(_runtime.now());

  _arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

  SDL_StartTextInput();
  // The two clock values belong together: one is the counter's reading, the other the runtime's
  // time at that same moment.
  _clockStart = SDL_GetPerformanceCounter();
  _clockOffset = _runtime.now();
  _runtime.setDropLateFrames(true);
  return true;
}

// Runtime time in milliseconds. With an offset of 500, a counter of 10,000,000 ticks a second and
// 2,500,000 ticks gone by, the result is 500 + 250 = 750.
double WindowHost::elapsedMs() const {
  return _clockOffset + static_cast<double>(SDL_GetPerformanceCounter() - _clockStart) * 1000.0 /
                            static_cast<double>(SDL_GetPerformanceFrequency());
}

int WindowHost::run() {
  while (!_closed && !AppServices::current().quitRequested()) {
    double wait = _runtime.nextWakeTime() - elapsedMs();
    // Rounding up avoids waking just before the due time and spinning: 16.2 ms becomes 17. Overdue
    // work gives 0, and a distant wake time is cut to 100, so the loop still comes round to look
    // at the quit request and the cursor.
    int timeout = static_cast<int>(std::clamp(std::ceil(wait), 0.0, 100.0));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) {
      // What was due before the input runs first.
      _runtime.step(elapsedMs());
      handle(event);
      while (SDL_PollEvent(&event)) handle(event);
    }
    _runtime.step(elapsedMs());
    // Follows the step, so that the sound is advanced to the time the runtime has just reached.
    if (_audio) _audio->advanceTo(_runtime.now());
    // Window events can demand a redraw even when the runtime has nothing new to show.
    if (_mustRedraw || _runtime.needsRender()) present();
    updateCursor();
  }
  return 0;
}

// Goes from window units to output pixels, then through the letterbox to the stage. In a window
// 800 units wide with 1600 pixels, x = 100 becomes pixel 200 first. A window of no size uses a
// scale of 1 instead of dividing by zero.
Point WindowHost::toStage(double windowX, double windowY) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(_window, &ww, &wh);
  SDL_GetRendererOutputSize(_renderer, &pw, &ph);
  double sx = ww > 0 ? double(pw) / ww : 1, sy = wh > 0 ? double(ph) / wh : 1;
  auto& stage = *_runtime.stage();
  return Letterbox::fit(pw, ph, stage.stageWidth(), stage.stageHeight()).toStage({windowX * sx, windowY * sy});
}

// SDL gives finger positions as fractions of the window, so they are multiplied straight into
// pixels: 0.5 of 1600 is 800.
Point WindowHost::fingerToStage(double nx, double ny) const {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(_renderer, &pw, &ph);
  auto& stage = *_runtime.stage();
  return Letterbox::fit(pw, ph, stage.stageWidth(), stage.stageHeight()).toStage({nx * pw, ny * ph});
}

// Fingers get the smallest free pointer id from 1 up (0 is the mouse).
int WindowHost::pointerFor(std::int64_t fingerId, bool create) {
  if (auto it = _fingers.find(fingerId); it != _fingers.end()) return it->second;
  // Movement and lifting do not create an id; -1 tells the caller that this finger was never
  // registered as down.
  if (!create) return -1;
  // With ids 1 and 2 in use and the first finger lifted, the next new finger gets 1 again.
  int id = 1;
  while (std::any_of(_fingers.begin(), _fingers.end(), [&](auto& f) { return f.second == id; })) ++id;
  _fingers[fingerId] = id;
  return id;
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _closed = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events that SDL made from touch are dropped, as the finger cases deal with those,
      // and only the left button counts.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Point p = toStage(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        _runtime.pointerDown(p.x, p.y, 0);
      } else {
        _runtime.pointerUp(p.x, p.y, 0);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Point p = toStage(event.motion.x, event.motion.y);
      // Remembered in stage coordinates for updateCursor(), which runs even when the mouse is
      // still.
      _mouse = p;
      _runtime.pointerMove(p.x, p.y, 0);
      break;
    }
    case SDL_FINGERDOWN: {
      Point p = fingerToStage(event.tfinger.x, event.tfinger.y);
      _runtime.pointerDown(p.x, p.y, pointerFor(event.tfinger.fingerId, true));
      break;
    }
    case SDL_FINGERMOTION: {
      int id = pointerFor(event.tfinger.fingerId, false);
      Point p = fingerToStage(event.tfinger.x, event.tfinger.y);
      if (id > 0) _runtime.pointerMove(p.x, p.y, id);
      break;
    }
    case SDL_FINGERUP: {
      // The id must be read before the erase below, which frees it for another finger.
      int id = pointerFor(event.tfinger.fingerId, false);
      Point p = fingerToStage(event.tfinger.x, event.tfinger.y);
      if (id > 0) {
        _fingers.erase(event.tfinger.fingerId);
        _runtime.pointerUp(p.x, p.y, id);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Keys that keyFromSdl() does not map are ignored here; typed text arrives separately as
      // SDL_TEXTINPUT.
      if (auto key = keyFromSdl(event.key.keysym.sym, event.key.keysym.mod)) {
        if (event.type == SDL_KEYDOWN) {
          _runtime.keyDown(key->keyCode, key->charCode, key->shift);
        } else {
          _runtime.keyUp(key->keyCode, key->charCode, key->shift);
        }
      }
      break;
    case SDL_TEXTINPUT:
      _runtime.textInput(event.text.text);
      break;
    case SDL_TEXTEDITING:
      _runtime.textEditing(event.edit.text);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setInBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setInBackground(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
          _mustRedraw = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          // Without a position updateCursor() does nothing until the mouse moves over the window
          // again.
          _mouse.reset();
          _runtime.pointerLeave(0);
          break;
        // Losing the keyboard focus counts as going to the background, so the sound pauses even if
        // the window stays visible.
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setInBackground(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setInBackground(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          _closed = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void WindowHost::setInBackground(bool background) {
  if (_audio) _audio->setPaused(background);
  _runtime.setInBackground(background);
}

void WindowHost::updateCursor() {
  // Checked on every turn: what lies under a still mouse changes as the book moves.
  if (!_mouse || !_handCursor || !_arrowCursor) return;
  const bool hand = _runtime.stage()->cursorAt(_mouse->x, _mouse->y) == Cursor::Hand;
  // The cursor is set only on a change; _showsHand starts as false, which stands for the arrow.
  if (hand == _showsHand) return;
  _showsHand = hand;
  SDL_SetCursor(hand ? _handCursor : _arrowCursor);
}

void WindowHost::present() {
  int pw = 0, ph = 0;
  // An output without pixels cannot be drawn to. _mustRedraw keeps its value, so a pending redraw
  // is tried again on a later turn.
  if (SDL_GetRendererOutputSize(_renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
  // The texture and the runtime's render size change together, because SDL_UpdateTexture below
  // reads a whole texture's worth of pixels from the surface.
  if (!_texture || _textureWidth != pw || _textureHeight != ph) {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    if (!_texture) {
      _err << "tavrin: cannot draw into the window: " << SDL_GetError() << std::endl;
      _closed = true;
      return;
    }
    // The surface replaces what is in the window; its alpha must not blend with the cleared
    // background.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _textureWidth = pw;
    _textureHeight = ph;
    _runtime.setRenderSize(pw, ph);
  }
  _runtime.render();
  const RenderSurface& surface = _runtime.renderer().surface();
  SDL_UpdateTexture(_texture, nullptr, surface.data(), surface.stride());
  SDL_RenderClear(_renderer);
  SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
  SDL_RenderPresent(_renderer);
  _mustRedraw = false;
}

}  // namespace platform::host
