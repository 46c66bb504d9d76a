/*
 * Runs a module directly on the stage and checks that it takes over what the application would
 * otherwise do: setting up the stage, the props and the mask, loading the library, and running a
 * button bar and narration. runOnItsOwn writes three activities, starts the middle one and runs
 * the loop until the start has ended. The fake bar and player then show what the module asked of
 * them, and presses travel back to the module as events from the bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ModuleRuntimeTestSupport.h"
#include "book/consts/ButtonBarButtons.h"
#include "book/interfaces/IRefreshObserver.h"
#include "platform/base/AppServices.h"

namespace module_runtime {
namespace {

using gr::vop::zerva::AppPropsManager;
using gr::vop::zerva::ButtonBarButtons;

/** A module run on its own: its parent is the stage, and it loads the library itself. */
class IndividualSWFTest : public ModuleRuntimeTest {
 protected:
  /** Activity 2 of unit 1 with both neighbours, put on the stage and left to start. */
  std::shared_ptr<tavrin::SWF> runOnItsOwn(std::string_view dataFile = "module.svg") {
    // All three files must exist before the module reaches the stage, since it probes for its
    // neighbours while starting. Activity 2 is the one that has a neighbour on either side.
    writeModule(activity(1));
    writeModule(activity(2), dataFile);
    writeModule(activity(3));
    auto module = createModule(activity(2));
    if (!module) return nullptr;
    stage->addChild(module);
    runTurns();
    return module;
  }

  // Null when the module has no bar or one of another type, which is why the tests assert it
  // first.
  static std::shared_ptr<FakeButtonBar> barOf(const tavrin::SWF& module) {
    return std::dynamic_pointer_cast<FakeButtonBar>(module.buttonBar());
  }
};

TEST_F(IndividualSWFTest, SetsTheStageUpAndMasksItself) {
  auto module = runOnItsOwn();
  ASSERT_TRUE(module);
  EXPECT_TRUE(module->isIndividual());
  EXPECT_EQ(stage->frameRate(), 30);
  EXPECT_EQ(stage->color(), 0xFFEEDDu);
  EXPECT_EQ(AppPropsManager::getProp("stageRef").asObject(), stage);
  ASSERT_TRUE(module->mask());
  auto bounds = module->mask()->getBounds(module.get());
  EXPECT_EQ(bounds.width, 1024);
  EXPECT_EQ(bounds.height, 768);
  // With no application around it, the module registers itself as "main", and code that looks up
  // the main application reaches the module.
  EXPECT_EQ(AppPropsManager::getProp("main").asObject(), module);
  EXPECT_EQ(AppPropsManager::getProp("pathToRoot"), platform::Value(""));
}

TEST_F(IndividualSWFTest, LoadsTheLibraryThenSetsItsOwnBarUpAboveTheTitleBar) {
  auto module = runOnItsOwn();
  ASSERT_TRUE(module);
  EXPECT_TRUE(gr::vop::zerva::LibraryManager::library());
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(module->currentPage(), 1);
  auto bar = barOf(*module);
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->setUpWith.size(), 1u);
  EXPECT_EQ(bar->setUpWith[0], static_cast<gr::vop::zerva::IExternalSWF*>(module.get()));
  // The highest child index is the topmost layer, so the bar must hold the last index and the
  // title bar the one before it.
  const int top = module->numChildren() - 1;
  EXPECT_EQ(module->getChildAt(top), bar);
  EXPECT_EQ(module->getChildAt(top - 1), std::dynamic_pointer_cast<platform::DisplayObject>(module->titleBar()));
  // The pair reads previous, next. Page 1 of 3 has nothing before it, hence false and true.
  EXPECT_EQ(bar->navi, std::make_pair(false, true));
}

TEST_F(IndividualSWFTest, LibraryThatCannotLoadRaisesAndTheModuleNeverActivates) {
  // Replaced before the module starts, because the module reads this prop itself when it loads the
  // library.
  props->values["LIBRARY"] = (folder / "missing.svg").string();
  auto module = runOnItsOwn();
  ASSERT_TRUE(module);
  EXPECT_EQ(activations, 0);
  EXPECT_FALSE(module->isActivated());
  EXPECT_FALSE(module->buttonBar());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Library not loaded"), std::string::npos);
}

/** Counts the refresh requests that reach the observers. */
class CountingObserver : public gr::vop::zerva::IRefreshObserver {
 public:
  void refresh() override { ++refreshes; }
  int refreshes = 0;
};

// One press of a bar button: the page it starts from, the page and number of refreshes expected
// afterwards, and the state of the previous and next page buttons.
struct BarRequest {
  const char* name;
  int startPage;
  int button;
  int pageAfter;
  int refreshes;
  std::pair<bool, bool> navi;
};

class IndividualBarRequest : public IndividualSWFTest, public ::testing::WithParamInterface<BarRequest> {};

TEST_P(IndividualBarRequest, TurnsPagesOrRefreshesAndIgnoresNavigation) {
  const BarRequest& request = GetParam();
  auto module = runOnItsOwn();
  ASSERT_TRUE(module);
  auto observer = std::make_shared<CountingObserver>();
  // Registered after the start, so refreshes from starting up are not counted. The rows that
  // expect 0 also show that gotoPage requests none.
  gr::vop::zerva::RefreshManager::registerObserver(observer);
  module->gotoPage(request.startPage);
  auto bar = barOf(*module);
  ASSERT_TRUE(bar);
  bar->press(request.button);
  EXPECT_EQ(module->currentPage(), request.pageAfter);
  EXPECT_EQ(observer->refreshes, request.refreshes);
  EXPECT_EQ(bar->navi, request.navi);
}

// Only the internal buttons turn pages: INT_NEXT on page 2 leads to page 3, the last, so the pair
// becomes true, false. HOME and NEXT leave page 2 as it is, even though activity 3 exists, because
// a module on its own does not navigate.
INSTANTIATE_TEST_SUITE_P(
    IndividualSWFTest, IndividualBarRequest,
    ::testing::Values(BarRequest{"Refresh", 2, ButtonBarButtons::REFRESH, 2, 1, {true, true}},
                      BarRequest{"NextPage", 1, ButtonBarButtons::INT_NEXT, 2, 0, {true, true}},
                      BarRequest{"PreviousPage", 2, ButtonBarButtons::INT_PREV, 1, 0, {false, true}},
                      BarRequest{"NextToLastPage", 2, ButtonBarButtons::INT_NEXT, 3, 0, {true, false}},
                      BarRequest{"Home", 2, ButtonBarButtons::HOME, 2, 0, {true, true}},
                      BarRequest{"NextModule", 2, ButtonBarButtons::NEXT, 2, 0, {true, true}}),
    [](const ::testing::TestParamInfo<BarRequest>& info) { return std::string(info.param.name); });

TEST_F(IndividualSWFTest, NarrationFollowsTheAudioListPageByPage) {
  auto module = runOnItsOwn("narrated.svg");
  ASSERT_TRUE(module);
  auto bar = barOf(*module);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->buttons[ButtonBarButtons::AUDIOPLAYER], true);
  EXPECT_EQ(player->source, "page-one.mp3");
  EXPECT_EQ(player->deactivations, 0);

  // The second page has no narration, so turning to it switches the player's button off and
  // deactivates the player exactly once.
  bar->press(ButtonBarButtons::INT_NEXT);
  EXPECT_EQ(bar->buttons[ButtonBarButtons::AUDIOPLAYER], false);
  EXPECT_EQ(player->deactivations, 1);
}

TEST_F(IndividualSWFTest, WithoutAnAudioListNarrationIsLeftAlone) {
  auto module = runOnItsOwn();
  ASSERT_TRUE(module);
  auto bar = barOf(*module);
  ASSERT_TRUE(bar);
  bar->press(ButtonBarButtons::INT_NEXT);
  // Looks for the key instead of reading its value: the bar must not have been asked to switch
  // this button on or off at all, and reading a missing key with [] would insert false.
  EXPECT_FALSE(bar->buttons.count(ButtonBarButtons::AUDIOPLAYER));
  EXPECT_EQ(player->source, std::nullopt);
  EXPECT_EQ(player->deactivations, 0);
}

TEST_F(IndividualSWFTest, AsTheMainApplicationItsQuitEndsTheApplication) {
  // The current services are shared by the whole process. They are cleared before and after, so
  // that a quit requested in one test is not seen by another.
  platform::AppServices::setCurrent(nullptr);
  auto module = runOnItsOwn();
  ASSERT_TRUE(module);
  // Quit is called through the props entry and the interface, the way other code would reach the
  // main application, and not on the module directly.
  auto main = std::dynamic_pointer_cast<gr::vop::zerva::IMainApplication>(AppPropsManager::getProp("main").asObject());
  ASSERT_TRUE(main);
  main->quit();
  EXPECT_TRUE(platform::AppServices::current().quitRequested());
  platform::AppServices::setCurrent(nullptr);
}

}  // namespace
}  // namespace module_runtime
