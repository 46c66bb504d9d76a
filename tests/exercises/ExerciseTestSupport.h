#pragma once

// Exercise pages of tests/exercises/data/exercises.svg put on the stage of a runtime on a virtual
// clock, with the application's classes and the library's artwork, the global sounds and a few
// module sounds in a temporary assets folder, and a journal of the sounds that start.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/containers/exercises/ExerciseClasses.h"
#include "app/containers/exercises/color/ColorClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "book/BookClasses.h"
#include "book/audio/AudioManager.h"
#include "book/audio/SoundObject.h"
#include "book/consts/CommonProps.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tweens.h"
#include "tests/support/ApplicationReset.h"
#include "tests/support/ComponentSpace.h"
#include "tests/support/OnStage.h"
#include "tests/support/PlainProps.h"
#include "tests/support/SoundJournal.h"
#include "tests/support/TestFolder.h"

namespace tavrin::testing {

namespace fs = std::filesystem;

inline constexpr double FRAME_MS = 1000.0 / 24;
inline constexpr const char* MODULE_PATH = "externalSWF/{Unit 5}/Activity 1/root.svg";
/** The module's own sound folder, below assets/sounds. */
inline constexpr const char* MODULE_SOUNDS = "{Unit 5}/Activity 1";

class ExerciseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.reset();
    resetServices();
    auto& space = freshComponentSpace();
    registerExerciseClasses(space);
    registerColorClasses(space);
    defineClasses(space);
    platform::Mixer::setMain(mixer);

    root = freshTestFolder("tavrin-exercises");
    const fs::path sounds = root / "assets" / "sounds";
    fs::create_directories(sounds / MODULE_SOUNDS);
    const fs::path assets = fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds";
    for (const char* global : {"correct.mp3", "wrong.mp3", "complete.mp3"}) fs::copy_file(assets / global, sounds / global);
    giveModuleSounds({"one.mp3", "two.mp3", "three.mp3", "four.mp3", "five.mp3", "pair.mp3", "solution.mp3"});
    props = std::make_shared<PlainProps>();
    using gr::vop::zerva::CommonProps;
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    gr::vop::zerva::AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, root.string() + "/");
    gr::vop::zerva::AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, MODULE_PATH);

    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
    platform::setUncaughtHandler([this](std::exception_ptr error) { errors.push_back(platform::describe(error)); });

    bool loaded = false;
    gr::vop::zerva::LibraryManager::loadLibrary(data("library.svg"), [&loaded] { loaded = true; });
    for (int turn = 0; turn < 10 && !loaded; ++turn) platform::Loop::main().runPosted();
    ASSERT_TRUE(loaded) << "the test library did not load";
    artwork = platform::loader::ModuleDocument::load(fs::path(TAVRIN_SOURCE_DIR) / "library/library.svg",
                                                     platform::ClassSpace::application());
    ASSERT_NO_FATAL_FAILURE(loadPages("exercises.svg"));
  }

  void TearDown() override {
    if (page && page->parent()) page->parent()->removeChild(page.get());
    page.reset();
    runtime.reset();
    resetServices();
    document.reset();
    artwork.reset();
    platform::Mixer::setMain(nullptr);
    platform::setReporter(nullptr);
    platform::setUncaughtHandler(nullptr);
    platform::ClassSpace::resetForTests();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  /** Sounds of the module's own, copies of a short global sound, in the module's sound folder. */
  void giveModuleSounds(std::initializer_list<const char*> names) {
    const fs::path own = root / "assets" / "sounds" / MODULE_SOUNDS;
    for (const char* name : names) fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "assets" / "sounds" / "shortCorrect.mp3", own / name);
  }

  /** Further classes a fixture needs, defined before the library's artwork is linked to them. */
  virtual void defineClasses(platform::ClassSpace&) {}

  static void resetServices() {
    resetApplicationState();
    gr::vop::zerva::AppLocation::setFolder({});
  }

  /** The page symbols of the data file, which must load without a diagnostic. */
  void loadPages(std::string_view file) {
    document = platform::loader::ModuleDocument::load(data(file), nullptr);
    ASSERT_TRUE(document->document().diagnostics.empty()) << document->document().diagnostics.front().message;
  }

  static std::string data(std::string_view file) {
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/exercises/data/" + std::string(file);
  }

  /** The component of type T on the page symbol, put on the stage, after its first frame. */
  template <class T>
  std::shared_ptr<T> show(std::string_view symbol) {
    page = document->createSymbol(symbol);
    EXPECT_NE(page, nullptr) << symbol;
    if (!page) return nullptr;
    runtime.stage()->addChild(page);
    platform::TimelineClip::flushFrameScripts();
    auto container = std::dynamic_pointer_cast<platform::Container>(page);
    for (const auto& child : container->children()) {
      if (auto component = std::dynamic_pointer_cast<T>(child)) return component;
    }
    std::string seen;
    for (const auto& child : container->children()) seen += std::string(typeid(*child).name()) + " ";
    for (const auto& e : errors) seen += "| " + e;
    for (const auto& e : reports) seen += "| " + e;
    ADD_FAILURE() << "nothing of the kind on " << symbol << ": " << seen;
    return nullptr;
  }

  /** Moves the clock on frame by frame, noting the sounds that start. */
  void wait(double ms) {
    const double end = runtime.now() + ms;
    while (runtime.now() < end) {
      runtime.step(std::min(end, runtime.now() + FRAME_MS));
      sounds.poll();
    }
  }

  /** A press and release on the middle of the object, as the child's finger gives them, then a
   *  frame. */
  void tap(const platform::DisplayObject& object) {
    tapMiddle(runtime, object);
    sounds.poll();
    wait(1);
  }

  bool reported(std::string_view text) const {
    for (const auto& line : reports) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  static inline platform::Runtime runtime{};
  std::shared_ptr<platform::SilentAudioDevice> silent = std::make_shared<platform::SilentAudioDevice>();
  std::shared_ptr<platform::Mixer> mixer = std::make_shared<platform::Mixer>(silent);
  fs::path root;
  std::shared_ptr<PlainProps> props;
  std::shared_ptr<platform::loader::ModuleDocument> artwork;
  std::shared_ptr<platform::loader::ModuleDocument> document;
  platform::DisplayObjectPtr page;
  SoundJournal sounds;
  std::vector<std::string> reports;
  std::vector<std::string> errors;
};

using Names = std::vector<std::string>;

}  // namespace tavrin::testing
