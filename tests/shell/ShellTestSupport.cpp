/*
 * Gives the shell tests a clean application for each test and helpers that drive it. SetUp clears
 * the shared state, registers the fake classes, builds a temporary application folder and collects
 * reported lines; TearDown undoes this. Tests then choose a device, write modules or the library
 * into that folder, and move the virtual clock with advance, as nothing here waits in real time.
 * MasterContainerTest adds a container built without the root class, so it writes the props and
 * loads the library itself.
 */
#include "ShellTestSupport.h"

#include "book/audio/SoundObject.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/TestFolder.h"

namespace shell_test {

// Looks the sound up with the same name and flag as playFeedback. A sound that is not found is
// noted as stopped, just like one in another state.
void RefreshProbe::refresh() {
  auto sound = gr::vop::zerva::AudioManager::findSound("correct.mp3", true);
  const bool playing = sound && sound->state() == gr::vop::zerva::SoundObject::IS_PLAYING;
  journal().push_back(playing ? "refresh:soundPlaying" : "refresh:soundStopped");
}

void ShellTest::SetUp() {
  runtime.reset();
  tavrin::testing::resetApplicationState();
  journal().clear();
  platform::ClassSpace::resetForTests();
  auto& space = *platform::ClassSpace::application();
  // Before the application's classes: the first definition of a name wins.
  space.define<FakeBar>(FakeBar::CLASS_NAME)
      .base("gr.vop.display.core.CoreMC")
      .implements("gr.vop.zerva.interfaces.IButtonBar");
  space.define<FakeModule>(FakeModule::CLASS_NAME)
      .base("gr.vop.display.core.CoreMC")
      .implements("gr.vop.zerva.interfaces.IExternalSWF");
  tavrin::defineApplicationClasses();
  // This text matches no known system, so a test that sets no device of its own starts with a null
  // "os" prop and without full screen.
  setDevice("Linux 6.1", false);

  folder = tavrin::testing::freshTestFolder("tavrin-shell");
  std::filesystem::create_directories(folder / "assets" / "sounds");
  // The library and the modules are not put here: a test that skips installLibrary runs with no
  // library.svg in its folder.
  std::filesystem::copy_file(std::filesystem::path(TAVRIN_SOURCE_DIR) / "assets/sounds/correct.mp3",
                             folder / "assets/sounds/correct.mp3");
  gr::vop::zerva::AppLocation::setFolder(folder);
  // The lambda holds this fixture, so TearDown has to replace the reporter before the fixture is
  // gone.
  platform::setReporter([this](std::string_view line) { reported.emplace_back(line); });
}

void ShellTest::TearDown() {
  runtime.reset();
  tavrin::testing::resetApplicationState();
  platform::setUncaughtHandler(nullptr);
  platform::setReporter({});
  platform::DeviceFacts::setCurrent(platform::DeviceFacts::ofBuildMachine());
  gr::vop::zerva::AppLocation::setFolder({});
  std::filesystem::remove_all(folder);
  platform::ClassSpace::resetForTests();
}

// Starts from the build machine's facts and replaces two of them. Call it before the root is
// staged, because the start reads the device to write its props.
void ShellTest::setDevice(const std::string& manufacturer, bool touch) {
  platform::DeviceFacts facts = platform::DeviceFacts::ofBuildMachine();
  facts.manufacturer = manufacturer;
  facts.touchscreenType = touch ? platform::TouchscreenType::Finger : platform::TouchscreenType::None;
  platform::DeviceFacts::setCurrent(facts);
  gr::vop::DeviceInfo::resetForTests();
}

// modulePath serves both as the file's place and as its tv:path, so the two agree. The attributes
// go into the start tag unescaped and need their own prefix and quotes, as in tv:pages="3". An
// existing file is overwritten.
void ShellTest::writeModule(const std::string& modulePath, const std::string& attributes) {
  std::filesystem::path file = folder / modulePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768" tv:class=")"
      << FakeModule::CLASS_NAME << R"(" tv:path=")" << modulePath << "\" " << attributes << ">"
      << R"(<rect width="10" height="10" fill="red"/></svg>)";
}

void ShellTest::installLibrary() {
  std::filesystem::copy_file(std::filesystem::path(TAVRIN_SOURCE_DIR) / "tests/shell/data/library.svg",
                             folder / "library.svg");
}

void ShellTest::installTestProps() {
  gr::vop::zerva::AppPropsManager::setPropsObject(std::make_shared<TestAppProps>());
}

// The end is fixed before the first step. From 0, advance(25) steps at 10 and 20 and drops the
// rest; anything under 10 makes no step.
void ShellTest::advance(double ms) {
  const double end = runtime.now() + ms;
  for (double t = runtime.now() + 10; t <= end; t += 10) runtime.step(t);
}

bool ShellTest::reportedContaining(std::string_view text) const {
  for (const auto& line : reported) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void MasterContainerTest::prepareContainer(const char* os, bool touch) {
  installTestProps();
  installLibrary();
  // A null os becomes a null value, the same as the root writes for an unknown system.
  gr::vop::zerva::AppPropsManager::setProp("os", os ? platform::Value(os) : platform::Value());
  gr::vop::zerva::AppPropsManager::setProp("hasTouchscreen", platform::Value(touch));
  gr::vop::zerva::AudioManager::setAudioPlayer(player);
  bool loaded = false;
  gr::vop::zerva::LibraryManager::loadLibrary((folder / "library.svg").string(), [&loaded] { loaded = true; });
  // Gives the load at most ten turns of 10 ms and stops as soon as the callback has run.
  for (int turn = 0; turn < 10 && !loaded; ++turn) advance(10);
  // A failure here leaves this method with container still null, which bar() and shownModule()
  // answer with null.
  ASSERT_TRUE(loaded) << "the test library did not load";
  container = gr::vop::zerva::MasterContainer::create<tavrin::DruvelaMasterContainer>();
  // Listening begins before startContainer stages the container, so loads set off by the staging
  // are counted too.
  gr::vop::zerva::NavigationManager::swfManager()->addEventListener("isLoading",
                                                                    [this](platform::Event&) { ++loadRequests; });
}

void MasterContainerTest::startContainer(const char* os, bool touch) {
  prepareContainer(os, touch);
  runtime.stage()->addChild(container);
  advance(100);
}

std::shared_ptr<gr::vop::zerva::SoundObject> MasterContainerTest::playFeedback() {
  gr::vop::zerva::AudioManager::loadSound("correct.mp3", true, true, true);
  advance(200);
  return gr::vop::zerva::AudioManager::findSound("correct.mp3", true);
}

void MasterContainerTest::press(int id) {
  ASSERT_TRUE(bar());
  bar()->press(id);
  advance(100);
}

std::shared_ptr<FakeBar> MasterContainerTest::bar() const {
  return container ? std::dynamic_pointer_cast<FakeBar>(container->buttonBar()) : nullptr;
}

// Null if there is no container, if it is empty, or if its lowest child is of another class.
std::shared_ptr<FakeModule> MasterContainerTest::shownModule() const {
  if (!container || container->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<FakeModule>(container->getChildAt(0));
}

// An empty result means either no module shown or a module without a path; use shownModule() to
// tell them apart.
std::optional<std::string> MasterContainerTest::shownPath() const {
  auto module = shownModule();
  return module ? module->path() : std::nullopt;
}

}  // namespace shell_test
