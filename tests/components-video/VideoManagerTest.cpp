/*
 * Checks VideoManager through the signals its observers hear and the state of its player. The
 * manager is used through static calls, so the fixture clears it after each test. The usual order
 * is init with the stage, register observers, load, play, then step the clock. Loading sends
 * "activated", reaching the end sends "finished" and reset sends "deactivated"; playback itself
 * begins only after a start delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/display/video/RVideo.h"
#include "core/display/video/VidEvent.h"
#include "core/display/video/VideoManager.h"
#include "tests/components-video/VideoTestSupport.h"

namespace tavrin::testing {
namespace {

using gr::vop::VideoManager;
using Strings = std::vector<std::string>;

// Covers x from 100 to 500 and y from 50 to 350; the tap positions in the tests below are chosen
// against these edges.
const platform::Rectangle VIEWPORT{100, 50, 400, 300};

class VideoManagerTest : public VideoTest {};

TEST_F(VideoManagerTest, ObserversHearSignalsInRegistrationOrder) {
  initVideo();
  Strings log;
  // Both observers write to one log, because their separate lists could not show who heard a
  // signal first.
  auto first = std::make_shared<RecordingObserver>("first", &log);
  auto second = std::make_shared<RecordingObserver>("second", &log);
  VideoManager::registerObserver(first);
  VideoManager::registerObserver(second);

  VideoManager::loadVideo(introFile().string(), VIEWPORT);
  VideoManager::playVideo();
  // Past the end of the four-second video, so "finished" is sent before the reset.
  stepTo(5000);
  VideoManager::reset();

  EXPECT_EQ(log, (Strings{"first:activated", "second:activated", "first:finished", "second:finished",
                          "first:deactivated", "second:deactivated"}));
}

TEST_F(VideoManagerTest, LoadedVideoShowsOnTopOfTheStageInItsViewport) {
  initVideo();
  // Something already on the stage, so that being last among the children proves the player was
  // put on top.
  runtime.stage()->addChild(std::make_shared<platform::Container>());
  // The flags after the viewport are interaction, full screen and looping, in that order.
  VideoManager::loadVideo(introFile().string(), VIEWPORT, false, true);
  VideoManager::playVideo();
  stepTo(500);

  auto player = std::dynamic_pointer_cast<gr::vop::RVideo>(VideoManager::player());
  ASSERT_TRUE(player);
  EXPECT_EQ(runtime.stage()->children().back(), player);
  ASSERT_TRUE(player->video());
  EXPECT_TRUE(player->video()->visible());
  EXPECT_EQ(player->video()->viewport().x, VIEWPORT.x);
  EXPECT_EQ(player->video()->viewport().height, VIEWPORT.height);
  EXPECT_TRUE(VideoManager::isFullScreen());
  // The state is a pointer that may be null, so it is checked before it is read.
  ASSERT_NE(player->state(), nullptr);
  EXPECT_EQ(*player->state(), gr::vop::VideoState::PLAYING);
}

TEST_F(VideoManagerTest, ResetTakesThePlayerOffAndForgetsTheVideo) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo(introFile().string(), VIEWPORT, true, true);
  VideoManager::reset();
  // This point is inside the viewport and interaction was switched on, so only the reset can keep
  // the tap from being reported.
  tap(200, 100);

  EXPECT_EQ(VideoManager::player()->parent(), nullptr);
  EXPECT_FALSE(VideoManager::viewport().has_value());
  EXPECT_FALSE(VideoManager::isFullScreen());
  EXPECT_EQ(observer->heard, (Strings{"activated", "deactivated"}));
}

// A missing file is still announced as "activated" on loading. The failure then ends as
// "finished", so observers that wait for the end are not left waiting.
TEST_F(VideoManagerTest, LoadingMissingFileReportsAndFinishes) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo("/nowhere/absent-video.mp4", VIEWPORT);
  VideoManager::playVideo();
  stepTo(400);

  EXPECT_EQ(observer->heard, (Strings{"activated", "finished"}));
  EXPECT_TRUE(reported("absent-video.mp4"));
}

TEST_F(VideoManagerTest, PauseWithinStartDelayCancelsTheStart) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo(introFile().string(), VIEWPORT);
  VideoManager::playVideo();
  stepTo(100);
  VideoManager::pauseVideo();
  // Well past the time at which a started video would have ended, so the absence of "finished"
  // shows that the delayed start was dropped.
  stepTo(6000);

  EXPECT_EQ(observer->heard, (Strings{"activated"}));
}

TEST_F(VideoManagerTest, LoopingVideoStartsAgainInsteadOfFinishing) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo(introFile().string(), VIEWPORT, false, false, true);
  VideoManager::playVideo();
  // Longer than two runs of the four-second video, so a missing restart would have shown as
  // "finished".
  stepTo(9000);

  EXPECT_EQ(observer->heard, (Strings{"activated"}));
  EXPECT_EQ(VideoManager::player()->stream()->status(), platform::VideoStatus::Playing);
}

TEST_F(VideoManagerTest, PlayerSeeksToTheGivenSecondAndPlaysOnFromThere) {
  initVideo();
  VideoManager::loadVideo(introFile().string(), VIEWPORT);
  VideoManager::playVideo();
  stepTo(500);
  VideoManager::pauseVideo();
  const auto player = VideoManager::player();
  // Seeking while paused moves the time at once and leaves the player paused.
  player->seekTo(2.5);
  EXPECT_DOUBLE_EQ(player->time(), 2.5);
  EXPECT_EQ(*player->state(), gr::vop::VideoState::PAUSED);
  VideoManager::playVideo();
  // The clock goes from 500 to 1500 ms, so at most one second can be played from 2.5, which gives
  // the upper limit of 3.5. Starting from the beginning again would fail the lower one.
  stepTo(1500);
  EXPECT_GT(player->time(), 2.5);
  EXPECT_LT(player->time(), 3.5);
}

TEST_F(VideoManagerTest, PlayerSendsLoadedOnceReadyAfterAStartAndAfterASeek) {
  initVideo();
  const auto player = VideoManager::player();
  int loaded = 0;
  // Added before the load so that the first LOADED event is counted.
  player->platform::EventDispatcher::addEventListener(gr::vop::VidEvent::LOADED,
                                                      [&loaded](platform::Event&) { ++loaded; });
  VideoManager::loadVideo(introFile().string(), VIEWPORT);
  VideoManager::playVideo();
  stepTo(1000);
  EXPECT_EQ(loaded, 1);
  player->seekTo(1);
  stepTo(1500);
  EXPECT_EQ(loaded, 2);
}

// Signals can be sent by hand without a loaded video, which keeps this test to the observer list
// alone.
TEST_F(VideoManagerTest, RegisteringTwiceKeepsOneEntry) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::registerObserver(observer);
  VideoManager::notifyObserversForEvent("finished");

  EXPECT_EQ(observer->heard, (Strings{"finished"}));
  VideoManager::clearObservers();
  EXPECT_EQ(VideoManager::observerCount(), 0u);
}

TEST_F(VideoManagerTest, ObserverUnregisteringDuringNotificationLeavesTheOthersNotified) {
  initVideo();
  Strings log;
  auto first = std::make_shared<RecordingObserver>("first", &log);
  auto second = std::make_shared<RecordingObserver>("second", &log);
  // Removes the observer from the list while the manager is still notifying it. The test's own
  // pointer keeps the object alive during that call.
  first->onSignal = [&first](const std::string&) { VideoManager::unregister(first.get()); };
  VideoManager::registerObserver(first);
  VideoManager::registerObserver(second);
  VideoManager::notifyObserversForEvent("finished");
  VideoManager::notifyObserversForEvent("finished");

  // The second observer must not be skipped in the round in which the first one leaves; in the
  // next round it is the only one left.
  EXPECT_EQ(log, (Strings{"first:finished", "second:finished", "second:finished"}));
}

// Registering works before init, but load, play and reset do nothing and send no signal, so
// callers need not check first.
TEST_F(VideoManagerTest, OperationsBeforeInitAreIgnored) {
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo(introFile().string(), VIEWPORT);
  VideoManager::playVideo();
  stepTo(500);
  VideoManager::reset();

  EXPECT_TRUE(observer->heard.empty());
  EXPECT_FALSE(VideoManager::isAvailable());
}

struct ClickCase {
  double x, y;
  bool interaction;
};

class VideoManagerClickTest : public VideoTest, public ::testing::WithParamInterface<ClickCase> {};

// The tap comes straight after loading, without playVideo, so a loaded video already takes clicks.
TEST_P(VideoManagerClickTest, ClickReportsInteractionOnlyInsideViewportEdgesIncluded) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo(introFile().string(), VIEWPORT, true);
  tap(GetParam().x, GetParam().y);

  const Strings expected = GetParam().interaction ? Strings{"activated", "interaction"} : Strings{"activated"};
  EXPECT_EQ(observer->heard, expected);
}

// (100, 50) and (500, 350) are the viewport's opposite corners and count as inside; 99 and 351 are
// one point beyond the left and bottom edges.
INSTANTIATE_TEST_SUITE_P(Points, VideoManagerClickTest,
                         ::testing::Values(ClickCase{300, 200, true}, ClickCase{100, 50, true},
                                           ClickCase{500, 350, true}, ClickCase{99, 200, false},
                                           ClickCase{300, 351, false}));

TEST_F(VideoManagerTest, ClicksAreIgnoredWithoutInteraction) {
  initVideo();
  auto observer = std::make_shared<RecordingObserver>("o");
  VideoManager::registerObserver(observer);
  VideoManager::loadVideo(introFile().string(), VIEWPORT, false);
  // The same point is reported in the click cases above; here only the interaction flag differs.
  tap(300, 200);

  EXPECT_EQ(observer->heard, (Strings{"activated"}));
}

}  // namespace
}  // namespace tavrin::testing
