/*
 * Runs a script against the application with no window. run() hands this host to each step's
 * action, and the actions call the public methods, which pass input to the runtime, move the clock
 * or write files. Time passes only through clockTo(), which wait() and nextFrame() use, and the
 * silent sound device is moved on along with the runtime. Failures travel as exceptions up to
 * run(), which reports them with the script's line and counts them.
 */
#include "host/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "host/HostAudio.h"
#include "host/Script.h"
#include "host/StandardSteps.h"
#include "host/TreeDump.h"
#include "platform/base/AppServices.h"
#include "platform/base/DeviceFacts.h"
#include "platform/display/Stage.h"
#include "platform/gesture/SyntheticTouch.h"
#include "platform/render/Renderer.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundFile.h"
#include "platform/time/Loop.h"
#include "platform/video/VideoSound.h"
#include "platform/video/VideoView.h"

namespace platform::host {
namespace {

void makeParentFolder(const std::filesystem::path& file) {
  std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be written
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
}

/** Milliseconds rounded to thousandths, without trailing zeros: "626.939", "1000". */
std::string formatMs(double ms) {
  // "%.3f" always leaves a decimal point, so stripping zeros cannot eat into the whole part: 1000
  // becomes "1000.000", then "1000.", then "1000". A tiny negative such as -0.0001 rounds to minus
  // zero and would print as "-0", which the last line turns into "0".
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", std::round(ms * 1000) / 1000);
  std::string out = text;
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

}  // namespace

// The silent device starts at the runtime's present time, so _runtime must be constructed before
// _audio; the order of the members in the class ensures that, not the order written here. The
// window size from the options also serves as the reported screen resolution.
HeadlessHost::HeadlessHost(const HostOptions& options, std::ostream& out, std::ostream& err)
    : _options(options), _out(out), _err(err), _steps(standardSteps()), _audio(HostAudio::silent(_runtime.now())) {
  DeviceFacts facts = DeviceFacts::ofBuildMachine();
  facts.screenResolutionX = options.width;
  facts.screenResolutionY = options.height;
  DeviceFacts::setCurrent(options.deviceFacts(facts));
  AppServices::setCurrent(nullptr);
}

// Defined here because the header only declares HostAudio, and destroying the unique_ptr needs the
// complete type.
HeadlessHost::~HeadlessHost() = default;

int HeadlessHost::run(const Script& script) {
  for (auto& problem : script.problems()) _err << script.diagnostic(problem.line, problem.message) << std::endl;
  if (!script.ok()) return static_cast<int>(script.problems().size());

  // Must be set before the first step, since relative file names are resolved against it. A script
  // named without a folder gives an empty path, which leaves such names relative to the working
  // folder.
  _scriptFolder = std::filesystem::path(script.fileName()).parent_path();
  int failures = 0;
  const auto& steps = script.steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      steps[i].action(*this);
    } catch (const std::exception& e) {
      _err << script.diagnostic(steps[i].line, steps[i].name + ": " + e.what()) << std::endl;
      ++failures;
    }
    // Asked after failed steps too, so a step that requests the quit and then throws still ends
    // the run. Quitting is not counted as a failure.
    if (AppServices::current().quitRequested()) {
      // With five steps and a quit in the third, i is 2 and 2 steps are left; the subtraction
      // cannot wrap, as i is below the size.
      std::size_t left = steps.size() - i - 1;
      _out << script.diagnostic(steps[i].line, "the application quit") << (left ? "; the steps after it did not run" : "")
           << std::endl;
      break;
    }
  }
  return failures;
}

void HeadlessHost::clockTo(double untilMs) {
  // Between two wake-ups nothing runs, so the silent device may take that stretch at once before
  // the runtime steps to its end.
  do {
    double next = std::min(_runtime.nextWakeTime(), untilMs);
    // A wake-up that is already due would not move the clock, so the loop goes straight to the end
    // instead of spinning. From 100 to 150 with wake-ups at 120 and 160, the stops are 120 and
    // then 150. The do-while makes even a wait of 0 step the runtime once.
    if (!(next > _runtime.now())) next = untilMs;
    _audio->advanceTo(next);
    _runtime.step(next);
  } while (_runtime.now() < untilMs);
}

void HeadlessHost::wait(double ms) { clockTo(_runtime.now() + ms); }

void HeadlessHost::nextFrame() { clockTo(_runtime.nextFrameTime()); }

void HeadlessHost::press(double x, double y, int pointerId) { _runtime.pointerDown(x, y, pointerId); }
void HeadlessHost::move(double x, double y, int pointerId) { _runtime.pointerMove(x, y, pointerId); }
void HeadlessHost::release(double x, double y, int pointerId) { _runtime.pointerUp(x, y, pointerId); }

void HeadlessHost::pinch(Point centre, double startDistance, double endDistance, int steps) {
  try {
    // The qualification is needed: a plain pinch would find this member and hide the platform's
    // function. Its invalid_argument becomes a ScriptError, the type by which steps report
    // failure.
    platform::pinch(*_runtime.stage(), centre, startDistance, endDistance, steps);
  } catch (const std::invalid_argument& e) {
    throw ScriptError(e.what());
  }
}

void HeadlessHost::pan(Point from, Point to, int fingers, int steps) {
  try {
    platform::pan(*_runtime.stage(), from, to, fingers, steps);
  } catch (const std::invalid_argument& e) {
    throw ScriptError(e.what());
  }
}

void HeadlessHost::tap(double x, double y) {
  press(x, y, 0);
  release(x, y, 0);
  // Press and release happen at the same clock time; the frame lets the application react before
  // the next step looks at the stage.
  nextFrame();
}

void HeadlessHost::key(const KeyStroke& stroke) {
  _runtime.keyDown(stroke.keyCode, stroke.charCode, stroke.shift);
  _runtime.keyUp(stroke.keyCode, stroke.charCode, stroke.shift);
}

void HeadlessHost::type(const std::string& utf8) { _runtime.textInput(utf8); }

// Drawing and writing share one try block, so a renderer that cannot be created is reported with
// the file's path just like a failed write.
void HeadlessHost::shot(const std::string& file, int width, int height) {
  auto path = outputPath(file);
  makeParentFolder(path);
  try {
    Renderer renderer(width, height);
    renderer.render(*_runtime.stage());
    renderer.writePng(path.string());
  } catch (const std::exception& e) {
    throw ScriptError("cannot write the shot '" + path.string() + "': " + e.what());
  }
}

void HeadlessHost::dump(const std::string& file) {
  auto path = outputPath(file);
  makeParentFolder(path);
  // Built before the file is opened, because opening truncates: if the dump throws, an earlier
  // file of that name keeps its content.
  std::string json = dumpTreeJson(*_runtime.stage());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(json.data(), static_cast<std::streamsize>(json.size()));
  if (!out) throw ScriptError("cannot write the dump '" + path.string() + "'");
}

void HeadlessHost::echo(const std::string& text) { _out << text << std::endl; }

void HeadlessHost::play(const std::string& file) {
  auto path = inputPath(file);
  // Read as the application reads its sounds: a regular file within the size limit.
  auto result = readSoundFile(path);
  if (!result) throw ScriptError("cannot play the sound '" + path.string() + "': " + result.error);
  auto channel = mixer().play(result.sound);
  // The mixer, and with it the callback, dies with this host.
  channel->onEnd([this, file] { echo("ended " + file + " at " + formatMs(Loop::main().now()) + " ms"); });
}

void HeadlessHost::video(const std::string& file, const Rectangle& viewport) {
  auto path = inputPath(file);
  auto view = std::make_shared<VideoView>(viewport);
  connectToMixer(view->stream(), mixer());
  // The view joins the stage only further down, so a file that fails to open leaves the display
  // tree as it was.
  if (view->open(path.string()) == VideoStatus::Error) {
    throw ScriptError("cannot play the video '" + path.string() + "': " + view->stream().errorMessage());
  }
  // The listener is held by the view's own stream, so a strong pointer in it would keep the view
  // alive through itself. At the end the view may be gone or already off the stage, which is why
  // both the lock and the parent are tested.
  std::weak_ptr<VideoView> weakView = view;
  view->stream().addEventListener(Event::COMPLETE, view, [this, file, weakView](Event&) {
    echo("video ended " + file + " at " + formatMs(Loop::main().now()) + " ms");
    if (auto ended = weakView.lock(); ended && ended->parent()) ended->parent()->removeChild(ended.get());
  });
  _runtime.stage()->addChild(view);
  view->stream().play();
}

// The sound device and the runtime are switched separately, so both calls are needed here and in
// enterForeground(). Neither moves the clock, and a later wait still steps both through clockTo().
void HeadlessHost::enterBackground() {
  _audio->setPaused(true);
  _runtime.setInBackground(true);
}

void HeadlessHost::enterForeground() {
  _audio->setPaused(false);
  _runtime.setInBackground(false);
}

Mixer& HeadlessHost::mixer() const { return _audio->mixer(); }

// --out plays no part in reading: with the script "tests/a.txt", the name "s.mp3" means
// "tests/s.mp3" even when shots go elsewhere.
std::filesystem::path HeadlessHost::inputPath(const std::string& name) const {
  std::filesystem::path path(name);
  if (path.is_absolute()) return path;
  return _scriptFolder / path;
}

// Folders within the name are kept: "a/b.png" with --out shots becomes "shots/a/b.png". Nothing is
// created here; shot() and dump() call makeParentFolder() before they write.
std::filesystem::path HeadlessHost::outputPath(const std::string& name) const {
  std::filesystem::path path(name);
  if (path.is_absolute()) return path;
  if (!_options.outDir.empty()) return _options.outDir / path;
  return _scriptFolder / path;
}

}  // namespace platform::host
