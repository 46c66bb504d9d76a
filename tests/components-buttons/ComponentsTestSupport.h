#pragma once

// Minimal artwork made in code (timelines of plain rectangles), a virtual clock and a stage driven
// through platform::Runtime, and the application's classes registered once.

#include "tests/support/TestArtwork.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRuntimeClasses.h"
#include "app/display/DisplayComponentClasses.h"
#include "app/display/components/buttons/ButtonIcon.h"
#include "app/display/components/buttons/Checker.h"
#include "app/utils/AnimatingMCManager.h"
#include "book/BookClasses.h"
#include "book/audio/AudioManager.h"
#include "book/utils/AssetsManager.h"
#include "book/utils/RefreshManager.h"
#include "core/CoreClasses.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Timeline.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/reflect/ClassSpace.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tweens.h"

namespace tavrin::testing {


/** A 20 x 20 icon with one frame per icon kind. */
inline std::shared_ptr<ButtonIcon> makeIcon() {
  auto icon = std::make_shared<ButtonIcon>();
  icon->setTimeline(frames(5, {element(1, 5, [] { return rect(20, 20); })}));
  return icon;
}

/** A mark with its icon on frames 1 to 3. */
inline std::shared_ptr<Checker> makeChecker() {
  auto checker = std::make_shared<Checker>();
  checker->setTimeline(frames(3, {element(1, 3, [] { return rect(30, 30); }), element(1, 3, makeIcon)}));
  return checker;
}

/** Button artwork: a 100 x 50 face on the three state frames, and extra drawn children. */
inline platform::TimelinePtr buttonArtwork(std::vector<platform::TimelineElement> extra = {}) {
  std::vector<platform::TimelineElement> elements{element(1, 3, [] { return rect(100, 50); })};
  for (auto& e : extra) elements.push_back(std::move(e));
  return frames(3, std::move(elements));
}

/** Counts the events of a type sent by a dispatcher. */
inline std::shared_ptr<int> countEvents(platform::EventDispatcher& dispatcher, const char* type) {
  auto count = std::make_shared<int>(0);
  dispatcher.platform::EventDispatcher::addEventListener(type, [count](platform::Event&) { ++*count; });
  return count;
}

inline void registerClassesOnce() {
  static bool done = [] {
    auto& space = *platform::ClassSpace::application();
    gr::vop::defineCoreClasses(space);
    gr::vop::zerva::defineBookClasses(space);
    registerRuntimeClasses(space);
    registerDisplayComponentClasses(space);
    return true;
  }();
  (void)done;
}

/** A fresh runtime at time 0 for each test, with reports collected. */
class ComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerClassesOnce();
    runtime.reset();
    AnimatingMCManager::clear();
    AnimatingMCManager::allowSimultaneousAnimations = false;
    gr::vop::zerva::RefreshManager::clear();
    platform::setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override {
    AnimatingMCManager::clear();
    AnimatingMCManager::allowSimultaneousAnimations = false;
    gr::vop::zerva::RefreshManager::clear();
    gr::vop::zerva::AudioManager::clear();
    gr::vop::zerva::AssetsManager::reset();
    runtime.reset();
    platform::setReporter(nullptr);
  }

  platform::Stage& stage() { return *runtime.stage(); }
  /** The clock to ms; frames run at every 1000/24 ms boundary on the way. */
  void stepTo(double ms) { runtime.step(ms); }
  void stepBy(double ms) { runtime.step(runtime.now() + ms); }
  /** n stage frames from now. */
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.step(runtime.nextFrameTime());
  }
  void tap(double x, double y) {
    runtime.pointerDown(x, y);
    runtime.pointerUp(x, y);
  }

  static inline platform::Runtime runtime{};
  std::vector<std::string> reports;
};

/** A placed clip of type T on `parent`, holding a drawn animation of `count` frames. */
template <class T>
std::shared_ptr<T> placeAnimatingClip(platform::Container& parent, int count) {
  auto component = std::make_shared<T>();
  auto drawn = std::make_shared<platform::TimelineClip>();
  drawn->setTimeline(frames(count, {element(1, count, [] { return rect(40, 40); })}));
  parent.addChild(component);
  component->addChildren({drawn});
  return component;
}

}  // namespace tavrin::testing
