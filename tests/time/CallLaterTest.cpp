/*
 * Checks delayed calls by moving the main loop's clock by hand, so no test waits for real time.
 * Callbacks record the clock in ranAt, which shows both whether and when they ran.
 */
#include "platform/time/CallLater.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class CallLaterTest : public ::testing::Test {
 protected:
  // Loop::main() is shared between tests, so leftover calls and clock time are cleared on both
  // sides.
  void SetUp() override { loop.reset(); }
  void TearDown() override { loop.reset(); }

  Loop& loop = Loop::main();
  std::vector<double> ranAt;
};

TEST_F(CallLaterTest, RunsOnceAfterItsDelay) {
  callLater(1000, [this] { ranAt.push_back(loop.now()); });
  loop.advanceTo(999);
  EXPECT_TRUE(ranAt.empty());
  loop.advanceTo(5000);
  // The callback sees its due time, 1000, not the 5000 the clock is heading for.
  EXPECT_EQ(ranAt, std::vector<double>{1000});
}

TEST_F(CallLaterTest, CancelBeforeItRunsStopsIt) {
  auto id = callLater(100, [this] { ranAt.push_back(loop.now()); });
  cancel(id);
  loop.advanceTo(200);
  EXPECT_TRUE(ranAt.empty());
  cancel(id);
}

TEST_F(CallLaterTest, OwnerDeathCancelsWithoutBeingKeptAlive) {
  auto owner = std::make_shared<Object>();
  std::weak_ptr<Object> watch = owner;
  callLater(100, [this] { ranAt.push_back(loop.now()); }, owner);
  owner.reset();
  EXPECT_TRUE(watch.expired());
  loop.advanceTo(200);
  EXPECT_TRUE(ranAt.empty());
}

TEST_F(CallLaterTest, ZeroDelayRunsOneMillisecondLaterNeverInsideTheCall) {
  callLater(0, [this] { ranAt.push_back(loop.now()); });
  EXPECT_TRUE(ranAt.empty());
  loop.advanceTo(1);
  EXPECT_EQ(ranAt, std::vector<double>{1});
}

TEST_F(CallLaterTest, CallRepeatingItselfWithNoDelayAdvancesWithTheClock) {
  // Captured by reference, so it must outlive advanceTo; the repeat left pending for 4 is dropped
  // by TearDown's reset.
  std::function<void()> again = [&] {
    ranAt.push_back(loop.now());
    callLater(0, again);
  };
  callLater(0, again);
  loop.advanceTo(3);
  EXPECT_EQ(ranAt, (std::vector<double>{1, 2, 3}));
}

}  // namespace
