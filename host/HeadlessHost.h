#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "host/HostOptions.h"
#include "host/KeyNames.h"
#include "host/StepTable.h"
#include "platform/base/Geometry.h"
#include "platform/runtime/Runtime.h"

namespace platform {
class Mixer;
}

namespace platform::host {

class HostAudio;
class Script;

/** The application without a window: a virtual clock that starts at 0 and moves only when a step
 *  says so, silent sound that moves with that clock, and input from the steps of a script.
 *  Creating it installs the device facts of the options, fresh recording application services
 *  and its mixer as Mixer::main(). */
class HeadlessHost {
 public:
  /** Messages of `echo` go to `out`; failures to `err`. */
  HeadlessHost(const HostOptions& options, std::ostream& out, std::ostream& err);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  /** The steps scripts may use; add to it before reading a script. */
  StepTable& steps() { return _steps; }
  const StepTable& steps() const { return _steps; }

  /** Runs the script's steps in order. A script with problems runs nothing: each is reported as
   *  "SCRIPT:LINE: message" on err. A step that fails is reported the same way and the run goes
   *  on. The application's quit ends the run after the step that asked. Returns the number of
   *  problems and failed steps. */
  int run(const Script& script);

  // What the steps do. Those that fail throw ScriptError.
  /** Moves the clock on by ms, running every frame and every call due on the way; sound
   *  positions move with it, so each call and frame sees them at its own time. */
  void wait(double ms);
  /** Moves the clock to the next frame boundary: exactly one frame runs. */
  void nextFrame();
  void press(double x, double y, int pointerId = 0);
  void move(double x, double y, int pointerId = 0);
  void release(double x, double y, int pointerId = 0);
  /** Two fingers, ids 1 and 2 (see platform::pinch); the clock does not move. */
  void pinch(Point centre, double startDistance, double endDistance, int steps);
  /** A row of fingers, ids 1 up (see platform::pan); the clock does not move. */
  void pan(Point from, Point to, int fingers, int steps);
  /** Press and release of the mouse at one point, then one frame. */
  void tap(double x, double y);
  /** The key goes down and up again. */
  void key(const KeyStroke& stroke);
  void type(const std::string& utf8);
  /** Draws the stage letterboxed into width x height pixels and writes it as PNG. */
  void shot(const std::string& file, int width, int height);
  /** A shot at the host's window size (--size, 1024 x 768 unless given). */
  void shot(const std::string& file) { shot(file, _options.width, _options.height); }
  /** Writes the display tree as JSON. */
  void dump(const std::string& file);
  void echo(const std::string& text);
  /** Decodes the MP3 file (see inputPath) and plays it; at its end, prints "ended FILE at T ms"
   *  with the clock's time then. */
  void play(const std::string& file);
  /** Shows the MP4 file (see inputPath) in a view of that viewport on top of the stage and plays
   *  it with its sound; at its end, prints "video ended FILE at T ms" and takes the view away. */
  void video(const std::string& file, const Rectangle& viewport);
  /** The application goes to the background, or comes back. */
  void enterBackground();
  void enterForeground();

  Runtime& runtime() { return _runtime; }
  Mixer& mixer() const;
  /** Where a file a step names is written: an absolute name as it is; a relative one inside the
   *  --out folder, else beside the script being run (else the working folder). */
  std::filesystem::path outputPath(const std::string& name) const;
  /** Where a file a step reads is: an absolute name as it is; a relative one beside the script
   *  being run (else in the working folder). */
  std::filesystem::path inputPath(const std::string& name) const;

 private:
  /** Steps the runtime to untilMs from one wake-up to the next, moving the sound on before each. */
  void clockTo(double untilMs);

  HostOptions _options;
  std::ostream& _out;
  std::ostream& _err;
  Runtime _runtime;
  StepTable _steps;
  std::unique_ptr<HostAudio> _audio;
  std::filesystem::path _scriptFolder;
};

}  // namespace platform::host
