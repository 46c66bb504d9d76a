/*
 * Gives each button bar test a clean application to run in and a few short calls to drive it.
 * SetUp clears the process-wide registries, defines the classes, loads the artwork and fills in
 * the properties; TearDown undoes this after destroying the bar. In between, a test makes the bar,
 * sets it up with a fake module built from plain facts, moves the clock and taps. Button reports
 * and diagnostic lines collect in two vectors that the tests compare.
 */
#pragma once

// The application's button bar made by name with the library's artwork (library/library.svg), on
// a stage driven through platform::Runtime on a virtual clock, with props held in a map and
// modules that state their flags, neighbours, pages and path.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/display/ButtonBarClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "app/display/KeyboardClasses.h"
#include "app/display/audioplayer/AudioPlayerClasses.h"
#include "app/display/buttonbar/DruvelaButtonBarWithKeyboard.h"
#include "book/BookClasses.h"
#include "book/audio/AudioManager.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/events/ButtonBarEvent.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/NavigationManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/display/keyboard/VirtualKeyboard.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/PlainProps.h"

namespace buttonbar_test {

using gr::vop::zerva::ButtonBarButtons;

using MapProps = tavrin::testing::PlainProps;

/** What a module tells the bar. */
struct ModuleFacts {
  // By default the module sits inside a unit folder, has one page and no neighbours, and sets no
  // flags.
  std::optional<std::string> path = "externalSWF/{Unit 1}/Activity 2/root.svg";
  std::optional<std::string> previous = {};
  std::optional<std::string> next = {};
  int pages = 1;
  /** Its props clip's values; a key it lacks reads as null. */
  std::map<std::string, platform::Value> props = {};
};

class FakeModule : public platform::Container, public virtual gr::vop::zerva::IExternalSWF {
 public:
  explicit FakeModule(ModuleFacts facts) : _facts(std::move(facts)) {}

  void activate() override {}
  void deactivate() override {}
  void destroy() override {}

  std::optional<std::string> path() const override { return _facts.path; }
  std::optional<std::string> pathToParent() const override { return {}; }
  std::optional<std::string> pathToPrevious() const override { return _facts.previous; }
  std::optional<std::string> pathToNext() const override { return _facts.next; }
  int numPages() const override { return _facts.pages; }
  // Stays 1 whatever the number of pages, so a module with several pages is on its first one.
  int currentPage() const override { return 1; }
  // Being first or last follows from the missing neighbour path, so a test cannot state facts that
  // contradict each other.
  bool isFirst() const override { return !_facts.previous; }
  bool isLast() const override { return !_facts.next; }
  platform::Value getProp(std::string_view name) const override {
    // The map is keyed by std::string and its default ordering cannot look up a string_view, hence
    // the copy.
    auto it = _facts.props.find(std::string(name));
    return it == _facts.props.end() ? platform::Value() : it->second;
  }
  void gotoPage(int) override {}

 private:
  ModuleFacts _facts;
};

inline ModuleFacts homeModule() {
  ModuleFacts facts;
  // The file lies directly in the folder for external modules, with no unit in between. The three
  // flags below remove ids 0, 1 and 4, which leaves no active button.
  facts.path = "externalSWF/root.svg";
  facts.props = {{"homeDisabled", true}, {"backDisabled", true}, {"refreshDisabled", true}};
  return facts;
}

inline ModuleFacts activityWithNarration() {
  ModuleFacts facts;
  // One entry in the list is enough for the bar to offer its narration button, id 8.
  facts.props = {{"audio", platform::Value::list({platform::Value("page1.mp3")})}};
  return facts;
}

inline ModuleFacts activityWithoutNarration() { return ModuleFacts{}; }

/** The bar's numbered buttons in their drawn order: centres on the stage with the bar at rest. */
inline constexpr double BUTTON_X0 = 362, BUTTON_PITCH = 69, BUTTON_Y = 645 + 75;
inline constexpr double SUBMENU_X = 956 + 29, SUBMENU_Y = 645 + 46 + 29;
// Has to match the number of buttons the bar creates, since tests loop over positions 0 to 8.
inline constexpr int NUMBERED = 9;
// Position 7, for example, has its centre at 362 + 69 * 7 = 845.
inline double buttonX(int position) { return BUTTON_X0 + BUTTON_PITCH * position; }

class ButtonBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runtime is shared by all tests of this class, so it may still hold the stage and time of
    // the previous one.
    runtime.reset();
    platform::ClassSpace::resetForTests();
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::NavigationManager::resetForTests();
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::KeyboardManager::reset();
    gr::vop::VirtualKeyboard::dropInstance();
    auto& space = *platform::ClassSpace::application();
    // The class space was just reset, so the classes are defined again for each test, before the
    // artwork is loaded against that same space.
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    tavrin::registerRuntimeClasses(space);
    tavrin::registerDisplayComponentClasses(space);
    tavrin::registerAudioPlayerClasses(space);
    tavrin::registerKeyboardClasses(space);
    tavrin::registerButtonBarClasses(space);
    artwork = platform::loader::ModuleDocument::load(std::filesystem::path(TAVRIN_SOURCE_DIR) / "library/library.svg",
                                                     platform::ClassSpace::application());
    props->values["HEIGHT"] = 768;
    props->values["hasTouchscreen"] = false;
    props->values["BUTTONBAR_SUBMENU_DISABLED"] = false;
    props->values["BUTTONBAR_PATHS"] = platform::Value::list();
    props->values["EXTERNAL_SWF_FOLDER"] = "externalSWF";
    props->values["DEFAULT_SWF_NAME"] = "root.svg";
    // The manager gets the same object the fixture holds, so a test can still change a value
    // before it makes the bar.
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    // Installed last, so the recorded lines start with the test itself and leave out the set-up
    // above.
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }

  void TearDown() override {
    // The bar goes first, while the managers and classes it uses are still in place. A test that
    // made no bar skips this.
    if (bar) bar->destroy();
    bar.reset();
    gr::vop::KeyboardManager::reset();
    gr::vop::VirtualKeyboard::dropInstance();
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::zerva::NavigationManager::resetForTests();
    gr::vop::zerva::AppPropsManager::resetForTests();
    runtime.reset();
    artwork.reset();
    platform::ClassSpace::resetForTests();
    // The reporter writes to this fixture, so it must be removed before the fixture is gone. Until
    // then, lines from the clean-up are still recorded.
    platform::setReporter(nullptr);
  }

  /** The configured bar, made by name as the shell makes it, on the stage, its reports recorded. */
  std::shared_ptr<tavrin::DruvelaButtonBarWithKeyboard> makeBar() {
    bar = std::dynamic_pointer_cast<tavrin::DruvelaButtonBarWithKeyboard>(platform::loader::createDisplayObject(
        *platform::ClassSpace::application(), "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard"));
    EXPECT_TRUE(bar);
    bar->addEventListener(gr::vop::zerva::ButtonBarEvent::BUTTON_INTERACTION,
                          gr::vop::EventListener([this](platform::Event& event) {
                            // The cast is to a reference, so an event of another type throws
                            // std::bad_cast instead of being recorded wrongly.
                            auto& report = dynamic_cast<gr::vop::zerva::ButtonBarEvent&>(event);
                            interactions.push_back({report.button(), report.isDown()});
                          }));
    // The listener is already attached, so a report sent on reaching the stage would be caught.
    // The step of 0 ms after it lets the runtime run once without moving the clock.
    runtime.stage()->addChild(bar);
    advance(0);
    return bar;
  }

  std::vector<int> setUpWith(const ModuleFacts& facts) {
    // Each call makes a new module, so passing equal facts twice still stands for moving on to
    // another module.
    auto module = std::make_shared<FakeModule>(facts);
    return bar->setupWithSWF(*module);
  }

  void advance(double ms) {
    // The runtime takes the total time and not the difference: advance(200) and then advance(150)
    // pass it 200 and 350.
    now += ms;
    runtime.step(now);
  }
  void tap(double x, double y) {
    // Press and release happen at the same point with no time between them, so tweens do not move
    // during a tap.
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
  }
  void tapButton(int position) { tap(buttonX(position), BUTTON_Y); }

  platform::DisplayObject& button(int position) {
    // Takes a position, not an id, and throws if it is out of range. The list holds button
    // interfaces, so the cast is needed to reach scale and filters.
    return dynamic_cast<platform::DisplayObject&>(*bar->getButtons().at(position));
  }

  struct Interaction {
    int button;
    bool isDown;
    // Lets whole vectors of reports be compared, so order, ids and flags are checked at once.
    friend bool operator==(const Interaction&, const Interaction&) = default;
  };

  static inline platform::Runtime runtime{};
  // Starts at 0 for each test, which fits the runtime reset in SetUp.
  double now = 0;
  std::shared_ptr<platform::loader::ModuleDocument> artwork;
  std::shared_ptr<MapProps> props = std::make_shared<MapProps>();
  std::shared_ptr<tavrin::DruvelaButtonBarWithKeyboard> bar;
  std::vector<Interaction> interactions;
  std::vector<std::string> reports;
};

}  // namespace buttonbar_test
