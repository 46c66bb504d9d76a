/*
 * Checks how asset requests become answers: a path for a video, decoded data for a sound, a bitmap
 * for an image. Requests go through static functions into one queue, so a test makes its requests,
 * lets the queue run with turn() or settle(), and then compares what the callbacks recorded with
 * what was logged. Sounds are told apart by their length, which shows the folder a file was read
 * from. Table-driven suites cover folder rules, failed loads, refused names and links.
 */
#include "book/utils/AssetsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AssetsSoundFixture.h"
#include "book/utils/AssetType.h"
#include "core/enum/EnumError.h"

namespace gr::vop::zerva::testing {
namespace {

/** Table cases print as their labels. */
template <class Case>
  requires requires(const Case& c) { c.label; }
// GoogleTest finds this overload through the namespace of the case structs. The constraint limits
// it to types with a `label`, so other values keep their usual printing.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.label;
}

using SoundPtr = std::shared_ptr<const platform::SoundData>;

TEST(AssetTypeTest, KindsHaveTheirValues) {
  EXPECT_EQ(AssetType::SOUND.value, 1);
  EXPECT_EQ(AssetType::IMAGE.value, 2);
  EXPECT_EQ(AssetType::SVIDEO.value, 3);
}

TEST(AssetTypeTest, AFurtherKindIsRefused) {
  try {
    // The constructor has to throw: if it returns, FAIL() ends the test, and an exception of
    // another type passes this handler and fails it too.
    AssetType another(4);
    FAIL() << "made a fourth kind";
  } catch (const EnumError& error) {
    EXPECT_STREQ(error.what(), "Enums cannot be instantiated.");
  }
}

class AssetsManagerTest : public AssetsSoundTest {
 protected:
  /** The path a video request is answered with: built at once, without looking for the file. */
  std::string videoPath(const std::string& name, bool isGlobal) {
    // Stays "(none)" when no answer comes inside the call. Use this helper only while no sound is
    // loading: the video request would then wait, and its callback would write to this local after
    // it is gone.
    std::string answer = "(none)";
    AssetsManager::assetRequest(AssetRequest(name, AssetType::SVIDEO, [&](const Asset& asset) {
      answer = std::get<std::string>(asset);
    }, isGlobal));
    return answer;
  }

  /** A sound request that records its name in `answered` when it is answered. */
  AssetRequest recorded(const std::string& name, bool isGlobal = true) {
    // The name is captured by value because the callback runs after the caller's string may be
    // gone. std::get throws if the answer is not a sound, so a wrong kind of answer cannot be
    // recorded with a length.
    return AssetRequest(name, AssetType::SOUND, [this, name](const Asset& asset) {
      answered.push_back(name);
      lengthsAnswered.push_back(std::get<SoundPtr>(asset)->durationMs());
    }, isGlobal);
  }

  std::string assets() const { return root.string() + "/assets/"; }

  // Entry i here and in lengthsAnswered belong to the same request as long as each answer comes
  // through recorded(); a callback that pushes only a name breaks the pairing.
  std::vector<std::string> answered;
  std::vector<double> lengthsAnswered;
};

struct PathCase {
  const char* label;
  const char* module;
  const char* name;
  bool isGlobal;
  const char* belowAssets;
};

class AssetsManagerPaths : public AssetsManagerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AssetsManagerPaths, VideoPathFollowsTheFolderRules) {
  const PathCase& c = GetParam();
  showModule(c.module);
  EXPECT_EQ(videoPath(c.name, c.isGlobal), assets() + c.belowAssets);
}

// A global name goes straight below videos/ whichever module is shown, any other name below the
// module's own folder path. For the home module that path is "/", so "videos/" + "/" + "clip.mp4"
// gives the doubled slash expected here. "Activity%201" must come through undecoded, because the
// folder on disk bears that very name.
INSTANTIATE_TEST_SUITE_P(
    FolderRules, AssetsManagerPaths,
    ::testing::Values(
        PathCase{"GlobalFromHome", HOME, "intro.mp4", true, "videos/intro.mp4"},
        PathCase{"GlobalFromActivity", UNIT1, "intro.mp4", true, "videos/intro.mp4"},
        PathCase{"HomeModuleOwnIsBelowASlash", HOME, "clip.mp4", false, "videos//clip.mp4"},
        PathCase{"ActivityOwnMirrorsItsFolders", UNIT1, "clip.mp4", false, "videos/{Unit 1}/Activity 1/clip.mp4"},
        PathCase{"PercentSignsStayAsWritten", UNIT2, "clip.mp4", false, "videos/{Unit 2}/Activity%201/clip.mp4"},
        PathCase{"NameWithSubfolder", UNIT1, "a b/clip.mp4", false, "videos/{Unit 1}/Activity 1/a b/clip.mp4"},
        PathCase{"NoModuleShownIsLikeHome", "", "clip.mp4", false, "videos//clip.mp4"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.label); });

struct SoundFileCase {
  const char* label;
  const char* module;
  bool isGlobal;
  // A pointer to member, so that this static table can name a length whose value is only read from
  // lengths() when the test runs.
  double Lengths::*file;
};

class AssetsManagerSoundFiles : public AssetsManagerTest, public ::testing::WithParamInterface<SoundFileCase> {};

TEST_P(AssetsManagerSoundFiles, SoundComesFromTheFolderOfItsModule) {
  const SoundFileCase& c = GetParam();
  showModule(c.module);
  // "word.mp3" lies globally, in the home module's "/" and in both activity folders, each a
  // different file.
  const std::string name = c.isGlobal ? "correct.mp3" : "word.mp3";
  AssetsManager::assetRequest(recorded(name, c.isGlobal));
  settle();
  // An ASSERT, since the next line would read past the end of an empty vector if no answer came.
  ASSERT_EQ(lengthsAnswered.size(), 1u);
  EXPECT_DOUBLE_EQ(lengthsAnswered[0], lengths().*c.file);
}

// The same name has a different length in each module's folder: that of shortCorrect for home, of
// complete for UNIT1 and of wrong for UNIT2. A lookup in the wrong folder therefore shows up as a
// wrong length.
INSTANTIATE_TEST_SUITE_P(
    FolderRules, AssetsManagerSoundFiles,
    ::testing::Values(SoundFileCase{"GlobalFromActivity", UNIT1, true, &Lengths::correct},
                      SoundFileCase{"HomeOwn", HOME, false, &Lengths::shortCorrect},
                      SoundFileCase{"ActivityOwn", UNIT1, false, &Lengths::complete},
                      SoundFileCase{"ActivityWithPercentInFolderName", UNIT2, false, &Lengths::wrong}),
    [](const ::testing::TestParamInfo<SoundFileCase>& info) { return std::string(info.param.label); });

TEST_F(AssetsManagerTest, CorrectSoundIsSixHundredMilliseconds) {
  // Other tests compare durations only with lengths(), so this one pins an absolute value; 599 to
  // 601 passes.
  EXPECT_NEAR(lengths().correct, 600, 1);
}

TEST_F(AssetsManagerTest, ApplicationRootLiesInTheApplicationFolder) {
  // Both settings must come before the first request, because the root is worked out once and then
  // kept. "app:" stands for the application folder in the resolved path, while assetsRoot() still
  // gives the relative "assets/".
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, "app:");
  AppLocation::setFolder(root);
  EXPECT_EQ(videoPath("intro.mp4", true), (root / "assets/videos/intro.mp4").string());
  EXPECT_EQ(AssetsManager::assetsRoot(), "assets/");
  AssetsManager::assetRequest(recorded("correct.mp3"));
  settle();
  EXPECT_EQ(answered, std::vector<std::string>{"correct.mp3"});
}

TEST_F(AssetsManagerTest, RootIsWorkedOutOnceForTheRun) {
  // This first request fixes the root; the property changed afterwards must have no effect on the
  // second path.
  videoPath("intro.mp4", true);
  AppPropsManager::setProp(CommonProps::PATH_TO_ROOT, "/elsewhere/");
  EXPECT_EQ(videoPath("intro.mp4", true), assets() + "videos/intro.mp4");
}

TEST_F(AssetsManagerTest, ImageIsAnsweredWithABitmapOfItsOwn) {
  platform::BitmapPtr image;
  AssetsManager::assetRequest(AssetRequest("pic.png", AssetType::IMAGE, [&](const Asset& asset) {
    image = std::get<platform::BitmapPtr>(asset);
  }, true));
  EXPECT_EQ(image, nullptr) << "answered inside the request";
  settle();
  // Both pointers are asserted before use, so a failed load ends the test here rather than in a
  // null dereference.
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->bitmapData(), nullptr);
  EXPECT_EQ(image->bitmapData()->width(), 3);
  EXPECT_EQ(image->bitmapData()->height(), 2);
}

TEST_F(AssetsManagerTest, SoundRequestsAreServedOneAtATimeInRequestOrder) {
  AssetsManager::assetRequest(recorded("correct.mp3"));
  AssetsManager::assetRequest(recorded("wrong.mp3"));
  AssetsManager::assetRequest(recorded("complete.mp3"));
  EXPECT_TRUE(answered.empty()) << "answered inside the request";
  EXPECT_TRUE(AssetsManager::isBusy());
  // The first request is already loading and is not counted, so three requests leave two waiting.
  EXPECT_EQ(AssetsManager::waitingCount(), 2u);

  // One turn finishes one sound and starts the next: the waiting count goes from 2 to 1 as
  // "wrong.mp3" leaves the queue to load.
  turn();
  EXPECT_EQ(answered, std::vector<std::string>{"correct.mp3"});
  EXPECT_EQ(AssetsManager::waitingCount(), 1u);
  turn();
  EXPECT_EQ(answered, (std::vector<std::string>{"correct.mp3", "wrong.mp3"}));
  turn();
  EXPECT_EQ(answered, (std::vector<std::string>{"correct.mp3", "wrong.mp3", "complete.mp3"}));
  EXPECT_FALSE(AssetsManager::isBusy());
}

struct FailureCase {
  const char* label;
  const char* name;
};

class AssetsManagerFailures : public AssetsManagerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AssetsManagerFailures, FailedLoadIsLoggedOnceNeverAnsweredAndTheQueueMovesOn) {
  // The failing request stands between two good ones: the first shows that the queue ran, the last
  // that the failure did not block it. Exactly one log line in total also rules out a second
  // report of the same failure.
  AssetsManager::assetRequest(recorded("correct.mp3"));
  AssetsManager::assetRequest(recorded(GetParam().name));
  AssetsManager::assetRequest(recorded("wrong.mp3"));
  settle();
  EXPECT_EQ(answered, (std::vector<std::string>{"correct.mp3", "wrong.mp3"}));
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(linesWith(GetParam().name).size(), 1u);
  EXPECT_FALSE(AssetsManager::isBusy());
}

INSTANTIATE_TEST_SUITE_P(Loads, AssetsManagerFailures,
                         ::testing::Values(FailureCase{"MissingFile", "missing.mp3"},
                                           FailureCase{"NotASound", "broken.mp3"},
                                           FailureCase{"AFolder", "{Unit 1}"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

TEST_F(AssetsManagerTest, FailedImageIsLoggedAndNeverAnswered) {
  bool called = false;
  AssetsManager::assetRequest(AssetRequest("none.png", AssetType::IMAGE, [&](const Asset&) { called = true; }, true));
  // Asked for after the image, so its answer shows that a failed image frees the queue as a failed
  // sound does.
  AssetsManager::assetRequest(recorded("correct.mp3"));
  settle();
  EXPECT_FALSE(called);
  EXPECT_EQ(linesWith("none.png").size(), 1u);
  EXPECT_EQ(answered, std::vector<std::string>{"correct.mp3"});
}

TEST_F(AssetsManagerTest, VideoRequestedWhileASoundLoadsIsAnsweredAfterIt) {
  std::vector<std::string> order;
  AssetsManager::assetRequest(AssetRequest("correct.mp3", AssetType::SOUND, [&](const Asset&) {
    order.push_back("sound");
  }, true));
  // A video path needs no loading, yet the request keeps its place behind the sound. That is why
  // nothing has been answered until settle() runs.
  AssetsManager::assetRequest(AssetRequest("intro.mp4", AssetType::SVIDEO, [&](const Asset& asset) {
    order.push_back(std::get<std::string>(asset));
  }, true));
  EXPECT_TRUE(order.empty());
  settle();
  EXPECT_EQ(order, (std::vector<std::string>{"sound", assets() + "videos/intro.mp4"}));
}

TEST_F(AssetsManagerTest, VideoIsStillAnsweredAfterAFailedSound) {
  std::vector<std::string> order;
  // The failed sound has no callback run to pass the turn on, so the video's answer shows that the
  // failure path starts the next request too.
  AssetsManager::assetRequest(recorded("missing.mp3"));
  AssetsManager::assetRequest(AssetRequest("intro.mp4", AssetType::SVIDEO, [&](const Asset& asset) {
    order.push_back(std::get<std::string>(asset));
  }, true));
  settle();
  EXPECT_EQ(order, std::vector<std::string>{assets() + "videos/intro.mp4"});
}

TEST_F(AssetsManagerTest, RequestFromACallbackWaitsBehindTheWaitingOnes) {
  AssetsManager::assetRequest(AssetRequest("correct.mp3", AssetType::SOUND, [&](const Asset&) {
    answered.push_back("correct.mp3");
    // Made while "wrong.mp3" is still waiting, so it joins the end of the queue. It does not run
    // ahead just because its caller was being answered.
    AssetsManager::assetRequest(recorded("complete.mp3"));
  }, true));
  AssetsManager::assetRequest(recorded("wrong.mp3"));
  settle();
  EXPECT_EQ(answered, (std::vector<std::string>{"correct.mp3", "wrong.mp3", "complete.mp3"}));
}

TEST_F(AssetsManagerTest, VideoRequestFromAVideoCallbackIsAnsweredAfterItsCaller) {
  std::vector<std::string> order;
  AssetsManager::assetRequest(AssetRequest("a.mp4", AssetType::SVIDEO, [&](const Asset&) {
    order.push_back("a");
    // Held until the outer callback has returned, so callbacks do not nest. It is still answered
    // before the outermost assetRequest returns, which is why this test needs no settle().
    AssetsManager::assetRequest(AssetRequest("b.mp4", AssetType::SVIDEO, [&](const Asset&) { order.push_back("b"); }, true));
    order.push_back("a returns");
  }, true));
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a returns", "b"}));
}

TEST_F(AssetsManagerTest, ModuleSubPathIsReadWhenTheRequestStarts) {
  showModule(HOME);
  AssetsManager::assetRequest(recorded("correct.mp3"));
  // Waits behind "correct.mp3" while the module changes. Its folder is worked out only when its
  // turn comes, so the length expected is that of UNIT1's file, not of the home module's.
  AssetsManager::assetRequest(recorded("word.mp3", false));
  showModule(UNIT1);
  settle();
  ASSERT_EQ(lengthsAnswered.size(), 2u);
  EXPECT_DOUBLE_EQ(lengthsAnswered[1], lengths().complete);
}

TEST_F(AssetsManagerTest, ThrowingCallbackIsReportedAndTheQueueMovesOn) {
  // The exception must stay inside the queue: if it escaped from settle() the test would fail, and
  // "wrong.mp3" would never be answered.
  AssetsManager::assetRequest(AssetRequest("correct.mp3", AssetType::SOUND, [](const Asset&) {
    throw std::runtime_error("callback broke");
  }, true));
  AssetsManager::assetRequest(recorded("wrong.mp3"));
  settle();
  EXPECT_EQ(answered, std::vector<std::string>{"wrong.mp3"});
  EXPECT_EQ(linesWith("callback broke").size(), 1u);
}

// An asset name comes from content and params: it must never name a file outside the assets folder.
struct RefusedCase {
  const char* label;
  // A std::string rather than a char pointer like its neighbours, so that it can carry a null
  // character in the middle.
  std::string name;
  const char* module;
};

class AssetsManagerRefusals : public AssetsManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AssetsManagerRefusals, NameLeadingOutsideTheAssetsIsLoggedAndNeverAnswered) {
  const RefusedCase& c = GetParam();
  // A real file outside the assets folder that each refused name could reach.
  fs::copy_file(root / "assets/sounds/correct.mp3", root / "outside.mp3");
  showModule(c.module);
  // Not global, so that the module's path becomes part of the result and is checked along with the
  // name. The good request after it shows that the queue goes on.
  AssetsManager::assetRequest(recorded(c.name, false));
  AssetsManager::assetRequest(recorded("correct.mp3"));
  settle();
  EXPECT_EQ(answered, std::vector<std::string>{"correct.mp3"});
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(linesWith("refused").size(), 1u);
}

TEST_P(AssetsManagerRefusals, VideoWithSuchANameGetsNoPath) {
  const RefusedCase& c = GetParam();
  showModule(c.module);
  // A video is answered without looking for its file, so a bad name cannot be caught by a failed
  // load; it has to be refused before a path is built.
  EXPECT_EQ(videoPath(c.name, false), "(none)");
  EXPECT_EQ(linesWith("refused").size(), 1u);
  EXPECT_FALSE(AssetsManager::isBusy());
  EXPECT_EQ(videoPath("intro.mp4", true), assets() + "videos/intro.mp4");
}

// From assets/sounds, "../../outside.mp3" climbs to the root folder. Where the steps end does not
// matter, though: in UNIT1 "a/../../../outside.mp3" only gets back to the sounds folder and is
// refused as well. The length 9 keeps the characters after the null, which a plain literal would
// cut off, leaving "..". In the last case the name is harmless and the parent steps come from the
// module.
INSTANTIATE_TEST_SUITE_P(
    Names, AssetsManagerRefusals,
    ::testing::Values(RefusedCase{"Empty", "", HOME},
                      RefusedCase{"Absolute", "/etc/hostname", HOME},
                      RefusedCase{"ParentOfKindFolder", "../../outside.mp3", HOME},
                      RefusedCase{"ParentInsideName", "a/../../../outside.mp3", UNIT1},
                      RefusedCase{"JustParent", "..", HOME},
                      RefusedCase{"NullCharacterHidingParent", std::string("..\0/x.mp3", 9), HOME},
                      RefusedCase{"ParentInModulePath", "outside.mp3", "externalSWF/../../../root.svg"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

// Links in the assets are followed: the file they lead to must lie in the assets folder too.
struct LinkCase {
  const char* label;
  const char* link;    // below assets/sounds
  const char* target;  // what the link holds
  const char* name;    // the sound asked for
  bool answered;
};

class AssetsManagerLinks : public AssetsManagerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AssetsManagerLinks, SoundThroughALinkIsReadOnlyInsideTheAssets) {
  const LinkCase& c = GetParam();
  // The copies are good sounds, so a missing answer cannot be put down to a file that would not
  // decode.
  fs::copy_file(root / "assets/sounds/correct.mp3", root / "outside.mp3");
  // Comparing the paths as plain text, without the separator after "assets", would take this
  // folder for part of the assets.
  fs::create_directories(root / "assets-old");  // starts as the assets folder does
  fs::copy_file(root / "assets/sounds/correct.mp3", root / "assets-old/correct.mp3");
  // A relative target counts from the link's own folder: from assets/sounds, "../../outside.mp3"
  // leads to the root folder and "wrong.mp3" to the file beside the link.
  fs::create_symlink(c.target, root / "assets/sounds" / c.link);
  AssetsManager::assetRequest(recorded(c.name));
  settle();
  EXPECT_EQ(answered.size(), c.answered ? 1u : 0u);
  EXPECT_EQ(linesWith("through a link").size(), c.answered ? 0u : 1u);
}

// "FolderOutside" links a folder, not the file asked for, so every part of the path has to be
// resolved, not just its last name. "FileInside" shows that links as such are allowed.
INSTANTIATE_TEST_SUITE_P(
    Links, AssetsManagerLinks,
    ::testing::Values(LinkCase{"FileOutside", "linked.mp3", "../../outside.mp3", "linked.mp3", false},
                      LinkCase{"FolderOutside", "more", "../../assets-old", "more/correct.mp3", false},
                      LinkCase{"AbsoluteOutside", "absolute.mp3", "/etc/hostname", "absolute.mp3", false},
                      LinkCase{"FileInside", "alias.mp3", "wrong.mp3", "alias.mp3", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssetsManagerTest, AssetsFolderThatIsItselfALinkStillServes) {
  // Every asset now resolves to somewhere below assets-elsewhere, so the check has to compare with
  // the resolved assets folder; against root/assets as written, each file would count as outside.
  fs::rename(root / "assets", root / "assets-elsewhere");
  fs::create_symlink("assets-elsewhere", root / "assets");
  AssetsManager::assetRequest(recorded("correct.mp3"));
  settle();
  EXPECT_EQ(answered, std::vector<std::string>{"correct.mp3"});
}

TEST_F(AssetsManagerTest, RequestOfAnOwnerThatIsGoneIsDroppedAndTheQueueMovesOn) {
  auto owner = std::make_shared<Owner>();
  bool called = false;
  AssetsManager::assetRequest(AssetRequest("correct.mp3", AssetType::SOUND, [&](const Asset&) { called = true; }, true,
                                           owner));
  // Two requests of one owner, so that both states are covered: the first is loading when the
  // owner goes, the second still waiting.
  AssetsManager::assetRequest(AssetRequest("wrong.mp3", AssetType::SOUND, [&](const Asset&) { called = true; }, true,
                                           owner));
  AssetsManager::assetRequest(recorded("complete.mp3"));
  // This releases the test's only reference. The request must not keep the owner alive itself, or
  // the callbacks would run.
  owner.reset();
  settle();
  EXPECT_FALSE(called);
  EXPECT_EQ(answered, std::vector<std::string>{"complete.mp3"});
}

TEST_F(AssetsManagerTest, RequestOfADestroyedOwnerIsDroppedAndTheQueueMovesOn) {
  auto component = std::make_shared<PageComponent>();
  AssetsManager::assetRequest(
      AssetRequest("correct.mp3", AssetType::SOUND, [&](const Asset&) { component->done(); }, true, component));
  AssetsManager::assetRequest(recorded("complete.mp3"));
  // The component still exists, since this test holds it, so checking only whether the owner is
  // alive would let the callback through. Being destroyed has to count as well, and `calls`
  // staying 0 shows that it does.
  component->destroy();
  settle();
  EXPECT_EQ(component->calls, 0);
  EXPECT_EQ(answered, std::vector<std::string>{"complete.mp3"});
}

}  // namespace
}  // namespace gr::vop::zerva::testing
