#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform {

/** The application's turn of the world: owns the stage, moves the main loop's clock and runs the
 *  stage frames at the stage's frame rate. Hosts feed it the time and the input; it never looks at
 *  a real clock itself. One runtime at a time drives Loop::main(). */
class Runtime {
 public:
  /** Starts at the main loop's time (0 in a fresh process); the first frame comes one frame
   *  interval later. */
  explicit Runtime(double stageWidth = 1024, double stageHeight = 768);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /** For tests: a fresh stage of the same size, the loop and the tweens emptied, the clock and
   *  the frame count back at 0. */
  void reset();

  /** Moves the clock to nowMs (an earlier time changes nothing): posted tasks and due calls run
   *  in time order, and every frame boundary on the way (each 1000 / frame rate ms) runs one
   *  frame: the stage's tick, the tweens' update, then the frame scripts. Calls due at a boundary
   *  run before its frame. Errors go to handleUncaught and the step goes on. */
  void step(double nowMs);
  /** With dropping on, a step that finds several frames due runs only the last of them (a window
   *  host that fell behind); off (the default), every frame runs. */
  void setDropLateFrames(bool drop) { _dropLateFrames = drop; }

  // Input from the host, in stage coordinates; pointer 0 is the mouse.
  void pointerDown(double x, double y, int pointerId = 0);
  void pointerMove(double x, double y, int pointerId = 0);
  void pointerUp(double x, double y, int pointerId = 0);
  void pointerLeave(int pointerId = 0);
  void keyDown(int keyCode, std::uint32_t charCode = 0, bool shift = false);
  void keyUp(int keyCode, std::uint32_t charCode = 0, bool shift = false);
  void textInput(const std::string& utf8);
  void textEditing(const std::string& utf8);
  /** The application went to the background (true) or came back (false): the application
   *  services' callbacks run and the stage receives "deactivate" or "activate". Telling the same
   *  state twice does nothing. */
  void setInBackground(bool background);

  /** The window's size in pixels, that the picture is drawn at (at first the stage's size). */
  void setRenderSize(int pixelWidth, int pixelHeight);
  /** Draws the stage letterboxed into the renderer's surface, when anything changed since the
   *  last time; returns whether it drew. A drawing that fails goes to handleUncaught. */
  bool render();

  const StagePtr& stage() const { return _stage; }
  /** The clock, in ms of the main loop. */
  double now() const { return _now; }
  /** The stage frames run so far. */
  std::uint64_t frameCount() const { return _frameCount; }
  /** The time of the next frame boundary. */
  double nextFrameTime() const;
  /** The earlier of the next frame boundary and the next scheduled call: when a host that waits
   *  should wake up (input aside). */
  double nextWakeTime() const;

  /** Whether the picture on the renderer's surface is out of date. */
  bool needsRender() const { return _renderer.needsRedraw(*_stage); }
  /** The picture lies in renderer().surface(). */
  const Renderer& renderer() const { return _renderer; }

 private:
  void runFrame();
  void syncFrameRate();

  double _width, _height;
  StagePtr _stage;
  double _now = 0;
  std::uint64_t _frameCount = 0;
  // Frame boundaries are origin + n * interval; the origin moves when the frame rate changes.
  double _frameOrigin = 0;
  double _frameRate = 0;
  std::uint64_t _framesSinceOrigin = 0;
  bool _dropLateFrames = false;
  bool _stepping = false;
  Renderer _renderer;
};

}  // namespace platform
