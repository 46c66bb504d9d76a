/*
 * Drives the static navigation state with a recording container and small module files on disk,
 * and compares the container's record with the expected one. A typical test starts navigation,
 * goes to a module, clears the record, sends one request, runs loop turns and checks the calls.
 * The turns matter because a load ends on a later turn, while a removal, or a module kept on iOS,
 * shows up inside the request itself. Navigation state outlives a single test, so the fixture
 * resets it around each one.
 */
#include "book/utils/NavigationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NavigationTestSupport.h"
#include "book/swf/SWFLoadManager.h"

using gr::vop::zerva::IExternalSWF;
using gr::vop::zerva::IMasterContainer;
using gr::vop::zerva::NavigationManager;
using gr::vop::zerva::SWFLoadManager;

namespace navigation_test {
namespace {

/** Records what navigation asks of it: "remove", or "set " and the module's path. */
class FakeMasterContainer : public platform::Object, public IMasterContainer {
 public:
  void setSWF(const std::shared_ptr<IExternalSWF>& module) override {
    // The path is optional, so a module without one is recorded as "set ?" instead of failing
    // here.
    calls.push_back("set " + module->path().value_or("?"));
    shown = module;
  }
  // Recorded even when nothing is shown, so "remove" counts requests that went ahead, not modules
  // that disappeared.
  void removeSWF() override {
    calls.push_back("remove");
    shown.reset();
  }
  std::shared_ptr<SWFLoadManager> getSWFLoadManager() override {
    ++loadManagersMade;
    return std::make_shared<SWFLoadManager>();
  }

  std::vector<std::string> calls;
  std::shared_ptr<IExternalSWF> shown;
  int loadManagersMade = 0;
};

using Calls = std::vector<std::string>;

class NavigationManagerTest : public NavigationTest {
 protected:
  // The base must run first: it creates the folder that writeModule writes to and resets the
  // shared state.
  void SetUp() override {
    NavigationTest::SetUp();
    // Activity 1 knows its neighbour 2 and its parent, the module file of its unit folder, which
    // the content does not hold.
    writeModule("externalSWF/root.svg");
    // The raw string ends inside the tv:next value; activity(2) and the last quote complete it.
    // The parent named here is never written, which lets the tests ask for a load that fails.
    writeModule(activity(1), R"(tv:parent="externalSWF/{Unit 1}/root.svg" tv:next=")" + activity(2) + "\"");
    writeModule(activity(2), "tv:previous=\"" + activity(1) + "\"");
  }
  // Navigation lets go of its state before the container goes, and the base then removes the
  // folder and the props.
  void TearDown() override {
    NavigationManager::resetForTests();
    container.reset();
    NavigationTest::TearDown();
  }

  void startNavigation(const char* os = "Windows") {
    // The system name must be in the props before init, because init asks the container for its
    // load manager at once and caching depends on that name.
    props->values["os"] = os;
    container = std::make_shared<FakeMasterContainer>();
    NavigationManager::init(container);
  }

  /** Goes to a module and waits for it. */
  void goTo(const std::string& path) {
    // The first trip after startNavigation leaves "remove" and "set ..." in the record, which is
    // why tests clear the calls before the request they examine.
    NavigationManager::loadSWFWithPath(path);
    runTurns();
  }

  static std::string home() { return "externalSWF/root.svg"; }

  std::shared_ptr<FakeMasterContainer> container;
};

TEST_F(NavigationManagerTest, InitTakesANewLoadManagerFromTheContainer) {
  startNavigation("iOS");
  EXPECT_EQ(container->loadManagersMade, 1);
  ASSERT_TRUE(NavigationManager::swfManager());
  EXPECT_TRUE(NavigationManager::swfManager()->cachingEnabled());
  EXPECT_THROW(NavigationManager::init(nullptr), std::invalid_argument);
}

// No container exists in this test, so the absence of a loaded module, and of an exception, is all
// that can be checked.
TEST_F(NavigationManagerTest, RequestsBeforeInitDoNothing) {
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  NavigationManager::loadSWFWithPath(activity(1));
  runTurns();
  EXPECT_FALSE(NavigationManager::loadedSWF());
}

TEST_F(NavigationManagerTest, HomeRemovesTheShownModuleThenShowsTheHomeModuleOnALaterTurn) {
  startNavigation();
  goTo(activity(1));
  container->calls.clear();
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  // Checked before any turn runs: the old module leaves inside the request, and only the new one
  // has to wait.
  EXPECT_EQ(container->calls, Calls{"remove"});
  runTurns();
  EXPECT_EQ(container->calls, (Calls{"remove", "set " + home()}));
  ASSERT_TRUE(NavigationManager::loadedSWF());
  EXPECT_EQ(NavigationManager::loadedSWF()->path(), home());
}

// Covers both ways to ask, by location and by path. Not even a "remove" may appear, so the
// comparison with the shown module has to come before the removal.
TEST_F(NavigationManagerTest, RequestForTheShownModuleIsIgnored) {
  startNavigation();
  goTo(home());
  container->calls.clear();
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  NavigationManager::loadSWFWithPath(home());
  runTurns();
  EXPECT_TRUE(container->calls.empty());
}

// One row: the module to start from, the location to ask for, and the whole record expected
// afterwards. Empty calls mean the request changed nothing.
struct LocationCase {
  int location;
  std::string from;
  Calls calls;
};

class LocationRequestTest : public NavigationManagerTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(LocationRequestTest, GoesWhereTheShownModuleLeads) {
  const LocationCase& c = GetParam();
  startNavigation();
  goTo(c.from);
  container->calls.clear();
  NavigationManager::commonLocationRequest(c.location);
  runTurns();
  EXPECT_EQ(container->calls, c.calls);
}

// NEXT from activity 1 reads its tv:next, so the record is "remove", then "set" with the path of
// activity 2. Activity 2 states no tv:next, so the same request there must stop before the
// removal. A stated parent whose file is absent differs: the removal has already happened when the
// load fails.
INSTANTIATE_TEST_SUITE_P(
    NavigationManager, LocationRequestTest,
    ::testing::Values(
        LocationCase{NavigationManager::LOCATION_NEXT, activity(1),
                     {"remove", "set " + activity(2)}},
        LocationCase{NavigationManager::LOCATION_PREV, activity(2),
                     {"remove", "set " + activity(1)}},
        // No such neighbour, no parent: nothing happens.
        LocationCase{NavigationManager::LOCATION_PREV, activity(1), {}},
        LocationCase{NavigationManager::LOCATION_NEXT, activity(2), {}},
        LocationCase{NavigationManager::LOCATION_BACK, "externalSWF/root.svg", {}},
        // The unit folder's module file is not content: the activity goes and nothing comes.
        LocationCase{NavigationManager::LOCATION_BACK, activity(1), {"remove"}},
        LocationCase{0, activity(1), {}}, LocationCase{5, activity(1), {}}));

// Home is left out because it needs no shown module to know its target; these three read their
// target from the shown module.
TEST_F(NavigationManagerTest, BackAndPreviousDoNothingWhileNoModuleIsShown) {
  startNavigation();
  for (int location : {NavigationManager::LOCATION_BACK, NavigationManager::LOCATION_PREV,
                       NavigationManager::LOCATION_NEXT}) {
    NavigationManager::commonLocationRequest(location);
  }
  runTurns();
  EXPECT_TRUE(container->calls.empty());
}

TEST_F(NavigationManagerTest, FailedLoadLeavesNoModuleAndALaterRequestLoadsNormally) {
  startNavigation("iOS");
  goTo(activity(1));
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_BACK);
  runTurns();
  EXPECT_FALSE(NavigationManager::loadedSWF());
  // The one kept module is activity 1 from the first trip; the failed parent load added nothing.
  EXPECT_EQ(NavigationManager::swfManager()->cachedSWFs().size(), 1u);
  container->calls.clear();
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  runTurns();
  EXPECT_EQ(container->calls, (Calls{"remove", "set " + home()}));
}

TEST_F(NavigationManagerTest, OnIOSAVisitedModuleComesBackAsTheSameObjectBeforeTheRequestReturns) {
  startNavigation("iOS");
  goTo(activity(1));
  // Holding the first object lets the test tell a reused module from an equal copy.
  std::shared_ptr<IExternalSWF> first = container->shown;
  goTo(activity(2));
  container->calls.clear();
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_PREV);
  // No turn runs between the request and these checks, so the kept module must arrive inside the
  // request, still after a removal.
  EXPECT_EQ(container->calls, (Calls{"remove", "set " + activity(1)}));
  EXPECT_EQ(container->shown, first);
  EXPECT_EQ(NavigationManager::loadedSWF(), first);
}

TEST_F(NavigationManagerTest, ElsewhereAVisitedModuleIsLoadedAnew) {
  startNavigation("Macintosh");
  goTo(activity(1));
  std::shared_ptr<IExternalSWF> first = container->shown;
  goTo(activity(2));
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_PREV);
  // Without caching the record ends with the removal until a turn runs. As the test still holds
  // the first module, a new one cannot share its address, which makes the later inequality
  // meaningful.
  EXPECT_EQ(container->calls.back(), "remove");
  runTurns();
  ASSERT_TRUE(container->shown);
  EXPECT_EQ(container->shown->path(), activity(1));
  EXPECT_NE(container->shown, first);
}

TEST_F(NavigationManagerTest, RequestDuringALoadRemovesAgainButOnlyTheFirstModuleArrives) {
  startNavigation();
  NavigationManager::loadSWFWithPath(activity(1));
  // Activity 1 is not shown yet, so this request removes again, but the busy load manager drops
  // it. Activity 2 is not queued: it has to be asked for again below.
  NavigationManager::loadSWFWithPath(activity(2));
  runTurns();
  EXPECT_EQ(container->calls, (Calls{"remove", "remove", "set " + activity(1)}));
  container->calls.clear();
  goTo(activity(2));
  EXPECT_EQ(container->calls, (Calls{"remove", "set " + activity(2)}));
}

TEST_F(NavigationManagerTest, PathReachingOutsideTheContentIsTreatedAsAFailedLoad) {
  startNavigation();
  goTo(home());
  container->calls.clear();
  // The path starts with the content folder and then climbs out of it. The visible result equals
  // that of a missing file: the old module goes and none follows.
  NavigationManager::loadSWFWithPath("externalSWF/../../../etc/root.svg");
  runTurns();
  EXPECT_EQ(container->calls, Calls{"remove"});
  EXPECT_FALSE(NavigationManager::loadedSWF());
  EXPECT_TRUE(reportedContaining("leads outside the content folder"));
}

TEST_F(NavigationManagerTest, ContainerGoneMakesRequestsDoNothing) {
  startNavigation();
  // The fixture's pointer is what keeps the container alive; init does not extend its life, so
  // this reset makes it vanish for navigation.
  container.reset();
  NavigationManager::commonLocationRequest(NavigationManager::LOCATION_HOME);
  runTurns();
  EXPECT_FALSE(NavigationManager::loadedSWF());
}

}  // namespace
}  // namespace navigation_test
