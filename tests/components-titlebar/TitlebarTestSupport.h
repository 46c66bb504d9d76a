#pragma once

// Minimal title bar and quit screen artwork made in code, fake props, main application and
// module, and a stage driven on a virtual clock through platform::Runtime.

#include "tests/support/TestArtwork.h"
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "app/display/TitlebarClasses.h"
#include "app/display/screens/DruvelaQuitScreen.h"
#include "book/BookClasses.h"
#include "book/display/components/buttons/QuitButton.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IMainApplication.h"
#include "book/interfaces/IProps.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/ScreensManager.h"
#include "core/CoreClasses.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Timeline.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {

/** Props held in a map; a key it lacks reads as null. */
class TestProps : public platform::Object, public gr::vop::zerva::IProps {
 public:
  platform::Value getProp(std::string_view name) const override {
    auto it = values.find(std::string(name));
    return it == values.end() ? platform::Value() : it->second;
  }
  void setProp(std::string_view name, const platform::Value& value) override { values[std::string(name)] = value; }

  std::map<std::string, platform::Value> values;
};

/** The host of the screens; counts its quits. */
class FakeMain : public platform::Container, public gr::vop::zerva::IMainApplication {
 public:
  void quit() override { ++quits; }
  void cacheObjectAsBmpMatrix(const std::shared_ptr<platform::DisplayObject>&) override {}

  int quits = 0;
};

/** A loaded module with a path and nothing else. */
class FakeModule : public platform::Container, public gr::vop::zerva::IExternalSWF {
 public:
  explicit FakeModule(std::optional<std::string> path) : _path(std::move(path)) {}

  std::optional<std::string> path() const override { return _path; }
  std::optional<std::string> pathToParent() const override { return {}; }
  std::optional<std::string> pathToPrevious() const override { return {}; }
  std::optional<std::string> pathToNext() const override { return {}; }
  int numPages() const override { return 1; }
  int currentPage() const override { return 1; }
  bool isFirst() const override { return true; }
  bool isLast() const override { return true; }
  platform::Value getProp(std::string_view) const override { return {}; }
  void gotoPage(int) override {}
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}

 private:
  std::optional<std::string> _path;
};

/** The dynamic class of an object. */
template <class T>
std::type_index dynamicType(const T& object) {
  return typeid(object);
}


/** A push button with a 100 x 50 face on its three state frames, at (x, y). */
inline std::shared_ptr<gr::vop::zerva::QuitButton> pushButton(double x, double y) {
  auto button = std::make_shared<gr::vop::zerva::QuitButton>();
  button->setTimeline(frames(3, {element(1, 3, [] { return rect(100, 50); })}));
  button->setX(x);
  button->setY(y);
  return button;
}

inline std::shared_ptr<platform::TextField> textField() { return std::make_shared<platform::TextField>(); }

/** Title bar artwork: a 1024 x 60 band, frame 2 with one text field, frame 3 with the main and
 *  the secondary text field, and the quit button at (900, 5) on every frame. */
inline platform::TimelinePtr titlebarArtwork() {
  return frames(3, {element(1, 3, [] { return rect(1024, 60); }), element(2, 2, textField),
                    element(3, 3, textField), element(3, 3, textField),
                    element(1, 3, [] { return pushButton(900, 5); })});
}

/** Quit screen artwork: a yes button at (300, 300) and a no button at (600, 300). */
constexpr const char* DRAWN_QUIT_SCREEN = "tests.DrawnQuitScreen";

inline void registerClassesOnce() {
  static bool done = [] {
    auto& space = *platform::ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    registerRuntimeClasses(space);
    registerDisplayComponentClasses(space);
    registerTitlebarClasses(space);
    space.define<DruvelaQuitScreen>(DRAWN_QUIT_SCREEN)
        .base(DruvelaQuitScreen::CLASS_NAME)
        .factory([] {
          auto screen = std::make_shared<DruvelaQuitScreen>();
          screen->setTimeline(frames(1, {element(1, 1, [] { return pushButton(300, 300); }),
                                         element(1, 1, [] { return pushButton(600, 300); })}));
          return platform::ObjectPtr(screen);
        });
    return true;
  }();
  (void)done;
}

/** A fresh runtime at time 0, fresh props with a main application on the stage. */
class TitlebarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerClassesOnce();
    runtime.reset();
    gr::vop::zerva::AppPropsManager::resetForTests();
    gr::vop::zerva::ScreensManager::resetForTests();
    gr::vop::zerva::AppPropsManager::setPropsObject(props);
    props->values["TITLEBAR_RESOLVER_TYPE"] = "tavrin.utils.TitlebarModeResolver";
    props->values["hasTouchscreen"] = false;
    props->values["main"] = platform::Value(main);
    stage().addChild(main);
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override {
    gr::vop::zerva::ScreensManager::resetForTests();
    gr::vop::zerva::AppPropsManager::resetForTests();
    runtime.reset();
    platform::setReporter(nullptr);
  }

  platform::Stage& stage() { return *runtime.stage(); }
  void tap(double x, double y) {
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
  }
  /** A module of that path in the main application. */
  std::shared_ptr<FakeModule> addModule(std::optional<std::string> path) {
    auto module = std::make_shared<FakeModule>(std::move(path));
    main->addChild(module);
    return module;
  }
  /** The screens that the main application holds. */
  int screensOnMain() const {
    int count = 0;
    for (const auto& child : main->children())
      if (std::dynamic_pointer_cast<gr::vop::zerva::Screen>(child)) ++count;
    return count;
  }

  static inline platform::Runtime runtime{};
  std::shared_ptr<TestProps> props = std::make_shared<TestProps>();
  std::shared_ptr<FakeMain> main = std::make_shared<FakeMain>();
  std::vector<std::string> reports;
};

}  // namespace tavrin::testing
