// The button bar and the on-screen keyboard of the component library, driven by headless scripts
// as a child's pointer drives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/display/ButtonBarClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "app/display/KeyboardClasses.h"
#include "app/display/audioplayer/AudioPlayerClasses.h"
#include "app/display/buttonbar/DruvelaButtonBarWithKeyboard.h"
#include "book/BookClasses.h"
#include "book/audio/AudioManager.h"
#include "book/events/ButtonBarEvent.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/display/keyboard/VirtualKeyboard.h"
#include "core/display/textfield/TFManager.h"
#include "host/Program.h"
#include "platform/base/DeviceFacts.h"
#include "platform/display/Stage.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"
#include "tests/support/PlainProps.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Paths are built on the TAVRIN_SOURCE_DIR macro, so the tests find scripts and artwork whatever
// the working directory is.
fs::path source(const char* relative) { return fs::path(TAVRIN_SOURCE_DIR) / relative; }

using MapProps = tavrin::testing::PlainProps;

/** An activity of unit 1 with neighbours on both sides, three pages and the given props. */
class ScriptModule : public Container, public virtual gr::vop::zerva::IExternalSWF {
 public:
  explicit ScriptModule(std::map<std::string, Value> props) : _props(std::move(props)) {}
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}
  std::optional<std::string> path() const override { return "externalSWF/{Unit 1}/Activity 2/root.svg"; }
  std::optional<std::string> pathToParent() const override { return "externalSWF/{Unit 1}/root.svg"; }
  std::optional<std::string> pathToPrevious() const override { return "externalSWF/{Unit 1}/Activity 1/root.svg"; }
  std::optional<std::string> pathToNext() const override { return "externalSWF/{Unit 1}/Activity 3/root.svg"; }
  int numPages() const override { return 3; }
  int currentPage() const override { return 1; }
  bool isFirst() const override { return false; }
  bool isLast() const override { return false; }
  // A name the test did not give yields a default Value instead of an error, so a test lists just
  // the props that matter to it.
  Value getProp(std::string_view name) const override {
    auto it = _props.find(std::string(name));
    return it == _props.end() ? Value() : it->second;
  }
  void gotoPage(int) override {}

 private:
  std::map<std::string, Value> _props;
};

/** The classes and the library's artwork in a fresh application space, fresh services. */
class BarScript : public ::testing::Test {
 protected:
  // The order matters: the class space is emptied first, the classes are registered next, and the
  // artwork is loaded last because its symbols are linked to registered classes by name. The
  // services are then reset so that nothing from an earlier test in the same process reaches this
  // one.
  void SetUp() override {
    ClassSpace::resetForTests();
    auto& space = *ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    tavrin::registerRuntimeClasses(space);
    tavrin::registerDisplayComponentClasses(space);
    tavrin::registerAudioPlayerClasses(space);
    tavrin::registerKeyboardClasses(space);
    tavrin::registerButtonBarClasses(space);
    artwork = loader::ModuleDocument::load(source("library/library.svg"), ClassSpace::application());
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::KeyboardManager::reset();
    gr::vop::VirtualKeyboard::dropInstance();
    props->values["HEIGHT"] = 768;
    props->values["BUTTONBAR_SUBMENU_DISABLED"] = false;
    props->values["BUTTONBAR_PATHS"] = Value::list();
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    // The process id and the test name make the folder unique, so tests running in parallel or one
    // after another never read each other's pictures.
    out = fs::temp_directory_path() /
          ("tavrin-bar-script-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  // The bar goes first, while the services, the artwork and the classes it was built from still
  // exist. The class space is emptied last, after the artwork linked to it is released. The bar is
  // null if a test failed before creating it.
  void TearDown() override {
    if (bar) bar->destroy();
    bar.reset();
    gr::vop::KeyboardManager::reset();
    gr::vop::VirtualKeyboard::dropInstance();
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::zerva::AppPropsManager::resetForTests();
    fs::remove_all(out);
    artwork.reset();
    ClassSpace::resetForTests();
  }

  /** The configured bar on the stage, set up for the module as the shell does after its activation. */
  void putBarOnStage(Runtime& runtime, std::map<std::string, Value> moduleProps) {
    // This runs inside runProgram, through the start callback, so the touchscreen fact is read
    // after the program has received its options. The value goes into the same props object that
    // SetUp handed to AppPropsManager.
    props->values["hasTouchscreen"] = DeviceFacts::current().touchscreenType != TouchscreenType::None;
    bar = std::dynamic_pointer_cast<tavrin::DruvelaButtonBarWithKeyboard>(
        loader::createDisplayObject(*ClassSpace::application(), "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard"));
    // A fatal assertion returns from the enclosing function and therefore needs one that returns
    // void, as this helper does.
    ASSERT_TRUE(bar);
    bar->setName("bar");
    bar->getAudioPlayer()->setName("player");
    // Button numbers are kept in the order they are raised, so a test can compare the whole
    // sequence and notice a missing, extra or swapped report. The cast to a reference throws if
    // the event is of another type.
    bar->addEventListener(gr::vop::zerva::ButtonBarEvent::BUTTON_INTERACTION,
                          gr::vop::EventListener([this](Event& event) {
                            reported.push_back(dynamic_cast<gr::vop::zerva::ButtonBarEvent&>(event).button());
                          }));
    runtime.stage()->addChild(bar);
    // The fixture holds the module because setupWithSWF takes it by reference; it stays alive
    // until after TearDown has destroyed the bar.
    module = std::make_shared<ScriptModule>(std::move(moduleProps));
    bar->setupWithSWF(*module);
  }

  // Runs the script headlessly in this process, with the test's own options placed after the
  // common ones. runProgram receives the start callback, so a test must assign it before calling
  // this. The error output is handed back for the failure message of the status check.
  int run(const char* script, std::vector<std::string> options, std::string& errors) {
    std::vector<std::string> args = {"--headless", source(script).string(), "--out", out.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream stdOut, stdErr;
    int status = host::runProgram(args, start, stdOut, stdErr);
    errors = stdErr.str();
    return status;
  }

  std::shared_ptr<loader::ModuleDocument> artwork;
  std::shared_ptr<MapProps> props = std::make_shared<MapProps>();
  std::shared_ptr<tavrin::DruvelaButtonBarWithKeyboard> bar;
  std::shared_ptr<ScriptModule> module;
  std::vector<int> reported;
  host::StartApplication start;
  fs::path out;
};

TEST_F(BarScript, BarShowsItsStatesAndRaisesTheSubMenu) {
  start = [this](Runtime& runtime) {
    putBarOnStage(runtime, {{"audio", Value::list({Value("page1.mp3")})}});
    // This must follow putBarOnStage, which creates the bar it works on.
    bar->updateInternalNaviButtons(false, true);
  };
  std::string errors;
  EXPECT_EQ(run("tests/e2e-components/data/bar-states.txt", {}, errors), 0) << errors;
  // Exactly two interactions are expected, 0 and then 8; a repeated report would fail the
  // comparison as well.
  EXPECT_EQ(reported, (std::vector<int>{0, 8}));
  EXPECT_TRUE(fs::exists(out / "bar-states.png"));
  EXPECT_TRUE(fs::exists(out / "bar-submenu.png"));
  ASSERT_TRUE(bar);
  // One scale for each position in getButtons(): positions 5 and 8 have shrunk to nothing, the
  // other seven stand at 1.05. The index is a place in that list, while the numbers in reported
  // come from the event's button().
  const std::vector<double> scales = {1.05, 1.05, 1.05, 1.05, 1.05, 0, 1.05, 1.05, 0};
  for (std::size_t p = 0; p < scales.size(); ++p) {
    // The list's elements are cast across to DisplayObject to reach their scale. Both at() and the
    // cast throw on a mismatch, so a bar with fewer than nine buttons fails here.
    auto& button = dynamic_cast<DisplayObject&>(*bar->getButtons().at(p));
    EXPECT_NEAR(button.scaleX(), scales[p], 1e-9) << "position " << p;
  }
}

TEST_F(BarScript, OnScreenKeyboardTypesGreekIntoAField) {
  // Both are declared outside the callback and captured by reference, because the checks and the
  // clean-up need them after the run has ended.
  std::shared_ptr<TextField> field;
  std::unique_ptr<gr::vop::TFManager> manager;
  start = [&](Runtime& runtime) {
    putBarOnStage(runtime, {{"keyboardEnabled", true}});
    // SetUp left the manager without a keyboard, so one found here came with the bar set up for a
    // module whose keyboardEnabled is true.
    ASSERT_TRUE(gr::vop::KeyboardManager::keyboard());
    gr::vop::KeyboardManager::keyboard()->setName("keyboard");
    field = std::make_shared<TextField>();
    field->setName("field");
    field->setX(312);
    field->setY(200);
    field->setBoxSize(400, 60);
    TextFormat format;
    format.font = "Andika";
    format.size = 36;
    field->setDefaultTextFormat(format);
    runtime.stage()->addChild(field);
    manager = std::make_unique<gr::vop::TFManager>(field);
  };
  std::string errors;
  EXPECT_EQ(run("tests/e2e-components/data/keyboard-typing.txt", {"--touch"}, errors), 0) << errors;
  ASSERT_TRUE(field);
  // The text is compared as UTF-8 bytes, so the accented alpha must arrive as the same single
  // character as in this literal, not as a letter followed by a combining accent.
  EXPECT_EQ(field->text(), "γάτα");
  EXPECT_EQ(reported, (std::vector<int>{9}));
  EXPECT_TRUE(fs::exists(out / "keyboard-typing.png"));
  // The manager is destroyed while its field and the keyboard still exist, since TearDown drops
  // the keyboard afterwards.
  if (manager) manager->destroy();
}

}  // namespace
