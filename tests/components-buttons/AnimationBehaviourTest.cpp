/*
 * Checks the tweens that bring a display object in and out: scaling, fading and the variant that
 * does nothing. Creating a scale or fade behaviour puts its owner in the start state at once, at
 * scale 0 or alpha 0; animateIn() and animateOut() then tween from the current value and send
 * COMPLETE at the end. Tests move the clock to absolute times and compare the owner with the
 * easing formula. The behaviours hold their owner weakly, so the fixture's pointer is what keeps
 * it alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ComponentsTestSupport.h"
#include "core/display/behaviours/AnimationFade.h"
#include "core/display/behaviours/AnimationNone.h"
#include "core/display/behaviours/AnimationScale.h"
#include "platform/display/Container.h"
#include "platform/tween/Ease.h"

namespace tavrin::testing {
namespace {

using gr::vop::Animation;
using gr::vop::AnimationFade;
using gr::vop::AnimationNone;
using gr::vop::AnimationScale;

/** The tween engine on the main loop's virtual clock, stepped by hand. */
class AnimationBehaviourTest : public ComponentsTest {
 protected:
  // Takes an absolute time, not a step. The loop is moved first so that the clock and the tween
  // engine agree on the time when the tweens are updated.
  void at(double ms) {
    platform::Loop::main().advanceTo(ms);
    platform::Tweens::main().update(ms);
  }

  std::shared_ptr<platform::Container> owner = std::make_shared<platform::Container>();
};

TEST_F(AnimationBehaviourTest, ScaleStartsAtZeroAndGrowsBackToRestScaleWithBackEaseOut) {
  // Must come before the behaviour is made, since its constructor takes the current scale as the
  // one to grow back to and then sets it to 0.
  owner->setScaleX(0.5);
  owner->setScaleY(0.5);
  auto behaviour = std::make_shared<AnimationScale>(owner);
  EXPECT_EQ(owner->scaleX(), 0);
  EXPECT_EQ(owner->scaleY(), 0);
  auto completes = countEvents(*behaviour, platform::Event::COMPLETE);

  behaviour->animateIn();
  bool overshot = false;
  // Samples stop short of 400 ms, the default duration, so the completion can be checked apart.
  // Back easing rises above its target before settling, hence the look-out for a scale over 0.5.
  for (double t = 20; t < 400; t += 20) {
    at(t);
    double expected = 0.5 * platform::ease::backOut(t / 400);
    ASSERT_NEAR(owner->scaleX(), expected, 1e-9) << "at " << t << " ms";
    ASSERT_NEAR(owner->scaleY(), expected, 1e-9);
    overshot = overshot || owner->scaleX() > 0.5;
  }
  EXPECT_TRUE(overshot);
  EXPECT_EQ(*completes, 0);
  at(400);
  EXPECT_DOUBLE_EQ(owner->scaleX(), 0.5);
  EXPECT_EQ(*completes, 1);
  // Long after the end, the event must not have been sent again.
  at(2000);
  EXPECT_EQ(*completes, 1);
}

TEST_F(AnimationBehaviourTest, ScaleOutUsesExponentialEaseOutWhateverTheEase) {
  auto behaviour = std::make_shared<AnimationScale>(owner, 0.4, platform::ease::linear);
  // The tween will start at 100 ms, so its midpoint is 300 and its end 500, which shows that
  // timing runs from the call.
  at(100);
  // The constructor left the owner at scale 0, so there would be nothing to shrink without this.
  owner->setScaleX(1);
  owner->setScaleY(1);
  auto completes = countEvents(*behaviour, platform::Event::COMPLETE);
  behaviour->animateOut();
  at(300);
  EXPECT_NEAR(owner->scaleX(), 1 - platform::ease::expoOut(0.5), 1e-9);
  EXPECT_EQ(*completes, 0);
  at(500);
  EXPECT_EQ(owner->scaleX(), 0);
  EXPECT_EQ(*completes, 1);
}

TEST_F(AnimationBehaviourTest, ScaleInUsesTheGivenEaseAndDuration) {
  auto behaviour = std::make_shared<AnimationScale>(owner, 1.0, platform::ease::linear);
  behaviour->animateIn();
  at(250);
  EXPECT_NEAR(owner->scaleX(), 0.25, 1e-9);
  // The new duration counts for the next tween, which starts at 250 ms from scale 0.25. At 500 ms
  // it is half done: 0.25 + 0.75 * 0.5 = 0.625.
  behaviour->setDuration(0.5);
  behaviour->animateIn();
  at(500);
  EXPECT_NEAR(owner->scaleX(), 0.25 + 0.75 * 0.5, 1e-9);
}

TEST_F(AnimationBehaviourTest, FadeTakesEightTenthsOfASecondWithExponentialEaseOut) {
  auto behaviour = std::make_shared<AnimationFade>(owner);
  EXPECT_EQ(owner->alpha(), 0);
  auto completes = countEvents(*behaviour, platform::Event::COMPLETE);
  behaviour->animateIn();
  at(400);
  EXPECT_NEAR(owner->alpha(), platform::ease::expoOut(0.5), 1e-9);
  at(799);
  EXPECT_EQ(*completes, 0);
  at(800);
  EXPECT_EQ(owner->alpha(), 1);
  EXPECT_EQ(*completes, 1);

  // Starts at 800 ms, so 1200 is halfway, and the same counter must reach 2 at 1600.
  behaviour->animateOut();
  at(1200);
  EXPECT_NEAR(owner->alpha(), 1 - platform::ease::expoOut(0.5), 1e-9);
  at(1600);
  EXPECT_EQ(owner->alpha(), 0);
  EXPECT_EQ(*completes, 2);
}

struct ResetCase {
  const char* name;
  bool fade;
};

class AnimationResetTest : public AnimationBehaviourTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(AnimationResetTest, ResetDuringATweenStopsItWithoutCompleteAndRestoresTheStartState) {
  std::shared_ptr<Animation> behaviour;
  if (GetParam().fade) {
    behaviour = std::make_shared<AnimationFade>(owner);
  } else {
    behaviour = std::make_shared<AnimationScale>(owner);
  }
  auto completes = countEvents(*behaviour, platform::Event::COMPLETE);
  behaviour->animateIn();
  at(200);
  // Neither tween has finished at 200 ms, as scaling takes 400 ms and fading 800.
  behaviour->reset();
  EXPECT_FALSE(platform::Tweens::main().isTweening(owner.get()));
  // Well past both durations, so a tween that was still alive would have changed the owner and
  // sent its event.
  at(3000);
  EXPECT_EQ(*completes, 0);
  if (GetParam().fade) {
    EXPECT_EQ(owner->alpha(), 0);
  } else {
    EXPECT_EQ(owner->scaleX(), 0);
    EXPECT_EQ(owner->scaleY(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Behaviours, AnimationResetTest,
                         ::testing::Values(ResetCase{"scale", false}, ResetCase{"fade", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationBehaviourTest, NoneNeverCompletesAndResetTouchesNothing) {
  // Made without an owner, so there is nothing to animate and the duration is 0.
  auto behaviour = std::make_shared<AnimationNone>();
  auto completes = countEvents(*behaviour, platform::Event::COMPLETE);
  behaviour->animateIn();
  behaviour->animateOut();
  behaviour->reset();
  at(5000);
  EXPECT_EQ(*completes, 0);
  EXPECT_EQ(behaviour->owner(), nullptr);
  EXPECT_EQ(behaviour->duration(), 0);
}

TEST_F(AnimationBehaviourTest, BehaviourDoesNotKeepItsOwnerAlive) {
  auto behaviour = std::make_shared<AnimationFade>(owner);
  behaviour->animateIn();
  std::weak_ptr<platform::Container> weak = owner;
  // Drops the last strong pointer while the fade is running, so neither the behaviour nor the
  // tween engine may be holding one.
  owner.reset();
  EXPECT_TRUE(weak.expired());
  at(1000);
  // Calls on a behaviour whose owner is gone must simply pass without touching it.
  behaviour->animateOut();
  behaviour->reset();
}

}  // namespace
}  // namespace tavrin::testing
