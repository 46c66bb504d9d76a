/*
 * Exercises the click buttons: activation, pointer targets, the glow after a click, parameters and
 * sound. A tap on the stage reaches the button directly or through its drawn child, and the button
 * reports it as ButtonEvent::CLICKED, which the fixture counts. Buttons made with a highlight also
 * put on a glow filter and start a timer to take it off, which refresh and destroy must cancel.
 * Sound playback is tested with a separate fixture, where playing() is asked after settle().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentsTestSupport.h"
#include "SoundTestSupport.h"
#include "app/display/components/buttons/SoundButton.h"
#include "book/display/components/buttons/ButtonWithContent.h"
#include "book/display/components/buttons/ButtonWithSound.h"
#include "book/display/components/buttons/SimpleButton.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/reflect/Json.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonEvent;
using gr::vop::zerva::ButtonWithContent;
using gr::vop::zerva::ButtonWithSound;
using gr::vop::zerva::SimpleButton;

class ClickButtonTest : public ComponentsTest {
 protected:
  /** A click-only button with a 100 x 50 face at (0, 0). */
  std::shared_ptr<SimpleButton> placeSimple() {
    auto button = std::make_shared<SimpleButton>();
    button->addChild(rect(100, 50));
    stage().addChild(button);
    // Each placing helper replaces the counter, so it belongs to the button placed last.
    clicks = countEvents(*button, ButtonEvent::CLICKED);
    return button;
  }
  /** A button with sound whose adopted child is a drawn clip, 100 x 50 at (0, 0). */
  std::shared_ptr<ButtonWithSound> placeWithSound() {
    auto button = std::make_shared<ButtonWithSound>();
    auto drawn = std::make_shared<platform::TimelineClip>();
    drawn->addChild(rect(100, 50));
    stage().addChild(button);
    button->addChildren({drawn});
    clicks = countEvents(*button, ButtonEvent::CLICKED);
    return button;
  }
  static std::size_t listenersFor(const gr::vop::CoreMC& object, const std::string& type) {
    std::size_t n = 0;
    // The comparison adds 1 for a matching record and 0 for others.
    for (const auto& record : object.listenerRecords()) n += record.type() == type;
    return n;
  }

  std::shared_ptr<int> clicks;
};

TEST_F(ClickButtonTest, ClickOnlyButtonReportsEveryClickFromConstruction) {
  auto button = placeSimple();
  EXPECT_TRUE(button->isActivated());
  EXPECT_TRUE(button->showsHandCursor());
  tap(10, 10);
  tap(10, 10);
  EXPECT_EQ(*clicks, 2);
}

TEST_F(ClickButtonTest, ClickOnlyButtonIgnoresAReleaseOutside) {
  auto button = placeSimple();
  runtime.pointerDown(10, 10);
  // A click needs press and release on the same object; this release is far outside the 100 x 50
  // face.
  runtime.pointerUp(600, 600);
  EXPECT_EQ(*clicks, 0);
}

TEST_F(ClickButtonTest, ActivateTwiceAddsOneListenerAndDeactivateIsIdempotent) {
  auto button = placeSimple();
  // The button is already active from construction, so a second listener here would report each
  // tap twice.
  button->activate();
  EXPECT_EQ(listenersFor(*button, platform::MouseEvent::CLICK), 1u);
  tap(10, 10);
  EXPECT_EQ(*clicks, 1);
  button->deactivate();
  // Calls are not counted: after two deactivations a single activate() must be enough to bring the
  // clicks back.
  button->deactivate();
  EXPECT_FALSE(button->isActivated());
  EXPECT_FALSE(button->showsHandCursor());
  tap(10, 10);
  EXPECT_EQ(*clicks, 1);
  button->activate();
  tap(10, 10);
  EXPECT_EQ(*clicks, 2);
}

TEST_F(ClickButtonTest, SimpleButtonChildrenTakeNoPointerButContentChildrenDo) {
  auto simple = placeSimple();
  EXPECT_EQ(stage().hitTarget(10, 10).get(), simple.get());
  // Clears the point (10, 10), so the second half of the test deals with one button only.
  stage().removeChild(simple.get());

  auto content = std::make_shared<ButtonWithContent>();
  auto drawn = std::make_shared<platform::TimelineClip>();
  drawn->addChild(rect(100, 50));
  stage().addChild(content);
  content->addChildren({drawn});
  auto contentClicks = countEvents(*content, ButtonEvent::CLICKED);
  // Here the drawn child is the pointer target, and the click still has to reach the button above
  // it.
  EXPECT_EQ(stage().hitTarget(10, 10).get(), drawn.get());
  tap(10, 10);
  EXPECT_EQ(*contentClicks, 1);
}

TEST_F(ClickButtonTest, SoundButtonShowsTheChosenFrame) {
  auto button = std::make_shared<SoundButton>();
  // Four frames are given so that frame 3 exists and is not the last one; the button must then
  // hold it while further frames run.
  button->setTimeline(frames(4, {element(1, 4, [] { return rect(50, 50); })}));
  button->setClassInfo(platform::ClassSpace::application()->find("tavrin.display.components.buttons.SoundButton"));
  button->initWithParams(platform::parseJson(R"({"frame":3})"));
  stage().addChild(button);
  runFrames(3);
  EXPECT_EQ(button->currentFrame(), 3);
}

TEST_F(ClickButtonTest, MakingASoundButtonRunsNoFrameScriptWaitingElsewhere) {
  auto waiting = std::make_shared<platform::TimelineClip>();
  bool ran = false;
  // Script indexes count from 0, so this belongs to the first frame. It is added before the
  // timeline and stays waiting until scripts are flushed.
  waiting->addFrameScript(0, [&ran] { ran = true; });
  waiting->setTimeline(frames(1, {}));
  auto button = std::make_shared<SoundButton>();
  EXPECT_FALSE(ran) << "the clip's first frame is left to the next frame-script run";
  EXPECT_EQ(button->currentFrame(), 1);
  // Shows that the script really was waiting, so the earlier check did not pass merely because it
  // could never run.
  platform::TimelineClip::flushFrameScripts();
  EXPECT_TRUE(ran);
}

TEST_F(ClickButtonTest, GlowLastsOneSecondFromTheFirstClick) {
  auto button = placeWithSound();
  button->setHighlightOnClick(0x00FF00);
  ASSERT_NE(button->highlight(), nullptr);
  const auto& settings = button->highlight()->settings();
  EXPECT_EQ(settings.color, 0x00FF00u);
  EXPECT_EQ(settings.blurX, 6);
  EXPECT_EQ(settings.strength, 2);

  tap(10, 10);
  ASSERT_EQ(button->filters().size(), 1u);
  // The filter on the button is the highlight object itself, not a copy with equal settings.
  EXPECT_EQ(button->filters()[0], button->highlight());
  stepTo(600);
  // The glow from the click at time 0 is still on. This click is reported but does not extend it:
  // the glow goes at 1000 ms, not at 1600.
  tap(10, 10);
  EXPECT_EQ(*clicks, 2);
  stepTo(999);
  EXPECT_EQ(button->filters().size(), 1u);
  stepTo(1000);
  EXPECT_TRUE(button->filters().empty());
}

TEST_F(ClickButtonTest, WithoutAGlowAClickOnlyReports) {
  auto button = placeWithSound();
  tap(10, 10);
  EXPECT_TRUE(button->filters().empty());
  EXPECT_FALSE(button->hasPendingGlowTimers());
  EXPECT_EQ(*clicks, 1);
}

TEST_F(ClickButtonTest, RefreshCancelsEveryGlowTimer) {
  auto button = placeWithSound();
  button->setHighlightOnClick(0xFF0000);
  tap(10, 10);
  stepTo(500);
  // Leaves two timers running, due at 1000 and 1500 ms, and the refresh has to cancel both.
  tap(10, 10);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_TRUE(button->filters().empty());
  EXPECT_FALSE(button->hasPendingGlowTimers());
  // A glow given after the refresh is not taken away by the timers of before it.
  button->setFilters({std::make_shared<platform::GlowFilter>()});
  stepTo(3000);
  EXPECT_EQ(button->filters().size(), 1u);
}

TEST_F(ClickButtonTest, DestroyedButtonGetsNoGlowTimer) {
  auto button = placeWithSound();
  button->setHighlightOnClick(0xFF0000);
  tap(10, 10);
  button->destroy();
  EXPECT_TRUE(button->filters().empty());
  EXPECT_EQ(button->highlight(), nullptr);
  EXPECT_FALSE(button->hasPendingGlowTimers());
  // The destroyed button has no glow left, so a fresh filter is put on to reveal a late timer that
  // would clear it.
  button->setFilters({std::make_shared<platform::GlowFilter>()});
  stepTo(3000);
  EXPECT_EQ(button->filters().size(), 1u);
}

TEST_F(ClickButtonTest, ButtonWithSoundTakesItsParams) {
  auto button = std::make_shared<ButtonWithSound>();
  button->setClassInfo(
      platform::ClassSpace::application()->find("gr.vop.zerva.display.components.buttons.ButtonWithSound"));
  // The colour arrives as a plain number, 255, which is 0x0000FF, and setting it is enough to
  // create the highlight.
  button->initWithParams(platform::parseJson(R"({"sound":"cat.mp3","highlightOnClick":255})"));
  EXPECT_EQ(button->sound(), "cat.mp3");
  ASSERT_NE(button->highlight(), nullptr);
  EXPECT_EQ(button->highlight()->settings().color, 255u);
}

}  // namespace
}  // namespace tavrin::testing

namespace tavrin::testing {
namespace {

class ButtonWithSoundTest : public SoundTest {};

// Runs the two ways of silencing a button in turn on the same object. It has to be activated again
// in between, since a deactivated button would ignore the second tap and leave no sound for
// destroy() to stop.
TEST_F(ButtonWithSoundTest, ClickPlaysTheSoundAndDeactivateOrDestroyStopsIt) {
  auto button = std::make_shared<gr::vop::zerva::ButtonWithSound>();
  auto drawn = std::make_shared<platform::TimelineClip>();
  drawn->addChild(rect(100, 50));
  stage().addChild(button);
  button->addChildren({drawn});
  button->setSound("hello.mp3");
  tap(10, 10);
  settle();
  EXPECT_TRUE(playing());
  button->deactivate();
  EXPECT_FALSE(playing());

  button->activate();
  tap(10, 10);
  settle();
  EXPECT_TRUE(playing());
  button->destroy();
  EXPECT_FALSE(playing());
}

}  // namespace
}  // namespace tavrin::testing
