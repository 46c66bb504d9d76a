/*
 * Turns the time a host reports into loop advances and stage frames, and hands input, background
 * changes and drawing on to the stage, the application services and the renderer. step() is the
 * centre: it brings the main loop up to each frame boundary, runs the frame there, then brings the
 * loop up to the requested time. Boundaries are computed from an origin and a frame count rather
 * than by adding intervals, so rounding errors do not pile up.
 */
#include "platform/runtime/Runtime.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/AppServices.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/TimelineClip.h"
#include "platform/render/ObjectPainters.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldPainter.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

/** Refuses a step from inside a step (a timer or a listener that steps the runtime). */
class StepGuard {
 public:
  explicit StepGuard(bool& stepping) : _stepping(stepping) {
    // Throws before the flag is touched. A constructor that throws gets no destructor call, so the
    // outer step's flag stays set.
    if (_stepping) throw std::logic_error("The runtime cannot be stepped from inside its own step.");
    _stepping = true;
  }
  ~StepGuard() { _stepping = false; }
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;

 private:
  bool& _stepping;
};

}  // namespace

Runtime::Runtime(double stageWidth, double stageHeight)
    : _width(stageWidth),
      _height(stageHeight),
      _stage(std::make_shared<Stage>(stageWidth, stageHeight)),
      _renderer(static_cast<int>(std::ceil(stageWidth)), static_cast<int>(std::ceil(stageHeight))) {
  // The clock goes on from wherever the loop stands (0 in a fresh process).
  _now = _frameOrigin = Loop::main().now();
  _frameRate = _stage->frameRate();
  registerObjectPainter(typeid(TextField), [](cairo_t* cr, const DisplayObject& object) {
    paintTextField(cr, static_cast<const TextField&>(object));
  });
}

Runtime::~Runtime() = default;

void Runtime::reset() {
  Loop::main().reset();
  Tweens::main().killAll();
  _stage = std::make_shared<Stage>(_width, _height);
  _stage->invalidate();  // the renderer must not take the new stage for the one it drew last
  TimelineClip::flushFrameScripts();
  _now = 0;
  _frameCount = 0;
  _frameOrigin = 0;
  _frameRate = _stage->frameRate();
  _framesSinceOrigin = 0;
}

// The count is multiplied before the division, so at 24 frames per second the 24th boundary falls
// on exactly 1000 ms.
double Runtime::nextFrameTime() const {
  double rate = _stage->frameRate();
  if (rate != _frameRate) {
    // A frame rate set since the last frame counts from that frame.
    double last = _frameOrigin + static_cast<double>(_framesSinceOrigin) * 1000.0 / _frameRate;
    // With origin 0, 10 frames run at 25 per second and the rate now 50, the last frame was at 400
    // and the next is due at 420.
    return last + 1000.0 / rate;
  }
  return _frameOrigin + static_cast<double>(_framesSinceOrigin + 1) * 1000.0 / _frameRate;
}

double Runtime::nextWakeTime() const { return std::min(nextFrameTime(), Loop::main().nextDue()); }

// Moves the origin to the last boundary and restarts the count, which must happen before
// _frameRate changes because the old interval is needed. In the example of nextFrameTime the
// origin becomes 400 and the result is still 420.
void Runtime::syncFrameRate() {
  double rate = _stage->frameRate();
  if (rate == _frameRate) return;
  _frameOrigin += static_cast<double>(_framesSinceOrigin) * 1000.0 / _frameRate;
  _framesSinceOrigin = 0;
  _frameRate = rate;
}

void Runtime::step(double nowMs) {
  StepGuard guard(_stepping);
  // The negated comparison also catches NaN. An infinite time would keep the loop below running
  // frames without end.
  if (!(nowMs > _now) || !std::isfinite(nowMs)) nowMs = _now;
  Loop& loop = Loop::main();
  while (true) {
    // Checked on every pass, because the frame just run may have set another rate.
    syncFrameRate();
    double frameAt = nextFrameTime();
    if (frameAt > nowMs) break;
    if (_dropLateFrames) {
      // Skip to the last boundary at or before now.
      auto last = static_cast<std::uint64_t>(std::floor((nowMs - _frameOrigin) * _frameRate / 1000.0));
      while (last > 0 && _frameOrigin + static_cast<double>(last) * 1000.0 / _frameRate > nowMs) --last;
      // At 50 frames per second with origin 0, 2 frames counted and now at 105, last is 5. The
      // count becomes 4 and frameAt 100, so boundaries 3 and 4 get no frame and do not enter
      // _frameCount.
      if (last > _framesSinceOrigin + 1) {
        _framesSinceOrigin = last - 1;
        frameAt = nextFrameTime();
      }
    }
    // Calls run here still read the previous time from now(), since _now moves only afterwards.
    guarded([&] { loop.advanceTo(frameAt); });
    _now = frameAt;
    // Counted before the frame runs, so code inside it that asks for nextFrameTime() gets the
    // following boundary.
    ++_framesSinceOrigin;
    runFrame();
  }
  guarded([&] { loop.advanceTo(nowMs); });
  _now = nowMs;
}

void Runtime::runFrame() {
  ++_frameCount;
  auto stage = _stage;  // a frame may reset or replace nothing of ours, but keep it alive throughout
  guarded([&] { stage->tick(); });
  guarded([&] { Tweens::main().update(_now); });
  guarded([] { TimelineClip::flushFrameScripts(); });
}

void Runtime::pointerDown(double x, double y, int pointerId) {
  guarded([&] { _stage->pointerDown(x, y, pointerId); });
}
void Runtime::pointerMove(double x, double y, int pointerId) {
  guarded([&] { _stage->pointerMove(x, y, pointerId); });
}
void Runtime::pointerUp(double x, double y, int pointerId) {
  guarded([&] { _stage->pointerUp(x, y, pointerId); });
}
void Runtime::pointerLeave(int pointerId) {
  guarded([&] { _stage->pointerLeave(pointerId); });
}
void Runtime::keyDown(int keyCode, std::uint32_t charCode, bool shift) {
  guarded([&] { _stage->keyDown(keyCode, charCode, shift); });
}
void Runtime::keyUp(int keyCode, std::uint32_t charCode, bool shift) {
  guarded([&] { _stage->keyUp(keyCode, charCode, shift); });
}
void Runtime::textInput(const std::string& utf8) {
  guarded([&] { _stage->textInput(utf8); });
}
void Runtime::textEditing(const std::string& utf8) {
  guarded([&] { _stage->textEditing(utf8); });
}

void Runtime::setInBackground(bool background) {
  AppServices& services = AppServices::current();
  if (services.inBackground() == background) return;
  if (background) {
    services.enterBackground();
  } else {
    services.enterForeground();
  }
  // Holds the stage through the dispatch, as a listener that resets the runtime replaces _stage.
  auto stage = _stage;
  guarded([&] { stage->dispatchEvent(Event(background ? Event::DEACTIVATE : Event::ACTIVATE)); });
}

void Runtime::setRenderSize(int pixelWidth, int pixelHeight) { _renderer.setSize(pixelWidth, pixelHeight); }

bool Runtime::render() {
  bool drew = false;
  guarded([&] { drew = _renderer.renderIfNeeded(*_stage); });
  return drew;
}

}  // namespace platform
