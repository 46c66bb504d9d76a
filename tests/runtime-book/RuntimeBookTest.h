#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/props/BrenlowProps.h"
#include "book/BookClasses.h"
#include "book/display/components/ComponentWithPH.h"
#include "book/display/components/ControllerWithPH.h"
#include "book/interfaces/IMainApplication.h"
#include "book/interfaces/IRefreshObserver.h"
#include "book/library/LibraryManager.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/time/Loop.h"

namespace runtimebook {

using Names = std::vector<std::string>;

/** What the test components did, in order: "refresh:<label>", "init:<label>". */
inline Names& journal() {
  static Names entries;
  return entries;
}

/** A plain placed component, drawn 100 x 50 so that its bounds can scale it. */
class TestComponent : public gr::vop::zerva::ComponentWithPH {
 public:
  static constexpr const char* NAME = "test.components.TestComponent";

  TestComponent() {
    graphics().beginFill(0x336699);
    graphics().drawRect(0, 0, 100, 50);
    graphics().endFill();
  }

  void setLabel(std::string value) { label = std::move(value); }
  void setCount(std::int32_t value) { count = value; }
  void refresh() override {
    ComponentWithPH::refresh();
    journal().push_back("refresh:" + label);
  }
  using ComponentWithPH::cacheAsBmpMatrix;

  std::string label;
  std::int32_t count = 0;
};

/** A controller that notes when it starts and what it found. */
class TestController : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr const char* NAME = "test.components.TestController";

  void setLabel(std::string value) { label = std::move(value); }

  std::string label;
  int initCount = 0;
  bool onStageAtInit = false;
  int childrenAtInit = 0;
  int componentsAtInit = 0;

 protected:
  void initWithComponents() override {
    ControllerWithPH::initWithComponents();
    ++initCount;
    onStageAtInit = stage() != nullptr;
    childrenAtInit = numChildren();
    for (const auto& child : children()) {
      if (std::dynamic_pointer_cast<gr::vop::zerva::IComponentWithPH>(child)) ++componentsAtInit;
    }
    journal().push_back("init:" + label);
  }
};

/** A component whose frames come from its artwork in the library document. */
class Plate : public gr::vop::zerva::ComponentWithPH {
 public:
  static constexpr const char* NAME = "test.components.Plate";
};

/** A display class that is not a library component. */
class NotAComponent : public platform::TimelineClip {
 public:
  static constexpr const char* NAME = "test.NotAComponent";
};

/** A class that is not a display object. */
class NotADisplayObject : public platform::Object {
 public:
  static constexpr const char* NAME = "test.NotADisplayObject";
};

/** The narration player's place in the refresh list, in miniature. */
class TestObserver : public gr::vop::zerva::IRefreshObserver {
 public:
  explicit TestObserver(std::string label) : label(std::move(label)) {}
  void refresh() override { journal().push_back("refresh:" + label); }
  std::string label;
};

/** Stands for the main application under props "main". */
class TestMainApplication : public platform::Object, public gr::vop::zerva::IMainApplication {
 public:
  void quit() override {}
  void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>& displayObject) override {
    cached.push_back(displayObject);
  }
  std::vector<std::shared_ptr<platform::DisplayObject>> cached;
};

inline std::string dataPath(std::string_view file) {
  return std::string(TAVRIN_SOURCE_DIR) + "/tests/runtime-book/data/" + std::string(file);
}

/** A fresh application: its classes, the test components, no props, no library, an empty
 *  refresh list, a stage; diagnostic lines and uncaught errors are collected. */
class RuntimeBook : public ::testing::Test {
 protected:
  void SetUp() override {
    resetManagers();
    platform::ClassSpace::resetForTests();
    auto& space = *platform::ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    tavrin::registerRuntimeClasses(space);
    const char* component = "gr.vop.zerva.display.components.ComponentWithPH";
    space.define<TestComponent>(TestComponent::NAME)
        .base(component)
        .property("label", &TestComponent::setLabel)
        .property("count", &TestComponent::setCount);
    space.define<TestController>(TestController::NAME)
        .base("gr.vop.zerva.display.components.ControllerWithPH")
        .property("label", &TestController::setLabel);
    space.define<Plate>(Plate::NAME).base(component);
    space.define<NotAComponent>(NotAComponent::NAME);
    space.define<NotADisplayObject>(NotADisplayObject::NAME);
    journal().clear();
    platform::setReporter([this](std::string_view line) { lines.emplace_back(line); });
    platform::setUncaughtHandler([this](std::exception_ptr error) { errors.push_back(platform::describe(error)); });
    stage = std::make_shared<platform::Stage>();
  }

  void TearDown() override {
    stage.reset();
    resetManagers();
    platform::setReporter(nullptr);
    platform::setUncaughtHandler(nullptr);
  }

  static void resetManagers() {
    gr::vop::zerva::LibraryManager::resetForTests();
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::RefreshManager::clear();
    platform::Loop::main().reset();
    platform::TimelineClip::flushFrameScripts();
  }

  /** Loads the test library (a library document whose root is the registry) and waits for it. */
  void loadLibrary() {
    bool loaded = false;
    gr::vop::zerva::LibraryManager::loadLibrary(dataPath("library.svg"), [&loaded] { loaded = true; });
    for (int turn = 0; turn < 10 && !loaded; ++turn) platform::Loop::main().runPosted();
    ASSERT_TRUE(loaded) << "the test library did not load";
  }

  /** Installs the application props as the root class does. */
  static void installProps() {
    gr::vop::zerva::AppPropsManager::setPropsObject(std::make_shared<tavrin::BrenlowProps>());
  }

  /** The lines that contain the text. */
  Names linesWith(std::string_view text) const {
    Names found;
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
  }

  Names lines;
  Names errors;
  platform::StagePtr stage;
};

}  // namespace runtimebook
