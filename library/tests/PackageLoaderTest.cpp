/*
 * Tests PackageLoader against the real library package and against a set of bad ones. The fixture
 * starts a load, whose callbacks write into an Outcome, and running the main loop's posted work
 * completes it. Diagnostics are collected in reports, so a test can also demand silence. The loop,
 * the class space and the reporter are global, so they are reset around each test.
 */
#include "platform/loader/PackageLoader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/display/TimelineClip.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/time/Loop.h"

namespace platform::loader {
namespace {

namespace fs = std::filesystem;

// The path comes from the build as a macro, so the tests load the package that was actually built.
const fs::path kLibrary = TAVRIN_LIBRARY_PATH;
// The class used as a probe: finding it in a space shows that the package registered there.
constexpr const char* kSample = "tavrin.display.Sample";

/** How one load ended: loaded, failed with a reason, or not (yet). */
struct Outcome {
  // At most one of these two is expected to be set; both stay unset while the load is pending or
  // when its callbacks never run.
  bool loaded = false;
  std::optional<std::string> failure;
  bool ended() const { return loaded || failure; }
};

// Holds everything that the callbacks and the reporter write into, so it has to outlive the posted
// work.
class PackageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Loop::main().reset();
    ClassSpace::resetForTests();
    setReporter([this](std::string_view line) { reports.emplace_back(line); });
  }
  void TearDown() override {
    // The reporter captures this fixture, so it is removed before the fixture is destroyed.
    setReporter(nullptr);
    Loop::main().reset();
    ClassSpace::resetForTests();
    std::error_code ignored;
    if (!scratch.empty()) fs::remove_all(scratch, ignored);
  }

  /** Starts a load whose outcome lands in the returned record (held by the fixture). */
  Outcome& start(const fs::path& path, std::shared_ptr<ClassSpace> space = nullptr, WeakObject owner = {}) {
    // Each record sits behind a shared pointer that the callbacks hold too, so the returned
    // reference stays good when a later start() makes the vector grow.
    auto& outcome = outcomes.emplace_back(std::make_shared<Outcome>());
    PackageLoader::load(
        path, std::move(space), [o = outcome] { o->loaded = true; },
        [o = outcome](const std::string& reason) { o->failure = reason; }, std::move(owner));
    return *outcome;
  }
  Outcome& loadNow(const fs::path& path, std::shared_ptr<ClassSpace> space = nullptr) {
    Outcome& outcome = start(path, std::move(space));
    // The outcome is written during this call, not by load() itself.
    Loop::main().runPosted();
    return outcome;
  }

  /** A fresh folder of this test's own. */
  fs::path scratchFolder() {
    // Made on first use and then reused within the test. The process id and the test's name keep
    // runs that happen side by side apart.
    if (scratch.empty()) {
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      scratch = fs::path(::testing::TempDir()) / ("package-loader-" + std::to_string(::getpid()) + "-" + test->name());
      fs::create_directories(scratch);
    }
    return scratch;
  }

  std::vector<std::string> reports;
  std::vector<std::shared_ptr<Outcome>> outcomes;
  // Empty until scratchFolder() is called, in which case TearDown has nothing to delete.
  fs::path scratch;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST_F(PackageLoaderTest, RegistersItsClassesInTheProgramsApplicationSpace) {
  Outcome& outcome = loadNow(kLibrary);
  ASSERT_TRUE(outcome.loaded) << outcome.failure.value_or("");
  const ClassInfo* sample = ClassSpace::application()->find(kSample);
  ASSERT_NE(sample, nullptr);
  // The class must belong to the program's own application space, not merely be found through it.
  EXPECT_EQ(sample->space(), ClassSpace::application().get());
  EXPECT_TRUE(sample->canInstantiate());
  EXPECT_TRUE(reports.empty()) << joined(reports);
}

TEST_F(PackageLoaderTest, ClassCreatedByNameHasTheFramesOfItsArtwork) {
  ASSERT_TRUE(loadNow(kLibrary).loaded);
  auto clip = std::dynamic_pointer_cast<TimelineClip>(createDisplayObject(*ClassSpace::application(), kSample));
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(ClassSpace::application()->isA(*clip, kSample));
  EXPECT_EQ(clip->totalFrames(), 2);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->getChildByName("plate"));
  EXPECT_TRUE(clip->getChildByName("off"));
  // "tick" belongs to frame 2 and "off" to frame 1, so the children present tell which frame is
  // really shown.
  EXPECT_FALSE(clip->getChildByName("tick"));

  // A property of the package's class, set through the registry, moves the clip to frame 2.
  const ClassInfo::Property* selected = clip->classInfo()->findProperty("selected");
  ASSERT_NE(selected, nullptr);
  // The value goes by way of the registry to Sample::setSelected(), which calls gotoAndStop(2).
  selected->set(*clip, Value(true));
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_TRUE(clip->getChildByName("tick"));
  EXPECT_FALSE(clip->getChildByName("off"));
}

TEST_F(PackageLoaderTest, PackageSharesThePlatformWithTheProgram) {
  ASSERT_TRUE(loadNow(kLibrary).loaded);
  // RTLD_NOLOAD opens nothing new: it gives a handle only if the package is already in the
  // process. It still counts as a reference, which the dlclose below gives back.
  void* handle = dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr) << "the package is not loaded";
  // Looked up from the package, the platform's functions are the program's own.
  EXPECT_EQ(dlsym(handle, "_ZN8platform10ClassSpace11applicationEv"), reinterpret_cast<void*>(&ClassSpace::application));
  EXPECT_EQ(dlsym(handle, "_ZN8platform4Loop4mainEv"), reinterpret_cast<void*>(&Loop::main));
  dlclose(handle);
}

TEST_F(PackageLoaderTest, CompletesOnALaterTurnThanTheCall) {
  Outcome& outcome = start(kLibrary);
  // Nothing may have happened yet, neither a callback nor a registration, because the loop has not
  // run since the call.
  EXPECT_FALSE(outcome.ended());
  EXPECT_EQ(ClassSpace::application()->find(kSample), nullptr);
  Loop::main().runPosted();
  EXPECT_TRUE(outcome.loaded);
}

TEST_F(PackageLoaderTest, FailureAlsoComesOnALaterTurn) {
  // The file is never created, so the load must fail, yet the caller still hears of it only from
  // the loop.
  Outcome& outcome = start(scratchFolder() / "missing.so");
  EXPECT_FALSE(outcome.ended());
  Loop::main().runPosted();
  EXPECT_TRUE(outcome.failure);
}

TEST_F(PackageLoaderTest, LoadingAgainCompletesWithoutRegisteringAgain) {
  ASSERT_TRUE(loadNow(kLibrary).loaded);
  const ClassInfo* first = ClassSpace::application()->find(kSample);
  // Both loads are pending together, which also covers requests that overlap before either has
  // completed.
  Outcome& sameTurnA = start(kLibrary);
  Outcome& sameTurnB = start(fs::relative(kLibrary));  // another name for the same file
  Loop::main().runPosted();
  EXPECT_TRUE(sameTurnA.loaded);
  EXPECT_TRUE(sameTurnB.loaded);
  // The same pointer as before shows that the class was not defined anew.
  EXPECT_EQ(ClassSpace::application()->find(kSample), first);
  EXPECT_TRUE(reports.empty()) << joined(reports);  // a second definition would report a clash
  EXPECT_TRUE(createDisplayObject(*ClassSpace::application(), kSample));
}

TEST_F(PackageLoaderTest, RegistersInTheSpaceItIsGiven) {
  // The new space is built on the application space, but what is registered in it must not show up
  // there.
  auto module = std::make_shared<ClassSpace>("module", ClassSpace::application());
  ASSERT_TRUE(loadNow(kLibrary, module).loaded);
  EXPECT_NE(module->find(kSample), nullptr);
  EXPECT_EQ(ClassSpace::application()->find(kSample), nullptr);

  ASSERT_TRUE(loadNow(kLibrary).loaded);  // the same package, now in another space
  EXPECT_NE(ClassSpace::application()->find(kSample), nullptr);
  auto clip = std::dynamic_pointer_cast<TimelineClip>(createDisplayObject(*ClassSpace::application(), kSample));
  ASSERT_NE(clip, nullptr);
  // Two frames show that the artwork was linked in this second space as well, not just the class
  // defined.
  EXPECT_EQ(clip->totalFrames(), 2);
}

TEST_F(PackageLoaderTest, NothingHappensWhenTheOwnerIsGoneFirst) {
  auto owner = std::make_shared<Object>();
  Outcome& outcome = start(kLibrary, nullptr, owner);
  // Dropping the last strong reference before the loop runs makes the pending load find its owner
  // gone.
  owner.reset();
  Loop::main().runPosted();
  // Neither callback may run: an owner that has gone is not a failure to report.
  EXPECT_FALSE(outcome.ended());
  EXPECT_EQ(ClassSpace::application()->find(kSample), nullptr);
}

TEST_F(PackageLoaderTest, ClassThePackageDoesNotHoldFailsAtTheCaller) {
  ASSERT_TRUE(loadNow(kLibrary).loaded);
  // An unknown name throws to the caller at once, and the line after it checks that the space
  // still works.
  EXPECT_THROW(createDisplayObject(*ClassSpace::application(), "tavrin.display.Missing"), ClassNotFoundError);
  EXPECT_TRUE(createDisplayObject(*ClassSpace::application(), kSample));
}

/** A path that is not a good package, and what its failure must say. */
struct BadPackage {
  // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  // Runs inside the test, so files are written to that test's own folder; cases with a ready-made
  // path ignore the argument.
  std::function<fs::path(const fs::path& scratch)> make;
  // Only a part of the reason is compared, so the text around it may change.
  const char* says;
};

// Adds the parameter to the common fixture, so start(), loadNow() and reports work here as well.
class PackageLoaderBadPackageTest : public PackageLoaderTest, public ::testing::WithParamInterface<BadPackage> {};

TEST_P(PackageLoaderBadPackageTest, FailsWithAReportAndLeavesTheRegistryUsable) {
  const fs::path path = GetParam().make(scratchFolder());
  Outcome& outcome = loadNow(path);
  EXPECT_FALSE(outcome.loaded);
  ASSERT_TRUE(outcome.failure);
  EXPECT_NE(outcome.failure->find(GetParam().says), std::string::npos) << *outcome.failure;
  // Exactly one report: the failure must be neither silent nor told twice. The checks after it
  // want both the reason and the full path in that line.
  ASSERT_EQ(reports.size(), 1u) << joined(reports);
  EXPECT_NE(reports[0].find(*outcome.failure), std::string::npos) << reports[0];
  // An empty path has no absolute form worth looking for.
  if (!path.empty()) {
    EXPECT_NE(reports[0].find(fs::absolute(path).string()), std::string::npos) << reports[0];
  }
  // A rejected package must leave nothing of its own in the application space.
  EXPECT_EQ(ClassSpace::application()->find("fake.Private"), nullptr);

  // The same path fails the same way again, and the real package still loads and works.
  EXPECT_TRUE(loadNow(path).failure);
  // Loading the real package last shows that the earlier failures did not block the loader or the
  // registry.
  Outcome& good = loadNow(kLibrary);
  ASSERT_TRUE(good.loaded) << good.failure.value_or("");
  EXPECT_TRUE(createDisplayObject(*ClassSpace::application(), kSample));
}

fs::path written(const fs::path& path, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before the loader opens it.
  std::ofstream(path) << text;
  return path;
}

// The cases run from paths that cannot be opened, through files that are no library, to real
// libraries that must be refused. Several expected texts, such as "file too short", are the
// system's dynamic loader's own words, so they depend on the platform. The FAKE_ paths come from
// the build.
INSTANTIATE_TEST_SUITE_P(
    PackageLoader, PackageLoaderBadPackageTest,
    ::testing::Values(
        BadPackage{"MissingFile", [](const fs::path& dir) { return dir / "library.so"; }, "No such file"},
        BadPackage{"EmptyPath", [](const fs::path&) { return fs::path(); }, "no path was given"},
        BadPackage{"Directory", [](const fs::path& dir) { return dir; }, "Is a directory"},
        BadPackage{"TextFile",
                   [](const fs::path& dir) {
                     return written(dir / "library.so",
                                    "This is not a shared library, only a text file that has the package's name.\n");
                   },
                   "invalid ELF header"},
        BadPackage{"EmptyFile", [](const fs::path& dir) { return written(dir / "library.so", ""); }, "file too short"},
        BadPackage{"NoEntryPoint", [](const fs::path&) { return fs::path(FAKE_NoEntry_PATH); },
                   "undefined symbol: tavrin_library_register"},
        BadPackage{"BuiltForAnotherPlatform", [](const fs::path&) { return fs::path(FAKE_StaleAbi_PATH); },
                   "built for another version of the platform"},
        BadPackage{"RegistrationThrows", [](const fs::path&) { return fs::path(FAKE_Throwing_PATH); },
                   "its registration failed: the artwork document is missing"},
        BadPackage{"PrivateCopyOfThePlatform", [](const fs::path&) { return fs::path(FAKE_PrivatePlatform_PATH); },
                   "its own copy of the platform"}),
    [](const ::testing::TestParamInfo<BadPackage>& info) { return std::string(info.param.name); });


TEST_F(PackageLoaderTest, BookComponentsComeWithTheirDrawnStates) {
  ASSERT_TRUE(loadNow(kLibrary).loaded);
  // Loading must be silent even with the whole set of component classes and the full artwork
  // document.
  EXPECT_TRUE(reports.empty()) << joined(reports);
  const char* solution = "tavrin.display.components.buttons.SolutionButton";
  auto button = std::dynamic_pointer_cast<TimelineClip>(createDisplayObject(*ClassSpace::application(), solution));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->totalFrames(), 3);  // UP, DOWN, DISABLED
  EXPECT_TRUE(button->getChildByName("icon"));
  // For these two only the registration is checked; no object is created from them.
  auto titlebar = ClassSpace::application()->find("tavrin.display.titlebar.DruvelaTitlebar");
  EXPECT_NE(titlebar, nullptr);
  EXPECT_NE(ClassSpace::application()->find("tavrin.display.audioplayer.DruvelaAudioPlayer"), nullptr);
}

}  // namespace
}  // namespace platform::loader
