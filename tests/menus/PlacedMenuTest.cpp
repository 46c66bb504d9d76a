/*
 * Follows menus from their placeholder on a document page, through their opening animation, to the
 * module path a click asks for. SetUp stores the home paths, loads the component library and then
 * the document, in that order. showMenu puts one page on the stage and finds the menu among the
 * page's direct children. The tests compare the buttons before and after time is stepped past
 * their growth or fade, and three of them go on to press a button at stage coordinates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "MenuTestSupport.h"
#include "app/containers/menus/GenericMenu.h"
#include "app/containers/menus/games/GamesMenu.h"
#include "app/containers/menus/games/GamesMenuButton.h"
#include "app/containers/menus/lesson/LessonMenu.h"
#include "app/containers/menus/lesson/LessonNaviButton.h"
#include "app/containers/menus/unit/UnitMenu.h"
#include "app/containers/menus/unit/UnitNaviButton.h"
#include "app/props/BrenlowProps.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {
namespace {

// One frame at 24 frames a second, about 41.67 ms. Added to an animation's time, it lands the step
// just past the end, where the final value can be compared.
constexpr double FRAME = 1000.0 / 24;

/** Menus that placeholders of a module page create from the component library. */
class PlacedMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    platform::Value::List paths;
    for (const char* path : BrenlowProps::HOME_MENU_PATHS) paths.emplace_back(path);
    props->setProp("HOME_MENU_PATHS", platform::Value::list(paths));
    bool loaded = false;
    gr::vop::zerva::LibraryManager::loadLibrary(dataPath("library.svg"), [&loaded] { loaded = true; });
    // The load ends in a callback run by the loop, so turns are run by hand. The limit of ten
    // makes a load that never ends fail at the assertion instead of hanging the test.
    for (int turn = 0; turn < 10 && !loaded; ++turn) platform::Loop::main().runPosted();
    ASSERT_TRUE(loaded) << "the test library did not load";
    document = platform::loader::ModuleDocument::load(dataPath("menus.svg"), nullptr);
    ASSERT_TRUE(document->document().diagnostics.empty()) << document->document().diagnostics.front().message;
  }

  /** The menu of type T on a page of the document put on the stage, after its first frame. */
  template <class T>
  std::shared_ptr<T> showMenu(std::string_view page) {
    auto clip = std::dynamic_pointer_cast<platform::TimelineClip>(document->createSymbol(page));
    EXPECT_NE(clip, nullptr) << page;
    if (!clip) return nullptr;
    stage().addChild(clip);
    // Pending frame scripts have to run before the search, so that the menu is returned in its
    // state after the page's first frame.
    platform::TimelineClip::flushFrameScripts();
    for (const auto& child : clip->children()) {
      if (auto menu = std::dynamic_pointer_cast<T>(child)) return menu;
    }
    ADD_FAILURE() << "no menu on " << page;
    return nullptr;
  }

  std::shared_ptr<platform::loader::ModuleDocument> document;
};

TEST_F(PlacedMenuTest, HomeMenuTakesItsDrawnButtonsAndThePathsNamedByItsParams) {
  auto menu = showMenu<GenericMenu>("PageHome");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->buttons().size(), 3u);
  // The path list may be longer than the row of buttons: nine paths stand against three buttons
  // here.
  EXPECT_EQ(menu->paths().size(), 9u);
  EXPECT_EQ(menu->buttons()[0]->scaleX(), 0);
  // The last of the three buttons is checked at 541.67 ms, because it shows that the whole row has
  // finished growing from scale 0.
  stepTo(300 + 200 + FRAME);
  EXPECT_DOUBLE_EQ(menu->buttons()[2]->scaleX(), 1);
  runtime.pointerDown(100 + 230 + 50, 200 + 10 + 50);
  runtime.pointerUp(100 + 230 + 50, 200 + 10 + 50);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 3}/Activity 1/root.svg"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlacedMenuTest, LessonMenuButtonsKeepTheirArtworkAndTheirPlacedSize) {
  // This has to be set before the menu is made, because the buttons build their paths from the
  // current module's folder: "externalSWF/{Unit 2}/root.svg" gives the second button
  // "externalSWF/{Unit 2}/Activity 2/root.svg".
  props->setProp("currentSWFPath", "externalSWF/{Unit 2}/root.svg");
  auto menu = showMenu<LessonMenu>("PageLesson");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->buttons().size(), 2u);
  auto second = std::dynamic_pointer_cast<LessonNaviButton>(menu->buttons()[1]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pathToNavigate(), "externalSWF/{Unit 2}/Activity 2/root.svg");
  EXPECT_EQ(second->scaleX(), 0);
  ASSERT_NE(menu->border(), nullptr);
  EXPECT_NEAR(menu->border()->width(), 500, 1.01);
  stepTo(400 + 400 + FRAME);
  // The placed size can be measured only now: at the start the button's scale is 0, and its width
  // with it.
  EXPECT_NEAR(second->width(), 100, 0.01);
  EXPECT_NEAR(second->height(), 70, 0.01);
  runtime.pointerDown(100 + 140 + 50, 200 + 20 + 35);
  runtime.pointerUp(100 + 140 + 50, 200 + 20 + 35);
  EXPECT_EQ(requested(), Paths{"externalSWF/{Unit 2}/Activity 2/root.svg"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlacedMenuTest, UnitMenuButtonsAdoptTheirContentAndFadeInInTurn) {
  auto menu = showMenu<UnitMenu>("PageUnit");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->buttons().size(), 2u);
  auto first = std::dynamic_pointer_cast<UnitNaviButton>(menu->buttons()[0]);
  ASSERT_NE(first, nullptr);
  // These buttons appear by alpha and not by scale, so their full width can be measured before any
  // time has passed.
  EXPECT_NEAR(first->width(), 150, 0.01);
  EXPECT_EQ(first->alpha(), 0);
  EXPECT_EQ(first->filters().size(), 1u);
  EXPECT_EQ(first->pathToNavigate(), "externalSWF/Part 1/root.svg");
  stepTo(200 + 800 + FRAME);
  EXPECT_DOUBLE_EQ(first->alpha(), 1);
  runtime.pointerDown(100 + 20 + 75, 200 + 20 + 45);
  runtime.pointerUp(100 + 20 + 75, 200 + 20 + 45);
  EXPECT_EQ(requested(), Paths{"externalSWF/Part 1/root.svg"});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlacedMenuTest, GamesMenuButtonsShowTheirLabelsInTheirArtwork) {
  props->setProp("GAME_MENU_PATHS",
                 platform::Value::list({platform::Value("Review-Unit 1-Games"), platform::Value("Games/Memory")}));
  auto menu = showMenu<GamesMenu>("PageGames");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->buttons().size(), 2u);
  auto first = std::dynamic_pointer_cast<GamesMenuButton>(menu->buttons()[0]);
  ASSERT_NE(first, nullptr);
  auto label = first->getFirstChildOfType<platform::TextField>();
  ASSERT_NE(label, nullptr);
  // The label is the middle part of the path: "Review-Unit 1-Games" is shown as "Unit 1".
  EXPECT_EQ(label->text(), "Unit 1");
  EXPECT_EQ(first->scaleX(), 0);
  stepTo(200 + 400 + FRAME);
  EXPECT_DOUBLE_EQ(first->scaleX(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tavrin::testing
