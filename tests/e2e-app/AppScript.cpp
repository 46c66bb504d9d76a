/*
 * Sets up a temporary application folder, runs the whole program in it from a script, and gathers
 * what the run leaves behind. SetUp clears process-wide state and fills the folder; a test may
 * then change files or set onStart before it calls run, which starts the application in this
 * process. Besides the captured streams, results come back as dumps in the out folder, reported
 * lines, the probe journal and the sound journal. TearDown undoes the global hooks so that the
 * next test does not inherit them.
 */
#include "AppScript.h"


#include <sstream>

#include "Jump.h"
#include "KeyboardProps.h"
#include "Probe.h"
#include "app/Start.h"
#include "book/utils/AppLocation.h"
#include "core/display/video/VideoManager.h"
#include "host/Program.h"
#include "platform/base/DeviceFacts.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/events/Event.h"
#include "platform/base/Diagnostics.h"
#include "platform/reflect/ClassSpace.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/TestFolder.h"

namespace fs = std::filesystem;

namespace e2e_test {
namespace {

fs::path source(const fs::path& relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

/** Every static service of the book back to its state before start-up, with no application folder. */
void resetServices() {
  tavrin::testing::resetApplicationState();
  gr::vop::zerva::AppLocation::setFolder({});
}

}  // namespace

void AppScript::SetUp() {
  resetServices();
  platform::ClassSpace::resetForTests();
  Probe::reset();
  // The journal is a function-local static that outlives the fixture, so the entries of an earlier
  // test must be dropped here.
  sounds() = {};

  folder = tavrin::testing::freshTestFolder("tavrin-e2e-app");
  out = folder / "out";
  fs::create_directories(folder / "externalSWF");
  // A link, so that removing library.so from the folder deletes the link and leaves the built
  // library in place.
  fs::create_symlink(TAVRIN_LIBRARY_FILE, folder / "library.so");
  fs::copy_file(source("content/root.svg"), folder / "externalSWF/root.svg");
  // Merges into the folder that already holds root.svg. Without an overwrite option, a root.svg in
  // the test tree would make this copy throw.
  fs::copy(source("tests/e2e-app/data/tree/externalSWF"), folder / "externalSWF", fs::copy_options::recursive);
  fs::create_directories(folder / "assets/sounds");
  fs::copy(source("assets/sounds"), folder / "assets/sounds", fs::copy_options::recursive);
  // A module's own sounds lie in the sound folder under the module's place below externalSWF/.
  const fs::path narration = folder / "assets/sounds/{Unit 1}/Activity 1";
  fs::create_directories(narration);
  for (const char* file : {"narration1.mp3", "narration3.mp3"}) {
    fs::copy_file(source("assets/sounds/correct.mp3"), narration / file);
  }
  fs::create_directories(folder / "assets/videos");
  fs::copy_file(source("assets/videos/intro.mp4"), folder / "assets/videos/intro.mp4");
  // The reporter holds this fixture's address, so TearDown has to replace it before the fixture is
  // destroyed.
  platform::setReporter([this](std::string_view line) { reported.emplace_back(line); });
}

void AppScript::TearDown() {
  resetServices();
  platform::setUncaughtHandler(nullptr);
  platform::setReporter({});
  platform::DeviceFacts::setCurrent(platform::DeviceFacts::ofBuildMachine());
  platform::ClassSpace::resetForTests();
  // After a failure the folder stays on disk, with its dumps and screenshots, for inspection.
  if (!HasFailure()) fs::remove_all(folder);
}

void AppScript::useBookContent() {
  // Removes the home module and the test activities together, so nothing of the test tree mixes
  // with the book's content.
  fs::remove_all(folder / "externalSWF");
  fs::copy(source("content"), folder / "externalSWF", fs::copy_options::recursive);
}

void AppScript::removeFromFolder(const fs::path& relative) { fs::remove_all(folder / relative); }

void AppScript::copyIntoFolder(const fs::path& sourceFile, const fs::path& relative) {
  fs::create_directories((folder / relative).parent_path());
  fs::copy_file(source(sourceFile), folder / relative, fs::copy_options::overwrite_existing);
}

// The sound named by from must already lie in the folder. A name the module already has makes the
// copy throw, as narration1.mp3 would for {Unit 1}/Activity 1, which SetUp fills.
void AppScript::giveModuleSounds(const fs::path& module, const std::vector<const char*>& names, const char* from) {
  const fs::path own = folder / "assets/sounds" / module;
  fs::create_directories(own);
  for (const char* name : names) fs::copy_file(folder / "assets/sounds" / from, own / name);
}

// The streams are replaced by each call, whereas reported keeps growing until the fixture goes
// away.
int AppScript::run(const std::string& script, const std::vector<std::string>& options) {
  std::vector<std::string> args = {"--headless", source("tests/e2e-app/data/" + script).string(), "--out",
                                   out.string()};
  args.insert(args.end(), options.begin(), options.end());
  const platform::host::StartApplication start = [this](platform::Runtime& runtime) {
    // Before the application's classes, which take the names they define first.
    auto& space = *platform::ClassSpace::application();
    Probe::define(space);
    Jump::define(space);
    KeyboardProps::define(space);
    tavrin::startApplication(runtime, true, folder);
    // sounds() is static, so the listener captures nothing and does not depend on the fixture's
    // lifetime.
    runtime.stage()->addEventListener(platform::Event::ENTER_FRAME, [](platform::Event&) { sounds().poll(); });
    // Calling an empty std::function throws, hence the check for tests that set no hook.
    if (onStart) onStart(runtime);
  };
  std::ostringstream outStream, errStream;
  const int status = platform::host::runProgram(args, start, outStream, errStream);
  stdOut = outStream.str();
  stdErr = errStream.str();
  return status;
}

tavrin::testing::SoundJournal& AppScript::sounds() {
  static tavrin::testing::SoundJournal journal;
  return journal;
}

Dump AppScript::dump(const std::string& name) const { return Dump::read(out / name); }

// The texts may stand in any order but must share one line; matches spread over several lines do
// not count.
bool AppScript::logged(const std::vector<std::string_view>& texts) const {
  for (const std::string& line : reported) {
    bool all = true;
    for (std::string_view text : texts) all = all && line.find(text) != std::string::npos;
    if (all) return true;
  }
  return false;
}

std::vector<std::string> AppScript::problemsLogged() const {
  std::vector<std::string> problems;
  for (const std::string& line : reported) {
    // rfind with position 0 tests for a prefix. The menu's lines are skipped by prefix, the video
    // line only when it matches in full.
    if (line.rfind("[GenericMenu] ", 0) != 0 && line != "[VideoManager] RVideo enabled") problems.push_back(line);
  }
  return problems;
}

std::vector<std::string> AppScript::journalOf(std::string_view prefix) {
  std::vector<std::string> entries;
  for (const std::string& entry : Probe::journal()) {
    if (entry.rfind(prefix, 0) == 0) entries.push_back(entry);
  }
  return entries;
}

}  // namespace e2e_test
