#pragma once

// Stand-ins for the button bar, the content modules and the narration player, a temporary
// application folder with a content tree, and a stage driven on a virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Start.h"
#include "app/containers/DruvelaMasterContainer.h"
#include "app/props/BrenlowProps.h"
#include "book/audio/AudioManager.h"
#include "book/audio/IAudioPlayer.h"
#include "book/audio/SoundObject.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/events/ButtonBarEvent.h"
#include "book/interfaces/IButtonBar.h"
#include "book/interfaces/IExternalSWF.h"
#include "book/interfaces/IRefreshObserver.h"
#include "book/library/LibraryManager.h"
#include "book/swf/ExternalSWF.h"
#include "book/swf/SWFLoadManager.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "book/utils/NavigationManager.h"
#include "book/utils/RefreshManager.h"
#include "core/display/core/CoreMC.h"
#include "core/events/EventWithData.h"
#include "core/display/video/VideoManager.h"
#include "core/utils/DeviceInfo.h"
#include "platform/base/AppServices.h"
#include "platform/base/DeviceFacts.h"
#include "platform/base/Diagnostics.h"
#include "platform/doc/Attributes.h"
#include "platform/loader/DocumentAware.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"

namespace shell_test {

using Journal = std::vector<std::string>;

/** What the stand-ins did, in order. */
inline Journal& journal() {
  static Journal entries;
  return entries;
}

inline bool journalHas(std::string_view entry) {
  return std::find(journal().begin(), journal().end(), entry) != journal().end();
}

/** The position of the first entry, or -1. */
inline int journalIndex(std::string_view entry) {
  auto it = std::find(journal().begin(), journal().end(), entry);
  return it == journal().end() ? -1 : static_cast<int>(it - journal().begin());
}

/** The bar as the shell drives it: which buttons are on, and a press that reports like the bar's. */
class FakeBar : public gr::vop::CoreMC, public gr::vop::zerva::IButtonBar {
 public:
  static constexpr const char* CLASS_NAME = tavrin::BrenlowProps::BUTTONBAR_TYPE;

  FakeBar() { journal().push_back("bar:new"); }

  void activateButtonWithID(int id) override {
    on.insert(id);
    journal().push_back("bar:on:" + std::to_string(id));
  }
  void deactivateButtonWithID(int id) override {
    on.erase(id);
    journal().push_back("bar:off:" + std::to_string(id));
  }
  void deactivateAllButtons() override {
    on.clear();
    journal().push_back("bar:allOff");
  }
  std::vector<int> setupWithSWF(gr::vop::zerva::IExternalSWF& module) override {
    journal().push_back("bar:setup:" + module.path().value_or("?"));
    return {};
  }
  void updateInternalNaviButtons(bool previousOn, bool nextOn) override {
    for (auto [id, value] : {std::pair{gr::vop::zerva::ButtonBarButtons::INT_PREV, previousOn},
                             std::pair{gr::vop::zerva::ButtonBarButtons::INT_NEXT, nextOn}}) {
      if (value) {
        on.insert(id);
      } else {
        on.erase(id);
      }
    }
    journal().push_back(std::string("bar:internal:") + (previousOn ? "1" : "0") + (nextOn ? "1" : "0"));
  }

  void press(int id) { dispatchEvent(gr::vop::zerva::ButtonBarEvent(id, false)); }
  bool isOn(int id) const { return on.count(id) > 0; }

  std::set<int> on;
};

/** A content module whose document states its place, its pages and its narration list
 *  (tv:audio, entries separated by "|", an empty entry for a silent page). It activates as soon as
 *  it reaches the stage, as the home module does; with tv:broken it says instead that it cannot
 *  start, as a module without a props clip does. */
class FakeModule : public gr::vop::CoreMC,
                   public virtual gr::vop::zerva::IExternalSWF,
                   public platform::loader::DocumentAware {
 public:
  static constexpr const char* CLASS_NAME = "test.shell.FakeModule";

  void documentAttributes(const platform::doc::Attributes& symbol, const platform::doc::Attributes&) override {
    auto read = [&symbol](std::string_view name) -> std::optional<std::string> {
      if (const std::string* value = symbol.find(name)) return *value;
      return std::nullopt;
    };
    _path = read("path");
    _parent = read("parent");
    _previous = read("previous");
    _next = read("next");
    if (auto pages = read("pages")) _numPages = std::stoi(*pages);
    _broken = read("broken").has_value();
    if (auto audio = read("audio")) {
      platform::Value::List items;
      std::string rest = *audio;
      for (;;) {
        const auto bar = rest.find('|');
        items.emplace_back(rest.substr(0, bar));
        if (bar == std::string::npos) break;
        rest = rest.substr(bar + 1);
      }
      _audio = platform::Value::list(std::move(items));
    }
  }

  void activate() override {
    CoreMC::activate();
    _currentPage = 1;
    journal().push_back("module:activate:" + _path.value_or("?"));
    dispatchEvent(platform::Event(gr::vop::zerva::ExternalSWF::SWF_ACTIVATED));
  }
  void deactivate() override {
    CoreMC::deactivate();
    _currentPage = 1;
    journal().push_back("module:deactivate:" + _path.value_or("?"));
    addEventListener(platform::Event::ADDED_TO_STAGE, initWithStageListener());
  }
  void destroy() override {
    journal().push_back("module:destroy:" + _path.value_or("?"));
    CoreMC::destroy();
  }

  std::optional<std::string> path() const override { return _path; }
  std::optional<std::string> pathToParent() const override { return _parent; }
  std::optional<std::string> pathToPrevious() const override { return _previous; }
  std::optional<std::string> pathToNext() const override { return _next; }
  int numPages() const override { return _numPages; }
  int currentPage() const override { return _currentPage; }
  bool isFirst() const override { return !_previous; }
  bool isLast() const override { return !_next; }
  platform::Value getProp(std::string_view name) const override {
    return name == "audio" ? _audio : platform::Value();
  }
  void gotoPage(int page) override {
    _currentPage = page;
    journal().push_back("module:page:" + std::to_string(page));
  }

 protected:
  void initWithStage(platform::Event* event = nullptr) override {
    CoreMC::initWithStage(event);
    if (!_broken) {
      activate();
      return;
    }
    journal().push_back("module:notStarted:" + _path.value_or("?"));
    dispatchEvent(gr::vop::EventWithData(gr::vop::zerva::ExternalSWF::SWF_NOT_STARTED,
                                         platform::Value::record({{"path", _path.value_or("")}})));
  }

 private:
  bool _broken = false;
  std::optional<std::string> _path, _parent, _previous, _next;
  int _numPages = 1;
  int _currentPage = 0;
  platform::Value _audio;
};

/** The narration player as the shell sees it. */
class FakePlayer : public platform::Object, public gr::vop::zerva::IAudioPlayer {
 public:
  void activate() override {}
  void deactivate() override { journal().push_back("player:deactivate"); }
  void destroy() override {}
  void playAudio() override {}
  void pauseAudio() override {}
  void stopAudio() override { journal().push_back("player:stop"); }
  void setSource(const std::string& name) override { journal().push_back("player:source:" + name); }
  int progress() const override { return 0; }
};

/** Notes each refresh, and whether the feedback sound was still playing then. */
class RefreshProbe : public gr::vop::zerva::IRefreshObserver {
 public:
  void refresh() override;
};

/** The application props with the component library taken from the test folder's library.svg. */
class TestAppProps : public tavrin::BrenlowProps {
 public:
  platform::Value getProp(std::string_view name) const override {
    if (name == "LIBRARY") return platform::Value("library.svg");
    return BrenlowProps::getProp(name);
  }
};

/** The home module's path, and the path of activity n of unit 1. */
inline const std::string HOME = "externalSWF/root.svg";
inline std::string activity(int n) { return "externalSWF/{Unit 1}/Activity " + std::to_string(n) + "/root.svg"; }

/** A fresh application folder, managers and class space; device facts of a plain desktop. */
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /** Device facts with that manufacturer text and touch screen. */
  static void setDevice(const std::string& manufacturer, bool touch);
  /** A module document at modulePath below the application folder. */
  void writeModule(const std::string& modulePath, const std::string& attributes = "");
  /** The test library beside the application, as library.svg. */
  void installLibrary();
  /** Test props (library.svg as the library) installed before anything else. */
  void installTestProps();
  /** Moves the clock on by ms in steps of 10 ms. */
  void advance(double ms);
  bool reportedContaining(std::string_view text) const;

  platform::Runtime runtime;
  std::filesystem::path folder;
  std::vector<std::string> reported;
};

/** A master container on the stage with the library loaded and props set for the system. */
class MasterContainerTest : public ShellTest {
 protected:
  /** Props "os" and "hasTouchscreen" as the main application would write them, the library
   *  loaded, then the container made (off the stage); module loads are counted from here on. */
  void prepareContainer(const char* os = "Windows", bool touch = false);
  /** prepareContainer, the container put on the stage, and time for the home module to show. */
  void startContainer(const char* os = "Windows", bool touch = false);
  /** A press on the bar, then time for whatever it loads. */
  void press(int id);
  /** The global feedback sound "correct.mp3", loaded and playing. */
  std::shared_ptr<gr::vop::zerva::SoundObject> playFeedback();
  std::shared_ptr<FakeBar> bar() const;
  /** The shown module's path, from the container's lowest child. */
  std::optional<std::string> shownPath() const;
  std::shared_ptr<FakeModule> shownModule() const;

  std::shared_ptr<tavrin::DruvelaMasterContainer> container;
  std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
  int loadRequests = 0;
};

}  // namespace shell_test
