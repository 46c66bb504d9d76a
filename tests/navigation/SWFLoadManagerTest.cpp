/*
 * Checks which events a load manager sends for a request, in what order and with which module. A
 * normal request announces isLoading at once and complete on a later turn, with no module if the
 * load failed; on iOS a kept module is answered by isLoaded inside the request. The fixture's
 * listeners record these events, and tests compare the sequence before and after running turns.
 * The later tests cover paths and links that leave the content folder and documents that hold no
 * module.
 */
#include "book/swf/SWFLoadManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NavigationTestSupport.h"
#include "book/events/LoadEvent.h"

using gr::vop::zerva::IExternalSWF;
using gr::vop::zerva::LoadEvent;
using gr::vop::zerva::SWFLoadManager;

namespace navigation_test {
namespace {

/** One event as a listener saw it. */
struct Seen {
  std::string type;
  // Empty in the complete event of a failed load. Otherwise it keeps the module alive, so two
  // recorded modules can be compared by address.
  std::shared_ptr<IExternalSWF> swf;
};

class SWFLoadManagerTest : public NavigationTest {
 protected:
  /** A load manager for the system named, recording every event it sends. */
  std::shared_ptr<SWFLoadManager> makeManager(const char* os) {
    // Must be set before the manager is made, since the system name decides whether it keeps
    // modules.
    props->values["os"] = os;
    auto manager = std::make_shared<SWFLoadManager>();
    for (const char* type : {LoadEvent::IS_LOADING, LoadEvent::IS_LOADED, LoadEvent::COMPLETE}) {
      manager->addEventListener(type, [this](platform::Event& event) {
        // The record belongs to the fixture, so managers made in the same test all write to the
        // same one.
        seen.push_back({event.type(), LoadEvent::swfOf(event)});
      });
    }
    return manager;
  }

  void TearDown() override {
    // Recorded modules are released before the base resets the class space they were made from.
    seen.clear();
    NavigationTest::TearDown();
  }

  std::vector<std::string> types() const {
    std::vector<std::string> result;
    for (const auto& s : seen) result.push_back(s.type);
    return result;
  }

  std::vector<Seen> seen;
};

using Types = std::vector<std::string>;

TEST_F(SWFLoadManagerTest, CachingOnlyOnIOS) {
  EXPECT_TRUE(makeManager("iOS")->cachingEnabled());
  // The name is compared with case, so "ios" does not turn caching on; a missing name, tried
  // below, does not either.
  for (const char* os : {"Windows", "Macintosh", "Android", "ios"}) EXPECT_FALSE(makeManager(os)->cachingEnabled()) << os;
  props->values.erase("os");
  EXPECT_FALSE(std::make_shared<SWFLoadManager>()->cachingEnabled());
}

TEST_F(SWFLoadManagerTest, LoadCompletesOnALaterTurnWithTheModule) {
  writeUnitTree();
  auto manager = makeManager("Windows");
  manager->swfRequest(activity(1));
  // Checked before any turn: the announcement comes inside the request, and the module cannot
  // arrive until the loop runs.
  EXPECT_EQ(types(), Types{"isLoading"});
  EXPECT_TRUE(manager->isLoading());
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete"}));
  ASSERT_TRUE(seen[1].swf);
  EXPECT_EQ(seen[1].swf->path(), activity(1));
  EXPECT_FALSE(manager->isLoading());
}

TEST_F(SWFLoadManagerTest, WithoutCachingEveryRequestLoadsANewModule) {
  writeUnitTree();
  auto manager = makeManager("Android");
  manager->swfRequest(activity(2));
  runTurns();
  manager->swfRequest(activity(2));
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete", "isLoading", "complete"}));
  ASSERT_TRUE(seen[1].swf && seen[3].swf);
  EXPECT_NE(seen[1].swf, seen[3].swf);
  EXPECT_TRUE(manager->cachedSWFs().empty());
}

TEST_F(SWFLoadManagerTest, OnIOSAKeptModuleIsReusedByPathAtOnceWithoutReadingItsFile) {
  writeUnitTree();
  auto manager = makeManager("iOS");
  manager->swfRequest(activity(9));
  runTurns();
  manager->swfRequest(activity(10));
  runTurns();
  ASSERT_EQ(manager->cachedSWFs().size(), 2u);
  // With its file gone, activity 9 can only come from the kept modules; a second read would fail.
  std::filesystem::remove(folder / activity(9));
  seen.clear();

  manager->swfRequest(activity(9));
  ASSERT_EQ(types(), Types{"isLoaded"}) << "answered inside the request";
  // Kept modules stay in the order they were loaded, so activity 9, requested first, is at index
  // 0.
  EXPECT_EQ(seen[0].swf, manager->cachedSWFs()[0]);
  EXPECT_EQ(seen[0].swf->path(), activity(9));
  EXPECT_FALSE(manager->isLoading());
  runTurns();
  // The turns would expose a late complete event; a kept module is answered exactly once.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SWFLoadManagerTest, FailedLoadCompletesWithNoModuleKeepsNothingAndLeavesTheManagerReady) {
  writeUnitTree();
  auto manager = makeManager("iOS");
  // writeUnitTree writes no module file directly in the unit folder, so this load fails although
  // the path itself is allowed.
  manager->swfRequest("externalSWF/{Unit 1}/root.svg");
  EXPECT_EQ(types(), Types{"isLoading"});
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete"}));
  EXPECT_FALSE(seen[1].swf);
  EXPECT_TRUE(manager->cachedSWFs().empty());
  EXPECT_FALSE(manager->isLoading());

  manager->swfRequest(activity(1));
  runTurns();
  // Two events from the failure and two from this request, so index 3 is the new complete.
  ASSERT_EQ(seen.size(), 4u);
  ASSERT_TRUE(seen[3].swf);
  EXPECT_EQ(seen[3].swf->path(), activity(1));
}

TEST_F(SWFLoadManagerTest, RequestWhileLoadingStartsNothingAndIsNeverAnswered) {
  writeUnitTree();
  auto manager = makeManager("Windows");
  manager->swfRequest(activity(1));
  manager->swfRequest(activity(2));
  runTurns();
  // The second request still announces isLoading, so a listener may see more starts than
  // completions. The only complete belongs to activity 1.
  ASSERT_EQ(types(), (Types{"isLoading", "isLoading", "complete"}));
  ASSERT_TRUE(seen[2].swf);
  EXPECT_EQ(seen[2].swf->path(), activity(1));
}

TEST_F(SWFLoadManagerTest, ListenerOfCompleteMayRequestTheNextModule) {
  writeUnitTree();
  auto manager = makeManager("Windows");
  bool askedAgain = false;
  // The manager must already be free when it sends complete, or this nested request would be
  // dropped as one made during a load. The recording listener was added earlier, so it notes the
  // complete before the nested isLoading. The flag prevents the second complete from asking again
  // without end.
  manager->addEventListener(LoadEvent::COMPLETE, [&](platform::Event&) {
    if (askedAgain) return;
    askedAgain = true;
    manager->swfRequest(activity(1));
  });
  manager->swfRequest(activity(3));  // absent
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete", "isLoading", "complete"}));
  EXPECT_FALSE(seen[1].swf);
  ASSERT_TRUE(seen[3].swf);
  EXPECT_EQ(seen[3].swf->path(), activity(1));
}

TEST_F(SWFLoadManagerTest, ModulesOwnClassesJoinTheApplicationsSpaceOnlyOnIOS) {
  const std::string kind = R"(<symbol id="test.navigation.UnitOneKind"><rect width="5" height="5"/></symbol>)";
  writeModule(activity(1), "", kind);
  // Windows has to come first: iOS puts the module's class into the application's space, where a
  // later Windows round would still find it.
  for (const char* os : {"Windows", "iOS"}) {
    auto manager = makeManager(os);
    manager->swfRequest(activity(1));
    runTurns();
    const bool shared = platform::ClassSpace::application()->find("test.navigation.UnitOneKind") != nullptr;
    EXPECT_EQ(shared, std::string(os) == "iOS") << os;
  }
}

class RefusedPathTest : public SWFLoadManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedPathTest, PathOutsideTheContentFolderIsLoggedAndFailsOnALaterTurn) {
  writeUnitTree();
  // A document outside the content folder that the request would reach.
  writeModule("secret/root.svg");
  auto manager = makeManager("Windows");
  // "ABS" stands for the absolute path of the secret document, which is unknown until SetUp has
  // made the folder.
  std::string path = GetParam();
  if (path.starts_with("ABS")) path = (folder / "secret/root.svg").string();
  manager->swfRequest(path);
  EXPECT_EQ(types(), Types{"isLoading"});
  // The refusal is reported inside the request, but its complete waits for a turn, so listeners
  // see the same order as for a missing file.
  EXPECT_TRUE(reportedContaining("Module not loaded")) << path;
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete"}));
  EXPECT_FALSE(seen[1].swf);
  EXPECT_FALSE(manager->isLoading());
}

INSTANTIATE_TEST_SUITE_P(SWFLoadManager, RefusedPathTest,
                         ::testing::Values("externalSWF/../secret/root.svg", "externalSWF/{Unit 1}/../../secret/root.svg",
                                           "ABS", "secret/root.svg", ""));

// Links in the content tree are followed: the module they lead to must lie in the content folder.
struct LinkCase {
  const char* label;
  const char* link;    // below the application folder
  const char* target;  // what the link holds
  bool loads;
};

class LinkedModuleTest : public SWFLoadManagerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedModuleTest, LoadsOnlyWhatLiesInTheContentFolder) {
  writeUnitTree();
  // Repeats the unit and activity folders below "secret", so both the file link and the folder
  // link reach a real document. A refusal then cannot be mistaken for a missing file.
  writeModule("secret/{Unit 1}/Activity 3/root.svg");
  const LinkCase& c = GetParam();
  std::filesystem::create_directories((folder / c.link).parent_path());
  // The target is resolved from the folder holding the link, not from the working directory, and
  // that folder must exist first.
  std::filesystem::create_symlink(c.target, folder / c.link);
  auto manager = makeManager("Windows");
  manager->swfRequest(activity(3));
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete"}));
  EXPECT_EQ(seen[1].swf != nullptr, c.loads);
  EXPECT_EQ(reportedContaining("leads outside the content folder through a link"), !c.loads);
}

// From "externalSWF/{Unit 1}/Activity 3" three steps up reach the application folder, so
// "../../../secret" leaves the content. "../Activity 1/root.svg" climbs only to the unit folder
// and stays inside, so it loads. The labels become test names and must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    SWFLoadManager, LinkedModuleTest,
    ::testing::Values(
        LinkCase{"FileOutside", "externalSWF/{Unit 1}/Activity 3/root.svg", "../../../secret/{Unit 1}/Activity 3/root.svg",
                 false},
        LinkCase{"FolderOutside", "externalSWF/{Unit 1}/Activity 3", "../../secret/{Unit 1}/Activity 3", false},
        LinkCase{"FileInside", "externalSWF/{Unit 1}/Activity 3/root.svg", "../Activity 1/root.svg", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SWFLoadManagerTest, ContentFolderThatIsItselfALinkStillServes) {
  writeUnitTree();
  // The real folder gets another name and a link takes its place. Modules must be compared with
  // where the content folder really lies, or each of them would seem to be outside.
  std::filesystem::rename(folder / "externalSWF", folder / "content-elsewhere");
  std::filesystem::create_symlink("content-elsewhere", folder / "externalSWF");
  auto manager = makeManager("Windows");
  manager->swfRequest(activity(1));
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete"}));
  ASSERT_TRUE(seen[1].swf);
  EXPECT_EQ(seen[1].swf->path(), activity(1));
}

TEST_F(SWFLoadManagerTest, DocumentWhoseRootIsNoModuleFailsTheLoad) {
  std::filesystem::create_directories(folder / "externalSWF");
  // A valid SVG whose root names no tv:class, so reading it works but yields no module. The load
  // then ends like other failures: a complete without a module, and nothing kept even on iOS.
  std::ofstream(folder / "externalSWF/root.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="1" height="1"/></svg>)";
  auto manager = makeManager("iOS");
  manager->swfRequest("externalSWF/root.svg");
  runTurns();
  ASSERT_EQ(types(), (Types{"isLoading", "complete"}));
  EXPECT_FALSE(seen[1].swf);
  EXPECT_TRUE(manager->cachedSWFs().empty());
  EXPECT_TRUE(reportedContaining("holds no content module"));
}

}  // namespace
}  // namespace navigation_test
