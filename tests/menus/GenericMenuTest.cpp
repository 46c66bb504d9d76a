/*
 * Drives a GenericMenu on a virtual clock and checks how it reveals its buttons one after another
 * and where a click on them leads. Each test places a menu through the fixture, steps the clock to
 * a moment around a button's turn, then looks at scales, flags or the paths noted by the recording
 * load manager. Props that shape the paths are set before the menu is placed. No module is loaded:
 * a path counts as opened once it is noted.
 */
#include "app/containers/menus/GenericMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "app/props/BrenlowProps.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace tavrin::testing {
namespace {

class GenericMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    // Has to run first, because it creates the props object that the path list below is stored in.
    MenuTest::SetUp();
    platform::Value::List paths;
    for (const char* path : BrenlowProps::HOME_MENU_PATHS) paths.emplace_back(path);
    props->setProp("HOME_MENU_PATHS", platform::Value::list(paths));
  }

  /** A home menu placed on the stage with `count` drawn buttons of 100 x 100, 10 apart in a row,
   *  above a drawn background. */
  std::shared_ptr<GenericMenu> placeMenu(int count, const std::string& pathsKey = "HOME_MENU_PATHS") {
    auto menu = std::make_shared<GenericMenu>();
    menu->setButtonPaths(pathsKey);
    std::vector<platform::DisplayObjectPtr> children{rect(1000, 120)};
    for (int k = 0; k < count; ++k) {
      // Button k spans x from k * 110 to k * 110 + 100, so the third covers 220 to 320 and the gap
      // after it ends at 330. The pointer tests aim at these positions.
      auto button = drawnClip(100, 100);
      button->setX(k * 110);
      children.push_back(button);
    }
    menu->addChildren(children);
    stage().addChild(menu);
    return menu;
  }

  static double scaleOf(const GenericMenu& menu, int k) { return menu.buttons().at(k)->scaleX(); }
};

TEST_F(GenericMenuTest, CollectsTheDrawnClipsAsButtonsAndStartsThemAtScaleZero) {
  auto menu = placeMenu(9);
  ASSERT_EQ(menu->buttons().size(), 9u);
  EXPECT_EQ(menu->paths().size(), 9u);
  for (const auto& button : menu->buttons()) {
    EXPECT_EQ(button->scaleX(), 0);
    EXPECT_EQ(button->scaleY(), 0);
  }
  EXPECT_TRUE(menu->isRevealing());
}

class GenericMenuGrowth : public GenericMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(GenericMenuGrowth, ButtonGrowsAtItsTurnOverAFifthOfASecondWithoutOvershoot) {
  const int k = GetParam();
  // The first button waits one delay too: k = 0 grows after one delay, k = 4 after five.
  const double turn = (k + 1) * GenericMenu::REVEAL_DELAY_MS;
  auto menu = placeMenu(9);
  stepTo(turn - 1);
  EXPECT_EQ(scaleOf(*menu, k), 0);
  EXPECT_FALSE(menu->isRevealed(menu->buttons()[k].get()));
  stepTo(turn);
  EXPECT_TRUE(menu->isRevealed(menu->buttons()[k].get()));
  stepTo(turn + 100);
  EXPECT_GT(scaleOf(*menu, k), 0);
  EXPECT_LT(scaleOf(*menu, k), 1);
  // The last button, k = 8, has no successor to look at.
  if (k + 1 < 9) {
    EXPECT_EQ(scaleOf(*menu, k + 1), 0);
  }
  double largest = 0;
  // Samples every 10 ms from 100 to 180 ms into the growth, so an easing that passed 1 and came
  // back in that span would show up in the largest value.
  for (double t = turn + 100; t < turn + 190; t += 10) {
    stepTo(t);
    largest = std::max(largest, scaleOf(*menu, k));
  }
  EXPECT_LT(largest, 1);
  // One frame at 24 per second is added to the 200 ms to leave room for the closing frame of the
  // growth.
  stepTo(turn + 200 + 1000.0 / 24);
  EXPECT_DOUBLE_EQ(scaleOf(*menu, k), 1);
  EXPECT_DOUBLE_EQ(menu->buttons()[k]->scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, GenericMenuGrowth, ::testing::Values(0, 4, 8));

TEST_F(GenericMenuTest, StopsItsTimerAfterTheLastButton) {
  auto menu = placeMenu(3);
  stepTo(300);
  EXPECT_EQ(menu->index(), 3);
  EXPECT_FALSE(menu->isRevealing());
  stepTo(2000);
  EXPECT_EQ(menu->index(), 3);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GenericMenuTest, ClickBeforeItsRevealDoesNothing) {
  auto menu = placeMenu(9);
  // Falls between the second and the third turn. The click is dispatched straight to the button
  // without hit testing, so a scale of zero is not what stops it; the reveal state has to.
  stepTo(250);
  click(*menu->buttons()[2]);
  EXPECT_TRUE(requested().empty());
  click(*menu->buttons()[1]);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 2}/Activity 1/root.svg"});
}

TEST_F(GenericMenuTest, TapOnTheThirdButtonInTheHomeModuleOpensTheFirstActivityOfUnitThree) {
  placeMenu(9);
  stepTo(1200);
  // Goes through the pointer instead of click(): x = 270 lies inside the third button, which is
  // fully grown by now.
  runtime.pointerDown(2 * 110 + 50, 50);
  runtime.pointerUp(2 * 110 + 50, 50);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 3}/Activity 1/root.svg"});
  EXPECT_TRUE(reported("externalSWF/{Unit 3}/Activity 1/root.svg"));
}

TEST_F(GenericMenuTest, PointerOverAGrownButtonShowsTheHandAndOverTheBackgroundTheArrow) {
  placeMenu(9);
  stepTo(1200);
  EXPECT_EQ(stage().cursorAt(2 * 110 + 50, 50), platform::Cursor::Hand);
  EXPECT_EQ(stage().cursorAt(2 * 110 + 105, 50), platform::Cursor::Arrow) << "between two buttons";
}

TEST_F(GenericMenuTest, PathsLieBelowTheFolderOfTheShownModule) {
  props->setProp("currentSWFPath", "externalSWF/{Unit 4}/root.svg");
  auto menu = placeMenu(1);
  stepTo(400);
  click(*menu->buttons()[0]);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 4}/{Unit 1}/Activity 1/root.svg"});
}

TEST_F(GenericMenuTest, ButtonWithoutPathEntryDoesNothingAndSaysSo) {
  // One entry for two buttons leaves index 1 without a path.
  props->setProp("SHORT_PATHS", platform::Value::list({platform::Value("{Unit 1}/Activity 1")}));
  auto menu = placeMenu(2, "SHORT_PATHS");
  stepTo(400);
  click(*menu->buttons()[1]);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(reported("no path for menu button"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GenericMenuTest, PropsKeyWithoutListGivesNoPaths) {
  auto menu = placeMenu(2, "NO_SUCH_PATHS");
  EXPECT_TRUE(menu->paths().empty());
  stepTo(400);
  click(*menu->buttons()[0]);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GenericMenuTest, MenuWithoutButtonsRevealsNothing) {
  auto menu = placeMenu(0);
  EXPECT_TRUE(menu->buttons().empty());
  EXPECT_FALSE(menu->isRevealing());
  // An infinite due time means that the loop has nothing scheduled.
  EXPECT_TRUE(std::isinf(platform::Loop::main().nextDue()));
  stepTo(1000);
  EXPECT_EQ(menu->index(), 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GenericMenuTest, DestroyMidRevealLeavesNoTimerNorTweenNorListener) {
  auto menu = placeMenu(9);
  stepTo(450);
  // A copy, because destroy() empties the menu's own list.
  auto buttons = menu->buttons();
  ASSERT_TRUE(platform::Tweens::main().isTweening(buttons[3].get()));
  menu->destroy();
  EXPECT_FALSE(menu->isRevealing());
  EXPECT_TRUE(menu->buttons().empty());
  EXPECT_TRUE(menu->paths().empty());
  EXPECT_TRUE(std::isinf(platform::Loop::main().nextDue()));
  for (const auto& button : buttons) EXPECT_FALSE(platform::Tweens::main().isTweening(button.get()));
  double frozen = buttons[3]->scaleX();
  stepTo(2000);
  EXPECT_EQ(buttons[3]->scaleX(), frozen);
  EXPECT_EQ(buttons[8]->scaleX(), 0);
  // This button had its turn before destroy(), so an unrevealed state cannot be why the click
  // leads nowhere; its listener must be gone.
  click(*buttons[0]);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tavrin::testing
