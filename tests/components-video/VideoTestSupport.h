/*
 * Gives each video test a fresh start although the managers and the runtime are shared by the
 * whole test program: SetUp and TearDown both reset them, and SetUp points the props at the source
 * tree. Tests then call initVideo themselves, so that the state before it can be tested too.
 * Signals from VideoManager end up in an observer's list, and diagnostic lines in the fixture's
 * reports.
 */
#pragma once

// A stage on a virtual clock through platform::Runtime, props with the assets root, and an
// observer that records the video signals it hears.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "book/consts/CommonProps.h"
#include "book/utils/AppLocation.h"
#include "book/utils/AppPropsManager.h"
#include "book/utils/AssetsManager.h"
#include "core/display/video/IVideoObserver.h"
#include "core/display/video/VideoManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/PlainProps.h"

namespace tavrin::testing {

namespace fs = std::filesystem;

/** Writes down every signal, and may run something when it hears one. */
class RecordingObserver : public gr::vop::IVideoObserver {
 public:
  // The shared list is not owned and may be null; it has to outlive every signal the observer
  // hears.
  explicit RecordingObserver(std::string name, std::vector<std::string>* shared = nullptr)
      : _name(std::move(name)), _shared(shared) {}

  void notifyForVidEvent(const std::string& type) override {
    heard.push_back(type);
    if (_shared) _shared->push_back(_name + ":" + type);
    // Runs after the signal is written down, so a callback that unregisters the observer does not
    // lose the entry.
    if (onSignal) onSignal(type);
  }

  std::vector<std::string> heard;
  std::function<void(const std::string&)> onSignal;

 private:
  std::string _name;
  std::vector<std::string>* _shared;
};

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.reset();
    gr::vop::zerva::AssetsManager::reset();
    gr::vop::zerva::AppLocation::setFolder({});
    using gr::vop::zerva::AppPropsManager;
    using gr::vop::zerva::CommonProps;
    AppPropsManager::resetForTests();
    // The props object is set before any single prop, and useRoot writes a prop too, so it comes
    // later.
    AppPropsManager::setPropsObject(std::make_shared<PlainProps>());
    AppPropsManager::setProp("WIDTH", 1024);
    useRoot(TAVRIN_SOURCE_DIR);
    AppPropsManager::setProp(CommonProps::CURRENT_SWF_PATH, "externalSWF/root.svg");
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override {
    gr::vop::VideoManager::resetForTests();
    gr::vop::zerva::AssetsManager::reset();
    gr::vop::zerva::AppPropsManager::resetForTests();
    runtime.reset();
    // The reporter holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    platform::setReporter(nullptr);
  }

  /** The folder that holds "assets/". */
  void useRoot(const fs::path& root) {
    gr::vop::zerva::AssetsManager::reset();
    gr::vop::zerva::AppPropsManager::setProp(gr::vop::zerva::CommonProps::PATH_TO_ROOT, root.string() + "/");
  }
  static fs::path introFile() { return fs::path(TAVRIN_SOURCE_DIR) / "assets" / "videos" / "intro.mp4"; }

  void initVideo() { gr::vop::VideoManager::init(runtime.stage()); }
  // Takes a time on the clock, not a duration: stepTo(100) and then stepTo(6000) moves on by 5900
  // ms.
  void stepTo(double ms) { runtime.step(ms); }
  void tap(double x, double y) {
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
  }
  bool reported(const std::string& part) const {
    for (const auto& line : reports) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  static inline platform::Runtime runtime{};
  std::vector<std::string> reports;
};

}  // namespace tavrin::testing
