/*
 * Drives the master container through module changes: a press on the bar removes the module shown,
 * loads the next one and sets the bar up for it. The modules are written by the tests, with tv:
 * attributes for their links, pages and narration, and must exist before the step that loads them,
 * since putting the container on the stage already requests the home module. Modules, bar and
 * player leave entries in a journal, whose indexes show the order of events, while shownPath()
 * tells which module is up. Tables repeat the main cases for different buttons and systems.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellTestSupport.h"
#include "book/audio/SoundObject.h"

namespace shell_test {
namespace {

using gr::vop::zerva::AudioManager;
using gr::vop::zerva::ButtonBarButtons;
using gr::vop::zerva::SoundObject;

TEST_F(MasterContainerTest, BarIsOnTopBeforeTheHomeModuleIsRequested) {
  writeModule(HOME);
  prepareContainer();
  bool barReady = false;
  // Has to listen before the container is added, because the home module is requested inside
  // addChild itself. The bar's place is noted at that moment; a check afterwards would only show
  // where it ended up.
  gr::vop::zerva::NavigationManager::swfManager()->addEventListener("isLoading", [&](platform::Event&) {
    auto object = std::dynamic_pointer_cast<platform::DisplayObject>(container->buttonBar());
    // The last child is drawn on top, so the bar must have the highest index. A missing bar fails
    // the cast and leaves barReady false.
    barReady = object && object->parent() == container.get() &&
               container->getChildIndex(object.get()) == container->numChildren() - 1;
  });
  runtime.stage()->addChild(container);
  EXPECT_TRUE(barReady);
  EXPECT_EQ(loadRequests, 1);
}

TEST_F(MasterContainerTest, HomeModuleLiesBeneathTheBarAndSetsItUp) {
  writeModule(HOME);
  startContainer();
  ASSERT_EQ(shownPath(), HOME);
  auto barObject = std::dynamic_pointer_cast<platform::DisplayObject>(container->buttonBar());
  EXPECT_EQ(container->getChildIndex(barObject.get()), container->numChildren() - 1);
  EXPECT_LT(journalIndex("module:activate:" + HOME), journalIndex("bar:setup:" + HOME));
  // The home module is written without tv:pages, so there is no further page to turn to.
  EXPECT_FALSE(bar()->isOn(ButtonBarButtons::INT_NEXT));
}

struct NavigationCase {
  // Becomes the end of the generated test's name, so gtest needs it to be unique in its table and
  // made only of letters, digits and underscores.
  const char* label;
  int button;
  std::string expected;
};

class MasterContainerNavigation : public MasterContainerTest,
                                  public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(MasterContainerNavigation, BarRequestShowsTheModuleAndSetsTheBarUpForIt) {
  const NavigationCase& c = GetParam();
  // Activity 2 sits in the middle: previous is 1, next is 3 and the parent is HOME. Prev and Next
  // therefore have targets of their own, while Back and Home both end at HOME, Back by way of
  // tv:parent.
  writeModule(HOME, "tv:next=\"" + activity(2) + "\"");
  for (int n : {1, 3}) writeModule(activity(n), "tv:parent=\"" + HOME + "\"");
  writeModule(activity(2), "tv:parent=\"" + HOME + "\" tv:previous=\"" + activity(1) + "\" tv:next=\"" +
                               activity(3) + "\"");
  startContainer();
  press(ButtonBarButtons::NEXT);
  ASSERT_EQ(shownPath(), activity(2));
  // HOME was already activated and set up at the start; without clearing, those old entries would
  // be found instead of the ones this press causes.
  journal().clear();
  press(c.button);
  EXPECT_EQ(shownPath(), c.expected);
  const int allOff = journalIndex("bar:allOff");
  const int destroyed = journalIndex("module:destroy:" + activity(2));
  const int activated = journalIndex("module:activate:" + c.expected);
  const int setUp = journalIndex("bar:setup:" + c.expected);
  // Anchors the chain below: with allOff at zero or more, each strict comparison forces the next
  // index to be higher still, so a negative index for any of the four steps fails the test.
  EXPECT_GE(allOff, 0);
  EXPECT_LT(allOff, destroyed);
  EXPECT_LT(destroyed, activated);
  EXPECT_LT(activated, setUp);
}

INSTANTIATE_TEST_SUITE_P(Table, MasterContainerNavigation,
                         ::testing::Values(NavigationCase{"Home", ButtonBarButtons::HOME, HOME},
                                           NavigationCase{"Back", ButtonBarButtons::BACK, HOME},
                                           NavigationCase{"Prev", ButtonBarButtons::PREV, activity(1)},
                                           NavigationCase{"Next", ButtonBarButtons::NEXT, activity(3)}),
                         [](const ::testing::TestParamInfo<NavigationCase>& info) { return info.param.label; });

TEST_F(MasterContainerTest, ThreePageModuleTurnsItsInternalButtons) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1), "tv:pages=\"3\"");
  startContainer();
  press(ButtonBarButtons::NEXT);
  ASSERT_EQ(shownPath(), activity(1));
  EXPECT_FALSE(bar()->isOn(ButtonBarButtons::INT_PREV));
  EXPECT_TRUE(bar()->isOn(ButtonBarButtons::INT_NEXT));
  // Two presses lead from page 1 to page 3, and one back leads to page 2. Each end page turns off
  // the one button that would leave the module, and the middle page has both on.
  press(ButtonBarButtons::INT_NEXT);
  press(ButtonBarButtons::INT_NEXT);
  EXPECT_EQ(shownModule()->currentPage(), 3);
  EXPECT_TRUE(bar()->isOn(ButtonBarButtons::INT_PREV));
  EXPECT_FALSE(bar()->isOn(ButtonBarButtons::INT_NEXT));
  press(ButtonBarButtons::INT_PREV);
  EXPECT_EQ(shownModule()->currentPage(), 2);
  EXPECT_TRUE(bar()->isOn(ButtonBarButtons::INT_PREV));
  EXPECT_TRUE(bar()->isOn(ButtonBarButtons::INT_NEXT));
}

// A request that would leave the module's pages (a press that arrives as the bar turns a button
// off) must not show the props frame or a frame past the end.
TEST_F(MasterContainerTest, PageRequestsStayWithinTheModulesPages) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1), "tv:pages=\"2\"");
  startContainer();
  press(ButtonBarButtons::NEXT);
  // Already on page 1, so this asks for page 0 and must change nothing; the second INT_NEXT below
  // likewise asks for page 3 of 2.
  press(ButtonBarButtons::INT_PREV);
  EXPECT_EQ(shownModule()->currentPage(), 1);
  press(ButtonBarButtons::INT_NEXT);
  press(ButtonBarButtons::INT_NEXT);
  EXPECT_EQ(shownModule()->currentPage(), 2);
  // The journal is not cleared in this test, so these checks cover the whole run and would catch a
  // wrong page that was shown briefly and then corrected.
  EXPECT_FALSE(journalHas("module:page:0"));
  EXPECT_FALSE(journalHas("module:page:3"));
}

TEST_F(MasterContainerTest, NarrationFollowsThePagesThatHaveIt) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  // The list has one entry per page, separated by "|". The empty entry between the two bars
  // belongs to page 2, which is therefore silent.
  writeModule(activity(1), "tv:pages=\"3\" tv:audio=\"page1.mp3||page3.mp3\"");
  startContainer();
  press(ButtonBarButtons::NEXT);
  EXPECT_TRUE(journalHas("player:source:page1.mp3"));
  EXPECT_TRUE(bar()->isOn(ButtonBarButtons::AUDIOPLAYER));

  // Cleared before each page turn, so that the player entries found afterwards can only come from
  // that turn.
  journal().clear();
  press(ButtonBarButtons::INT_NEXT);
  EXPECT_FALSE(bar()->isOn(ButtonBarButtons::AUDIOPLAYER));
  EXPECT_TRUE(journalHas("player:deactivate"));

  journal().clear();
  press(ButtonBarButtons::INT_NEXT);
  EXPECT_TRUE(journalHas("player:source:page3.mp3"));
  EXPECT_TRUE(bar()->isOn(ButtonBarButtons::AUDIOPLAYER));
  // The player must have its new source before the bar turns this button on.
  EXPECT_LT(journalIndex("player:source:page3.mp3"), journalIndex("bar:on:8"));
}

TEST_F(MasterContainerTest, PageBeyondAShortNarrationListIsSilent) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  // One entry for two pages: page 2 lies past the end of the list and must act just like an empty
  // entry.
  writeModule(activity(1), "tv:pages=\"2\" tv:audio=\"page1.mp3\"");
  startContainer();
  press(ButtonBarButtons::NEXT);
  press(ButtonBarButtons::INT_NEXT);
  EXPECT_FALSE(bar()->isOn(ButtonBarButtons::AUDIOPLAYER));
  EXPECT_TRUE(journalHas("player:deactivate"));
}

TEST_F(MasterContainerTest, ModuleWithoutNarrationLeavesThePlayerAlone) {
  writeModule(HOME);
  startContainer();
  // A module with no tv:audio at all causes no player call, unlike a silent page in a narrated
  // module, which deactivates the player.
  EXPECT_FALSE(journalHas("player:deactivate"));
  EXPECT_FALSE(journalHas("bar:off:8"));
}

TEST_F(MasterContainerTest, RefreshStopsEverySoundBeforeAnyComponentRefreshes) {
  writeModule(HOME);
  startContainer();
  // The order can be seen only from inside the refresh pass; after the press the sound would be
  // stopped whichever came first.
  auto probe = std::make_shared<RefreshProbe>();
  gr::vop::zerva::RefreshManager::registerObserver(probe);
  auto sound = playFeedback();
  ASSERT_TRUE(sound);
  // The sound must really be playing first, or finding it stopped later would prove nothing.
  ASSERT_EQ(sound->state(), SoundObject::IS_PLAYING);
  press(ButtonBarButtons::REFRESH);
  EXPECT_EQ(journal().back(), "refresh:soundStopped");
}

TEST_F(MasterContainerTest, PageTurnStopsEverySound) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1), "tv:pages=\"2\"");
  startContainer();
  press(ButtonBarButtons::NEXT);
  auto sound = playFeedback();
  ASSERT_TRUE(sound);
  ASSERT_EQ(sound->state(), SoundObject::IS_PLAYING);
  press(ButtonBarButtons::INT_NEXT);
  // Turning a page only has to end playback. Removing a module goes further, as the next test
  // shows: no sound may stay registered.
  EXPECT_NE(sound->state(), SoundObject::IS_PLAYING);
}

TEST_F(MasterContainerTest, RemovingAModuleDropsEverySound) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1));
  startContainer();
  auto sound = playFeedback();
  ASSERT_TRUE(sound);
  press(ButtonBarButtons::NEXT);
  EXPECT_TRUE(AudioManager::registeredIDs().empty());
}

TEST_F(MasterContainerTest, TouchScreenGivesEachModuleAZoomOfItsOwn) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1));
  startContainer("Android", true);
  auto home = shownModule();
  auto first = container->zoomManager();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->target(), home);
  EXPECT_DOUBLE_EQ(first->maxZoom(), 2.5);
  // Stands in for a user who zoomed and panned. The values must be back at scale 1 and x 0 once
  // the module is left, and the old zoom manager must have let go of its target.
  home->setScaleX(2);
  home->setScaleY(2);
  home->setX(-300);
  press(ButtonBarButtons::NEXT);
  auto second = container->zoomManager();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->target(), shownModule());
  EXPECT_EQ(first->target(), nullptr);
  EXPECT_DOUBLE_EQ(home->scaleX(), 1);
  EXPECT_DOUBLE_EQ(home->x(), 0);
}

TEST_F(MasterContainerTest, DesktopHasNoZoom) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1));
  startContainer("Windows", false);
  EXPECT_FALSE(container->zoomManager());
  press(ButtonBarButtons::NEXT);
  // Checked again after a module change, since that is when a touch screen would get a new zoom
  // manager.
  EXPECT_FALSE(container->zoomManager());
}

struct KeepCase {
  const char* label;
  const char* os;
  // True where leaving a module only deactivates it and it stays in memory, false where it is
  // destroyed.
  bool kept;
};

class MasterContainerRemoval : public MasterContainerTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(MasterContainerRemoval, RemovedModuleIsKeptAndDeactivatedOnlyOnIOS) {
  const KeepCase& c = GetParam();
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1));
  startContainer(c.os, false);
  // Held weakly so that the test does not keep the module alive itself; with a shared_ptr the
  // expired() check below could never fail.
  std::weak_ptr<FakeModule> home = shownModule();
  press(ButtonBarButtons::NEXT);
  ASSERT_EQ(shownPath(), activity(1));
  // Comparing with c.kept tests both directions: a kept module is deactivated and not destroyed,
  // any other is destroyed without being deactivated.
  EXPECT_EQ(journalHas("module:deactivate:" + HOME), c.kept);
  EXPECT_EQ(journalHas("module:destroy:" + HOME), !c.kept);
  if (c.kept) {
    ASSERT_FALSE(home.expired());
    EXPECT_EQ(home.lock()->parent(), nullptr);
    EXPECT_EQ(home.lock()->currentPage(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MasterContainerRemoval,
                         ::testing::Values(KeepCase{"IOS", "iOS", true}, KeepCase{"Windows", "Windows", false},
                                           KeepCase{"Android", "Android", false}),
                         [](const ::testing::TestParamInfo<KeepCase>& info) { return info.param.label; });

TEST_F(MasterContainerTest, KeptModuleShowsAgainAndSetsTheBarUpAgain) {
  writeModule(HOME, "tv:next=\"" + activity(1) + "\"");
  writeModule(activity(1), "tv:parent=\"" + HOME + "\"");
  startContainer("iOS", false);
  auto home = shownModule();
  press(ButtonBarButtons::NEXT);
  // The bar was already set up for HOME at the start, so the old entry has to go before the second
  // set-up can be proved.
  journal().clear();
  press(ButtonBarButtons::BACK);
  // Compares the objects, not the paths: a freshly loaded copy of the same module would fail.
  EXPECT_EQ(shownModule(), home);
  EXPECT_TRUE(journalHas("bar:setup:" + HOME));
}

struct FailedLoadCase {
  const char* label;
  const char* os;
  // Whether the home module that comes back is the very object shown before, or a newly loaded
  // one.
  bool sameHome;
  // Tells apart two failures: the module is there but cannot start, or it was never written and
  // the load itself fails.
  bool loadsButCannotStart;
};

class MasterContainerFailedLoad : public MasterContainerTest, public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(MasterContainerFailedLoad, ModuleThatCannotBeLoadedLeadsBackHome) {
  const FailedLoadCase& c = GetParam();
  writeModule(HOME, "tv:next=\"" + activity(7) + "\"");
  if (c.loadsButCannotStart) writeModule(activity(7), "tv:broken=\"true\"");
  startContainer(c.os, false);
  auto firstHome = shownModule();
  press(ButtonBarButtons::NEXT);
  advance(200);
  EXPECT_TRUE(reportedContaining(activity(7)));
  EXPECT_EQ(journalHas("module:notStarted:" + activity(7)), c.loadsButCannotStart);
  ASSERT_EQ(shownPath(), HOME);
  // The two children are the home module and the bar.
  EXPECT_EQ(container->numChildren(), 2) << "the module that could not start is gone";
  // firstHome keeps the first module's address in use, so a newly loaded one cannot be mistaken
  // for it.
  EXPECT_EQ(shownModule() == firstHome, c.sameHome);
  EXPECT_TRUE(journalHas("bar:setup:" + HOME));
  // Home and activity 7 make two requests; where the home module was not kept, going back loads it
  // again, which makes three.
  EXPECT_EQ(loadRequests, c.sameHome ? 2 : 3);
}

// On "iOS" the home module was kept, so it comes back itself without a load.
INSTANTIATE_TEST_SUITE_P(Table, MasterContainerFailedLoad,
                         ::testing::Values(FailedLoadCase{"Windows", "Windows", false, false},
                                           FailedLoadCase{"IOS", "iOS", true, false},
                                           FailedLoadCase{"WindowsNotStarted", "Windows", false, true},
                                           FailedLoadCase{"IOSNotStarted", "iOS", true, true}),
                         [](const ::testing::TestParamInfo<FailedLoadCase>& info) { return info.param.label; });

TEST_F(MasterContainerTest, HomeModuleThatCannotBeLoadedLeavesOnlyTheBar) {
  // No home module was written, so the load fails and there is nothing to fall back on. The count
  // below must stay at 1 even after a long wait: leading back home as for other modules would
  // repeat the failing request.
  startContainer();
  advance(1000);
  EXPECT_TRUE(reportedContaining(HOME));
  EXPECT_EQ(container->numChildren(), 1);
  EXPECT_EQ(loadRequests, 1);
}

TEST_F(MasterContainerTest, HomeModuleThatCannotStartLeavesOnlyTheBar) {
  writeModule(HOME, "tv:broken=\"true\"");
  startContainer();
  // Leaves time for a second attempt to show itself; a home module that cannot start must be
  // destroyed and not requested again.
  advance(1000);
  EXPECT_TRUE(reportedContaining("The home module \"" + HOME + "\" could not be started"));
  EXPECT_EQ(container->numChildren(), 1);
  EXPECT_TRUE(journalHas("module:destroy:" + HOME));
  EXPECT_EQ(loadRequests, 1);
}

TEST_F(MasterContainerTest, ContainerMadeByNameDrivesNavigation) {
  writeModule(HOME);
  // Only prepares: the fixture's own container stays off the stage, so the one made by name is
  // what loads the home module.
  prepareContainer();
  auto made = platform::ClassSpace::application()->create(tavrin::DruvelaMasterContainer::CLASS_NAME);
  auto byName = std::dynamic_pointer_cast<tavrin::DruvelaMasterContainer>(made);
  ASSERT_TRUE(byName);
  runtime.stage()->addChild(byName);
  advance(100);
  // Index 0 is where the home module lies, beneath the bar. If only the bar were there, the cast
  // to FakeModule would fail.
  ASSERT_GT(byName->numChildren(), 0);
  auto module = std::dynamic_pointer_cast<FakeModule>(byName->getChildAt(0));
  ASSERT_TRUE(module);
  EXPECT_EQ(module->path(), HOME);
}

}  // namespace
}  // namespace shell_test
