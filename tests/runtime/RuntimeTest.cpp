/*
 * Drives a Runtime through step(t), where t is an absolute time in milliseconds, and checks what
 * ran on the way and which clock reading each callback saw. Time moves only through these calls,
 * so frame times can be compared exactly. Timers, tweens and frame scripts are all checked against
 * the same grid of frame boundaries; the later tests cover errors, nested steps, pointer input,
 * background changes, rendering and reset. The loop, tweens and services are reached through
 * static accessors, so the fixture resets the runtime before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/AppServices.h"
#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"
#include "platform/display/TimelineClip.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/CallLater.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Time of frame k, counted from 0: at 24 frames per second boundary(1) is about 41.67 and
// boundary(24) is 1000. It multiplies before dividing instead of adding up an interval, so no
// rounding error builds up over many frames.
double boundary(int k, double fps = 24) { return k * 1000.0 / fps; }

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A Runtime takes its start time from the shared loop, so the reset is what puts the clock
    // back to 0 for the test.
    runtime.reset();
    AppServices::setCurrent(nullptr);
    setUncaughtHandler([this](std::exception_ptr e) { uncaught.push_back(describe(e)); });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be taken out before the fixture is gone.
    setUncaughtHandler(nullptr);
    runtime.reset();
  }
  /** Records "frame@T" for each enter-frame, T the loop's clock. */
  void recordFrames() {
    runtime.stage()->addEventListener(Event::ENTER_FRAME, [this](Event&) {
      log.push_back("frame@" + std::to_string(Loop::main().now()));
      frameTimes.push_back(Loop::main().now());
    });
  }
  Runtime runtime;
  std::vector<std::string> log;
  std::vector<double> frameTimes;
  std::vector<std::string> uncaught;
};

}  // namespace

TEST_F(RuntimeTest, FramesFallOnExactBoundariesOfTheFrameRate) {
  recordFrames();
  // One long step still runs each due frame with the clock at that frame's own boundary, not at
  // 1000. The frame at exactly 1000 counts as due, which makes 24.
  runtime.step(1000);
  ASSERT_EQ(frameTimes.size(), 24u);
  for (int k = 1; k <= 24; ++k) EXPECT_DOUBLE_EQ(frameTimes[k - 1], boundary(k)) << "frame " << k;
  EXPECT_EQ(runtime.frameCount(), 24u);
  EXPECT_DOUBLE_EQ(runtime.now(), 1000);
  EXPECT_DOUBLE_EQ(runtime.nextFrameTime(), boundary(25));
}

TEST_F(RuntimeTest, ManySmallStepsGiveTheSameFramesAsOneBigStep) {
  recordFrames();
  // The loop's last step is to 994, past boundary(23) at about 958.33, so frame 24 comes only with
  // the final step to 1000.
  for (double t = 0; t <= 1000; t += 7) runtime.step(t);
  runtime.step(1000);
  ASSERT_EQ(frameTimes.size(), 24u);
  for (int k = 1; k <= 24; ++k) EXPECT_DOUBLE_EQ(frameTimes[k - 1], boundary(k));
}

TEST_F(RuntimeTest, NoFrameRunsBeforeTheFirstBoundary) {
  recordFrames();
  runtime.step(0);
  // Time 0 has no frame of its own, and a thousandth of a millisecond short of the boundary is
  // still too early.
  runtime.step(boundary(1) - 0.001);
  EXPECT_TRUE(frameTimes.empty());
  runtime.step(boundary(1));
  EXPECT_EQ(frameTimes.size(), 1u);
}

TEST_F(RuntimeTest, TimersAndFramesInterleaveInTimeOrder) {
  recordFrames();
  // The boundaries fall at about 41.67, 83.33 and 125, so the step to 100 covers two frames, with
  // the 90 ms timer after the second.
  for (double due : {10.0, 50.0, boundary(2), 90.0}) {
    callLater(due, [this, due] { log.push_back("timer@" + std::to_string(due)); });
  }
  runtime.step(100);
  // A call due exactly at a boundary runs before that boundary's frame.
  std::vector<std::string> expected = {"timer@" + std::to_string(10.0),        "frame@" + std::to_string(boundary(1)),
                                       "timer@" + std::to_string(50.0),        "timer@" + std::to_string(boundary(2)),
                                       "frame@" + std::to_string(boundary(2)), "timer@" + std::to_string(90.0)};
  EXPECT_EQ(log, expected);
}

TEST_F(RuntimeTest, TweensAreUpdatedOncePerFrameAtTheFrameTime) {
  auto shape = std::make_shared<Shape>();
  runtime.stage()->addChild(shape);
  std::vector<double> updates;
  // The tween covers 100 units in 1000 ms, so at boundary(3), which is 125 ms, x is 12.5. The
  // extra 20 ms of the step must not move it to 14.5, because tweens advance only on frames.
  Tweens::main().to(shape, 1.0, {.x = 100},
                    {.ease = ease::linear, .onUpdate = [&] { updates.push_back(Loop::main().now()); }});
  runtime.step(boundary(3) + 20);
  ASSERT_EQ(updates.size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(updates[k - 1], boundary(k));
  EXPECT_NEAR(shape->x(), boundary(3) / 10, 1e-9);
}

TEST_F(RuntimeTest, FrameScriptsOfAFrameRunWithinThatFrame) {
  auto clip = std::make_shared<TimelineClip>();
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = 3;
  clip->setTimeline(timeline);
  runtime.stage()->addChild(clip);
  std::vector<double> ran;
  // Script indexes count from 0 but currentFrame counts from 1, so index 1 belongs to frame 2,
  // which the clip enters at the first boundary.
  clip->addFrameScript(1, [&] { ran.push_back(Loop::main().now()); });
  runtime.step(boundary(1));
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_DOUBLE_EQ(ran[0], boundary(1));
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(RuntimeTest, DroppingLateFramesRunsOnlyTheLastDueFrame) {
  recordFrames();
  runtime.setDropLateFrames(true);
  // Of the 24 frames due, the 23 earlier ones are lost for good: the next frame is boundary(25),
  // not one of those passed over.
  runtime.step(1000);
  ASSERT_EQ(frameTimes.size(), 1u);
  EXPECT_DOUBLE_EQ(frameTimes[0], boundary(24));
  EXPECT_DOUBLE_EQ(runtime.nextFrameTime(), boundary(25));
}

TEST_F(RuntimeTest, DroppingFramesStillRunsEveryTimerInOrder) {
  runtime.setDropLateFrames(true);
  for (double due : {100.0, 300.0, 700.0}) {
    callLater(due, [this, due] { log.push_back("timer@" + std::to_string(due)); });
  }
  runtime.step(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"timer@" + std::to_string(100.0), "timer@" + std::to_string(300.0),
                                           "timer@" + std::to_string(700.0)}));
}

TEST_F(RuntimeTest, ANewFrameRateCountsFromTheLastFrame) {
  recordFrames();
  runtime.step(boundary(2));
  runtime.stage()->setFrameRate(10);
  // At 10 frames per second the interval is 100 ms, counted from the last frame at about 83.33:
  // frames come at 183.33 and 283.33, and the next, at 383.33, is past the end. Counting from 0
  // would give 100, 200 and 300 instead.
  runtime.step(boundary(2) + 250);
  ASSERT_EQ(frameTimes.size(), 4u);
  EXPECT_DOUBLE_EQ(frameTimes[2], boundary(2) + 100);
  EXPECT_DOUBLE_EQ(frameTimes[3], boundary(2) + 200);
}

TEST_F(RuntimeTest, ALaterRuntimeGoesOnFromTheLoopsTime) {
  runtime.step(500);
  // Starts at the shared loop's 500 instead of 0, so its first frame is one interval later, at
  // about 541.67.
  Runtime later;
  EXPECT_DOUBLE_EQ(later.now(), 500);
  EXPECT_DOUBLE_EQ(later.nextFrameTime(), 500 + boundary(1));
}

TEST_F(RuntimeTest, TheClockNeverGoesBack) {
  runtime.step(500);
  runtime.step(100);
  EXPECT_DOUBLE_EQ(runtime.now(), 500);
  EXPECT_DOUBLE_EQ(Loop::main().now(), 500);
}

TEST_F(RuntimeTest, ErrorsInFramesAndTimersAreHandedOnAndTheLoopGoesOn) {
  recordFrames();
  runtime.stage()->addEventListener(Event::ENTER_FRAME, [](Event&) { throw std::runtime_error("frame broke"); });
  callLater(10, [] { throw std::runtime_error("timer broke"); });
  runtime.step(boundary(2));
  EXPECT_EQ(frameTimes.size(), 2u);
  // The order is by time: the timer at 10, then the frames at about 41.67 and 83.33. The second
  // "frame broke" shows that a listener that threw is still called on the next frame.
  EXPECT_EQ(uncaught, (std::vector<std::string>{"timer broke", "frame broke", "frame broke"}));
}

TEST_F(RuntimeTest, SteppingFromInsideAStepIsRefused) {
  // The refusal is an exception thrown inside the timer, so it reaches the uncaught handler like
  // any other, and the outer step still ends at 100.
  callLater(10, [this] { runtime.step(2000); });
  runtime.step(100);
  ASSERT_EQ(uncaught.size(), 1u);
  EXPECT_NE(uncaught[0].find("inside its own step"), std::string::npos);
  EXPECT_DOUBLE_EQ(runtime.now(), 100);
}

TEST_F(RuntimeTest, InputIsRoutedInStageCoordinates) {
  auto box = std::make_shared<Container>();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 50, 50);
  box->setX(100);
  box->setY(100);
  runtime.stage()->addChild(box);
  int clicks = 0;
  box->addEventListener("click", [&](Event&) { ++clicks; });
  // The box covers 100 to 150 on both axes of the stage, so this press hits it. The press at (20,
  // 20) would hit only if coordinates were wrongly taken as the box's own.
  runtime.pointerDown(120, 120);
  runtime.pointerUp(120, 120);
  runtime.pointerDown(20, 20);
  runtime.pointerUp(20, 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(RuntimeTest, GoingToTheBackgroundTellsTheServicesAndTheStageOnce) {
  int background = 0, foreground = 0, deactivate = 0, activate = 0;
  AppServices::current().onBackground([&] { ++background; });
  AppServices::current().onForeground([&] { ++foreground; });
  runtime.stage()->addEventListener(Event::DEACTIVATE, [&](Event&) { ++deactivate; });
  runtime.stage()->addEventListener(Event::ACTIVATE, [&](Event&) { ++activate; });
  runtime.setInBackground(true);
  // Repeating the current state is no change, so neither the services nor the stage hear of it
  // again.
  runtime.setInBackground(true);
  runtime.setInBackground(false);
  EXPECT_EQ(background, 1);
  EXPECT_EQ(deactivate, 1);
  EXPECT_EQ(foreground, 1);
  EXPECT_EQ(activate, 1);
}

TEST_F(RuntimeTest, RenderIsNeededOnlyAfterAChange) {
  auto shape = std::make_shared<Shape>();
  runtime.stage()->addChild(shape);
  EXPECT_TRUE(runtime.needsRender());
  // Returns whether there was a change to draw, and clears the need, so a second call straight
  // after returns false.
  EXPECT_TRUE(runtime.render());
  EXPECT_FALSE(runtime.needsRender());
  EXPECT_FALSE(runtime.render());
  runtime.step(1000);  // frames alone change nothing
  EXPECT_FALSE(runtime.needsRender());
  shape->setX(10);
  EXPECT_TRUE(runtime.needsRender());
}

TEST_F(RuntimeTest, ResetGivesAFreshStageAndClock) {
  // Holding the old stage keeps its address in use, so the comparison after the reset cannot be
  // fooled by a new stage at the same place.
  auto old = runtime.stage();
  runtime.step(500);
  // Still waiting when the reset comes; had it stayed queued, the step to 1000 would run it and
  // fill the log.
  callLater(100, [this] { log.push_back("stale"); });
  // Clears the pending change first, so the need to render seen after the reset comes from the
  // reset itself.
  runtime.render();
  runtime.reset();
  EXPECT_NE(runtime.stage(), old);
  EXPECT_DOUBLE_EQ(runtime.now(), 0);
  EXPECT_EQ(runtime.frameCount(), 0u);
  EXPECT_TRUE(runtime.needsRender());
  runtime.step(1000);
  EXPECT_TRUE(log.empty());
}
