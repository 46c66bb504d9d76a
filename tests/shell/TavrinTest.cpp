/*
 * Checks what the root class does from the moment it reaches the stage: props, stage set-up, full
 * screen, library load, intro and master container, and later its answers to errors, video events
 * and the background. Device, services and props have to be in place before startRoot, since
 * adding the root to the stage runs the start at once. Tests that look at the first moment do not
 * move the clock; those that need the library or the home module call advance or startBook. Tables
 * of cases cover the behaviour that differs by system or by video event.
 */
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ShellTestSupport.h"
#include "app/Tavrin.h"
#include "app/containers/DruvelaMasterContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace shell_test {
namespace {

using gr::vop::zerva::AppPropsManager;

// startRoot leaves the test folder without a library unless the test installs one, which suits
// tests of the first moment or of a failed load. startBook provides everything needed to reach the
// home module.
class TavrinTest : public ShellTest {
 protected:
  /** The root class put on the stage as the program does, which starts it. */
  std::shared_ptr<tavrin::Tavrin> startRoot() {
    auto root = std::make_shared<tavrin::Tavrin>();
    root->setName("root");
    // This call starts the application, so whatever the start reads must be set by now.
    runtime.stage()->addChild(root);
    return root;
  }
  /** The whole start-up with the test library and a home module, up to the home module shown. */
  std::shared_ptr<tavrin::Tavrin> startBook() {
    // These three come before startRoot because the library load begins during the staging; props
    // installed later would come too late to name library.svg.
    installTestProps();
    installLibrary();
    writeModule(HOME);
    auto root = startRoot();
    // A hundred steps of 10 ms, to cover the library load, the intro and the home module's load.
    advance(1000);
    return root;
  }
  // Looks at the lowest child alone. Before the master container is added, that place is empty or
  // held by another object such as the mask, and the result is null.
  static std::shared_ptr<tavrin::DruvelaMasterContainer> masterOf(const tavrin::Tavrin& root) {
    return root.numChildren() ? std::dynamic_pointer_cast<tavrin::DruvelaMasterContainer>(root.getChildAt(0))
                              : nullptr;
  }
};

/** Services that note whether the library was loading when full screen was asked for. */
class RecordingServices : public platform::AppServices {
 public:
  // The base class is called first so that fullScreenInteractive() still gives the right answer;
  // the loading state is then sampled inside the request, the one moment that shows which came
  // first.
  void setFullScreenInteractive(bool on) override {
    AppServices::setFullScreenInteractive(on);
    libraryLoadingAtFullScreen = gr::vop::zerva::LibraryManager::isLoading();
    ++fullScreenRequests;
  }
  // Stays empty until full screen is asked for, so "never asked" differs from "asked while nothing
  // was loading".
  std::optional<bool> libraryLoadingAtFullScreen;
  int fullScreenRequests = 0;
};

// No props are installed beforehand, so the root has to supply its own.
TEST_F(TavrinTest, InstallsItsPropsAndPublishesStageLocationAndItself) {
  auto root = startRoot();
  EXPECT_TRUE(std::dynamic_pointer_cast<tavrin::BrenlowProps>(AppPropsManager::propsObject()));
  EXPECT_EQ(AppPropsManager::getProp("main").asObject(), root);
  EXPECT_EQ(AppPropsManager::getProp("stageRef").asObject(), runtime.stage());
  EXPECT_EQ(AppPropsManager::getProp("pathToRoot"), platform::Value("app:"));
  // Reaches the application through the "main" prop and its interface, and quit() must arrive at
  // the current services.
  auto main = std::dynamic_pointer_cast<gr::vop::zerva::IMainApplication>(AppPropsManager::getProp("main").asObject());
  ASSERT_TRUE(main);
  main->quit();
  EXPECT_TRUE(platform::AppServices::current().quitRequested());
}

// Compares the object itself, not its type: the root's own props would also be a BrenlowProps, so
// a type check could miss a replacement.
TEST_F(TavrinTest, PropsInstalledEarlierStayTheApplicationsProps) {
  installTestProps();
  auto installed = AppPropsManager::propsObject();
  startRoot();
  EXPECT_EQ(AppPropsManager::propsObject(), installed);
}

TEST_F(TavrinTest, SetsTheStageUpWithMaskAndBorderOnTop) {
  // Values unlike the expected 24 and white, so the checks below cannot pass on a stage that was
  // left alone.
  runtime.stage()->setFrameRate(60);
  runtime.stage()->setColor(0x000000);
  auto root = startRoot();
  EXPECT_DOUBLE_EQ(runtime.stage()->frameRate(), 24);
  EXPECT_EQ(runtime.stage()->color(), 0xFFFFFFu);
  ASSERT_TRUE(root->mask());
  const platform::Rectangle masked = root->mask()->getBounds(root.get());
  EXPECT_DOUBLE_EQ(masked.width, 1024);
  EXPECT_DOUBLE_EQ(masked.height, 768);
  // The border is the topmost child. The mask is a child of the root as well, hence the check that
  // the two are different objects.
  auto border = std::dynamic_pointer_cast<platform::Shape>(root->getChildAt(root->numChildren() - 1));
  ASSERT_TRUE(border);
  EXPECT_NE(border, root->mask());
  const platform::Rectangle outline = border->getBounds(root.get());
  // Any size within 3.01 of the nominal one passes, so a width from 1020.99 to 1027.01; the mask
  // above has to match exactly.
  EXPECT_NEAR(outline.width, 1024, 3.01);
  EXPECT_NEAR(outline.height, 768, 3.01);
}

// One device and what the start should make of it. An empty os means that the prop must be null,
// not an empty string. The label becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct OsCase {
  const char* label;
  const char* manufacturer;
  bool touch;
  std::optional<std::string> os;
  bool fullScreen;
};

class TavrinOs : public TavrinTest, public ::testing::WithParamInterface<OsCase> {};

// With "Macintosh Intel" and no touch screen, for example, the "os" prop must be "Macintosh",
// "hasTouchscreen" false and full screen on. The clock is not moved, so all three must be done
// during the staging.
TEST_P(TavrinOs, WritesTheSystemAndGoesFullScreenOnlyOnDesktops) {
  const OsCase& c = GetParam();
  setDevice(c.manufacturer, c.touch);
  startRoot();
  const platform::Value os = AppPropsManager::getProp("os");
  if (c.os) {
    EXPECT_EQ(os, platform::Value(*c.os));
  } else {
    EXPECT_TRUE(os.isNull());
  }
  EXPECT_EQ(AppPropsManager::getProp("hasTouchscreen"), platform::Value(c.touch));
  EXPECT_EQ(platform::AppServices::current().fullScreenInteractive(), c.fullScreen);
}

// The last function turns labels into names such as
// Table/TavrinOs.WritesTheSystemAndGoesFullScreenOnlyOnDesktops/Windows.
INSTANTIATE_TEST_SUITE_P(
    Table, TavrinOs,
    ::testing::Values(OsCase{"Windows", "Windows 10", false, "Windows", true},
                      OsCase{"Macintosh", "Macintosh Intel", false, "Macintosh", true},
                      OsCase{"IOS", "iOS 16", true, "iOS", false},
                      OsCase{"Android", "Android Linux", true, "Android", false},
                      OsCase{"Unknown", "Linux 6.1", false, std::nullopt, false}),
    [](const ::testing::TestParamInfo<OsCase>& info) { return info.param.label; });

// The recording services must be current before the root starts, or the request would go to
// others. As no time passes, the load begun by the start is still running at the last check.
TEST_F(TavrinTest, DesktopGoesFullScreenBeforeTheLibraryStartsLoading) {
  auto services = std::make_shared<RecordingServices>();
  platform::AppServices::setCurrent(services);
  setDevice("Windows 10", false);
  startRoot();
  EXPECT_EQ(services->fullScreenRequests, 1);
  // Fails both if the library was already loading and if full screen was never asked for, as the
  // value is then empty.
  EXPECT_EQ(services->libraryLoadingAtFullScreen, std::optional<bool>(false));
  EXPECT_TRUE(gr::vop::zerva::LibraryManager::isLoading());
}

// Relies on the "Linux 6.1" device from SetUp, which gives a null "os" prop.
TEST_F(TavrinTest, UnknownSystemMakesTheLoadManagerKeepNoModules) {
  startBook();
  ASSERT_TRUE(gr::vop::zerva::NavigationManager::swfManager());
  EXPECT_FALSE(gr::vop::zerva::NavigationManager::swfManager()->cachingEnabled());
}

struct BackgroundCase {
  const char* label;
  const char* manufacturer;
  bool quits;
};

class TavrinBackground : public TavrinTest, public ::testing::WithParamInterface<BackgroundCase> {};

// Every row has a touch screen, so the outcome follows from the manufacturer text and not from
// touch. The check before the switch to the background shows that the start itself did not ask to
// quit.
TEST_P(TavrinBackground, OnlyAndroidEndsWhenSentToTheBackground) {
  const BackgroundCase& c = GetParam();
  setDevice(c.manufacturer, true);
  startRoot();
  EXPECT_FALSE(platform::AppServices::current().quitRequested());
  runtime.setInBackground(true);
  EXPECT_EQ(platform::AppServices::current().quitRequested(), c.quits);
}

INSTANTIATE_TEST_SUITE_P(Table, TavrinBackground,
                         ::testing::Values(BackgroundCase{"Android", "Android Linux", true},
                                           BackgroundCase{"IOS", "iOS 16", false},
                                           BackgroundCase{"Windows", "Windows 10", false}),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) { return info.param.label; });

// The throwing task is posted ahead of the other one, so laterTaskRan turns true only if the loop
// survives the error. The error's own text must be reported, and no line may contain "Uncaught
// error".
TEST_F(TavrinTest, UncaughtErrorsAreLoggedAndTheLoopGoesOn) {
  startRoot();
  bool laterTaskRan = false;
  platform::Loop::main().post([] { throw std::runtime_error("a broken step"); });
  platform::Loop::main().post([&laterTaskRan] { laterTaskRan = true; });
  advance(50);
  EXPECT_TRUE(laterTaskRan);
  EXPECT_TRUE(reportedContaining("a broken step"));
  EXPECT_FALSE(reportedContaining("Uncaught error"));
}

// Neither the test props nor library.svg is installed, so the load fails. Two seconds of clock
// time then show that no master container follows, and that the root stays visible.
TEST_F(TavrinTest, LibraryNotLoadedLeavesTheWhiteStageInsideItsBorder) {
  auto root = startRoot();
  advance(2000);
  EXPECT_TRUE(reportedContaining("Library not loaded"));
  EXPECT_EQ(root->numChildren(), 2);  // the mask and the border
  EXPECT_FALSE(masterOf(*root));
  EXPECT_TRUE(root->visible());
  EXPECT_EQ(runtime.stage()->color(), 0xFFFFFFu);
}

// Follows the whole chain after startBook: the master container lies below the mask and the
// border, the home module is the container's own lowest child, and no video viewport is left from
// the intro.
TEST_F(TavrinTest, IntroEndsThenMasterContainerIsTheLowestChild) {
  auto root = startBook();
  auto master = masterOf(*root);
  ASSERT_TRUE(master);
  EXPECT_TRUE(root->visible());
  EXPECT_EQ(gr::vop::VideoManager::viewport(), std::nullopt);
  auto border = std::dynamic_pointer_cast<platform::Shape>(root->getChildAt(root->numChildren() - 1));
  ASSERT_TRUE(border);
  EXPECT_NE(border, root->mask());
  ASSERT_GT(master->numChildren(), 0);
  auto module = std::dynamic_pointer_cast<FakeModule>(master->getChildAt(0));
  ASSERT_TRUE(module);
  EXPECT_EQ(module->path(), HOME);
  EXPECT_TRUE(master->buttonBar());
}

// Same preparation as startBook, but the loop is turned by hand and stops on the first turn that
// has a library, since advance(1000) would run past the intro. Twenty turns are the limit, so a
// load that never ends fails the assertion instead of hanging.
TEST_F(TavrinTest, NoMasterContainerWhileTheIntroPlays) {
  installTestProps();
  installLibrary();
  writeModule(HOME);
  auto root = startRoot();
  // The library's load ends on a later turn; the intro starts then and ends at the earliest on
  // the turn after.
  for (int turn = 0; turn < 20 && !gr::vop::zerva::LibraryManager::library(); ++turn) platform::Loop::main().runPosted();
  ASSERT_TRUE(gr::vop::zerva::LibraryManager::library());
  EXPECT_FALSE(masterOf(*root));
}

// The visibility before the event is part of each case, so that a change, or the lack of one, can
// be put down to the event.
struct VideoCase {
  const char* label;
  bool fullScreen;
  const char* event;
  bool visibleBefore;
  bool visibleAfter;
};

class TavrinVideo : public TavrinTest, public ::testing::WithParamInterface<VideoCase> {};

// The video is loaded first because the answer to "activated" depends on whether it is full
// screen. Visibility is set after that, so nothing the load did to it counts, and the event is
// then handed straight to the root.
TEST_P(TavrinVideo, FullScreenVideoHidesTheApplicationUntilItEnds) {
  const VideoCase& c = GetParam();
  auto root = startRoot();
  gr::vop::VideoManager::loadVideo("clip.mp4", platform::Rectangle{0, 96, 1024, 576}, false, c.fullScreen);
  root->setVisible(c.visibleBefore);
  root->notifyForVidEvent(c.event);
  EXPECT_EQ(root->visible(), c.visibleAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TavrinVideo,
    ::testing::Values(VideoCase{"FullScreenActivatedHides", true, "activated", true, false},
                      VideoCase{"WindowedActivatedStaysVisible", false, "activated", true, true},
                      VideoCase{"FinishedShows", true, "finished", false, true},
                      VideoCase{"DeactivatedShows", true, "deactivated", false, true},
                      VideoCase{"InteractionChangesNothing", true, "interaction", false, false}),
    [](const ::testing::TestParamInfo<VideoCase>& info) { return info.param.label; });

// The first object has no parent, and caching must work for it too. The second sits in a nested
// chain where its local matrix and its matrix up to the stage differ.
TEST_F(TavrinTest, CacheFollowsTheObjectsFullTransform) {
  auto root = startRoot();
  auto object = std::make_shared<platform::Shape>();
  root->cacheObjectAsBmpMatrix(object);
  EXPECT_TRUE(object->cacheAsBitmap());

  // Inside a zoomed, moved and turned module: the cache is drawn under the whole chain to the stage.
  auto module = std::make_shared<platform::Container>();
  // With these numbers the shape's origin lies at (40, 60) in the module and at (-200 + 2.5 * 40,
  // 30 + 2.5 * 60) = (-100, 180) on the stage, while its local matrix has no offset at all.
  module->setX(-200);
  module->setY(30);
  module->setScaleX(2.5);
  module->setScaleY(2.5);
  auto part = std::make_shared<platform::Container>();
  part->setX(40);
  part->setY(60);
  part->setRotation(90);
  auto placed = std::make_shared<platform::Shape>();
  placed->setScaleX(0.5);
  part->addChild(placed);
  module->addChild(part);
  runtime.stage()->addChild(module);
  root->cacheObjectAsBmpMatrix(placed);
  EXPECT_TRUE(placed->cacheAsBitmap());
  ASSERT_TRUE(placed->cacheAsBitmapMatrix());
  EXPECT_EQ(*placed->cacheAsBitmapMatrix(), placed->concatenatedMatrix());
  // Makes sure that the chain really changes the matrix; otherwise the check above would also pass
  // for a cache that used the local one.
  EXPECT_NE(*placed->cacheAsBitmapMatrix(), placed->localMatrix());
}

// SetUp has already defined the application's classes, so the class space is emptied to show that
// startApplication defines them itself. It also moves the application folder from the temporary
// one to the program's; TearDown removes the fixture's own folder and so leaves the program's
// alone.
TEST_F(TavrinTest, StartApplicationPutsTheNamedRootOnTheStageBesideItsLibrary) {
  platform::ClassSpace::resetForTests();
  tavrin::startApplication(runtime, true);
  // On Linux this link names the running test program, which gives the expected folder without
  // relying on the working directory.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(gr::vop::zerva::AppLocation::folder(), program);
  auto root = std::dynamic_pointer_cast<tavrin::Tavrin>(runtime.stage()->getChildByName("root"));
  ASSERT_TRUE(root);
  const platform::Value library = AppPropsManager::getProp("LIBRARY");
  EXPECT_EQ(gr::vop::zerva::AppLocation::fileOf(library.asText()), program / "library.so");
  EXPECT_TRUE(platform::ClassSpace::application()->find(tavrin::Tavrin::CLASS_NAME));
  EXPECT_TRUE(platform::ClassSpace::application()->find("tavrin.swf.SWF"));
}

// With false there is no root on the stage, yet the classes must still be defined; the reset
// beforehand rules out those left by SetUp.
TEST_F(TavrinTest, StartApplicationForADocumentPutsNothingOnTheStage) {
  platform::ClassSpace::resetForTests();
  tavrin::startApplication(runtime, false);
  EXPECT_EQ(runtime.stage()->numChildren(), 0);
  EXPECT_TRUE(platform::ClassSpace::application()->find(tavrin::DruvelaMasterContainer::CLASS_NAME));
}

}  // namespace
}  // namespace shell_test
