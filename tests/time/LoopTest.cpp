/*
 * Checks the main loop's two kinds of work: posted tasks, which run in turns, and calls scheduled
 * for a given clock time. Tests drive it by hand, with runPosted for a single turn and advanceTo
 * to move the clock, which also runs posted tasks along the way. What ran goes into log and
 * reported exceptions into errors, so order and timing are compared as plain strings.
 */
#include "platform/time/Loop.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"

using namespace platform;

namespace {

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop.reset();
    setUncaughtHandler([this](std::exception_ptr e) { errors.push_back(describe(e)); });
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be removed before the fixture is destroyed.
    setUncaughtHandler({});
    loop.reset();
  }
  /** Schedules a call that logs its name and the clock at the time it runs. */
  CallId logAt(double due, std::string name) {
    // The due time is absolute, not a delay. The name is captured by value because the call runs
    // after logAt has returned.
    return loop.schedule(due, [this, name] { log.push_back(name + "@" + std::to_string(int(loop.now()))); });
  }

  Loop& loop = Loop::main();
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

TEST_F(LoopTest, PostedTaskRunsOnALaterTurnNotInsideTheCall) {
  loop.post([this] { log.push_back("task"); });
  EXPECT_TRUE(log.empty());
  loop.runPosted();
  EXPECT_EQ(log, std::vector<std::string>{"task"});
  // A second turn shows that the task left the queue when it ran.
  loop.runPosted();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(LoopTest, TasksPostedWhileRunningWaitForTheNextTurn) {
  loop.post([this] {
    log.push_back("first");
    loop.post([this] { log.push_back("posted by first"); });
  });
  loop.post([this] { log.push_back("second"); });
  loop.runPosted();
  // A turn runs just the tasks that were queued when it began, so a task that keeps posting itself
  // cannot hold the turn open for ever.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  loop.runPosted();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(LoopTest, PostedTaskOfAGoneOwnerIsSkippedAndDoesNotKeepItAlive) {
  auto owner = std::make_shared<Object>();
  std::weak_ptr<Object> watch = owner;
  loop.post([this] { log.push_back("ran"); }, owner);
  owner.reset();
  EXPECT_TRUE(watch.expired());
  loop.runPosted();
  EXPECT_TRUE(log.empty());
}

TEST_F(LoopTest, ThrowingTaskIsReportedAndTheTurnGoesOn) {
  loop.post([] { throw std::runtime_error("broken task"); });
  loop.post([this] { log.push_back("next"); });
  loop.runPosted();
  EXPECT_EQ(errors, std::vector<std::string>{"broken task"});
  EXPECT_EQ(log, std::vector<std::string>{"next"});
}

TEST_F(LoopTest, AdvanceRunsDueCallsInTimeOrderWithTheClockAtEachDueTime) {
  logAt(300, "c");
  logAt(100, "a");
  logAt(200, "b");
  logAt(501, "late");
  loop.advanceTo(500);
  EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@200", "c@300"}));
  // The clock finishes at the requested time, not at 300 where the last call ran; the call due at
  // 501 stays pending.
  EXPECT_EQ(loop.now(), 500);
  EXPECT_EQ(loop.nextDue(), 501);
}

TEST_F(LoopTest, CallsDueTogetherRunInCreationOrder) {
  logAt(100, "first");
  logAt(100, "second");
  logAt(100, "third");
  loop.advanceTo(100);
  EXPECT_EQ(log, (std::vector<std::string>{"first@100", "second@100", "third@100"}));
}

TEST_F(LoopTest, OrderKeyPlacesACallAmongEqualDueTimes) {
  // Reserves a place in the creation order before "plain" is scheduled. Passing it to the later
  // schedule call puts "keyed" first, although both are due at 100.
  auto early = loop.takeOrder();
  logAt(100, "plain");
  loop.schedule(100, [this] { log.push_back("keyed"); }, {}, early);
  loop.advanceTo(100);
  EXPECT_EQ(log, (std::vector<std::string>{"keyed", "plain@100"}));
}

TEST_F(LoopTest, TasksPostedByACallRunBeforeTheNextCallAtItsTime) {
  loop.post([this] { log.push_back("waiting@" + std::to_string(int(loop.now()))); });
  loop.schedule(100, [this] {
    log.push_back("a@100");
    loop.post([this] { log.push_back("posted@" + std::to_string(int(loop.now()))); });
  });
  logAt(200, "b");
  loop.advanceTo(250);
  // Tasks already waiting run before the clock leaves 0, and one posted at 100 runs while the
  // clock still reads 100, ahead of the call at 200.
  EXPECT_EQ(log, (std::vector<std::string>{"waiting@0", "a@100", "posted@100", "b@200"}));
}

TEST_F(LoopTest, CancelledCallNeverRunsAndCancellingTwiceIsHarmless) {
  auto a = logAt(100, "a");
  logAt(200, "b");
  loop.cancel(a);
  loop.cancel(a);
  // A default CallId names no call, and cancelling it leaves "b" in place.
  loop.cancel(CallId{});
  EXPECT_FALSE(loop.isScheduled(a));
  EXPECT_EQ(loop.nextDue(), 200);
  loop.advanceTo(300);
  EXPECT_EQ(log, std::vector<std::string>{"b@200"});
  // Infinity means that nothing is scheduled.
  EXPECT_EQ(loop.nextDue(), std::numeric_limits<double>::infinity());
}

TEST_F(LoopTest, CallCancellingALaterCallOfTheSameInstantStopsIt) {
  CallId second;
  // Captures by reference because second gets its id only after this call is created; the value is
  // read when the call runs at 100.
  loop.schedule(100, [&] {
    log.push_back("first");
    loop.cancel(second);
  });
  second = logAt(100, "second");
  loop.advanceTo(100);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST_F(LoopTest, CallOfAGoneOwnerIsDropped) {
  auto owner = std::make_shared<Object>();
  loop.schedule(100, [this] { log.push_back("ran"); }, owner);
  owner.reset();
  loop.advanceTo(200);
  EXPECT_TRUE(log.empty());
}

TEST_F(LoopTest, ClockNeverGoesBack) {
  loop.advanceTo(500);
  // An earlier target is ignored without an exception.
  loop.advanceTo(400);
  EXPECT_EQ(loop.now(), 500);
}

TEST_F(LoopTest, AdvancingFromInsideACallIsRefusedAndReported) {
  loop.schedule(100, [this] { loop.advanceTo(1000); });
  logAt(200, "b");
  loop.advanceTo(300);
  // The refused inner advance surfaces as an exception from the call. The outer advance carries
  // on, so "b" still runs at 200 and the clock stops at 300, not 1000.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(log, std::vector<std::string>{"b@200"});
  EXPECT_EQ(loop.now(), 300);
}

TEST_F(LoopTest, SchedulingAtOrBeforeTheCurrentTimeIsRefused) {
  loop.advanceTo(100);
  // A due time must be strictly later than the clock, so even the current instant is refused.
  EXPECT_THROW(loop.schedule(100, [] {}), std::invalid_argument);
  EXPECT_THROW(loop.schedule(50, [] {}), std::invalid_argument);
  // NaN compares false with every number, so a plain "due <= now" test would let it through.
  EXPECT_THROW(loop.schedule(std::numeric_limits<double>::quiet_NaN(), [] {}), std::invalid_argument);
  EXPECT_THROW(loop.advanceTo(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST_F(LoopTest, ResetDropsEveryTaskAndCallAndRewindsTheClock) {
  loop.advanceTo(100);
  auto id = logAt(200, "call");
  loop.post([this] { log.push_back("task"); });
  loop.reset();
  EXPECT_EQ(loop.now(), 0);
  EXPECT_FALSE(loop.isScheduled(id));
  // Would run both the call due at 200 and the posted task if either had survived the reset.
  loop.advanceTo(1000);
  EXPECT_TRUE(log.empty());
}

}  // namespace
