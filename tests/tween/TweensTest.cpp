/*
 * Exercises the tween engine against a hand-driven clock, so each expected position can be worked
 * out from start, end and elapsed time. A test creates tweens or delayed calls, moves the clock
 * with at(), which also runs one update, and then looks at the object, the callback log and the
 * reported errors. Most of the arithmetic relies on the linear ease; tests that pass no ease get
 * the exponential default. The main loop and the uncaught handler are shared by the whole process,
 * so the fixture resets both around each test.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/display/Shape.h"

using namespace platform;

namespace {

constexpr double kFrameMs = 1000.0 / 24;

class TweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loop is the process-wide one, so time left over from an earlier test would shift the
    // start times of the tweens created here.
    loop.reset();
    setUncaughtHandler([this](std::exception_ptr e) { errors.push_back(describe(e)); });
    clip = std::make_shared<Shape>();
    // The 100 by 50 rectangle gives the clip a real size; without it the width and height tweens
    // would have nothing to scale.
    clip->graphics().beginFill(0);
    clip->graphics().drawRect(0, 0, 100, 50);
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be taken out before the fixture is
    // destroyed.
    setUncaughtHandler({});
    loop.reset();
  }
  /** Moves the clock to ms and steps the tweens there, as a stage frame does. */
  void at(double ms) {
    loop.advanceTo(ms);
    tweens.update(loop.now());
  }
  /** Runs frames at 24 per second (times added up in floating point, as a host does) up to ms. */
  int framesUntil(double ms, const std::function<bool()>& done = {}) {
    int frame = 0;
    for (double t = loop.now(); t < ms + 1;) {
      t += kFrameMs;
      ++frame;
      at(t);
      if (done && done()) break;
    }
    return frame;
  }
  TweenOptions linear() {
    TweenOptions options;
    options.ease = ease::linear;
    return options;
  }

  // Declared before tweens, because members are initialised in declaration order and tweens is
  // built from this reference.
  Loop& loop = Loop::main();
  Tweens tweens{loop};
  std::shared_ptr<Shape> clip;
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

TEST_F(TweensTest, ReachesItsEndAtTheFirstFrameAtOrAfterItsDurationAt24Fps) {
  int completedAt = 0, frame = 0;
  auto options = linear();
  // Captures the loop counter by reference, so it records the frame during which the completion
  // ran.
  options.onComplete = [&] { completedAt = frame; };
  tweens.to(clip, 1.0, {.x = 240}, options);
  double t = 0;
  for (frame = 1; frame <= 30; ++frame) {
    // Adding 1000/24 repeatedly rounds at each step, so the 24th sum need not be exactly 1000.
    // Completion is still expected on frame 24 and not a frame late.
    t += kFrameMs;
    at(t);
    if (frame == 12) {
      EXPECT_NEAR(clip->x(), 120, 1e-9);
    }
    if (frame == 23) {
      EXPECT_LT(clip->x(), 240);
    }
  }
  EXPECT_EQ(completedAt, 24);
  EXPECT_EQ(clip->x(), 240);
}

TEST_F(TweensTest, DelayAndDurationAddUpFromTheTimeOfCreation) {
  at(1000);
  bool done = false;
  auto options = linear();
  options.delay = 0.5;
  options.onComplete = [&] { done = true; };
  // Created at 1000 with a delay of 500 ms and a duration of 500 ms, the tween starts at 1500 and
  // ends at 2000, which makes 1750 its midpoint.
  tweens.to(clip, 0.5, {.x = 100}, options);
  at(1499);
  EXPECT_EQ(clip->x(), 0);
  at(1750);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
  at(1999);
  EXPECT_FALSE(done);
  at(2000);
  EXPECT_TRUE(done);
  EXPECT_EQ(clip->x(), 100);
}

TEST_F(TweensTest, DefaultEaseIsExponentialOut) {
  tweens.to(clip, 1.0, {.y = 100});
  at(500);
  EXPECT_DOUBLE_EQ(clip->y(), 100 * (1 - 1.0 / 32));
}

struct PropertyCase {
  std::string name;
  TweenTo values;
  double (DisplayObject::*read)() const;
  double end;
};

// TweensTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TweensProperty : public TweensTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(TweensProperty, MovesFromItsStartToItsEnd) {
  const auto& c = GetParam();
  // Alpha starts at 0.5 so that the tween to 1 has a distance to cover; it should read 0.75
  // halfway. The start value is read only after this change.
  clip->setAlpha(0.5);
  const double start = ((*clip).*c.read)();
  tweens.to(clip, 1.0, c.values, linear());
  at(500);
  EXPECT_NEAR(((*clip).*c.read)(), (start + c.end) / 2, 1e-9);
  at(1000);
  EXPECT_NEAR(((*clip).*c.read)(), c.end, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tweens, TweensProperty,
                         ::testing::Values(PropertyCase{"x", {.x = 80}, &DisplayObject::x, 80},
                                           PropertyCase{"y", {.y = -40}, &DisplayObject::y, -40},
                                           PropertyCase{"scaleX", {.scaleX = 3}, &DisplayObject::scaleX, 3},
                                           PropertyCase{"scaleY", {.scaleY = 0}, &DisplayObject::scaleY, 0},
                                           PropertyCase{"alpha", {.alpha = 1}, &DisplayObject::alpha, 1},
                                           PropertyCase{"rotation", {.rotation = 90}, &DisplayObject::rotation, 90},
                                           PropertyCase{"width", {.width = 300}, &DisplayObject::width, 300},
                                           PropertyCase{"height", {.height = 10}, &DisplayObject::height, 10}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweensTest, StartValuesAreReadWhenTheDelayEnds) {
  auto options = linear();
  options.delay = 1;
  tweens.to(clip, 1.0, {.x = 100}, options);
  at(500);
  // Moved during the delay, the clip starts from 50 and not from the 0 it had at creation, so
  // halfway it stands at 50 + (100 - 50) / 2 = 75.
  clip->setX(50);
  at(1000);
  EXPECT_EQ(clip->x(), 50);
  at(1500);
  EXPECT_DOUBLE_EQ(clip->x(), 75);
}

TEST_F(TweensTest, NewTweenOfAPropertyReplacesTheRunningOneAndLeavesItsOtherProperties) {
  auto first = linear();
  first.onComplete = [&] { log.push_back("first complete"); };
  tweens.to(clip, 1.0, {.x = 100, .y = 100}, first);
  at(500);
  // Takes over x at 50 and runs from 500 to 1500, so at 1000 it has x at 25. The first tween keeps
  // y, finishes it on time and still completes.
  tweens.to(clip, 1.0, {.x = 0}, linear());
  at(1000);
  EXPECT_EQ(clip->y(), 100);
  EXPECT_DOUBLE_EQ(clip->x(), 25);
  EXPECT_EQ(log, std::vector<std::string>{"first complete"});
  at(1500);
  EXPECT_EQ(clip->x(), 0);
}

TEST_F(TweensTest, ReplacedTweenWithNothingLeftNeverCompletes) {
  auto first = linear();
  first.onComplete = [&] { log.push_back("first complete"); };
  auto replaced = tweens.to(clip, 1.0, {.x = 100}, first);
  at(500);
  tweens.to(clip, 0.25, {.x = -10});
  // The takeover happens inside to() when there is no delay: the old handle is inactive before any
  // further update, and having lost its only property it never reports completion.
  EXPECT_FALSE(replaced->active());
  at(2000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(clip->x(), -10);
}

TEST_F(TweensTest, ReplacementOnlyTouchesTheSameObject) {
  auto other = std::make_shared<Shape>();
  tweens.to(clip, 1.0, {.x = 100}, linear());
  tweens.to(other, 1.0, {.x = 100}, linear());
  at(1000);
  EXPECT_EQ(clip->x(), 100);
  EXPECT_EQ(other->x(), 100);
}

TEST_F(TweensTest, DelayedTweenTakesThePropertyOverOnlyWhenItStarts) {
  auto first = linear();
  first.onComplete = [&] { log.push_back("first complete"); };
  tweens.to(clip, 1.0, {.x = 100}, first);
  auto later = linear();
  later.delay = 0.5;
  tweens.to(clip, 0.5, {.x = 0}, later);
  at(250);
  EXPECT_DOUBLE_EQ(clip->x(), 25);
  // Both tweens are stepped at 500. The older one writes 50 first and the delayed one then reads
  // that as its start, which is why 750 gives 25, halfway from 50 to 0.
  at(500);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
  at(750);
  EXPECT_DOUBLE_EQ(clip->x(), 25);
  at(1000);
  EXPECT_EQ(clip->x(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweensTest, KillTweensOfStopsThemWhereTheyAreWithoutCompletion) {
  auto other = std::make_shared<Shape>();
  auto options = linear();
  options.onComplete = [&] { log.push_back("complete"); };
  tweens.to(clip, 1.0, {.x = 100}, options);
  auto pending = options;
  pending.delay = 2;
  tweens.to(clip, 1.0, {.y = 100}, pending);
  tweens.to(other, 1.0, {.x = 100}, linear());
  at(500);
  EXPECT_TRUE(tweens.isTweening(clip));
  // Kills the running tween and also the one still waiting out its delay, so y stays 0. The x
  // value stays at the 50 it had reached and is not moved to its end.
  tweens.killTweensOf(clip);
  EXPECT_FALSE(tweens.isTweening(clip));
  at(5000);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
  EXPECT_EQ(clip->y(), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(other->x(), 100);
}

TEST_F(TweensTest, KillTweensOfLeavesDelayedCallsBoundToTheObject) {
  tweens.delayedCall(1, [&] { log.push_back("call"); }, clip);
  tweens.killTweensOf(clip);
  at(1000);
  EXPECT_EQ(log, std::vector<std::string>{"call"});
}

TEST_F(TweensTest, KillAllStopsEveryTweenAndDelayedCall) {
  auto options = linear();
  options.onComplete = [&] { log.push_back("complete"); };
  tweens.to(clip, 1.0, {.x = 100}, options);
  tweens.delayedCall(0.5, [&] { log.push_back("call"); });
  at(250);
  tweens.killAll();
  at(5000);
  EXPECT_DOUBLE_EQ(clip->x(), 25);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweensTest, KillAllFromACompletionStopsTheRestOfThatUpdate) {
  auto other = std::make_shared<Shape>();
  auto options = linear();
  // The completion runs before the next tween is stepped, so at 500 the other object keeps the 25
  // it got at 250 instead of moving on to 50.
  options.onComplete = [&] { tweens.killAll(); };
  tweens.to(clip, 0.5, {.x = 100}, options);
  tweens.to(other, 1.0, {.x = 100}, linear());
  at(250);
  at(500);
  EXPECT_EQ(clip->x(), 100);
  EXPECT_DOUBLE_EQ(other->x(), 25);
  at(1000);
  EXPECT_DOUBLE_EQ(other->x(), 25);
}

TEST_F(TweensTest, TweenHandleKillsItsTween) {
  auto tween = tweens.to(clip, 1.0, {.x = 100}, linear());
  at(500);
  tween->kill();
  at(1000);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
}

TEST_F(TweensTest, CompletionsRunAfterTheFinalValuesInCreationOrder) {
  auto other = std::make_shared<Shape>();
  auto first = linear();
  first.onComplete = [&] { log.push_back("first x=" + std::to_string(int(clip->x()))); };
  auto second = linear();
  second.onComplete = [&] { log.push_back("second x=" + std::to_string(int(other->x()))); };
  tweens.to(clip, 1.0, {.x = 10}, first);
  // Its time is up earlier, at 500, but no update happens between 400 and 1000. Both tweens
  // therefore finish in the same update, where creation order decides and not the due time.
  tweens.to(other, 0.5, {.x = 20}, second);
  at(400);
  EXPECT_TRUE(log.empty());
  at(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"first x=10", "second x=20"}));
}

TEST_F(TweensTest, UpdateCallbackRunsAfterEachStepsValues) {
  std::vector<double> seen;
  auto options = linear();
  options.onUpdate = [&] { seen.push_back(clip->x()); };
  tweens.to(clip, 1.0, {.x = 100}, options);
  at(0);
  at(500);
  at(1000);
  at(1500);
  // The step at time 0 and the final step both call onUpdate, while the update at 1500 adds
  // nothing because the tween is already over.
  EXPECT_EQ(seen, (std::vector<double>{0, 50, 100}));
}

TEST_F(TweensTest, AlphaTweenHidesTheObjectOnceAlphaReachesZero) {
  tweens.to(clip, 1.0, {.alpha = 0});
  at(900);
  // With the default ease the alpha at 900 is about 2^-9, or 0.002: hardly visible, yet above
  // zero, so the object must not be hidden yet.
  EXPECT_GT(clip->alpha(), 0);
  EXPECT_TRUE(clip->visible());
  at(1000);
  EXPECT_EQ(clip->alpha(), 0);
  EXPECT_FALSE(clip->visible());
}

TEST_F(TweensTest, AlphaTweenShowsAHiddenObjectOnceAlphaIsAboveZero) {
  clip->setAlpha(0);
  clip->setVisible(false);
  tweens.to(clip, 1.0, {.alpha = 1});
  at(0);
  // At time 0 the alpha is still 0, so starting the tween alone does not show the object; the
  // first step that raises alpha does.
  EXPECT_FALSE(clip->visible());
  at(1 * kFrameMs);
  EXPECT_TRUE(clip->visible());
}

TEST_F(TweensTest, AutoAlphaCanBeTurnedOff) {
  TweenOptions options;
  options.autoAlpha = false;
  tweens.to(clip, 1.0, {.alpha = 0}, options);
  at(1000);
  EXPECT_EQ(clip->alpha(), 0);
  EXPECT_TRUE(clip->visible());
}

TEST_F(TweensTest, TweensOfADestroyedObjectAreDroppedSilentlyAndNeverKeepItAlive) {
  auto options = linear();
  options.onComplete = [&] { log.push_back("complete"); };
  options.onUpdate = [&] { log.push_back("update"); };
  auto tween = tweens.to(clip, 1.0, {.x = 100}, options);
  std::weak_ptr<Shape> watch = clip;
  // The fixture held the only strong reference, so expiry right here proves that neither the tween
  // nor its handle owns the object.
  clip.reset();
  EXPECT_TRUE(watch.expired());
  at(500);
  at(1000);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tween->active());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TweensTest, CompletionStartingATweenOfTheSamePropertyRunsIt) {
  auto out = linear();
  out.onComplete = [&] {
    auto back = linear();
    back.onComplete = [&] { log.push_back("back"); };
    // Adds a tween for the same object and property while the update that finished the old one is
    // still running. It starts at 1000 from 100, hence 50 at 1500.
    tweens.to(clip, 1.0, {.x = 0}, back);
  };
  tweens.to(clip, 1.0, {.x = 100}, out);
  at(1000);
  EXPECT_EQ(clip->x(), 100);
  at(1500);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
  at(2000);
  EXPECT_EQ(clip->x(), 0);
  EXPECT_EQ(log, std::vector<std::string>{"back"});
}

TEST_F(TweensTest, UpdateStartingATweenOfItsOwnPropertyEndsIt) {
  bool replaced = false;
  auto options = linear();
  options.onComplete = [&] { log.push_back("first complete"); };
  options.onUpdate = [&] {
    if (replaced || clip->x() < 50) return;
    replaced = true;
    // Called from the tween's own onUpdate at 500, this takes away its only property, so the outer
    // tween must stop without completing. The new one runs from 50 and reaches -100 at 1000.
    tweens.to(clip, 0.5, {.x = -100}, linear());
  };
  tweens.to(clip, 1.0, {.x = 100}, options);
  at(500);
  at(750);
  at(1000);
  EXPECT_EQ(clip->x(), -100);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweensTest, ZeroDurationTweenSetsItsEndAtTheNextUpdate) {
  bool done = false;
  TweenOptions options;
  options.onComplete = [&] { done = true; };
  tweens.to(clip, 0, {.x = 30}, options);
  EXPECT_EQ(clip->x(), 0);
  EXPECT_FALSE(done);
  // No time has passed since creation; the update alone applies the end value, and to() itself
  // must leave the object untouched.
  at(0);
  EXPECT_EQ(clip->x(), 30);
  EXPECT_TRUE(done);
}

struct Gauge : Object {
  double level = 0;
  double other = 0;
};

TEST_F(TweensTest, PropertyTweenMovesAnyNumberOfItsOwner) {
  auto gauge = std::make_shared<Gauge>();
  Gauge* g = gauge.get();
  // The accessors capture a raw pointer because a captured shared_ptr would keep the gauge alive
  // for as long as the tween exists. That relies on the accessors not being called once the owner
  // is gone.
  tweens.toProperty(gauge, "level", [g] { return g->level; }, [g](double v) { g->level = v; }, 10, 1.0, linear());
  at(500);
  EXPECT_DOUBLE_EQ(gauge->level, 5);
  at(1000);
  EXPECT_EQ(gauge->level, 10);
}

TEST_F(TweensTest, PropertyTweensReplaceEachOtherByKey) {
  auto gauge = std::make_shared<Gauge>();
  Gauge* g = gauge.get();
  auto level = [&](double end) {
    tweens.toProperty(gauge, "level", [g] { return g->level; }, [g](double v) { g->level = v; }, end, 1.0, linear());
  };
  level(100);
  tweens.toProperty(gauge, "other", [g] { return g->other; }, [g](double v) { g->other = v; }, 100, 1.0, linear());
  at(500);
  // The key decides what is replaced: "level" restarts from 50 and is at 25 by 1000, while "other"
  // on the same owner runs on to 100.
  level(0);
  at(1000);
  EXPECT_DOUBLE_EQ(gauge->level, 25);
  EXPECT_EQ(gauge->other, 100);
}

TEST_F(TweensTest, PropertyTweenOfAGoneOwnerNeverCallsItsAccessors) {
  auto gauge = std::make_shared<Gauge>();
  int calls = 0;
  auto options = linear();
  options.delay = 0.5;
  // The getter and the setter both count, and the delay keeps the start value unread until after
  // the owner is gone. The update at 2000 lies past both delay and duration, so either call would
  // show.
  tweens.toProperty(gauge, "level", [&] { return double(++calls); }, [&](double) { ++calls; }, 10, 1.0, options);
  gauge.reset();
  at(2000);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, DelayedCallRunsOnceAfterItsDelayNeverInsideTheCall) {
  // A zero delay still waits for the next update, so the caller can finish its own work before the
  // function runs.
  tweens.delayedCall(0, [&] { log.push_back("now"); });
  tweens.delayedCall(1.5, [&] { log.push_back("later@" + std::to_string(int(loop.now()))); });
  EXPECT_TRUE(log.empty());
  at(0);
  EXPECT_EQ(log, std::vector<std::string>{"now"});
  at(1499);
  at(1500);
  at(3000);
  EXPECT_EQ(log, (std::vector<std::string>{"now", "later@1500"}));
}

TEST_F(TweensTest, DelayedCallOfAGoneOwnerIsDropped) {
  auto owner = std::make_shared<Object>();
  tweens.delayedCall(1, [&] { log.push_back("call"); }, owner);
  owner.reset();
  at(1000);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweensTest, ThrowingCallbackIsReportedAndOtherTweensGoOn) {
  auto other = std::make_shared<Shape>();
  auto options = linear();
  options.onComplete = [] { throw std::runtime_error("broken completion"); };
  tweens.to(clip, 0.5, {.x = 100}, options);
  tweens.to(other, 1.0, {.x = 100}, linear());
  at(1000);
  // The exception goes to the uncaught handler instead of leaving update(), and the tween created
  // after the failing one still gets its step in the same update.
  EXPECT_EQ(errors, std::vector<std::string>{"broken completion"});
  EXPECT_EQ(other->x(), 100);
}

TEST_F(TweensTest, UpdatingFromInsideAnUpdateIsRefused) {
  TweenOptions options;
  // The nested call must fail without stepping anything: had it run with time 5000, y would be 100
  // and not 50. Its exception leaves onComplete and is reported once.
  options.onComplete = [&] { tweens.update(5000); };
  tweens.to(clip, 0.5, {.x = 100}, options);
  tweens.to(clip, 1.0, {.y = 100}, linear());
  at(500);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_DOUBLE_EQ(clip->y(), 50);
}

TEST_F(TweensTest, BadArgumentsAreRefused) {
  EXPECT_THROW(tweens.to(nullptr, 1.0, {.x = 1}), std::invalid_argument);
  EXPECT_THROW(tweens.to(clip, -1.0, {.x = 1}), std::invalid_argument);
  TweenOptions badDelay;
  // Every ordering comparison with NaN is false, so a plain test for a negative delay would let
  // this value through.
  badDelay.delay = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(tweens.to(clip, 1.0, {.x = 1}, badDelay), std::invalid_argument);
  EXPECT_THROW(tweens.toProperty({}, "level", [] { return 0.0; }, [](double) {}, 1, 1.0), std::invalid_argument);
  // The refused calls must leave nothing behind, not even a tween that is registered but never
  // runs.
  EXPECT_FALSE(tweens.isTweening(clip));
}

}  // namespace
