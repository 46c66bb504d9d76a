/*
 * Drives sound objects on a virtual clock and checks their state, positions, events and callbacks.
 * A test makes a sound by file name, and settling lets the file arrive, so play, stop or destroy
 * can be tried before or after loading. Complete events and recorded callbacks go into one
 * journal, which lets a test compare their order as well as their number. Two tables cover the
 * play, pause, stop and seek steps and the effect of stopping; single tests cover loading,
 * destruction, looping and failing callbacks. The last tests check the callback type alone, with
 * no sound involved.
 */
#include "book/audio/SoundObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AssetsSoundFixture.h"
#include "platform/events/Event.h"

namespace gr::vop::zerva::testing {
namespace {

/** Table cases print as their labels. */
template <class Case>
  requires requires(const Case& c) { c.label; }
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case types. The constraint keeps it away from types that have no label.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.label;
}

class SoundObjectTest : public AssetsSoundTest {
 protected:
  /** A sound object of "correct.mp3" whose file has arrived. */
  std::shared_ptr<SoundObject> loaded(bool autoPlay = false, SoundCallback callback = {}, bool isBackground = false) {
    // The complete listener is attached inside make(), before settling, so an event sent during
    // loading would be recorded too. With autoPlay the sound is already playing when this returns.
    auto sound = make("correct.mp3", autoPlay, std::move(callback), isBackground);
    settle();
    return sound;
  }
  std::shared_ptr<SoundObject> make(const std::string& name, bool autoPlay = false, SoundCallback callback = {},
                                    bool isBackground = false) {
    auto sound = std::make_shared<SoundObject>(name, true, autoPlay, true, false, std::move(callback), isBackground);
    // The listener writes to the fixture, so a sound has to be gone, or finished, before the
    // fixture is.
    sound->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { journal.push_back("complete"); });
    return sound;
  }
  SoundCallback journalled(const std::shared_ptr<Owner>& owner) {
    return SoundCallback(owner, [this] { journal.push_back("callback"); });
  }

  // A SoundCallback does not keep its owner alive, so the fixture holds it. If nothing did, the
  // callback would silently never run.
  std::shared_ptr<Owner> owner = std::make_shared<Owner>();
  std::vector<std::string> journal;
};

// The state table: each case runs its steps on a loaded, stopped "correct.mp3" (600 ms).
struct Op {
  enum Kind { Play, Pause, Stop, Wait, Seek } kind;
  // Start position for Play, length of time for Wait and target for Seek, in milliseconds. Pause
  // and Stop ignore it.
  double value = 0;
};
// The default of -1 asks for the stored pause position, so seek(300) followed by play() starts at
// 300.
Op play(double from = -1) { return {Op::Play, from}; }
Op pause() { return {Op::Pause}; }
Op stop() { return {Op::Stop}; }
Op wait(double ms) { return {Op::Wait, ms}; }
Op seek(double ms) { return {Op::Seek, ms}; }

// The last three fields are what must hold after the final step. The pause position and the
// position are separate values and often differ, as after a stop, where the first is 0 and the
// second stays where the sound got to.
struct StateCase {
  const char* label;
  std::vector<Op> ops;
  int state;
  double pausePosition;
  double position;
};

class SoundObjectStates : public SoundObjectTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SoundObjectStates, StepsLeaveStateAndPositions) {
  const StateCase& c = GetParam();
  auto sound = loaded();
  ASSERT_TRUE(sound->isLoaded());
  for (const Op& op : c.ops) {
    switch (op.kind) {
      case Op::Play: sound->play(op.value); break;
      case Op::Pause: sound->pause(); break;
      case Op::Stop: sound->stop(); break;
      // Only this step moves the virtual clock, so without a Wait the position is exactly where
      // play or seek put it.
      case Op::Wait: runFor(op.value); break;
      case Op::Seek: sound->setPosition(op.value); break;
    }
  }
  EXPECT_EQ(sound->state(), c.state);
  EXPECT_NEAR(sound->pausePosition(), c.pausePosition, 0.1);
  EXPECT_NEAR(sound->position(), c.position, 0.1);
}

constexpr int PLAYING = SoundObject::IS_PLAYING;
constexpr int STOPPED = SoundObject::IS_STOPPED;
constexpr int PAUSED = SoundObject::IS_PAUSED;

// In PlayAfterPauseResumes the sound pauses at 150, the 100 ms wait adds nothing, and 50 ms more
// give 200. In PlayAfterNaturalEndStartsOver a start at 400 leaves 200 ms, so a wait of 300 passes
// the end and the next play begins at 0 and reaches 100. Seeking while paused changes the state to
// stopped: the pause position becomes 250 while the position still reads 100.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundObjectStates,
    ::testing::Values(
        StateCase{"StartsStoppedAtZero", {}, STOPPED, 0, 0},
        StateCase{"PlayFromStoppedStartsAtTheGivenPosition", {play(200)}, PLAYING, 0, 200},
        StateCase{"PlayFromStoppedAtMinusOneStartsAtThePausePosition", {seek(300), play()}, PLAYING, 0, 300},
        StateCase{"PlayWhilePlayingIsIgnored", {play(0), wait(100), play(400)}, PLAYING, 0, 100},
        StateCase{"PauseWhileStoppedIsIgnored", {pause()}, STOPPED, 0, 0},
        StateCase{"PauseKeepsThePosition", {play(0), wait(150), pause()}, PAUSED, 150, 150},
        StateCase{"PauseWhilePausedIsIgnored", {play(0), wait(100), pause(), wait(50), pause()}, PAUSED, 100, 100},
        StateCase{"PauseDoesNotMoveOn", {play(0), wait(100), pause(), wait(300)}, PAUSED, 100, 100},
        StateCase{"PlayAfterPauseResumes", {play(0), wait(150), pause(), wait(100), play(), wait(50)}, PLAYING, 0, 200},
        StateCase{"PlayAfterPauseAtAPositionStartsThere", {play(0), wait(150), pause(), play(40)}, PLAYING, 0, 40},
        StateCase{"StopWhileStoppedIsIgnored", {stop()}, STOPPED, 0, 0},
        StateCase{"StopWhilePlayingForgetsThePausePosition", {play(0), wait(100), stop()}, STOPPED, 0, 100},
        StateCase{"StopWhilePausedForgetsThePausePosition", {play(0), wait(100), pause(), stop()}, STOPPED, 0, 100},
        StateCase{"PlayAfterStopStartsFromTheBeginning", {play(0), wait(100), stop(), play()}, PLAYING, 0, 0},
        StateCase{"SeekWhileStoppedSetsThePausePosition", {seek(300)}, STOPPED, 300, 0},
        StateCase{"SeekWhilePlayingGoesOnFromThere", {play(0), wait(100), seek(400), wait(50)}, PLAYING, 0, 450},
        StateCase{"SeekWhilePausedStopsAndSetsThePausePosition", {play(0), wait(100), pause(), seek(250)}, STOPPED, 250, 100},
        StateCase{"NaturalEndStops", {play(0), wait(700)}, STOPPED, 0, 600},
        StateCase{"PlayAfterNaturalEndStartsOver", {play(400), wait(300), play(), wait(100)}, PLAYING, 0, 100}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.label); });

TEST_F(SoundObjectTest, EndsExactlyAtItsLengthOnTheVirtualClock) {
  auto sound = loaded();
  sound->play(0);
  const double length = sound->duration();
  ASSERT_NEAR(length, 600, 1);
  // The steps use the measured length, which may be up to 1 ms off 600. One millisecond before the
  // end the sound must still play, and the last one must stop it.
  step(length - 1);
  EXPECT_EQ(sound->state(), SoundObject::IS_PLAYING);
  step(1);
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(SoundObjectTest, NaturalEndRunsTheCallbackBeforeCompleteAndForgetsIt) {
  auto sound = loaded(false, journalled(owner));
  sound->play(0);
  runFor(700);
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "complete"}));
  sound->play(0);
  runFor(700);
  // The second run to the end adds only "complete", because the callback was dropped after its
  // first run.
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "complete", "complete"}));
}

TEST_F(SoundObjectTest, CallbackGivenToPlayReplacesTheStoredOne) {
  auto other = std::make_shared<Owner>();
  auto sound = loaded(false, SoundCallback(owner, &Owner::done));
  // From here the callback stored at construction must not run, even though its owner is still
  // alive.
  sound->play(0, SoundCallback(other, &Owner::done));
  runFor(700);
  EXPECT_EQ(owner->calls, 0);
  EXPECT_EQ(other->calls, 1);
}

TEST_F(SoundObjectTest, StoppingKeepsTheCallbackForTheNextNaturalEnd) {
  auto sound = loaded(false, SoundCallback(owner, &Owner::done));
  sound->play(0);
  runFor(100);
  sound->stop();
  EXPECT_EQ(owner->calls, 0);
  // Stopping cleared the pause position, so this starts at 0 and the 700 ms wait passes the
  // natural end. The stop itself neither ran nor used up the callback.
  sound->play();
  runFor(700);
  EXPECT_EQ(owner->calls, 1);
}

// autoPlay is what makes a sound one-shot here. The sound also carries a recorded callback, so a
// journal without "callback" shows that stopping does not run it.
struct StopCase {
  const char* label;
  bool autoPlay;
  bool pauseFirst;
  std::vector<std::string> journal;
};

class SoundObjectStops : public SoundObjectTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SoundObjectStops, OnlyAOneShotSoundSendsCompleteWhenStopped) {
  const StopCase& c = GetParam();
  auto sound = loaded(c.autoPlay, journalled(owner));
  // The autoPlay cases are already playing, and play is ignored while playing; the kept cases need
  // this call to start.
  sound->play(0);
  runFor(100);
  if (c.pauseFirst) sound->pause();
  sound->stop();
  EXPECT_EQ(journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundObjectStops,
    ::testing::Values(StopCase{"OneShotPlaying", true, false, {"complete"}},
                      StopCase{"OneShotPaused", true, true, {"complete"}},
                      StopCase{"KeptPlaying", false, false, {}},
                      StopCase{"KeptPaused", false, true, {}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.label); });

TEST_F(SoundObjectTest, OneShotPlaysByItselfOnceItsFileArrives) {
  auto sound = make("correct.mp3", true);
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED);
  settle();
  EXPECT_EQ(sound->state(), SoundObject::IS_PLAYING);
  // Exactly one channel shows that the arrival of the file started the sound once.
  EXPECT_EQ(mixer->channelCount(), 1u);
}

TEST_F(SoundObjectTest, VolumeIsAppliedAtOnceAndKeptForLaterPlays) {
  auto sound = loaded();
  sound->play(0);
  sound->setVolume(0.25);
  EXPECT_FLOAT_EQ(sound->channel()->volume(), 0.25);
  sound->stop();
  // The volume is not set again, so the value read below must come from what the object
  // remembered.
  sound->play(0);
  EXPECT_FLOAT_EQ(sound->channel()->volume(), 0.25);
}

TEST_F(SoundObjectTest, DurationIsZeroUntilTheFileArrives) {
  auto sound = make("correct.mp3");
  EXPECT_EQ(sound->duration(), 0);
  settle();
  EXPECT_NEAR(sound->duration(), 600, 1);
}

TEST_F(SoundObjectTest, PlayBeforeTheFileArrivesStartsWhenItArrives) {
  auto sound = make("correct.mp3");
  // The request and its start position wait for the file. The state stays stopped until something
  // really plays, and then the sound begins at 100.
  sound->play(100);
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED) << "marked as playing with nothing playing";
  settle();
  EXPECT_EQ(sound->state(), SoundObject::IS_PLAYING);
  EXPECT_NEAR(sound->position(), 100, 0.1);
}

TEST_F(SoundObjectTest, StopBeforeTheFileArrivesCancelsTheWaitingPlay) {
  auto sound = make("correct.mp3");
  sound->play();
  // With autoPlay off, the waiting play is the only thing that could start this sound, so no
  // channel may exist after settling.
  sound->stop();
  settle();
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(mixer->channelCount(), 0u);
}

TEST_F(SoundObjectTest, SoundWhoseFileNeverArrivesAcceptsEverythingQuietly) {
  // Both the automatic and the explicit play wait for a file that never comes. Even stopping this
  // one-shot sends no complete event, since nothing ever played.
  auto sound = make("missing.mp3", true, journalled(owner));
  settle();
  sound->play(0);
  sound->setPosition(100);
  sound->setVolume(0.5);
  sound->pause();
  sound->stop();
  runFor(1000);
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(sound->position(), 0);
  EXPECT_EQ(sound->duration(), 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SoundObjectTest, DestroyLeavesTheChannelPlayingButUnwatched) {
  auto sound = loaded(false, journalled(owner));
  sound->play(0);
  // Taken before destroy(), because afterwards the channel has to be watched without the object.
  auto channel = sound->channel();
  sound->destroy();
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(sound->position(), 0);
  EXPECT_EQ(sound->duration(), 0);
  // The channel runs out at its own 600 ms, and neither the callback nor the complete event
  // follows.
  runFor(700);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_TRUE(journal.empty());
}

TEST_F(SoundObjectTest, DestroyedBeforeItsFileArrivesNeverPlays) {
  auto sound = make("correct.mp3", true);
  sound->destroy();
  settle();
  // Neither the automatic start nor a later explicit play may open a channel after destroy().
  sound->play(0);
  EXPECT_EQ(mixer->channelCount(), 0u);
  EXPECT_EQ(sound->state(), SoundObject::IS_STOPPED);
}

TEST_F(SoundObjectTest, BackgroundMusicFetchesItsFileAgainAndStartsOver) {
  auto sound = loaded(true, journalled(owner), true);
  ASSERT_EQ(sound->state(), SoundObject::IS_PLAYING);
  const auto first = sound->channel();
  // The wait passes the end at 600, so the second round can be at most about 50 ms old. The new
  // channel and a position under 100 tell a fresh start from a sound that just went on.
  runFor(650);
  EXPECT_EQ(sound->state(), SoundObject::IS_PLAYING);
  EXPECT_NE(sound->channel(), first);
  EXPECT_LT(sound->position(), 100);
  EXPECT_TRUE(journal.empty()) << "no callback and no complete event";
}

TEST_F(SoundObjectTest, ThrowingCallbackIsReportedAndCompleteIsStillSent) {
  auto sound = loaded(false, SoundCallback(owner, [] { throw std::runtime_error("page broke"); }));
  sound->play(0);
  runFor(700);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
  // The exception is reported in exactly one line and does not prevent the complete event.
  EXPECT_EQ(linesWith("page broke").size(), 1u);
}

TEST_F(SoundObjectTest, EndOfAnObjectThatIsGoneIsNotReported) {
  auto sound = loaded(false, SoundCallback(owner, &Owner::done));
  sound->play(0);
  auto channel = sound->channel();
  // The test gives up its sound while the channel plays on. The end of the channel must then reach
  // no callback, although the owner still lives.
  sound.reset();
  runFor(700);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(owner->calls, 0);
}

TEST(SoundCallbackTest, NeedsAnOwnerAndAFunction) {
  // Both arguments are checked at construction, so an empty owner or an empty function fails there
  // and not when a sound ends.
  EXPECT_THROW(SoundCallback(std::shared_ptr<Owner>(), [] {}), std::invalid_argument);
  EXPECT_THROW(SoundCallback(std::make_shared<Owner>(), std::function<void()>()), std::invalid_argument);
}

TEST(SoundCallbackTest, NeverRunsOnceItsOwnerIsGoneAndNeverKeepsItAlive) {
  auto owner = std::make_shared<Owner>();
  std::weak_ptr<Owner> weak = owner;
  int calls = 0;
  SoundCallback callback(owner, [&calls] { ++calls; });
  // The result tells whether the function ran: true here, and false once the owner is gone, with
  // the count staying at 1.
  EXPECT_TRUE(callback());
  owner.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(callback());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace gr::vop::zerva::testing
