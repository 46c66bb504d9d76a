#include "host/HeadlessHost.h"

#include <fstream>
#include <ostream>

#include "host/HostAudio.h"
#include "host/Script.h"
#include "host/StandardSteps.h"
#include "host/TreeDump.h"
#include "platform/base/AppServices.h"
#include "platform/base/DeviceFacts.h"
#include "platform/render/Renderer.h"

namespace platform::host {
namespace {

void makeParentFolder(const std::filesystem::path& file) {
  std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be written
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
}

}  // namespace

HeadlessHost::HeadlessHost(const HostOptions& options, std::ostream& out, std::ostream& err)
    : _options(options), _out(out), _err(err), _steps(standardSteps()), _audio(std::make_unique<HostAudio>()) {
  DeviceFacts facts = DeviceFacts::ofBuildMachine();
  facts.screenResolutionX = options.width;
  facts.screenResolutionY = options.height;
  DeviceFacts::setCurrent(options.deviceFacts(facts));
  AppServices::setCurrent(nullptr);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::setAudio(std::unique_ptr<HostAudio> audio) {
  _audio = audio ? std::move(audio) : std::make_unique<HostAudio>();
}

int HeadlessHost::run(const Script& script) {
  for (auto& problem : script.problems()) _err << script.diagnostic(problem.line, problem.message) << std::endl;
  if (!script.ok()) return static_cast<int>(script.problems().size());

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
    if (AppServices::current().quitRequested()) {
      std::size_t left = steps.size() - i - 1;
      _out << script.diagnostic(steps[i].line, "the application quit") << (left ? "; the steps after it did not run" : "")
           << std::endl;
      break;
    }
  }
  return failures;
}

void HeadlessHost::afterClockMoved() { _audio->advanceTo(_runtime.now()); }

void HeadlessHost::wait(double ms) {
  _runtime.step(_runtime.now() + ms);
  afterClockMoved();
}

void HeadlessHost::nextFrame() {
  _runtime.step(_runtime.nextFrameTime());
  afterClockMoved();
}

void HeadlessHost::press(double x, double y, int pointerId) { _runtime.pointerDown(x, y, pointerId); }
void HeadlessHost::move(double x, double y, int pointerId) { _runtime.pointerMove(x, y, pointerId); }
void HeadlessHost::release(double x, double y, int pointerId) { _runtime.pointerUp(x, y, pointerId); }

void HeadlessHost::tap(double x, double y) {
  press(x, y, 0);
  release(x, y, 0);
  nextFrame();
}

void HeadlessHost::key(const KeyStroke& stroke) {
  _runtime.keyDown(stroke.keyCode, stroke.charCode, stroke.shift);
  _runtime.keyUp(stroke.keyCode, stroke.charCode, stroke.shift);
}

void HeadlessHost::type(const std::string& utf8) { _runtime.textInput(utf8); }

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
  std::string json = dumpTreeJson(*_runtime.stage());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(json.data(), static_cast<std::streamsize>(json.size()));
  if (!out) throw ScriptError("cannot write the dump '" + path.string() + "'");
}

void HeadlessHost::echo(const std::string& text) { _out << text << std::endl; }

void HeadlessHost::enterBackground() {
  _audio->setPaused(true);
  _runtime.setInBackground(true);
}

void HeadlessHost::enterForeground() {
  _audio->setPaused(false);
  _runtime.setInBackground(false);
}

std::filesystem::path HeadlessHost::outputPath(const std::string& name) const {
  std::filesystem::path path(name);
  if (path.is_absolute()) return path;
  if (!_options.outDir.empty()) return _options.outDir / path;
  return _scriptFolder / path;
}

}  // namespace platform::host
