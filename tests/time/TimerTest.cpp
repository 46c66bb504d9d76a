/*
 * Checks Timer on the main loop with a clock the tests move by hand. A started timer schedules its
 * ticks on the loop; advanceTo runs them, and listeners receive TIMER for a tick and
 * TIMER_COMPLETE when the repeat count is reached. Most tests compare the event log written by
 * watch, and the later ones have listeners stop, restart or destroy timers in the middle of a
 * tick.
 */
#include "platform/time/Timer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/time/TimerEvent.h"

using namespace platform;

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop.reset();
    setUncaughtHandler([this](std::exception_ptr e) { errors.push_back(describe(e)); });
  }
  void TearDown() override {
    setUncaughtHandler({});
    loop.reset();
  }
  /** Logs "name:type@ms" for both of the timer's events. */
  void watch(const TimerPtr& timer, const std::string& name) {
    for (auto type : {TimerEvent::TIMER, TimerEvent::TIMER_COMPLETE}) {
      // Copies both names, since the listener outlives this call. It does not capture the timer,
      // so watching one does not keep it alive.
      timer->addEventListener(type, [this, name, type = std::string(type)](Event&) {
        log.push_back(name + ":" + type + "@" + std::to_string(int(loop.now())));
      });
    }
  }

  Loop& loop = Loop::main();
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

TEST_F(TimerTest, RepeatingTimerTicksAtEachMultipleOfItsDelay) {
  auto timer = std::make_shared<Timer>(100);
  watch(timer, "t");
  timer->start();
  loop.advanceTo(50);
  EXPECT_TRUE(log.empty());
  // The steps go 60, 90, 120 and so on, jumping over 100 and 200, yet the ticks must still see the
  // clock at exactly those times.
  for (double ms = 60; ms <= 330; ms += 30) loop.advanceTo(ms);
  EXPECT_EQ(log, (std::vector<std::string>{"t:timer@100", "t:timer@200", "t:timer@300"}));
  EXPECT_EQ(timer->currentCount(), 3);
  EXPECT_TRUE(timer->running());
}

TEST_F(TimerTest, StopsAfterItsRepeatCountAndCompletesAfterTheLastTick) {
  auto timer = std::make_shared<Timer>(100, 2);
  watch(timer, "t");
  timer->start();
  loop.advanceTo(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"t:timer@100", "t:timer@200", "t:timerComplete@200"}));
  EXPECT_FALSE(timer->running());
  EXPECT_EQ(timer->currentCount(), 2);
}

TEST_F(TimerTest, LargeJumpFiresEveryTickOfEachTimerInTimeOrder) {
  auto fast = std::make_shared<Timer>(100, 4);
  auto slow = std::make_shared<Timer>(250);
  watch(fast, "fast");
  watch(slow, "slow");
  fast->start();
  slow->start();
  loop.advanceTo(600);
  // The slow timer's 250 falls between two fast ticks, so the timers are interleaved and not run
  // one after the other. Its next tick, 750, lies beyond the jump.
  EXPECT_EQ(log, (std::vector<std::string>{"fast:timer@100", "fast:timer@200", "slow:timer@250", "fast:timer@300",
                                           "fast:timer@400", "fast:timerComplete@400", "slow:timer@500"}));
}

TEST_F(TimerTest, TimersDueTogetherTickInCreationOrderOnEveryTick) {
  auto first = std::make_shared<Timer>(100);
  auto second = std::make_shared<Timer>(200);
  watch(first, "first");
  watch(second, "second");
  // Started in the opposite order to their creation: at 200 and 400 "first" still ticks first, so
  // the order comes from construction, not from start().
  second->start();
  first->start();
  loop.advanceTo(400);
  EXPECT_EQ(log, (std::vector<std::string>{"first:timer@100", "first:timer@200", "second:timer@200",
                                           "first:timer@300", "first:timer@400", "second:timer@400"}));
}

TEST_F(TimerTest, StopKeepsTheCountAndStartGoesOnTowardsTheRepeatCount) {
  auto timer = std::make_shared<Timer>(100, 3);
  watch(timer, "t");
  timer->start();
  loop.advanceTo(250);
  timer->stop();
  EXPECT_FALSE(timer->running());
  loop.advanceTo(1000);
  EXPECT_EQ(timer->currentCount(), 2);
  timer->start();
  // Two ticks were counted before the stop at 250. Starting again at 1000 waits a full delay, so
  // the third and last tick comes at 1100; the 50 ms already waited are not credited.
  loop.advanceTo(1100);
  EXPECT_EQ(log.back(), "t:timerComplete@1100");
  EXPECT_EQ(timer->currentCount(), 3);
}

TEST_F(TimerTest, ResetStopsAndPutsTheCountBackToZero) {
  auto timer = std::make_shared<Timer>(100, 3);
  timer->start();
  loop.advanceTo(250);
  timer->reset();
  EXPECT_FALSE(timer->running());
  EXPECT_EQ(timer->currentCount(), 0);
  timer->start();
  // Restarted at 250 from zero, the timer needs ticks at 350, 450 and 550 to reach 3.
  loop.advanceTo(550);
  EXPECT_EQ(timer->currentCount(), 3);
}

TEST_F(TimerTest, StartWhileRunningChangesNothing) {
  auto timer = std::make_shared<Timer>(100);
  timer->start();
  loop.advanceTo(50);
  // If this restarted the delay, the first tick would move to 150 and the count at 100 would still
  // be 0.
  timer->start();
  loop.advanceTo(100);
  EXPECT_EQ(timer->currentCount(), 1);
}

TEST_F(TimerTest, DroppedTimerStopsAndIsNotKeptAliveByTheLoop) {
  auto timer = std::make_shared<Timer>(100);
  int ticks = 0;
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
  timer->start();
  std::weak_ptr<Timer> watchTimer = timer;
  timer.reset();
  EXPECT_TRUE(watchTimer.expired());
  // Destroying the timer takes its pending call out of the loop at once, rather than leaving it to
  // be skipped when due.
  EXPECT_EQ(loop.nextDue(), std::numeric_limits<double>::infinity());
  loop.advanceTo(1000);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, DelaysBelowOneMillisecondCountAsOne) {
  auto timer = std::make_shared<Timer>(0);
  EXPECT_EQ(timer->delay(), 1);
  timer->start();
  loop.advanceTo(10);
  // With the delay raised to 1, ten milliseconds give ten ticks.
  EXPECT_EQ(timer->currentCount(), 10);
  EXPECT_EQ(Timer(-5).delay(), 1);
}

TEST_F(TimerTest, BadArgumentsAreRefused) {
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces. A negative repeat count is refused, whereas a negative delay is raised to 1.
  EXPECT_THROW((Timer{100, -1}), std::invalid_argument);
  EXPECT_THROW(Timer{std::numeric_limits<double>::quiet_NaN()}, std::invalid_argument);
  EXPECT_THROW(Timer{std::numeric_limits<double>::infinity()}, std::invalid_argument);
}

TEST_F(TimerTest, ListenerThatStopsTheTimerEndsItsTicks) {
  auto timer = std::make_shared<Timer>(100);
  // Captures the variable by reference; a copy of the shared pointer would make the timer own
  // itself through its listener and never be freed.
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
    if (timer->currentCount() == 2) timer->stop();
  });
  timer->start();
  loop.advanceTo(1000);
  EXPECT_EQ(timer->currentCount(), 2);
  EXPECT_FALSE(timer->running());
}

TEST_F(TimerTest, ListenerThatRestartsTheTimerMovesItsNextTickOneDelayOn) {
  auto timer = std::make_shared<Timer>(100);
  watch(timer, "t");
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
    if (timer->currentCount() == 1) {
      // The restart at 100 puts the next ticks at 150 and 200. The tick in progress must not
      // schedule a follow-up of its own as well, or extra ticks would show in the log.
      timer->stop();
      timer->setDelay(50);
      timer->start();
    }
  });
  timer->start();
  loop.advanceTo(200);
  EXPECT_EQ(log, (std::vector<std::string>{"t:timer@100", "t:timer@150", "t:timer@200"}));
}

TEST_F(TimerTest, ListenerThatRestartsOnTheLastTickBeginsANewRunWithoutCompleting) {
  auto timer = std::make_shared<Timer>(100, 1);
  watch(timer, "t");
  bool restarted = false;
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
    // Limits the restart to the first run, so that the second can complete.
    if (restarted) return;
    restarted = true;
    timer->reset();
    timer->start();
  });
  timer->start();
  loop.advanceTo(500);
  // The tick at 100 was the last of its run, but the listener's restart replaces the completion.
  // The new run ticks once at 200 and then completes.
  EXPECT_EQ(log, (std::vector<std::string>{"t:timer@100", "t:timer@200", "t:timerComplete@200"}));
}

TEST_F(TimerTest, SetDelayWhileRunningSchedulesTheNextTickFromNow) {
  auto timer = std::make_shared<Timer>(100);
  watch(timer, "t");
  timer->start();
  loop.advanceTo(80);
  timer->setDelay(300);
  loop.advanceTo(700);
  // The 80 ms already waited are dropped: 80 + 300 = 380, then 380 + 300 = 680.
  EXPECT_EQ(log, (std::vector<std::string>{"t:timer@380", "t:timer@680"}));
}

TEST_F(TimerTest, ListenerThatDestroysAnotherTimerPreventsItsTick) {
  auto first = std::make_shared<Timer>(100, 1);
  auto second = std::make_shared<Timer>(100, 1);
  int secondTicks = 0;
  second->addEventListener(TimerEvent::TIMER, [&](Event&) { ++secondTicks; });
  // Both timers are due at 100 and "first" was created first, so this destroys the second while
  // its tick is next in line at the same instant.
  first->addEventListener(TimerEvent::TIMER, [&](Event&) { second.reset(); });
  first->start();
  second->start();
  loop.advanceTo(100);
  EXPECT_EQ(secondTicks, 0);
}

TEST_F(TimerTest, ListenerThatDropsItsOwnTimerEndsItSafely) {
  auto timer = std::make_shared<Timer>(100);
  std::weak_ptr<Timer> watchTimer = timer;
  int ticks = 0;
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
    ++ticks;
    // Releases the only owning pointer while the timer is still dispatching. The tick finishes
    // normally, no other follows, and the object is gone once advanceTo returns.
    timer.reset();
  });
  timer->start();
  loop.advanceTo(1000);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(watchTimer.expired());
}

TEST_F(TimerTest, TaskPostedByAListenerRunsBeforeTheNextTick) {
  auto timer = std::make_shared<Timer>(100, 2);
  watch(timer, "t");
  timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
    loop.post([&] { log.push_back("task@" + std::to_string(int(loop.now()))); });
  });
  timer->start();
  loop.advanceTo(300);
  // At 200 the completion comes before the posted task: the last tick and its completion belong to
  // one loop call, and posted tasks wait until that call ends.
  EXPECT_EQ(log, (std::vector<std::string>{"t:timer@100", "task@100", "t:timer@200", "t:timerComplete@200",
                                           "task@200"}));
}

TEST_F(TimerTest, ThrowingListenerIsReportedAndTheTimerGoesOn) {
  auto timer = std::make_shared<Timer>(100, 3);
  timer->addEventListener(TimerEvent::TIMER, [](Event&) { throw std::runtime_error("broken listener"); });
  timer->start();
  loop.advanceTo(1000);
  // Each of the three ticks throws and is reported separately, yet all of them count towards the
  // repeat limit.
  EXPECT_EQ(timer->currentCount(), 3);
  EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
