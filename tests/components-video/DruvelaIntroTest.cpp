/*
 * Plays the intro on a virtual clock and checks the ways it can end: the video finishes, a tap
 * lands in its band, the file is missing or the video service was not set up. Each test counts
 * COMPLETE events from the intro and, through an observer standing for the main application, the
 * signals that VideoManager sends. The clock has to be stepped for playback to start and end,
 * while a tap ends the intro at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/display/DruvelaIntro.h"
#include "core/display/video/VideoManager.h"
#include "platform/events/Event.h"
#include "tests/components-video/VideoTestSupport.h"

namespace tavrin::testing {
namespace {

using gr::vop::VideoManager;
using Strings = std::vector<std::string>;

class DruvelaIntroTest : public VideoTest {
 protected:
  /** The intro after the main application registered, with its completions counted. */
  std::shared_ptr<DruvelaIntro> startIntro() {
    // Registered before the intro exists, so that the observer also hears the "activated" signal
    // of the intro's own video.
    VideoManager::registerObserver(main);
    auto intro = DruvelaIntro::create();
    intro->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { ++completions; });
    return intro;
  }

  /** Whether the player holds no video open any more (its decoder let go). */
  static bool playerHoldsNoVideo() {
    // With no video open, the stream reports a width and a duration of zero.
    const auto& stream = VideoManager::player()->stream();
    return stream->videoWidth() == 0 && stream->durationMs() == 0;
  }

  std::shared_ptr<RecordingObserver> main = std::make_shared<RecordingObserver>("main");
  int completions = 0;
};

TEST_F(DruvelaIntroTest, EndsWhenTheVideoFinishesAfterFourSeconds) {
  initVideo();
  auto intro = startIntro();
  ASSERT_TRUE(VideoManager::viewport().has_value());
  EXPECT_EQ(VideoManager::viewport()->y, 96);
  EXPECT_EQ(VideoManager::viewport()->height, 576);
  EXPECT_EQ(VideoManager::viewport()->width, 1024);
  EXPECT_TRUE(VideoManager::isFullScreen());

  // The video lasts about four seconds after the start delay, so 3900 ms is just before its end
  // and 4300 ms just after.
  stepTo(VideoManager::START_DELAY_MS + 3900);
  EXPECT_EQ(completions, 0);
  stepTo(VideoManager::START_DELAY_MS + 4300);

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(main->heard, (Strings{"activated", "finished", "deactivated"}));
  // Only the main observer is left in the list once the intro is over.
  EXPECT_EQ(VideoManager::observerCount(), 1u);
  EXPECT_TRUE(playerHoldsNoVideo());
  // Running the clock on shows that the end is not announced twice.
  stepTo(10000);
  EXPECT_EQ(completions, 1);
}

struct TapCase {
  double x, y;
};

class DruvelaIntroTapTest : public DruvelaIntroTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DruvelaIntroTapTest, TapInsideBandEndsAtOnce) {
  initVideo();
  auto intro = startIntro();
  stepTo(1000);
  EXPECT_FALSE(playerHoldsNoVideo());
  tap(GetParam().x, GetParam().y);

  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(intro->isOver());
  EXPECT_TRUE(playerHoldsNoVideo());
  // A tap gives "interaction" where a video that plays to its end gives "finished"; "deactivated"
  // follows in both.
  EXPECT_EQ(main->heard, (Strings{"activated", "interaction", "deactivated"}));
  EXPECT_EQ(VideoManager::player()->parent(), nullptr);
}

// The band covers x from 0 to 1024 and y from 96 to 96 + 576 = 672. The last four points lie
// exactly on its edges, which count as inside.
INSTANTIATE_TEST_SUITE_P(Band, DruvelaIntroTapTest,
                         ::testing::Values(TapCase{512, 384}, TapCase{512, 96}, TapCase{512, 672}, TapCase{0, 300},
                                           TapCase{1024, 300}));

class DruvelaIntroOutsideTest : public DruvelaIntroTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DruvelaIntroOutsideTest, TapJustOutsideBandDoesNothing) {
  initVideo();
  auto intro = startIntro();
  stepTo(1000);
  tap(GetParam().x, GetParam().y);
  stepTo(1500);

  EXPECT_EQ(completions, 0);
  EXPECT_EQ(main->heard, (Strings{"activated"}));
  EXPECT_NE(VideoManager::player()->parent(), nullptr);
}

// One point above the band and one point below it.
INSTANTIATE_TEST_SUITE_P(Outside, DruvelaIntroOutsideTest, ::testing::Values(TapCase{512, 95}, TapCase{512, 673}));

TEST_F(DruvelaIntroTest, MissingIntroFileEndsTheIntro) {
  // The folder tree is there but holds no video, so only the file itself is missing.
  const auto empty = fs::temp_directory_path() / ("tavrin-video-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-none");
  fs::create_directories(empty / "assets" / "videos");
  useRoot(empty);
  initVideo();
  auto intro = startIntro();
  stepTo(VideoManager::START_DELAY_MS + 200);

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(main->heard, (Strings{"activated", "finished", "deactivated"}));
  EXPECT_TRUE(reported("intro.mp4"));
  // The checks above are EXPECTs, which do not leave the test, so the folder is removed even if
  // one fails.
  fs::remove_all(empty);
}

// Without initVideo the intro still ends, but only once the clock moves, so a listener added right
// after create hears it. No video was loaded, so the observer hears nothing.
TEST_F(DruvelaIntroTest, VideoServiceNotReadyEndsTheIntro) {
  auto intro = startIntro();
  EXPECT_EQ(completions, 0);
  stepTo(100);

  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(main->heard.empty());
}

}  // namespace
}  // namespace tavrin::testing
