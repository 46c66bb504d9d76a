/*
 * Drives animating clips frame by frame and by timed steps, checking playback, the shared manager,
 * timed calls, clicks and sound. A placed clip registers with AnimatingMCManager and rests on
 * frame 2; playing it makes the manager stop the other clips unless simultaneous play is allowed.
 * Stopping returns a clip to frame 2, pausing leaves it where it is, and reset also drops pending
 * timed calls and the one-shot pause. The interactive kind adds click handling, a select event and
 * a sound that ends with the animation. Two fixtures are used, one for clips alone and one for
 * clips with audible sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentsTestSupport.h"
#include "SoundTestSupport.h"
#include "app/display/components/animatingmc/AnimatingMC.h"
#include "app/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "core/display/behaviours/AnimationFade.h"
#include "platform/reflect/Json.h"

namespace tavrin::testing {
namespace {

/** Records every stop, whoever asks for it. */
class CountingClip : public AnimatingMC {
 public:
  // Counts first and then forwards, so the clip still behaves normally. Being virtual, it also
  // catches stops that the manager asks for.
  void stopAnimation() override {
    ++stops;
    AnimatingMC::stopAnimation();
  }
  int stops = 0;
};

class AnimatingMCTest : public ComponentsTest {
 protected:
  /** A placed clip on the stage holding a drawn animation of `count` frames. */
  template <class T = AnimatingMC>
  std::shared_ptr<T> place(int count = 10) {
    return placeAnimatingClip<T>(stage(), count);
  }
};

TEST_F(AnimatingMCTest, RestsOnFrameTwoAndRegistersAtInitialisation) {
  auto clip = place();
  ASSERT_NE(clip->mc(), nullptr);
  EXPECT_EQ(clip->mc()->currentFrame(), AnimatingMC::START_FRAME);
  EXPECT_FALSE(clip->mc()->isPlaying());
  EXPECT_EQ(clip->numFrames(), 10);
  EXPECT_EQ(AnimatingMCManager::clips().size(), 1u);
  // A clip that has not been told to play must stay on its resting frame while frames go by.
  runFrames(5);
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
}

TEST_F(AnimatingMCTest, OneShotPlayPausesOnTheLastFrame) {
  auto clip = place();
  clip->playAnimation();
  EXPECT_TRUE(clip->isAnimating());
  // Playback starts on frame 2, so seven frames lead to 9 and the eighth reaches 10, where the
  // one-shot pauses.
  runFrames(7);
  EXPECT_EQ(clip->mc()->currentFrame(), 9);
  EXPECT_TRUE(clip->isAnimating());
  runFrames(1);
  EXPECT_EQ(clip->mc()->currentFrame(), 10);
  EXPECT_FALSE(clip->isAnimating());
  runFrames(5);
  EXPECT_EQ(clip->mc()->currentFrame(), 10);
  // Stopping differs from the pause at the end: it rewinds the clip to frame 2.
  clip->stopAnimation();
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
  EXPECT_FALSE(clip->mc()->isPlaying());
}

TEST_F(AnimatingMCTest, LoopingPlayAfterAOneShotStillPausesOnTheLastFrameUntilReset) {
  auto clip = place();
  clip->playAnimation();
  runFrames(8);
  // The pause that the one-shot left on the last frame outlives this call, so the loop goes from 2
  // to 10 and halts there. Only reset() removes it.
  clip->playAnimation(true);
  runFrames(8);
  EXPECT_EQ(clip->mc()->currentFrame(), 10);
  EXPECT_FALSE(clip->isAnimating());

  clip->reset();
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
  clip->playAnimation(true);
  // From frame 2, eight frames reach 10 and the ninth wraps round to frame 1, showing that a loop
  // runs through the frame before the resting one.
  runFrames(9);
  EXPECT_EQ(clip->mc()->currentFrame(), 1);
  EXPECT_TRUE(clip->isAnimating());
}

TEST_F(AnimatingMCTest, PauseAndContinue) {
  auto clip = place();
  clip->playAnimation();
  runFrames(3);
  clip->pauseAnimation();
  EXPECT_FALSE(clip->isAnimating());
  // Three frames had taken the clip from 2 to 5; three more while paused must not move it.
  runFrames(3);
  EXPECT_EQ(clip->mc()->currentFrame(), 5);
  clip->continueAnimation();
  EXPECT_TRUE(clip->isAnimating());
  // Five frames lead from 5 to 10, where the one-shot still ends although it was interrupted.
  runFrames(5);
  EXPECT_EQ(clip->mc()->currentFrame(), 10);
  EXPECT_FALSE(clip->isAnimating());
}

TEST_F(AnimatingMCTest, PlayingOneClipStopsTheOthers) {
  auto a = place();
  auto b = place();
  a->playAnimation(true);
  runFrames(3);
  b->playAnimation(true);
  // No frame has passed since b was started, so the other clip is stopped and rewound within
  // playAnimation() itself.
  EXPECT_EQ(a->mc()->currentFrame(), 2);
  EXPECT_FALSE(a->mc()->isPlaying());
  EXPECT_FALSE(a->isAnimating());
  EXPECT_TRUE(b->isAnimating());
  runFrames(2);
  EXPECT_EQ(a->mc()->currentFrame(), 2);
  EXPECT_EQ(b->mc()->currentFrame(), 4);
}

TEST_F(AnimatingMCTest, SimultaneousAnimationsWhenAllowed) {
  AnimatingMCManager::allowSimultaneousAnimations = true;
  auto a = place();
  auto b = place();
  a->playAnimation(true);
  runFrames(2);
  b->playAnimation(true);
  runFrames(2);
  // Clip a has run four frames from 2 and clip b two, so neither start disturbed the other.
  EXPECT_EQ(a->mc()->currentFrame(), 6);
  EXPECT_EQ(b->mc()->currentFrame(), 4);
}

TEST_F(AnimatingMCTest, ManagerKeepsOneEntryPerClipAndStopsAll) {
  auto a = place<CountingClip>();
  auto b = place<CountingClip>();
  // Placing the clip has already registered it; a second registration must leave the list at two
  // entries.
  AnimatingMCManager::registerClip(a);
  EXPECT_EQ(AnimatingMCManager::clips().size(), 2u);
  // This clip was never placed, so removing it must leave the two registered entries alone.
  CountingClip stranger;
  AnimatingMCManager::unregister(&stranger);
  EXPECT_EQ(AnimatingMCManager::clips().size(), 2u);

  AnimatingMCManager::stopAll();
  EXPECT_EQ(a->stops, 1);
  EXPECT_EQ(b->stops, 1);
  a->destroy();
  EXPECT_EQ(AnimatingMCManager::clips().size(), 1u);
}

TEST_F(AnimatingMCTest, StopAfterStopsAtTheExactTime) {
  auto clip = place();
  // Starting away from time zero shows that the delay counts from the call: 1000 + 500 = 1500.
  stepTo(1000);
  clip->playAnimation(true);
  clip->stopAfter(500);
  stepTo(1499);
  EXPECT_TRUE(clip->isAnimating());
  stepTo(1500);
  EXPECT_FALSE(clip->isAnimating());
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
}

TEST_F(AnimatingMCTest, ResetCancelsEveryPendingTimedCall) {
  auto clip = place();
  // Two calls are pending at once, so a clip that remembered only the latest would leave one
  // running after reset().
  clip->stopAfter(300);
  clip->stopAfter(500);
  EXPECT_TRUE(clip->hasPendingCalls());
  clip->reset();
  EXPECT_FALSE(clip->hasPendingCalls());
  clip->playAnimation(true);
  // The step passes both 300 and 500 ms; a surviving timer would have stopped the loop by now.
  stepBy(1000);
  EXPECT_TRUE(clip->isAnimating());
}

TEST_F(AnimatingMCTest, DestroyedClipGetsNoTimedCall) {
  auto clip = place<CountingClip>();
  clip->stopAfter(300);
  clip->stopAfter(500);
  clip->destroy();
  stepBy(1000);
  // The count also shows that destroy() does not go through stopAnimation().
  EXPECT_EQ(clip->stops, 0);
  EXPECT_FALSE(clip->hasPendingCalls());
  EXPECT_EQ(clip->mc(), nullptr);
}

TEST_F(AnimatingMCTest, FrameCallbacksRunOnTheirFrameAndAreReplacedAndCleared) {
  auto clip = place();
  int first = 0, second = 0;
  // Callback frames count from 1, like currentFrame(). Three frames from the resting frame give 3,
  // 4 and 5, so frame 4 is passed once.
  clip->addCallbackOnFrame([&] { ++first; }, 4);
  clip->playAnimation(true);
  runFrames(3);
  EXPECT_EQ(first, 1);
  // A second callback on the same frame takes the place of the first, so the first count stays at
  // 1 when the clip is played again from frame 2.
  clip->addCallbackOnFrame([&] { ++second; }, 4);
  clip->playAnimation(true);
  runFrames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  clip->removeCallbacksOnFrame(4);
  clip->playAnimation(true);
  runFrames(3);
  EXPECT_EQ(second, 1);
}

TEST_F(AnimatingMCTest, AnimationInitAndTerminateGoToTheBehaviour) {
  auto clip = place();
  auto fade = std::make_shared<gr::vop::AnimationFade>(clip);
  clip->setAnimationBehaviour(fade);
  clip->animationInit();
  // The fade lasts 800 ms; one more frame at 24 frames a second, about 42 ms, is allowed because
  // tweens end on a frame.
  stepBy(800 + 1000.0 / 24);
  EXPECT_EQ(clip->alpha(), 1);
  clip->animationTerminate();
  stepBy(800 + 1000.0 / 24);
  EXPECT_EQ(clip->alpha(), 0);
}

TEST_F(AnimatingMCTest, RefreshBringsTheClipBackToFrameTwo) {
  auto clip = place();
  clip->playAnimation();
  runFrames(4);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
  EXPECT_FALSE(clip->isAnimating());
}

TEST_F(AnimatingMCTest, ClickPlaysAnInteractiveClipFromFrameTwoAndSelects) {
  auto clip = place<InteractiveAnimatingMC>();
  auto selects = countEvents(*clip, InteractiveAnimatingMC::SELECT);
  EXPECT_TRUE(clip->showsHandCursor());
  tap(10, 10);
  EXPECT_TRUE(clip->isAnimating());
  EXPECT_EQ(*selects, 1);
  runFrames(3);
  // A click on a running clip starts it over: it had reached frame 5 and must be back on 2.
  tap(10, 10);
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
  EXPECT_EQ(*selects, 2);

  clip->deactivate();
  // The clip is still running from the last click, so it is stopped first; otherwise isAnimating()
  // could not show that the next tap was ignored.
  clip->stopAnimation();
  tap(10, 10);
  EXPECT_FALSE(clip->isAnimating());
  EXPECT_EQ(*selects, 2);
}

TEST_F(AnimatingMCTest, SettingSoundTurnsPlaySoundOnClickBackOn) {
  auto clip = place<InteractiveAnimatingMC>();
  clip->playSoundOnClick = false;
  clip->setSound("hello.mp3");
  EXPECT_TRUE(clip->playSoundOnClick);
}

struct ParamsCase {
  const char* name;
  const char* json;
  bool playSoundOnClick;
};

class InteractiveParamsTest : public AnimatingMCTest, public ::testing::WithParamInterface<ParamsCase> {};

// Setting a sound turns the click flag on, so applying the parameters simply in JSON order would
// lose an explicit false that comes before the sound. The cases give both orders, and a sound
// alone, which leaves the flag on.
TEST_P(InteractiveParamsTest, AnExplicitPlaySoundOnClickWinsInAnyOrder) {
  auto clip = std::make_shared<InteractiveAnimatingMC>();
  clip->setClassInfo(platform::ClassSpace::application()->find(
      "tavrin.display.components.animatingmc.InteractiveAnimatingMC"));
  clip->initWithParams(platform::parseJson(GetParam().json));
  EXPECT_EQ(clip->playSoundOnClick, GetParam().playSoundOnClick);
  EXPECT_EQ(clip->sound(), "a.mp3");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, InteractiveParamsTest,
    ::testing::Values(ParamsCase{"soundFirst", R"({"sound":"a.mp3","playSoundOnClick":false})", false},
                      ParamsCase{"flagFirst", R"({"playSoundOnClick":false,"sound":"a.mp3"})", false},
                      ParamsCase{"soundOnly", R"({"sound":"a.mp3","animateOnClick":false})", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin::testing

namespace tavrin::testing {
namespace {

/** Animating clips with the home module's own sound "hello.mp3". */
class InteractiveSoundTest : public SoundTest {
 protected:
  // Repeated here because this fixture builds on SoundTest and does not inherit the helper of
  // AnimatingMCTest.
  template <class T = AnimatingMC>
  std::shared_ptr<T> place(int count = 10) {
    return placeAnimatingClip<T>(stage(), count);
  }
};

TEST_F(InteractiveSoundTest, StoppingAnInteractiveClipStopsItsSoundDirectlyOrByATakeOver) {
  auto clip = place<InteractiveAnimatingMC>();
  auto other = place<InteractiveAnimatingMC>();
  // Both clips are placed at the same point, and the later one would lie on top and take the tap;
  // moving it leaves (10, 10) to the first clip.
  other->setX(300);
  clip->setSound("hello.mp3");
  tap(10, 10);
  settle();
  EXPECT_TRUE(clip->isAnimating());
  EXPECT_TRUE(playing());
  clip->stopAnimation();
  EXPECT_FALSE(playing());

  tap(10, 10);
  settle();
  EXPECT_TRUE(playing());
  // This clip was given no sound, so silence afterwards can only mean that the first clip's sound
  // was stopped by the take-over.
  other->playAnimation();
  EXPECT_FALSE(playing());
  EXPECT_EQ(clip->mc()->currentFrame(), 2);
}

TEST_F(InteractiveSoundTest, RefreshStopsTheSoundOfAnInteractiveClip) {
  auto clip = place<InteractiveAnimatingMC>();
  clip->setSound("hello.mp3");
  // The click now gives sound without animation, so the refresh has to stop the sound even though
  // no animation is running.
  clip->animateOnClick = false;
  tap(10, 10);
  settle();
  EXPECT_FALSE(clip->isAnimating());
  EXPECT_TRUE(playing());
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_FALSE(playing());
}

TEST_F(InteractiveSoundTest, TimedSoundOfADestroyedClipNeverPlays) {
  auto clip = place<InteractiveAnimatingMC>();
  clip->setSound("hello.mp3");
  clip->playSoundAfter(200);
  clip->destroy();
  stepBy(1000);
  settle();
  // The lookup finding nothing is stronger than silence: the sound was not even started and
  // finished within the second.
  EXPECT_EQ(gr::vop::zerva::AudioManager::findSound("hello.mp3", false), nullptr);
}

TEST_F(InteractiveSoundTest, TimedSoundPlaysAtItsTime) {
  auto clip = place<InteractiveAnimatingMC>();
  clip->setSound("hello.mp3");
  clip->playSoundAfter(200);
  // One millisecond before the deadline nothing may exist yet; the next step lands exactly on 200
  // ms.
  stepBy(199);
  EXPECT_EQ(gr::vop::zerva::AudioManager::findSound("hello.mp3", false), nullptr);
  stepBy(1);
  settle();
  EXPECT_TRUE(playing());
}

}  // namespace
}  // namespace tavrin::testing
