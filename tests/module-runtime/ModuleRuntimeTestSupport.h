#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/library/Library.h"
#include "app/props/BrenlowProps.h"
#include "app/swf/ModuleClasses.h"
#include "app/swf/SWF.h"
#include "book/BookClasses.h"
#include "book/audio/AudioManager.h"
#include "book/audio/IAudioPlayer.h"
#include "book/display/components/ComponentWithPH.h"
#include "book/display/components/ControllerWithPH.h"
#include "book/interfaces/IPlaceholder.h"
#include "book/events/ButtonBarEvent.h"
#include "book/interfaces/IButtonBar.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/ILibraryComponent.h"
#include "book/interfaces/IMainApplication.h"
#include "book/interfaces/IProps.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "core/display/core/CoreMC.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/time/Loop.h"
#include "tests/support/PlainProps.h"
#include "tests/support/TestFolder.h"

namespace module_runtime {

using Names = std::vector<std::string>;

/** The components the test pages made, in order: "made:<label>". */
inline Names& journal() {
  static Names entries;
  return entries;
}

/** A part of the test pages that notes its making when it gets its label. */
class Labelled {
 public:
  virtual ~Labelled() = default;
  void setLabel(std::string value) {
    label = std::move(value);
    journal().push_back("made:" + label);
  }
  std::string label;
};

/** The component of every test page's placeholder. */
class CountedComponent : public gr::vop::zerva::ComponentWithPH, public Labelled {
 public:
  static constexpr const char* NAME = "test.module.CountedComponent";
};

/** A controller of the test pages: at its start it notes what it finds among its children, in
 *  child order: the labels of the parts, "placeholder" for one still waited for. */
class CountedController : public gr::vop::zerva::ControllerWithPH, public Labelled {
 public:
  static constexpr const char* NAME = "test.module.CountedController";

 protected:
  void initWithComponents() override {
    ControllerWithPH::initWithComponents();
    std::string found;
    for (const auto& child : children()) {
      std::string part;
      if (const auto* labelled = dynamic_cast<const Labelled*>(child.get())) part = labelled->label;
      if (dynamic_cast<const gr::vop::zerva::IPlaceholder*>(child.get())) part = "placeholder";
      if (!part.empty()) found += (found.empty() ? "" : ",") + part;
    }
    journal().push_back("start:" + label + "[" + found + "]");
  }
};

/** Stands for the application's title bar under Library::TITLEBAR. */
class FakeTitlebar : public gr::vop::CoreMC, public gr::vop::zerva::ILibraryComponent {};

/** Stands for the bar named by props "BUTTONBAR_TYPE": it notes what the module asks of it. */
class FakeButtonBar : public gr::vop::CoreMC, public virtual gr::vop::zerva::IButtonBar {
 public:
  void activateButtonWithID(int id) override { buttons[id] = true; }
  void deactivateButtonWithID(int id) override { buttons[id] = false; }
  void deactivateAllButtons() override { buttons.clear(); }
  std::vector<int> setupWithSWF(gr::vop::zerva::IExternalSWF& module) override {
    setUpWith.push_back(&module);
    return {};
  }
  void updateInternalNaviButtons(bool previousOn, bool nextOn) override { navi = std::make_pair(previousOn, nextOn); }

  /** A press of the button, as the bar reports it. */
  void press(int id) { dispatchEvent(gr::vop::zerva::ButtonBarEvent(id, false)); }

  std::map<int, bool> buttons;
  std::vector<gr::vop::zerva::IExternalSWF*> setUpWith;
  std::optional<std::pair<bool, bool>> navi;
};

/** Stands for the narration player. */
class FakeAudioPlayer : public gr::vop::CoreMC, public virtual gr::vop::zerva::IAudioPlayer {
 public:
  void playAudio() override {}
  void pauseAudio() override {}
  void stopAudio() override {}
  void setSource(const std::string& value) override { source = value; }
  int progress() const override { return 0; }
  void deactivate() override {
    CoreMC::deactivate();
    ++deactivations;
  }
  std::optional<std::string> source;
  int deactivations = 0;
};

/** Stands for the main application under props "main". */
class TestMainApplication : public platform::Object, public gr::vop::zerva::IMainApplication {
 public:
  void quit() override {}
  void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>&) override {}
};

using MapProps = tavrin::testing::PlainProps;

inline std::string dataPath(std::string_view file) {
  return std::string(TAVRIN_SOURCE_DIR) + "/tests/module-runtime/data/" + std::string(file);
}

/** The module path of activity n of unit 1. */
inline std::string activity(int n) { return "externalSWF/{Unit 1}/Activity " + std::to_string(n) + "/root.svg"; }

/** A fresh application in a temporary folder: its classes with the fakes, application props of
 *  its own, a stage with a shell container standing for the master container, a narration
 *  player; diagnostic lines and uncaught errors are collected. */
class ModuleRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetManagers();
    platform::ClassSpace::resetForTests();
    auto& space = *platform::ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    tavrin::registerRuntimeClasses(space);
    tavrin::registerModuleClasses(space);
    const char* coreMC = "gr.vop.display.core.CoreMC";
    space.define<CountedComponent>(CountedComponent::NAME)
        .base("gr.vop.zerva.display.components.ComponentWithPH")
        .property("label", [](CountedComponent& c, std::string v) { c.setLabel(std::move(v)); });
    space.define<CountedController>(CountedController::NAME)
        .base("gr.vop.zerva.display.components.ControllerWithPH")
        .property("label", [](CountedController& c, std::string v) { c.setLabel(std::move(v)); });
    defineTitlebar(space);
    space.define<FakeButtonBar>(tavrin::BrenlowProps::BUTTONBAR_TYPE)
        .base(coreMC)
        .implements("gr.vop.zerva.interfaces.IButtonBar");
    journal().clear();
    platform::setReporter([this](std::string_view line) { lines.emplace_back(line); });
    platform::setUncaughtHandler([this](std::exception_ptr error) { errors.push_back(platform::describe(error)); });

    folder = tavrin::testing::freshTestFolder("tavrin-module-runtime");
    gr::vop::zerva::AppLocation::setFolder(folder);

    props = std::make_shared<MapProps>();
    props->values = {{"WIDTH", 1024},
                     {"HEIGHT", 768},
                     {"SWF_HEIGHT", 768},
                     {"FRAME_RATE", 30},
                     {"COLOR", 0x4F9BDBu},
                     {"STAGE_COLOR", 0xFFEEDDu},
                     {"LIBRARY", dataPath("library.svg")},
                     {"EXTERNAL_SWF_FOLDER", "externalSWF"},
                     {"DEFAULT_SWF_NAME", "root.svg"},
                     {"BUTTONBAR_TYPE", tavrin::BrenlowProps::BUTTONBAR_TYPE}};
    gr::vop::zerva::AppPropsManager::setPropsObject(props);

    stage = std::make_shared<platform::Stage>();
    shell = std::make_shared<platform::Container>();
    stage->addChild(shell);
    player = std::make_shared<FakeAudioPlayer>();
    gr::vop::zerva::AudioManager::setAudioPlayer(player);
  }

  void TearDown() override {
    shell.reset();
    stage.reset();
    player.reset();
    resetManagers();
    platform::setReporter(nullptr);
    platform::setUncaughtHandler(nullptr);
    gr::vop::zerva::AppLocation::setFolder({});
    std::filesystem::remove_all(folder);
  }

  /** The class under Library::TITLEBAR: a stand-in unless a test wants the application's own. */
  virtual void defineTitlebar(platform::ClassSpace& space) {
    space.define<FakeTitlebar>(tavrin::Library::TITLEBAR)
        .base("gr.vop.display.core.CoreMC")
        .implements("gr.vop.zerva.interfaces.ILibraryComponent");
  }

  static void resetManagers() {
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::LibraryManager::resetForTests();
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::RefreshManager::clear();
    platform::Loop::main().reset();
    platform::TimelineClip::flushFrameScripts();
  }

  /** Copies a module document of the test data to modulePath below the application folder. */
  void writeModule(const std::string& modulePath, std::string_view dataFile = "module.svg") {
    std::filesystem::path file = folder / modulePath;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(dataPath(dataFile), file, std::filesystem::copy_options::overwrite_existing);
  }

  /** The root of the module document at modulePath, made as navigation makes it; it counts its
   *  activation events in `activations`. */
  std::shared_ptr<tavrin::SWF> createModule(const std::string& modulePath) {
    auto document = platform::loader::ModuleDocument::load(folder / modulePath, nullptr);
    auto module = std::dynamic_pointer_cast<tavrin::SWF>(document->createRoot());
    if (module) {
      static_cast<platform::EventDispatcher&>(*module).addEventListener(
          gr::vop::zerva::ExternalSWF::SWF_ACTIVATED, [this](platform::Event&) { ++activations; });
    }
    return module;
  }

  /** Loads the test library as the main application would have, and waits for it. */
  void loadLibrary() {
    bool loaded = false;
    gr::vop::zerva::LibraryManager::loadLibrary(dataPath("library.svg"), [&loaded] { loaded = true; });
    runTurns();
    ASSERT_TRUE(loaded) << "the test library did not load";
  }

  /** Runs turns of the main loop, enough for any load or probe chain of these tests to end. */
  static void runTurns(int turns = 8) {
    for (int i = 0; i < turns; ++i) platform::Loop::main().runPosted();
  }

  /** The labels of the page components inside the object, in tree order. */
  static Names componentLabels(const platform::DisplayObject& object) {
    Names labels;
    collectLabels(object, labels);
    return labels;
  }

  /** The number of the module's children of that type. */
  template <class T>
  static int childrenOfType(const platform::Container& container) {
    int count = 0;
    for (const auto& child : container.children()) count += std::dynamic_pointer_cast<T>(child) != nullptr;
    return count;
  }

  bool reportedContaining(std::string_view text) const {
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path folder;
  std::shared_ptr<MapProps> props;
  platform::StagePtr stage;
  std::shared_ptr<platform::Container> shell;
  std::shared_ptr<FakeAudioPlayer> player;
  int activations = 0;
  Names lines;
  Names errors;

 private:
  static void collectLabels(const platform::DisplayObject& object, Names& labels) {
    if (const auto* labelled = dynamic_cast<const Labelled*>(&object)) labels.push_back(labelled->label);
    if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
      for (const auto& child : container->children()) collectLabels(*child, labels);
    }
  }
};

}  // namespace module_runtime
