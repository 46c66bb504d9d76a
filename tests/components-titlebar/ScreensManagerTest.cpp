/*
 * Follows a quit screen through ScreensManager: request, fade-in, button press or removal call,
 * fade-out and destruction. The manager's state is static and holds one active screen, so the base
 * fixture resets it before and after a test. Time moves only when a test steps the virtual clock,
 * which makes alpha values and the moment of removal exact. The remaining tests cover requests
 * that are ignored and requests that throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TitlebarTestSupport.h"
#include "book/display/screens/QuitScreen.h"
#include "platform/tween/Ease.h"

namespace tavrin::testing {
namespace {

using gr::vop::zerva::QuitScreen;
using gr::vop::zerva::Screen;
using gr::vop::zerva::ScreensManager;

/** The drawn quit screen (yes at (300, 300), no at (600, 300)), on a stage at 25 frames per
 *  second so that frames fall every 40 ms of the virtual clock. */
class ScreensManagerTest : public TitlebarTest {
 protected:
  // The base setup resets the runtime that owns the stage, so the frame rate has to be set after
  // it.
  void SetUp() override {
    TitlebarTest::SetUp();
    stage().setFrameRate(25);
  }
  // Gives null if the active screen is not a QuitScreen. When a screen is already up, the request
  // is ignored and the result is that earlier screen.
  std::shared_ptr<QuitScreen> open() {
    ScreensManager::addScreen(DRAWN_QUIT_SCREEN);
    return std::dynamic_pointer_cast<QuitScreen>(ScreensManager::activeScreen());
  }
  // Takes an absolute time, not a step: at(800) followed by at(1200) advances the clock by 400 ms.
  void at(double ms) { runtime.step(ms); }
  // The faces are 100 x 50, so the centre of the button at (300, 300) is (350, 325).
  void tapYes() { tap(350, 325); }
  void tapNo() { tap(650, 325); }
};

TEST_F(ScreensManagerTest, OpensTheScreenOnTopOfTheMainApplicationFromTransparent) {
  main->addChild(rect(10, 10));
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->parent(), main.get());
  EXPECT_EQ(main->getChildIndex(screen.get()), main->numChildren() - 1);
  EXPECT_EQ(screen->alpha(), 0);
  EXPECT_TRUE(screen->isActivated());
  EXPECT_EQ(ScreensManager::main(), main);
  EXPECT_NE(screen->yesButton(), screen->noButton());
}

TEST_F(ScreensManagerTest, FadesInOverEightTenthsOfASecond) {
  auto screen = open();
  // 400 of 800 ms is half the fade, hence expoOut(0.5).
  at(400);
  EXPECT_NEAR(screen->alpha(), platform::ease::expoOut(0.5), 1e-9);
  // The last 40 ms frame before the end, 19 x 40 = 760, must still be short of full alpha.
  at(760);
  EXPECT_LT(screen->alpha(), 1);
  at(800);
  EXPECT_EQ(screen->alpha(), 1);
}

TEST_F(ScreensManagerTest, ASecondRequestWhileShownIsIgnored) {
  auto screen = open();
  ScreensManager::addScreen(DRAWN_QUIT_SCREEN);
  EXPECT_EQ(ScreensManager::activeScreen(), screen);
  EXPECT_EQ(screensOnMain(), 1);
}

TEST_F(ScreensManagerTest, NoButtonFadesOutOverEightTenthsThenRemovesAndDestroysTheScreen) {
  auto screen = open();
  at(800);
  // The listener shares ownership of the counter, so it stays valid for as long as the listener
  // exists.
  auto ends = std::make_shared<int>(0);
  screen->platform::EventDispatcher::addEventListener(Screen::SCREEN_DEACTIVATED,
                                                      [ends](platform::Event&) { ++*ends; });
  tapNo();
  EXPECT_TRUE(ScreensManager::isClosing());
  // The fade-out began at 800, so its midpoint is 1200 and its last frame before the end is 1560.
  // Until 1600 the screen stays parented and active, and no end event has been sent.
  at(1200);
  EXPECT_NEAR(screen->alpha(), 1 - platform::ease::expoOut(0.5), 1e-9);
  at(1560);
  EXPECT_EQ(screen->parent(), main.get());
  EXPECT_EQ(ScreensManager::activeScreen(), screen);
  EXPECT_EQ(*ends, 0);
  at(1600);
  EXPECT_EQ(screen->alpha(), 0);
  EXPECT_EQ(*ends, 1);
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(screen->numChildren(), 0);
  EXPECT_EQ(ScreensManager::activeScreen(), nullptr);
  EXPECT_FALSE(ScreensManager::isClosing());
}

TEST_F(ScreensManagerTest, ASecondRequestWhileClosingIsIgnoredAndANewOneOpensAfterwards) {
  auto screen = open();
  at(800);
  ScreensManager::removeScreen();
  at(1000);
  ScreensManager::addScreen(DRAWN_QUIT_SCREEN);
  // A repeated removal must not restart the fade: restarted at 1000 it would run until 1800, yet
  // the screen has to be gone at 1600.
  ScreensManager::removeScreen();
  EXPECT_EQ(ScreensManager::activeScreen(), screen);
  EXPECT_EQ(screensOnMain(), 1);
  at(1600);
  EXPECT_EQ(screensOnMain(), 0);
  auto next = open();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, screen);
  EXPECT_EQ(screensOnMain(), 1);
}

TEST_F(ScreensManagerTest, ThePlatformsFocusEventDoesNotEndTheScreen) {
  auto screen = open();
  at(800);
  ScreensManager::removeScreen();
  runtime.setInBackground(true);
  runtime.setInBackground(false);
  // The platform's own "deactivate" event is not SCREEN_DEACTIVATED. If it were taken for the end
  // of the fade, the screen would vanish in the middle of it.
  screen->dispatchEvent(platform::Event("deactivate"));
  EXPECT_EQ(ScreensManager::activeScreen(), screen);
  EXPECT_EQ(screen->parent(), main.get());
  at(1600);
  EXPECT_EQ(ScreensManager::activeScreen(), nullptr);
}

TEST_F(ScreensManagerTest, TheFadeInCompletingEndsNothing) {
  auto screen = open();
  // Well past the fade-in's end at 800: only a finished fade-out may take the screen down.
  at(2000);
  EXPECT_EQ(ScreensManager::activeScreen(), screen);
  EXPECT_EQ(screen->parent(), main.get());
}

TEST_F(ScreensManagerTest, ClosingWithNoScreenDoesNothing) {
  EXPECT_NO_THROW(ScreensManager::removeScreen());
  EXPECT_EQ(ScreensManager::activeScreen(), nullptr);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ScreensManagerTest, YesButtonQuitsTheMainApplication) {
  open();
  at(800);
  tapYes();
  EXPECT_EQ(main->quits, 1);
}

TEST_F(ScreensManagerTest, YesButtonStillQuitsDuringTheFadeOut) {
  open();
  at(800);
  tapNo();
  at(1000);
  // 200 ms into the fade-out the yes button still has its listener.
  tapYes();
  EXPECT_EQ(main->quits, 1);
}

TEST_F(ScreensManagerTest, ActivatingAgainAddsNoSecondListener) {
  auto screen = open();
  // Opening has already activated the screen; a doubled listener would make one tap count two
  // quits.
  screen->activate();
  at(800);
  tapYes();
  EXPECT_EQ(main->quits, 1);
}

TEST_F(ScreensManagerTest, NoMainApplicationFailsTheRequest) {
  props->values["main"] = platform::Value();
  EXPECT_THROW(ScreensManager::addScreen(DRAWN_QUIT_SCREEN), std::logic_error);
  EXPECT_EQ(ScreensManager::activeScreen(), nullptr);
}

TEST_F(ScreensManagerTest, AClassThatIsNoScreenFailsTheRequest) {
  // This name belongs to a button class, so the request fails on the type rather than on an
  // unknown name, and no active screen is left behind.
  EXPECT_THROW(ScreensManager::addScreen("gr.vop.zerva.display.components.buttons.QuitButton"),
               std::invalid_argument);
  EXPECT_EQ(ScreensManager::activeScreen(), nullptr);
}

}  // namespace
}  // namespace tavrin::testing
