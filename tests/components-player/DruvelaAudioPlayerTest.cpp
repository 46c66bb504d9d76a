/*
 * Exercises the audio player through taps, pointer moves, file loads and virtual time, and reads
 * the outcome from its controls, its events and the narration's state. Tests begin with place for
 * a bare player, or with ready for one whose narration can be played at once. settle gives a load
 * time to finish, and runFor or frame lets tweens and position polling go on. Event counters count
 * from the moment they are attached, so where they are made decides which events a test sees.
 * AudioManager, RefreshManager and the tweens are shared state that the player has to enter and
 * leave properly.
 */
#include <cmath>

#include "PlayerFixture.h"
#include "core/enum/ButtonState.h"
#include "platform/tween/Tweens.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::zerva::RefreshManager;

class DruvelaAudioPlayerTest : public PlayerTest {};

TEST_F(DruvelaAudioPlayerTest, CreationInstallsHiddenInactivePlayerAsFirstObserver) {
  place();
  EXPECT_EQ(AudioManager::audioPlayer().get(), player.get());
  ASSERT_FALSE(RefreshManager::observers().empty());
  EXPECT_EQ(RefreshManager::observers().front().get(), static_cast<gr::vop::zerva::IRefreshObserver*>(player.get()));
  EXPECT_FALSE(player->visible());
  EXPECT_EQ(player->alpha(), 0);
  EXPECT_FALSE(player->isActivated());
  EXPECT_EQ(player->progress(), 0);
  // A new player starts at full volume: step 5, with every indicator lit.
  EXPECT_EQ(player->volumeControl()->step(), 5);
  for (const auto& indicator : player->volumeControl()->indicators()) EXPECT_TRUE(indicator->isON());
  EXPECT_EQ(player->playButton()->state(), ButtonState::UP);
}

TEST_F(DruvelaAudioPlayerTest, ActivateSlidesUpIntoPlaceWhileFadingIn) {
  place();
  player->activate();
  EXPECT_TRUE(player->visible());
  EXPECT_EQ(player->x(), PLAYER_X);
  // The slide starts 20 points below the final place, and activate sets that start at once, before
  // any time has passed.
  EXPECT_EQ(player->y(), PLAYER_Y + 20);
  runFor(200);
  EXPECT_GT(player->alpha(), 0);
  EXPECT_LT(player->alpha(), 1);
  EXPECT_LT(player->y(), PLAYER_Y + 20);
  EXPECT_GT(player->y(), PLAYER_Y);
  // Brings the total to 450 ms, past the end of the slide, so position and alpha can be compared
  // exactly.
  runFor(250);
  EXPECT_EQ(player->y(), PLAYER_Y);
  EXPECT_EQ(player->alpha(), 1);
}

TEST_F(DruvelaAudioPlayerTest, DeactivateSlidesDownFadesOutAndStops) {
  ready();
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  tapPlay();
  runFor(300);
  player->deactivate();
  // The sound stops within the call, while the slide merely begins: position and visibility are
  // still unchanged here, and the player is hidden when the fade is over.
  EXPECT_EQ(*stopped, 1);
  EXPECT_NE(narration()->state(), SoundObject::IS_PLAYING);
  EXPECT_EQ(player->y(), PLAYER_Y);
  EXPECT_TRUE(player->visible());
  runFor(200);
  EXPECT_GT(player->y(), PLAYER_Y);
  runFor(250);
  EXPECT_EQ(player->y(), PLAYER_Y + 20);
  EXPECT_EQ(player->alpha(), 0);
  EXPECT_FALSE(player->visible());
}

TEST_F(DruvelaAudioPlayerTest, DeactivateOnHiddenPlayerStaysInvisibleAndReportsStop) {
  place();
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  player->deactivate();
  // Looks in the middle of the hide time as well as after it, because a hide that first made the
  // player visible would flash it on the page. The stop event is sent even though nothing was
  // playing.
  runFor(100);
  EXPECT_FALSE(player->visible());
  runFor(400);
  EXPECT_FALSE(player->visible());
  EXPECT_EQ(*stopped, 1);
}

TEST_F(DruvelaAudioPlayerTest, ShowStartedDuringHideReplacesIt) {
  ready();
  player->deactivate();
  runFor(200);
  player->activate();
  // Runs well past the point where the interrupted hide would have ended. If that tween were still
  // alive, it would make the player invisible again and leave it 20 points too low.
  runFor(450);
  EXPECT_TRUE(player->visible());
  EXPECT_EQ(player->alpha(), 1);
  EXPECT_EQ(player->y(), PLAYER_Y);
}

TEST_F(DruvelaAudioPlayerTest, SourceRegistersNarrationWithoutPlaying) {
  place();
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  player->setSource("narration.mp3");
  // There was no earlier source to stop, so no stop event is sent;
  // NewSourceStopsThePreviousNarration covers the other case.
  EXPECT_EQ(*stopped, 0);
  settle();
  ASSERT_TRUE(narration());
  EXPECT_TRUE(narration()->belongsToPlayer());
  EXPECT_FALSE(narration()->autoPlay());
  EXPECT_EQ(narration()->state(), SoundObject::IS_STOPPED);
}

TEST_F(DruvelaAudioPlayerTest, NewSourceStopsThePreviousNarration) {
  ready();
  tapPlay();
  runFor(300);
  // Attached after playback has begun, so the single event counted comes from setSource. Play
  // button and progress have to be reset as well, as they would otherwise still show the old
  // narration.
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  player->setSource("other.mp3");
  EXPECT_EQ(*stopped, 1);
  EXPECT_EQ(narration()->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(player->playButton()->state(), ButtonState::UP);
  EXPECT_EQ(player->progress(), 0);
  EXPECT_EQ(player->source(), "other.mp3");
}

TEST_F(DruvelaAudioPlayerTest, PlayPauseResumeKeepsThePosition) {
  ready();
  auto started = count(MediaPlayerEvent::STARTED_PLAYING);
  auto paused = count(MediaPlayerEvent::PAUSED);
  tapPlay();
  EXPECT_EQ(player->playButton()->state(), ButtonState::DOWN);
  EXPECT_EQ(narration()->state(), SoundObject::IS_PLAYING);
  EXPECT_EQ(*started, 1);
  runFor(500);
  EXPECT_GT(player->progress(), 300);
  EXPECT_GT(player->progressControl()->handle()->x(), 0);
  tapPlay();
  EXPECT_EQ(narration()->state(), SoundObject::IS_PAUSED);
  EXPECT_EQ(*paused, 1);
  // Both values are taken at the pause: the shown progress must not move during the next 500 ms,
  // and the resumed sound has to go on from the pause position. Resuming sends STARTED_PLAYING a
  // second time.
  const double at = narration()->pausePosition();
  const int shown = player->progress();
  runFor(500);
  EXPECT_EQ(player->progress(), shown);
  tapPlay();
  EXPECT_EQ(*started, 2);
  EXPECT_NEAR(narration()->position(), at, 1);
}

TEST_F(DruvelaAudioPlayerTest, StopWhilePausedRewindsToTheStart) {
  ready();
  tapPlay();
  runFor(500);
  tapPlay();
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  // A stop during a pause has to discard the pause position too, or the next play would go on from
  // there instead of from 0.
  tapStop();
  EXPECT_EQ(*stopped, 1);
  EXPECT_EQ(player->progress(), 0);
  EXPECT_EQ(player->progressControl()->handle()->x(), 0);
  tapPlay();
  EXPECT_NEAR(narration()->position(), 0, 1);
}

TEST_F(DruvelaAudioPlayerTest, NaturalEndStopsAndResetsTheControls) {
  ready();
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  tapPlay();
  // The 200 ms beyond the length give the player time to notice the end. No button is tapped, so
  // the event and the reset come from the sound finishing.
  runFor(narrationLength() + 200);
  EXPECT_EQ(*stopped, 1);
  EXPECT_EQ(player->playButton()->state(), ButtonState::UP);
  EXPECT_EQ(player->progress(), 0);
  EXPECT_FALSE(player->isPolling());
}

TEST_F(DruvelaAudioPlayerTest, PlayWithoutSourceOrUnknownSoundDoesNothing) {
  place();
  auto started = count(MediaPlayerEvent::STARTED_PLAYING);
  player->playAudio();
  EXPECT_EQ(*started, 0);
  player->setSource("narration.mp3");
  settle();
  // Forgets the registered sound while the player keeps its source, so playAudio has a name but
  // finds no sound for it. This differs from a sound that is still loading, for which
  // STARTED_PLAYING is sent.
  AudioManager::clear();
  player->playAudio();
  EXPECT_EQ(*started, 0);
  EXPECT_FALSE(player->isPolling());
}

TEST_F(DruvelaAudioPlayerTest, ReleasingTheHandleMidTrackWhilePausedSeeksToTheMiddle) {
  ready();
  tapPlay();
  runFor(200);
  // Paused before the drag, so that playback does not move the position while the handle is held.
  tapPlay();
  auto updated = std::make_shared<int>(0);
  // The qualified name selects the dispatcher's own overload, which takes a function with an event
  // argument. The counter is shared with the listener, so it stays valid for as long as the
  // listener exists.
  player->progressControl()->platform::EventDispatcher::addEventListener(
      MediaPlayerEvent::PROGRESS_UPDATED, [updated](platform::Event&) { ++*updated; });
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  EXPECT_EQ(player->progressControl()->handle()->currentFrame(), 2);
  // Pointer positions are in stage coordinates, so the player's and the track's offsets are added;
  // the handle's x counts from the start of the track.
  const double middle = PLAYER_X + TRACK_X + TRACK_LENGTH / 2;
  runtime.pointerMove(middle, from.y);
  frame();
  EXPECT_EQ(player->progressControl()->handle()->x(), TRACK_LENGTH / 2);
  runtime.pointerUp(middle, from.y);
  EXPECT_EQ(*updated, 1);
  EXPECT_EQ(player->progressControl()->handle()->currentFrame(), 1);
  // The control works with the length cut to whole milliseconds, so half of the cut value is
  // expected.
  const double half = static_cast<int>(narrationLength()) / 2.0;
  EXPECT_NEAR(player->progress(), half, 1);
  tapPlay();
  EXPECT_NEAR(narration()->position(), half, 2);
}

TEST_F(DruvelaAudioPlayerTest, HandleHeldBeyondTheTrackStaysWhereThePointerLastWasInside) {
  ready();
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  runtime.pointerMove(PLAYER_X + TRACK_X + 60, from.y);
  frame();
  // Positions off the track are ignored rather than clamped: the handle stays at 60 instead of
  // jumping to the end here, or to 0 for the move to the left below.
  runtime.pointerMove(PLAYER_X + TRACK_X + TRACK_LENGTH + 80, from.y);
  frame();
  EXPECT_EQ(player->progressControl()->handle()->x(), 60);
  runtime.pointerMove(PLAYER_X + TRACK_X - 30, from.y);
  frame();
  EXPECT_EQ(player->progressControl()->handle()->x(), 60);
  runtime.pointerUp(PLAYER_X + TRACK_X - 30, from.y);
}

TEST_F(DruvelaAudioPlayerTest, HeldHandleScalesUpAndBack) {
  ready();
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  // Long enough for the growing tween to finish, as the scale is compared with its end value.
  runFor(350);
  EXPECT_DOUBLE_EQ(player->progressControl()->handle()->scaleX(), 1.5);
  runtime.pointerUp(from.x + 500, from.y + 300);  // released outside still ends the drag
  runFor(350);
  EXPECT_DOUBLE_EQ(player->progressControl()->handle()->scaleY(), 1);
  EXPECT_FALSE(player->progressControl()->isDragging());
}

TEST_F(DruvelaAudioPlayerTest, MuteAtStepThreeThenUnmuteReturnsToStepThree) {
  ready();
  // tapStep counts from 0 and the step from 1, so index 2 selects step 3.
  tapStep(2);
  EXPECT_EQ(player->volumeControl()->step(), 3);
  // Muting sets the step to 0 and darkens the indicators, so the earlier step has to be remembered
  // elsewhere for the second tap to restore it.
  tapMute();
  EXPECT_EQ(player->volumeControl()->step(), 0);
  EXPECT_EQ(player->volumeControl()->volumeButton()->state(), ButtonState::DOWN);
  for (const auto& indicator : player->volumeControl()->indicators()) EXPECT_FALSE(indicator->isON());
  tapMute();
  EXPECT_EQ(player->volumeControl()->step(), 3);
  int on = 0;
  for (const auto& indicator : player->volumeControl()->indicators()) on += indicator->isON();
  EXPECT_EQ(on, 3);
}

TEST_F(DruvelaAudioPlayerTest, ChoosingAStepWhileMutedUnmutes) {
  ready();
  tapMute();
  // Index 1 selects step 2, and 2 / 5 gives the volume 0.4. The button has to return to UP, or the
  // next tap on it would not match what is shown.
  tapStep(1);
  EXPECT_EQ(player->volumeControl()->step(), 2);
  EXPECT_DOUBLE_EQ(player->volumeControl()->volume(), 0.4);
  EXPECT_EQ(player->volumeControl()->volumeButton()->state(), ButtonState::UP);
}

TEST_F(DruvelaAudioPlayerTest, VolumeAppliesAtPlayStartAndAtOnceWhilePlaying) {
  ready();
  tapStep(0);
  tapPlay();
  ASSERT_TRUE(narration()->channel());
  // The step was chosen before a channel existed, so its volume, 1 / 5 = 0.2, has to be applied
  // when playback starts. The later changes reach the running channel directly.
  EXPECT_NEAR(narration()->channel()->volume(), 0.2, 1e-6);
  tapStep(3);
  EXPECT_NEAR(narration()->channel()->volume(), 0.8, 1e-6);
  tapMute();
  EXPECT_NEAR(narration()->channel()->volume(), 0, 1e-6);
}

TEST_F(DruvelaAudioPlayerTest, OnTouchScreenVolumeIsHiddenAndTrackMovesDown) {
  // Set before ready, so that the player is built with the property in place.
  gr::vop::zerva::AppPropsManager::setProp(gr::vop::zerva::CommonProps::HAS_TOUCHSCREEN, platform::Value(true));
  ready();
  EXPECT_FALSE(player->volumeControl()->visible());
  EXPECT_EQ(player->progressControl()->y(), 39);
  tapPlay();
  ASSERT_TRUE(narration()->channel());
  // With the volume control hidden, the user has no way to raise the volume, so the narration has
  // to play at full volume.
  EXPECT_NEAR(narration()->channel()->volume(), 1, 1e-6);
}

TEST_F(DruvelaAudioPlayerTest, RefreshStopsTheNarration) {
  ready();
  tapPlay();
  runFor(300);
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  // The player is a registered observer, so the request reaches it without a direct call.
  RefreshManager::refreshRequest();
  EXPECT_EQ(*stopped, 1);
  EXPECT_EQ(narration()->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(player->progress(), 0);
}

TEST_F(DruvelaAudioPlayerTest, StopAllWithoutSparingThePlayerStopsIt) {
  ready();
  tapPlay();
  auto stopped = count(MediaPlayerEvent::STOPPED_PLAYING);
  AudioManager::stopAll();
  EXPECT_EQ(*stopped, 1);
  EXPECT_EQ(player->playButton()->state(), ButtonState::UP);
}

TEST_F(DruvelaAudioPlayerTest, InactivePlayerIgnoresItsControls) {
  place();
  player->setSource("narration.mp3");
  settle();
  // Shown and placed by hand, so that the tap really lands on the play button. Without this the
  // test would pass simply because the player is hidden, not because it is inactive.
  player->setVisible(true);
  player->setAlpha(1);
  player->setX(PLAYER_X);
  player->setY(PLAYER_Y);
  auto started = count(MediaPlayerEvent::STARTED_PLAYING);
  tapPlay();
  EXPECT_EQ(*started, 0);
  EXPECT_EQ(narration()->state(), SoundObject::IS_STOPPED);
}

// Mended faults.

TEST_F(DruvelaAudioPlayerTest, EveryListenerOfStartedPlayingHearsIt) {
  ready();
  int first = 0, second = 0, third = 0;
  // Has to live until the tap, since the second listener holds it weakly.
  auto owner = std::make_shared<platform::Object>();
  // The three listeners take different routes: a free function, a function bound to an owner, and
  // the dispatcher's plain function. None of them may replace another.
  player->addEventListener(MediaPlayerEvent::STARTED_PLAYING, gr::vop::EventListener([&] { ++first; }));
  player->addEventListener(MediaPlayerEvent::STARTED_PLAYING,
                           gr::vop::EventListener(platform::WeakObject(owner), [&] { ++second; }));
  player->platform::EventDispatcher::addEventListener(MediaPlayerEvent::STARTED_PLAYING,
                                                      [&](platform::Event&) { ++third; });
  tapPlay();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 1);
}

TEST_F(DruvelaAudioPlayerTest, RemovedListenerOfPlayerEventIsNotCalled) {
  ready();
  int heard = 0;
  gr::vop::EventListener listener([&] { ++heard; });
  player->addEventListener(MediaPlayerEvent::PAUSED, listener);
  player->removeEventListener(MediaPlayerEvent::PAUSED, listener);
  // The two taps play and then pause, so PAUSED is really sent while nobody listens.
  tapPlay();
  tapPlay();
  EXPECT_EQ(heard, 0);
}

// A page that waits for "startedPlaying" must not stay hidden because the narration is still on
// its way, or never comes.
TEST_F(DruvelaAudioPlayerTest, StartedPlayingIsSentWhileTheNarrationStillLoads) {
  place();
  player->activate();
  auto started = count(MediaPlayerEvent::STARTED_PLAYING);
  player->setSource("narration.mp3");
  // Called before settle, while the file is still on its way. The wish to play has to be kept, so
  // that the sound starts by itself after the load.
  player->playAudio();
  EXPECT_EQ(*started, 1);
  settle();
  frame();
  EXPECT_EQ(*started, 1) << "sent once, not again when the file arrives";
  EXPECT_EQ(narration()->state(), SoundObject::IS_PLAYING);
  // The length is known once the file is there; the control stores it cut to whole milliseconds.
  EXPECT_EQ(player->progressControl()->duration(), static_cast<int>(narrationLength()));
  runFor(500);
  EXPECT_GT(player->progressControl()->handle()->x(), 0);
}

TEST_F(DruvelaAudioPlayerTest, StartedPlayingIsSentForANarrationThatFailedToLoad) {
  place();
  player->activate();
  auto started = count(MediaPlayerEvent::STARTED_PLAYING);
  player->setSource("broken.mp3");
  settle();
  player->playAudio();
  EXPECT_EQ(*started, 1);
  // Leaves time for a late repeat of the event or a wandering handle to show up.
  runFor(1000);
  EXPECT_EQ(*started, 1);
  EXPECT_EQ(player->progressControl()->handle()->x(), 0);
}

TEST_F(DruvelaAudioPlayerTest, PauseBeforeLoadKeepsTheNarrationSilentOnceItArrives) {
  place();
  player->activate();
  auto started = count(MediaPlayerEvent::STARTED_PLAYING);
  player->setSource("narration.mp3");
  player->playAudio();
  // Has to cancel the start that playAudio left waiting for the load. The null channel below shows
  // that the sound was not started and then stopped, but did not start at all.
  player->pauseAudio();
  settle();
  runFor(200);
  EXPECT_EQ(*started, 1);
  EXPECT_EQ(narration()->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(narration()->channel(), nullptr);
}

// One row of the handle's placement: expectedX is position * trackLength / duration, or 0 where
// either length is zero.
struct ProgressCase {
  double duration;
  double trackLength;
  double position;
  double expectedX;
};

class ProgressPlacement : public PlayerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressPlacement, HandleSitsOnTheTrackWithoutDividingByZero) {
  const ProgressCase c = GetParam();
  place(c.trackLength);
  auto control = player->progressControl();
  control->setDuration(c.duration);
  control->setProgress(c.position);
  EXPECT_TRUE(std::isfinite(control->handle()->x()));
  EXPECT_DOUBLE_EQ(control->handle()->x(), c.expectedX);
  // The position is kept as given even where the handle cannot show it, as with a duration of 0.
  EXPECT_EQ(control->progress(), c.position);
}

// 500 * 200 / 1000 = 100. In the second row 1000.9 is cut to 1000, which puts the handle exactly
// at 200; uncut it would be about 199.8. The last two rows have no duration and no track.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressPlacement,
                         ::testing::Values(ProgressCase{1000, 200, 500, 100}, ProgressCase{1000.9, 200, 1000, 200},
                                           ProgressCase{0, 200, 500, 0}, ProgressCase{1000, 0, 500, 0}));

TEST_F(DruvelaAudioPlayerTest, DragOnTrackOfNoLengthGivesProgressZero) {
  // Turning a handle position into a progress divides by the track length, so a drag on a track of
  // length 0 has to give 0 instead of an undefined number.
  place(0);
  player->activate();
  runFor(500);
  player->progressControl()->setDuration(1000);
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  frame();
  runtime.pointerUp(from.x, from.y);
  EXPECT_EQ(player->progressControl()->progress(), 0);
}

TEST_F(DruvelaAudioPlayerTest, DestroyCancelsPollingTweensAndDrag) {
  ready();
  tapPlay();
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  player->deactivate();  // starts the hide tween
  // Handle and control are held here, so that they can still be asked after the player has been
  // destroyed.
  auto handle = player->progressControl()->handle();
  auto control = player->progressControl();
  player->destroy();
  EXPECT_FALSE(player->isPolling());
  EXPECT_FALSE(control->isDragging());
  EXPECT_FALSE(platform::Tweens::main().isTweening(player.get()));
  EXPECT_FALSE(platform::Tweens::main().isTweening(handle.get()));
  EXPECT_FALSE(RefreshManager::isRegistered(player.get()));
  // The release and the frames after it arrive at a destroyed player and must not revive the drag
  // or a tween.
  runtime.pointerUp(from.x, from.y);
  runFor(300);
}

TEST_F(DruvelaAudioPlayerTest, DeactivateDuringDragEndsTheDragUpdate) {
  ready();
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  EXPECT_TRUE(player->progressControl()->isDragging());
  player->deactivate();
  EXPECT_FALSE(player->progressControl()->isDragging());
  // With the drag still alive, this move would carry the handle to 50.
  runtime.pointerMove(from.x + 50, from.y);
  frame();
  EXPECT_EQ(player->progressControl()->handle()->x(), 0);
}

TEST_F(DruvelaAudioPlayerTest, RefreshDuringDragEndsTheDragUpdate) {
  ready();
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  RefreshManager::refreshRequest();
  EXPECT_FALSE(player->progressControl()->isDragging());
  // Frame 1 is the look of a released handle, so the refresh has to undo the pressed look although
  // the pointer is still down.
  EXPECT_EQ(player->progressControl()->handle()->currentFrame(), 1);
  runtime.pointerMove(from.x + 50, from.y);
  frame();
  EXPECT_EQ(player->progressControl()->handle()->x(), 0);
  runtime.pointerUp(from.x + 50, from.y);
}

}  // namespace
}  // namespace tavrin::testing

namespace tavrin::testing {
namespace {

TEST_F(DruvelaAudioPlayerTest, HandleHeldBeyondTheTrackWhilePlayingShowsAndSeeksThePlayingPosition) {
  ready();
  tapPlay();
  runFor(300);
  const platform::Point from = handleAt();
  runtime.pointerDown(from.x, from.y);
  // The pointer leaves the track without having been inside it during the drag, so there is no
  // dragged place to hold, and the handle goes on following the sound.
  runtime.pointerMove(PLAYER_X + TRACK_X + TRACK_LENGTH + 100, from.y);
  runFor(500);
  const double shownX = player->progressControl()->handle()->x();
  // The position polled at the last frame, which the device has moved past by one frame since.
  const double polled = player->progressControl()->progress();
  // One stage frame at 24 a second is about 41.7 ms; the extra 1 allows for rounding.
  EXPECT_NEAR(polled, narration()->position(), 1000.0 / 24 + 1);
  EXPECT_NEAR(shownX, polled * TRACK_LENGTH / static_cast<int>(narrationLength()), 1e-6);
  EXPECT_GT(shownX, 0);
  const double playing = polled;
  // The release seeks to the position shown, not to the end of the track where the pointer is, so
  // the sound goes on almost unchanged.
  runtime.pointerUp(PLAYER_X + TRACK_X + TRACK_LENGTH + 100, from.y);
  EXPECT_NEAR(narration()->position(), playing, 2);
  EXPECT_EQ(narration()->state(), SoundObject::IS_PLAYING);
}

}  // namespace
}  // namespace tavrin::testing

namespace tavrin::testing {
namespace {

TEST_F(DruvelaAudioPlayerTest, EverySetVolumeSendsVolumeUpdated) {
  ready();
  auto updated = std::make_shared<int>(0);
  player->volumeControl()->platform::EventDispatcher::addEventListener(
      MediaPlayerEvent::VOLUME_UPDATED, [updated](platform::Event&) { ++*updated; });
  // The same value is set twice on purpose: the event is sent even without a change. The mute tap
  // gives the third one.
  player->volumeControl()->setVolume(4);
  player->volumeControl()->setVolume(4);
  tapMute();
  EXPECT_EQ(*updated, 3);
}

}  // namespace
}  // namespace tavrin::testing
