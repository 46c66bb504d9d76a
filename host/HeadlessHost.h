#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "host/HostOptions.h"
#include "host/KeyNames.h"
#include "host/StepTable.h"
#include "platform/runtime/Runtime.h"

namespace platform::host {

class HostAudio;
class Script;

/** The application without a window: a virtual clock that starts at 0 and moves only when a step
 *  says so, silent sound, and input from the steps of a script. Creating it installs the device
 *  facts of the options and fresh recording application services. */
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
  /** Replaces the silent sound; null puts it back. */
  void setAudio(std::unique_ptr<HostAudio> audio);

  /** Runs the script's steps in order. A script with problems runs nothing: each is reported as
   *  "SCRIPT:LINE: message" on err. A step that fails is reported the same way and the run goes
   *  on. The application's quit ends the run after the step that asked. Returns the number of
   *  problems and failed steps. */
  int run(const Script& script);

  // What the steps do. Those that fail throw ScriptError.
  /** Moves the clock on by ms, running every frame and every call due on the way. */
  void wait(double ms);
  /** Moves the clock to the next frame boundary: exactly one frame runs. */
  void nextFrame();
  void press(double x, double y, int pointerId = 0);
  void move(double x, double y, int pointerId = 0);
  void release(double x, double y, int pointerId = 0);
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
  /** The application goes to the background, or comes back. */
  void enterBackground();
  void enterForeground();

  Runtime& runtime() { return _runtime; }
  /** Where a file a step names is written: an absolute name as it is; a relative one inside the
   *  --out folder, else beside the script being run (else the working folder). */
  std::filesystem::path outputPath(const std::string& name) const;

 private:
  void afterClockMoved();

  HostOptions _options;
  std::ostream& _out;
  std::ostream& _err;
  Runtime _runtime;
  StepTable _steps;
  std::unique_ptr<HostAudio> _audio;
  std::filesystem::path _scriptFolder;
};

}  // namespace platform::host
