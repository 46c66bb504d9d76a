/*
 * Starts SWFPathManager with different URLs and checks the paths it gives for the module itself,
 * its parent and its numbered neighbours. Neighbours are found by probing files, and the answers
 * arrive on later turns of the main loop, so those tests write the unit tree, start a manager and
 * then run turns before asking. A callback counter kept in the fixture shows when the manager has
 * finished: before init returns for the home and unit modules, after the second probe answer for
 * an activity.
 */
#include "book/swf/SWFPathManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NavigationTestSupport.h"

using gr::vop::zerva::AppLocation;
using gr::vop::zerva::SWFPathManager;

namespace navigation_test {
namespace {

class SWFPathManagerTest : public NavigationTest {
 protected:
  /** A manager started with url; counts its callbacks. */
  std::shared_ptr<SWFPathManager> start(const std::string& url) {
    // The callback holds a raw pointer to the fixture, so a manager must not outlive the test that
    // started it.
    auto manager = std::make_shared<SWFPathManager>();
    manager->init(url, [this] { ++callbacks; });
    return manager;
  }

  int callbacks = 0;
};

TEST_F(SWFPathManagerTest, HomeModuleHasNoNeighboursNorParentAndCallsBackBeforeInitReturns) {
  writeUnitTree();
  auto home = start("app:/externalSWF/root.svg");
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(home->path(), "externalSWF/root.svg");
  EXPECT_EQ(home->pathToRoot(), "");
  EXPECT_EQ(home->pathToParent(), std::nullopt);
  EXPECT_TRUE(home->isFirst());
  EXPECT_TRUE(home->isLast());
  EXPECT_EQ(home->pathToPrevious(), std::nullopt);
  EXPECT_EQ(home->pathToNext(), std::nullopt);
  // Extra turns show that no second callback was queued behind the immediate one.
  runTurns();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SWFPathManagerTest, ModuleDirectlyInAUnitFolderHasTheHomeModuleAsParent) {
  // The escapes are decoded in the reported path: %7BUnit%201%7D comes back as {Unit 1}. No turn
  // of the loop is needed before the callback.
  auto unit = start("app:/externalSWF/%7BUnit%201%7D/root.svg");
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(unit->path(), "externalSWF/{Unit 1}/root.svg");
  EXPECT_EQ(unit->pathToParent(), "externalSWF/root.svg");
  EXPECT_TRUE(unit->isFirst() && unit->isLast());
}

struct NeighbourCase {
  int activity;
  std::optional<int> previous;
  std::optional<int> next;
};

class NeighbourProbeTest : public SWFPathManagerTest, public ::testing::WithParamInterface<NeighbourCase> {};

// Gives the decoded form that the manager reports. An absent number stays nullopt, so the result
// compares directly with pathToPrevious and pathToNext.
std::optional<std::string> activityOrNone(std::optional<int> n) {
  if (!n) return std::nullopt;
  return "externalSWF/{Unit 1}/Activity " + std::to_string(*n) + "/root.svg";
}

TEST_P(NeighbourProbeTest, FindsTheNeighboursThatExistByTryingTheirFiles) {
  writeUnitTree();
  const NeighbourCase& c = GetParam();
  // Escaped as the loader gives it: spaces and braces percent-encoded.
  auto manager = start(AppLocation::urlOf(activity(c.activity)));
  // The module's own path and its parent can be read straight after init; the neighbours have to
  // wait for the loop.
  EXPECT_EQ(manager->path(), activity(c.activity));
  EXPECT_EQ(manager->pathToParent(), "externalSWF/{Unit 1}/root.svg");
  EXPECT_EQ(callbacks, 0) << "the probes answer on later turns";
  runTurns();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(manager->pathToPrevious(), activityOrNone(c.previous));
  EXPECT_EQ(manager->pathToNext(), activityOrNone(c.next));
  EXPECT_EQ(manager->isFirst(), !c.previous);
  EXPECT_EQ(manager->isLast(), !c.next);
}

// The cases rest on a tree with activities 1, 2, 9 and 10. Activity 2 is last because 3 is
// missing, and 9 is first because 8 is missing. The step from 9 to 10 also changes the number of
// digits in the folder name.
INSTANTIATE_TEST_SUITE_P(SWFPathManager, NeighbourProbeTest,
                         ::testing::Values(NeighbourCase{1, std::nullopt, 2}, NeighbourCase{2, 1, std::nullopt},
                                           NeighbourCase{9, std::nullopt, 10}, NeighbourCase{10, 9, std::nullopt}));

TEST_F(SWFPathManagerTest, UnescapedUrlFindsTheSameNeighbours) {
  writeUnitTree();
  auto manager = start("app:/externalSWF/{Unit 1}/Activity 9/root.svg");
  runTurns();
  EXPECT_EQ(manager->path(), activity(9));
  EXPECT_EQ(manager->pathToNext(), activity(10));
  EXPECT_TRUE(manager->isFirst());
}

TEST_F(SWFPathManagerTest, ProbesThePreviousModuleFirstAndCallsBackOnlyAfterTheSecondAnswer) {
  writeUnitTree();
  auto manager = start(AppLocation::urlOf(activity(2)));
  // One runPosted delivers one answer. After the first, the previous module is known but isLast is
  // still false, although activity 3 does not exist; it turns true with the second answer.
  platform::Loop::main().runPosted();
  EXPECT_EQ(manager->pathToPrevious(), activity(1));
  EXPECT_FALSE(manager->isLast());
  EXPECT_EQ(callbacks, 0);
  platform::Loop::main().runPosted();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(manager->isLast());
}

TEST_F(SWFPathManagerTest, ModuleOutsideTheApplicationKeepsItsRootPrefix) {
  writeUnitTree();
  const std::string url = "file://" + (folder / "externalSWF/%7BUnit%201%7D/Activity%202/root.svg").string();
  auto manager = start(url);
  EXPECT_EQ(manager->path(), activity(2));
  EXPECT_EQ(manager->pathToRoot(), "file://" + folder.string() + "/");
  EXPECT_EQ(manager->pathToParent(), "file://" + folder.string() + "/externalSWF/{Unit 1}/root.svg");
  runTurns();
  EXPECT_EQ(manager->pathToPrevious(), activity(1));
  EXPECT_TRUE(manager->isLast());
}

TEST_F(SWFPathManagerTest, FolderEndingInSpacesDoesNotTakeItselfForItsNeighbour) {
  // "Activity 1 " reads as 10, which its own URL does not spell: neither neighbour can be named.
  writeModule("externalSWF/{Unit 1}/Activity 1 /root.svg");
  // Activities 9 and 11 lie on either side of 10, so a manager that trusted the misread number
  // would find real files and report them as neighbours.
  writeModule(activity(9));
  writeModule(activity(11));
  auto manager = start(AppLocation::urlOf("externalSWF/{Unit 1}/Activity 1 /root.svg"));
  runTurns();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(manager->isFirst());
  EXPECT_TRUE(manager->isLast());
  EXPECT_EQ(manager->pathToPrevious(), std::nullopt);
  EXPECT_EQ(manager->pathToNext(), std::nullopt);
}

TEST_F(SWFPathManagerTest, MissingNeighbourIsNotLogged) {
  writeUnitTree();
  auto manager = start(AppLocation::urlOf(activity(10)));
  runTurns();
  EXPECT_TRUE(manager->isLast());
  // Running out of activities is the normal end of a unit, so the failed probe for 11 must leave
  // no report. The front() call is evaluated only when the check fails, that is, when the list has
  // an entry.
  EXPECT_TRUE(reported.empty()) << reported.front();
}

TEST_F(SWFPathManagerTest, ManagerGoneBeforeTheAnswersCallsNothing) {
  writeUnitTree();
  auto manager = start(AppLocation::urlOf(activity(1)));
  // The probes are still pending here. They must not keep the manager alive, or the callback would
  // run once the turns do.
  manager.reset();
  runTurns();
  EXPECT_EQ(callbacks, 0);
}

TEST_F(SWFPathManagerTest, SecondInitIsRefused) {
  auto manager = start("app:/externalSWF/root.svg");
  EXPECT_THROW(manager->init("app:/externalSWF/root.svg", [] {}), std::logic_error);
  EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace navigation_test
