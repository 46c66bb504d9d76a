/*
 * Exercises the sub-menu of the button bar through simulated taps and an advancing clock. Opening
 * it lifts the bar from y 645 to y 565 and hides the numbered buttons and a player in use; closing
 * it, or following a link that has a path, brings the bar back down. Navigation is observed by
 * handing NavigationManager a fake master, whose load manager keeps the requested paths instead of
 * loading them. The tests that follow links install that master before making the bar, then let
 * the slide finish before tapping, because tap points are worked out from the bar's current y.
 */
#include <gtest/gtest.h>

#include "book/swf/SWFLoadManager.h"
#include "book/interfaces/IMasterContainer.h"
#include "tests/components-buttonbar/ButtonBarTestSupport.h"

namespace buttonbar_test {
namespace {

/** A load manager that only records what it is asked to load. */
class RecordingLoadManager : public gr::vop::zerva::SWFLoadManager {
 public:
  void loadSWF(const std::string& path) override { requested.push_back(path); }
  std::vector<std::string> requested;
};

// Stands in for the container that navigation works on. Removals are counted so that a test can
// prove none happened, while setSWF ignores its argument, since the recording manager produces no
// content to set.
class FakeMaster : public platform::Object, public gr::vop::zerva::IMasterContainer {
 public:
  void setSWF(const std::shared_ptr<gr::vop::zerva::IExternalSWF>&) override {}
  void removeSWF() override { ++removals; }
  std::shared_ptr<gr::vop::zerva::SWFLoadManager> getSWFLoadManager() override { return manager; }

  // Kept under its concrete type so tests can read the recorded paths; the getter hands out the
  // same object as its base type.
  std::shared_ptr<RecordingLoadManager> manager = std::make_shared<RecordingLoadManager>();
  int removals = 0;
};

class SubMenuTest : public ButtonBarTest {
 protected:
  // The bar's y is read at the moment of the tap, so one helper both opens and closes the menu:
  // the tap lands at y 720 with the bar at rest and at y 640 once it is raised.
  void clickSubMenu() { tap(SUBMENU_X, bar->y() + 46 + 29); }
  /** Link i of the sub-menu, on the stage with the bar where it is now. */
  void clickLink(int i) { tap(130 + 170 * i + 75, bar->y() + 138 + 25); }
};

TEST_F(SubMenuTest, OpeningRaisesTheBarInFourTenthsAndHidesButtonsAndActivePlayer) {
  makeBar();
  setUpWith(activityWithNarration());
  advance(1000);
  tapButton(7);
  advance(1000);
  auto player = bar->getAudioPlayer();
  ASSERT_TRUE(player->visible());

  clickSubMenu();
  EXPECT_TRUE(bar->isSubMenuVisible());
  for (int p = 0; p < NUMBERED; ++p) EXPECT_FALSE(button(p).visible()) << "position " << p;
  EXPECT_FALSE(player->visible());
  // Halfway through the slide the bar must lie strictly between its two resting places, which
  // rules out a jump.
  advance(200);
  EXPECT_LT(bar->y(), 645);
  EXPECT_GT(bar->y(), 565);
  advance(250);  // the tween ends at the first frame at or after 0.4 s
  EXPECT_EQ(bar->y(), 565);

  clickSubMenu();
  EXPECT_FALSE(bar->isSubMenuVisible());
  for (int p = 0; p < NUMBERED; ++p) EXPECT_TRUE(button(p).visible()) << "position " << p;
  EXPECT_TRUE(player->visible());
  advance(450);
  EXPECT_EQ(bar->y(), 645);
}

/** Whether anything of the bar is drawn or takes the pointer in the solution button's square
 *  (58 x 58 from the stage point 40, 655) and a margin of 10 points round it. */
std::vector<std::string> barInSolutionCorner(const tavrin::DruvelaButtonBarWithKeyboard& bar) {
  std::vector<std::string> found;
  const platform::Rectangle drawn = bar.getBounds(bar.stage());
  // The right edge of the guarded square is 40 + 58 + 10 = 108, so bounds starting left of that
  // would reach into it.
  if (drawn.x < 108) found.push_back("drawn from x " + std::to_string(drawn.x));
  auto& stage = *bar.stage();
  // The grid covers the square with its margin, y from 655 - 10 to 655 + 58 + 10, in steps of 2
  // points.
  for (double y = 645; y <= 723; y += 2) {
    for (double x = 30; x <= 108; x += 2) {
      // The hit target is usually a descendant, so the walk goes up through the parents to see
      // whether it belongs to the bar.
      for (auto* p = stage.hitTarget(x, y).get(); p; p = p->parent()) {
        if (p == &bar) found.push_back("hit at " + std::to_string(x) + ", " + std::to_string(y));
      }
    }
  }
  return found;
}

TEST_F(SubMenuTest, SolutionButtonCornerStaysFreeWithTheBarAtRestAndRaised) {
  makeBar();
  setUpWith(activityWithNarration());
  advance(1000);
  tapButton(7);  // the narration player up as well
  advance(1000);
  EXPECT_EQ(barInSolutionCorner(*bar), std::vector<std::string>{});
  clickSubMenu();
  advance(500);
  ASSERT_EQ(bar->y(), 565);
  EXPECT_EQ(barInSolutionCorner(*bar), std::vector<std::string>{});
}

TEST_F(SubMenuTest, InactivePlayerStaysHiddenWhenTheSubMenuCloses) {
  makeBar();
  setUpWith(activityWithNarration());
  clickSubMenu();
  advance(500);
  // No numbered button was tapped, so the player was hidden before the menu opened, and closing
  // must not reveal it.
  clickSubMenu();
  advance(500);
  EXPECT_FALSE(bar->getAudioPlayer()->visible());
}

TEST_F(SubMenuTest, OpeningPutsTheBarOnTopOfItsParent) {
  makeBar();
  auto above = std::make_shared<platform::Container>();
  runtime.stage()->addChild(above);
  clickSubMenu();
  EXPECT_EQ(runtime.stage()->getChildIndex(bar.get()), runtime.stage()->numChildren() - 1);
}

TEST_F(SubMenuTest, PropsCanDisableTheSubMenuButton) {
  // Set before makeBar() so that the bar is built with the sub-menu switched off.
  props->values["BUTTONBAR_SUBMENU_DISABLED"] = true;
  makeBar();
  clickSubMenu();
  advance(500);
  EXPECT_FALSE(bar->isSubMenuVisible());
  EXPECT_EQ(bar->y(), 645);
  EXPECT_EQ(bar->getSubMenuButton()->currentFrame(), 1);
}

TEST_F(SubMenuTest, LinkWithoutAnEntryInThePathsDoesNothing) {
  auto master = std::make_shared<FakeMaster>();
  gr::vop::zerva::NavigationManager::init(master);
  makeBar();
  clickSubMenu();
  advance(500);
  clickLink(0);
  clickLink(1);
  advance(500);
  EXPECT_EQ(master->removals, 0);
  EXPECT_TRUE(master->manager->requested.empty());
  EXPECT_TRUE(bar->isSubMenuVisible());
  EXPECT_EQ(bar->y(), 565);
}

TEST_F(SubMenuTest, LinkWithAnEntryLoadsItsModuleAndLowersTheBar) {
  props->values["BUTTONBAR_PATHS"] = platform::Value::list({platform::Value("{Unit 1}"), platform::Value("Games")});
  auto master = std::make_shared<FakeMaster>();
  gr::vop::zerva::NavigationManager::init(master);
  makeBar();
  clickSubMenu();
  advance(500);
  // Links count from zero and pick the entry at the same index, so link 1 takes "Games". With the
  // bar raised the tap falls at x 130 + 170 + 75 = 375, y 565 + 163 = 728.
  clickLink(1);
  advance(500);
  EXPECT_EQ(master->manager->requested, (std::vector<std::string>{"externalSWF/Games/root.svg"}));
  EXPECT_FALSE(bar->isSubMenuVisible());
  EXPECT_EQ(bar->y(), 645);
}

}  // namespace
}  // namespace buttonbar_test
