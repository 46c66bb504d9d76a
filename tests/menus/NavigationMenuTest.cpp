/*
 * Checks the menus built on NavigationMenu and their buttons: which path each button receives,
 * when it starts to take clicks, how it appears, and what a lesson menu draws around itself.
 * Buttons are made first and handed to a menu, which gives them their paths as it starts and then
 * reveals them turn by turn on the virtual clock. Tests therefore set the props before placing the
 * menu and step the clock before clicking. Clicks end in the recording load manager, whose list of
 * paths is the evidence. Cases that hold for several menu or button types run as parameterized
 * tests over small case structs.
 */
#include "book/containers/menus/NavigationMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "MenuTestSupport.h"
#include "app/containers/menus/games/GamesMenu.h"
#include "app/containers/menus/games/GamesMenuButton.h"
#include "app/containers/menus/lesson/LessonMenu.h"
#include "app/containers/menus/lesson/LessonNaviButton.h"
#include "app/containers/menus/unit/UnitMenu.h"
#include "app/containers/menus/unit/UnitNaviButton.h"
#include "book/containers/menus/NaviButtonWithContent.h"
#include "book/containers/menus/NavigationButton.h"
#include "core/display/behaviours/AnimationNone.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {
namespace {

using gr::vop::zerva::INavigationButton;
using gr::vop::zerva::NaviButtonWithContent;
using gr::vop::zerva::NavigationButton;
using gr::vop::zerva::NavigationMenu;

// One frame at 24 per second, about 41.67 ms. It is added to a tween's length before its end value
// is checked, so that the closing frame has room to run.
constexpr double FRAME = 1000.0 / 24;
// The k-th button, counted from one, has its turn at k * TURN after the menu is placed.
constexpr double TURN = NavigationMenu::REVEAL_DELAY_MS;

/** A click-only button drawn 100 x 50. */
template <class T>
std::shared_ptr<T> drawnButton() {
  auto button = std::make_shared<T>();
  button->addChild(rect(100, 50));
  return button;
}

/** A button with content that adopted a drawn clip of 100 x 50. */
template <class T>
std::shared_ptr<T> contentButton() {
  auto button = std::make_shared<T>();
  button->addChildren({drawnClip(100, 50)});
  return button;
}

// The helpers are public because the case lambdas further down call them from outside the class.
class NavigationMenuTest : public MenuTest {
 public:
  /** The menu placed on the stage with the children (below them a 400 x 300 background). */
  template <class Menu>
  std::shared_ptr<Menu> placeMenu(const std::vector<platform::DisplayObjectPtr>& buttons) {
    auto menu = std::make_shared<Menu>();
    // The background has to be the first child: the border test expects the outline to take its
    // 400 x 300 size. The buttons are not moved apart and lie on top of each other, so tests here
    // click by dispatching to a button and not by pointer position.
    std::vector<platform::DisplayObjectPtr> children{rect(400, 300)};
    children.insert(children.end(), buttons.begin(), buttons.end());
    menu->addChildren(children);
    stage().addChild(menu);
    return menu;
  }

  static std::vector<platform::DisplayObjectPtr> lessonButtons(int count) {
    std::vector<platform::DisplayObjectPtr> buttons;
    for (int k = 0; k < count; ++k) buttons.push_back(drawnButton<LessonNaviButton>());
    return buttons;
  }
  static std::vector<platform::DisplayObjectPtr> unitButtons(int count) {
    std::vector<platform::DisplayObjectPtr> buttons;
    for (int k = 0; k < count; ++k) buttons.push_back(contentButton<UnitNaviButton>());
    return buttons;
  }

  static void clickButton(const std::shared_ptr<INavigationButton>& button) {
    // The menu hands out its buttons as an interface, while an event needs the display object
    // behind it. The cast result is used unchecked, so this works only for buttons that are
    // display objects.
    click(*std::dynamic_pointer_cast<platform::DisplayObject>(button));
  }
};

// One menu type with the folder name its buttons count up from. The menu is made by a function
// because it has to be built inside the running test, on that test's stage and props.
struct FolderCase {
  const char* name;
  std::function<std::shared_ptr<NavigationMenu>(NavigationMenuTest&)> place;
  const char* folder;
};

class NavigationMenuFolders : public NavigationMenuTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(NavigationMenuFolders, FourButtonsLeadToTheNumberedFoldersBesideTheShownModule) {
  props->setProp("currentSWFPath", "externalSWF/{Unit 1}/root.svg");
  auto menu = GetParam().place(*this);
  ASSERT_EQ(menu->buttons().size(), 4u);
  for (int k = 0; k < 4; ++k) {
    // Folder numbers start at one while the index starts at zero: k = 0 in a lesson menu gives
    // "externalSWF/{Unit 1}/Activity 1/root.svg".
    EXPECT_EQ(menu->buttons()[k]->pathToNavigate(),
              "externalSWF/{Unit 1}/" + std::string(GetParam().folder) + std::to_string(k + 1) + "/root.svg");
  }
  // The fourth button takes clicks from the fourth turn on.
  stepTo(4 * TURN);
  clickButton(menu->buttons()[3]);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 1}/" + std::string(GetParam().folder) + "4/root.svg"});
}

INSTANTIATE_TEST_SUITE_P(
    Menus, NavigationMenuFolders,
    ::testing::Values(
        FolderCase{"Lesson", [](NavigationMenuTest& t) -> std::shared_ptr<NavigationMenu> {
                     // Both lambdas return the base type, so a single test body serves lesson and
                     // unit menus.
                     return t.placeMenu<LessonMenu>(NavigationMenuTest::lessonButtons(4));
                   },
                   "Activity "},
        FolderCase{"Unit", [](NavigationMenuTest& t) -> std::shared_ptr<NavigationMenu> {
                     return t.placeMenu<UnitMenu>(NavigationMenuTest::unitButtons(4));
                   },
                   "Part "}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationMenuTest, PathsStayAsTheyWereWhenTheMenuStarted) {
  props->setProp("currentSWFPath", "externalSWF/{Unit 1}/root.svg");
  auto menu = placeMenu<UnitMenu>(unitButtons(1));
  // Changed after the menu has started, so the click below shows whether the path was fixed at the
  // start or is worked out on each click.
  props->setProp("currentSWFPath", "externalSWF/{Unit 7}/root.svg");
  stepTo(TURN);
  clickButton(menu->buttons()[0]);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 1}/Part 1/root.svg"});
}

TEST_F(NavigationMenuTest, ButtonTakesClicksOnlyFromItsTurnEvery200Ms) {
  auto menu = placeMenu<LessonMenu>(lessonButtons(3));
  // One millisecond before the second turn only the first button has been counted, hence index 1.
  // The same click is ignored now and accepted at 2 * TURN.
  stepTo(2 * TURN - 1);
  clickButton(menu->buttons()[1]);
  EXPECT_TRUE(requested().empty());
  EXPECT_EQ(menu->index(), 1);
  stepTo(2 * TURN);
  EXPECT_EQ(menu->index(), 2);
  clickButton(menu->buttons()[1]);
  EXPECT_EQ(requested(), Paths{"externalSWF/Activity 2/root.svg"});
  stepTo(3 * TURN);
  EXPECT_FALSE(menu->isRevealing());
}

TEST_F(NavigationMenuTest, LessonButtonGrowsFromNothingToItsPlacedSizeOverFourTenths) {
  auto button = drawnButton<LessonNaviButton>();
  // Set before the menu is placed, since the button must remember these scales as its target
  // before it is shrunk to zero. Different values for x and y show that each axis keeps its own.
  button->setScaleX(0.5);
  button->setScaleY(0.75);
  placeMenu<LessonMenu>({button});
  EXPECT_EQ(button->scaleX(), 0);
  EXPECT_EQ(button->scaleY(), 0);
  stepTo(TURN - 1);
  EXPECT_EQ(button->scaleX(), 0);
  // Halfway through the growth. The test asks only for a value that is neither zero nor final, so
  // an easing that swings past 0.5 would pass as well.
  stepTo(TURN + 200);
  EXPECT_GT(button->scaleX(), 0);
  EXPECT_NE(button->scaleX(), 0.5);
  stepTo(TURN + 400 + FRAME);
  EXPECT_DOUBLE_EQ(button->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(button->scaleY(), 0.75);
}

TEST_F(NavigationMenuTest, UnitButtonStaysTransparentButPresentUntilItsTurnThenFadesInOverEightTenths) {
  auto menu = placeMenu<UnitMenu>(unitButtons(2));
  auto second = std::dynamic_pointer_cast<UnitNaviButton>(menu->buttons()[1]);
  ASSERT_NE(second, nullptr);
  // Hidden by alpha alone: visible stays true through the whole wait, and both are checked again
  // just before the turn.
  EXPECT_EQ(second->alpha(), 0);
  EXPECT_TRUE(second->visible());
  stepTo(2 * TURN - 1);
  EXPECT_EQ(second->alpha(), 0);
  EXPECT_TRUE(second->visible());
  // 400 of the 800 ms have passed, so alpha must lie strictly between its two ends.
  stepTo(2 * TURN + 400);
  EXPECT_GT(second->alpha(), 0);
  EXPECT_LT(second->alpha(), 1);
  stepTo(2 * TURN + 800 + FRAME);
  EXPECT_DOUBLE_EQ(second->alpha(), 1);
}

// A colour as the props may hold it, and the number the outline must be drawn with.
struct BorderCase {
  const char* name;
  platform::Value color;
  unsigned expected;
};

class LessonMenuBorder : public NavigationMenuTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(LessonMenuBorder, OutlinesTheMenuInThePropsColourAtTheSizeOfItsFirstChild) {
  // Has to precede placing the menu, which draws its border with this value.
  props->setProp("COLOR", GetParam().color);
  auto menu = placeMenu<LessonMenu>(lessonButtons(2));
  ASSERT_NE(menu->border(), nullptr);
  // Being the last child puts the border above the background and the buttons.
  EXPECT_EQ(menu->getChildAt(menu->numChildren() - 1), menu->border());
  // The tolerance of 1.01 leaves room for the outline, which is 1 thick and may add to the
  // measured size.
  EXPECT_NEAR(menu->border()->width(), 400, 1.01);
  EXPECT_NEAR(menu->border()->height(), 300, 1.01);
  bool stroked = false;
  for (const auto& command : menu->border()->graphics().commands()) {
    // The command list mixes kinds. Fills and paths are skipped, as is a line style that carries
    // no line.
    if (const auto* line = std::get_if<platform::gfx::LineStyle>(&command); line && line->hasLine()) {
      stroked = true;
      EXPECT_EQ(line->color, GetParam().expected);
      EXPECT_EQ(line->thickness, 1);
    }
  }
  // Without this flag the test would pass on a border that draws no line, because the loop would
  // check nothing.
  EXPECT_TRUE(stroked);
}

INSTANTIATE_TEST_SUITE_P(Colours, LessonMenuBorder,
                         ::testing::Values(BorderCase{"BookBlue", platform::Value(0x4F9BDBu), 0x4F9BDBu},
                                           BorderCase{"Red", platform::Value(0xFF0000u), 0xFF0000u},
                                           BorderCase{"NumberProp", platform::Value(255.0), 0x0000FFu}),
                         [](const ::testing::TestParamInfo<BorderCase>& info) { return std::string(info.param.name); });

// Holds a factory and not a finished button, because the cases are set up before any fixture runs
// and the button must be made after SetUp().
struct ShadowCase {
  const char* name;
  std::function<platform::DisplayObjectPtr()> make;
};

class MenuButtonShadow : public NavigationMenuTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(MenuButtonShadow, CarriesTheSoftShadowOfTheMenuButtons) {
  // No menu is placed here, so the shadow must come from the button itself.
  auto button = GetParam().make();
  ASSERT_EQ(button->filters().size(), 1u);
  auto shadow = std::dynamic_pointer_cast<const platform::DropShadowFilter>(button->filters()[0]);
  ASSERT_NE(shadow, nullptr);
  const auto& s = shadow->settings();
  EXPECT_EQ(s.distance, 1);
  EXPECT_EQ(s.angle, 1);
  EXPECT_EQ(s.color, 0x000000u);
  EXPECT_EQ(s.alpha, 1);
  EXPECT_EQ(s.blurX, 12);
  EXPECT_EQ(s.blurY, 12);
  EXPECT_DOUBLE_EQ(s.strength, 0.2);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuButtonShadow,
    ::testing::Values(ShadowCase{"Lesson", [] { return drawnButton<LessonNaviButton>(); }},
                      ShadowCase{"Unit", [] { return contentButton<UnitNaviButton>(); }}),
    [](const ::testing::TestParamInfo<ShadowCase>& info) { return std::string(info.param.name); });

// The base class collects both kinds of button but has no rule for paths. With no path to give, it
// starts no reveal, and a click finds nothing to open.
TEST_F(NavigationMenuTest, BaseMenuGivesNoPathsAndRevealsNothing) {
  auto menu = placeMenu<NavigationMenu>(
      {drawnButton<NavigationButton>(), contentButton<NaviButtonWithContent>()});
  ASSERT_EQ(menu->buttons().size(), 2u);
  EXPECT_FALSE(menu->isRevealing());
  stepTo(1000);
  clickButton(menu->buttons()[0]);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(menu->buttons()[0]->pathToNavigate().empty());
}

TEST_F(NavigationMenuTest, MenuWithoutButtonsRevealsNothing) {
  auto menu = placeMenu<LessonMenu>({});
  EXPECT_TRUE(menu->buttons().empty());
  EXPECT_FALSE(menu->isRevealing());
  EXPECT_TRUE(std::isinf(platform::Loop::main().nextDue()));
  stepTo(1000);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NavigationMenuTest, DestroyMidRevealLeavesNoTimer) {
  auto menu = placeMenu<UnitMenu>(unitButtons(4));
  // Two of the four buttons have had their turn, and the other two are still waiting for the
  // timer.
  stepTo(2 * TURN + 10);
  // Copied before destroy(), so the buttons stay alive and reachable for the checks below.
  auto buttons = menu->buttons();
  menu->destroy();
  EXPECT_FALSE(menu->isRevealing());
  EXPECT_TRUE(std::isinf(platform::Loop::main().nextDue()));
  stepTo(3000);
  auto last = std::dynamic_pointer_cast<platform::DisplayObject>(buttons[3]);
  // The last button's turn would have come at 4 * TURN; alpha still at zero shows that it never
  // did.
  EXPECT_EQ(last->alpha(), 0);
  clickButton(buttons[0]);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The buttons are made without a menu, so this is their own starting state: activated, with the
// behaviour that animates nothing. Any waiting or growing seen in the other tests comes from the
// menus or the derived buttons.
TEST_F(NavigationMenuTest, NavigationButtonsHaveNoAnimationOfTheirOwn) {
  auto plain = drawnButton<NavigationButton>();
  auto content = contentButton<NaviButtonWithContent>();
  EXPECT_NE(std::dynamic_pointer_cast<gr::vop::AnimationNone>(plain->animationBehaviour()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<gr::vop::AnimationNone>(content->animationBehaviour()), nullptr);
  EXPECT_TRUE(plain->isActivated());
  EXPECT_TRUE(content->isActivated());
}

// A relative path is placed in the folder of the shown module and gets the default file name; any
// other is kept as given.
struct PathRuleCase {
  const char* given;
  bool isRelative;
  const char* expected;
};

class NavigationPathRule : public NavigationMenuTest, public ::testing::WithParamInterface<PathRuleCase> {};

TEST_P(NavigationPathRule, ButtonsComputeTheirPathWhenItIsSet) {
  props->setProp("currentSWFPath", "externalSWF/{Unit 1}/root.svg");
  auto plain = drawnButton<NavigationButton>();
  auto content = contentButton<NaviButtonWithContent>();
  plain->setPathToNavigate(GetParam().given, GetParam().isRelative);
  content->setPathToNavigate(GetParam().given, GetParam().isRelative);
  // Moves the shown module on after the paths were set. "Activity 1" must still resolve below
  // {Unit 1}, so the path is computed by the setter and not by the getter.
  props->setProp("currentSWFPath", "externalSWF/{Unit 2}/root.svg");
  EXPECT_EQ(plain->pathToNavigate(), GetParam().expected);
  EXPECT_EQ(content->pathToNavigate(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NavigationPathRule,
    ::testing::Values(PathRuleCase{"Activity 1", true, "externalSWF/{Unit 1}/Activity 1/root.svg"},
                      PathRuleCase{"externalSWF/{Unit 5}/root.svg", false, "externalSWF/{Unit 5}/root.svg"}));

// Games menu and its labelled buttons.

struct LabelCase {
  const char* path;
  const char* label;
};

// Only a path that starts with "Review" and has a hyphen is shortened. "Review-Unit 1-Games" gives
// "Unit 1"; with a single hyphen the text runs to the end, so "Review-Unit 2" gives "Unit 2".
// "Review" alone and "Games-Memory-Cards" stay whole.
class GamesMenuButtonLabel : public NavigationMenuTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(GamesMenuButtonLabel, ShowsThePathOrForAReviewTheTextBetweenTheFirstTwoHyphens) {
  auto button = std::make_shared<GamesMenuButton>();
  auto field = std::make_shared<platform::TextField>();
  button->addChild(rect(100, 50));
  // The field is already a child when the path is set, and the button writes its label there.
  button->addChild(field);
  button->setPathToNavigate(GetParam().path);
  EXPECT_EQ(field->text(), GetParam().label);
  // The shortening touches the label only; navigation uses the whole path.
  EXPECT_EQ(button->pathToNavigate(), "externalSWF/" + std::string(GetParam().path) + "/root.svg");
}

INSTANTIATE_TEST_SUITE_P(Labels, GamesMenuButtonLabel,
                         ::testing::Values(LabelCase{"Review-Unit 1-Games", "Unit 1"},
                                           LabelCase{"Review-Unit 2", "Unit 2"},
                                           LabelCase{"Games-Memory-Cards", "Games-Memory-Cards"},
                                           LabelCase{"Unit 3 Games", "Unit 3 Games"},
                                           LabelCase{"Review", "Review"}));

TEST_F(NavigationMenuTest, GamesMenuLeadsToTheEntriesOfItsPropsList) {
  props->setProp("GAME_MENU_PATHS",
                 platform::Value::list({platform::Value("Games/Memory"), platform::Value("Review-Unit 1-Games")}));
  // These buttons have no text field, so setting a path must also work without a place for the
  // label.
  auto first = drawnButton<GamesMenuButton>();
  auto second = drawnButton<GamesMenuButton>();
  auto menu = placeMenu<GamesMenu>({first, second});
  // Entries are matched to buttons by position, and an entry may itself contain a folder, as
  // "Games/Memory" does.
  EXPECT_EQ(first->pathToNavigate(), "externalSWF/Games/Memory/root.svg");
  EXPECT_EQ(second->pathToNavigate(), "externalSWF/Review-Unit 1-Games/root.svg");
  stepTo(2 * TURN);
  click(*second);
  EXPECT_EQ(requested(), Paths{"externalSWF/Review-Unit 1-Games/root.svg"});
}

// A missing list is reported under its key but raises no error. The button keeps an empty path and
// the reveal does not start.
TEST_F(NavigationMenuTest, GamesMenuWithoutItsPropsListLeadsNowhereAndSaysSo) {
  auto button = drawnButton<GamesMenuButton>();
  auto menu = placeMenu<GamesMenu>({button});
  EXPECT_TRUE(button->pathToNavigate().empty());
  EXPECT_FALSE(menu->isRevealing());
  EXPECT_TRUE(reported("GAME_MENU_PATHS"));
  stepTo(1000);
  click(*button);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NavigationMenuTest, GamesButtonBeyondThePropsListLeadsNowhereAndKeepsTheShownModule) {
  props->setProp("GAME_MENU_PATHS", platform::Value::list({platform::Value("Games/Memory")}));
  auto first = drawnButton<GamesMenuButton>();
  auto second = drawnButton<GamesMenuButton>();
  placeMenu<GamesMenu>({first, second});
  EXPECT_TRUE(second->pathToNavigate().empty());
  stepTo(2 * TURN);
  click(*second);
  EXPECT_TRUE(requested().empty());
  // The counter rises when the container is told to remove the shown module. Zero means that a
  // click without a path left the module in place instead of clearing it with nothing to follow.
  EXPECT_EQ(container->removed, 0);
  // The button that does have an entry must still work after the click that led nowhere.
  click(*first);
  EXPECT_EQ(requested(), Paths{"externalSWF/Games/Memory/root.svg"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NavigationMenuTest, GamesButtonStartsAtNothingAndGrowsToTheScaleItWasMadeWith) {
  props->setProp("GAME_MENU_PATHS", platform::Value::list({platform::Value("Games/Memory")}));
  auto button = drawnButton<GamesMenuButton>();
  // Twice the drawn size of 100 x 50. The growth must still end at scale 1, the scale the button
  // was made with, and not at 2.
  button->setBounds({0, 0, 200, 100});
  placeMenu<GamesMenu>({button});
  EXPECT_EQ(button->scaleX(), 0);
  stepTo(TURN - 1);
  EXPECT_EQ(button->scaleX(), 0);
  stepTo(TURN + 400 + FRAME);
  EXPECT_DOUBLE_EQ(button->scaleX(), 1);
  EXPECT_DOUBLE_EQ(button->scaleY(), 1);
}

}  // namespace
}  // namespace tavrin::testing
