#pragma once

// A runtime on a virtual clock, the application's classes with the menus, plain props, and
// navigation through a master container whose load manager only notes the paths it is asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/containers/menus/MenuClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "book/BookClasses.h"
#include "book/interfaces/IMasterContainer.h"
#include "book/library/LibraryManager.h"
#include "book/swf/SWFLoadManager.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/NavigationManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tweens.h"
#include "tests/support/ComponentSpace.h"
#include "tests/support/PlainProps.h"
#include "tests/support/TestArtwork.h"

namespace tavrin::testing {

using Paths = std::vector<std::string>;

/** A load manager that starts no load: it notes each path it is asked to load. */
class RecordingLoadManager : public gr::vop::zerva::SWFLoadManager {
 public:
  explicit RecordingLoadManager(std::shared_ptr<Paths> requested) : _requested(std::move(requested)) {}

 protected:
  void loadSWF(const std::string& path) override { _requested->push_back(path); }

 private:
  std::shared_ptr<Paths> _requested;
};

/** A master container that shows nothing and hands out recording load managers. */
class RecordingMasterContainer : public platform::Object, public gr::vop::zerva::IMasterContainer {
 public:
  void setSWF(const std::shared_ptr<gr::vop::zerva::IExternalSWF>&) override {}
  void removeSWF() override { ++removed; }
  std::shared_ptr<gr::vop::zerva::SWFLoadManager> getSWFLoadManager() override {
    return std::make_shared<RecordingLoadManager>(requested);
  }

  std::shared_ptr<Paths> requested = std::make_shared<Paths>();
  int removed = 0;
};

inline std::string dataPath(std::string_view file) {
  return std::string(TAVRIN_SOURCE_DIR) + "/tests/menus/data/" + std::string(file);
}

/** A drawn clip of the size, as a module draws a menu button. */
inline std::shared_ptr<platform::TimelineClip> drawnClip(double w, double h) {
  auto clip = std::make_shared<platform::TimelineClip>();
  clip->addChild(rect(w, h));
  return clip;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.reset();
    resetManagers();
    auto& space = freshComponentSpace();
    registerMenuClasses(space);
    props = std::make_shared<PlainProps>();
    props->setProp("DEFAULT_SWF_NAME", "root.svg");
    props->setProp("currentSWFPath", "externalSWF/root.svg");
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    container = std::make_shared<RecordingMasterContainer>();
    gr::vop::zerva::NavigationManager::init(container);
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
    platform::setUncaughtHandler([this](std::exception_ptr error) { errors.push_back(platform::describe(error)); });
  }

  void TearDown() override {
    runtime.reset();
    resetManagers();
    container.reset();
    platform::setReporter(nullptr);
    platform::setUncaughtHandler(nullptr);
    platform::ClassSpace::resetForTests();
  }

  static void resetManagers() {
    gr::vop::zerva::NavigationManager::resetForTests();
    gr::vop::zerva::LibraryManager::resetForTests();
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::RefreshManager::clear();
    platform::TimelineClip::flushFrameScripts();
  }

  platform::Stage& stage() { return *runtime.stage(); }
  void stepTo(double ms) { runtime.step(ms); }
  void stepBy(double ms) { runtime.step(runtime.now() + ms); }

  /** A click on the object as the pointer would send it, wherever the object is drawn. */
  static void click(platform::DisplayObject& object) {
    object.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK, true, 0, 0, false));
  }

  const Paths& requested() const { return *container->requested; }

  bool reported(std::string_view text) const {
    for (const auto& line : reports) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  static inline platform::Runtime runtime{};
  std::shared_ptr<PlainProps> props;
  std::shared_ptr<RecordingMasterContainer> container;
  std::vector<std::string> reports;
  std::vector<std::string> errors;
};

}  // namespace tavrin::testing
