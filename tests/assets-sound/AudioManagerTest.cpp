/*
 * Checks the sound registry behind AudioManager against real decoded files, a silent device and a
 * virtual clock. A test requests sounds by name, calls settle() so that waiting files are served
 * without time passing, then uses runFor() to move clock and device together and looks at states,
 * positions, callbacks and registered ids. The registry is static and shared by all the tests, and
 * names of module sounds resolve against the module shown last, so the order of showModule() and
 * lookups matters. Tables of plain structs drive the parameterized tests for ids, stopping, early
 * stopping and replaying.
 */
#include "book/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AssetsSoundFixture.h"
#include "book/audio/MediaPlayerEvent.h"

namespace gr::vop::zerva::testing {
namespace {

/** Table cases print as their labels. */
template <class Case>
  requires requires(const Case& c) { c.label; }
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the case structs. The constraint keeps it from taking over types without a label member.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.label;
}

using Ids = std::vector<std::string>;

/** The narration player as the registry sees it: it registers the page's narration and drives it
 *  by name, as the button bar's player does. */
class Player : public platform::Object, public IAudioPlayer {
 public:
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}
  void playAudio() override { AudioManager::play(source, volume); }
  void pauseAudio() override { AudioManager::pause(source); }
  // Counts the call before passing it on, so tests can tell a stop that went through the player
  // from one that reached the sound directly.
  void stopAudio() override {
    ++stops;
    AudioManager::stop(source);
  }
  // The flags are, in order: suppresses the others, does not start by itself, is not global,
  // belongs to the player. Narration therefore waits for playAudio() and is looked up in the
  // module shown at that time.
  void setSource(const std::string& name) override {
    source = name;
    AudioManager::loadSound(name, true, false, false, true);
  }
  // The cast drops the fraction, so a position of 499.99 reads as 499; tests compare it with a
  // tolerance of 1.
  int progress() const override { return static_cast<int>(AudioManager::getPositionOfSound(source)); }

  std::string source;
  double volume = 0.5;
  int stops = 0;
};

class AudioManagerTest : public AssetsSoundTest {
 protected:
  // The base goes first because it clears the registry and installs the mixer and the properties;
  // the player is registered on that fresh state.
  void SetUp() override {
    AssetsSoundTest::SetUp();
    AudioManager::setAudioPlayer(player);
  }

  /** The page's narration: the activity's own "word.mp3" (the length of complete.mp3). */
  std::shared_ptr<SoundObject> narrationPlaying() {
    // The module stays UNIT1 after this returns, which lets callers go on using the bare name
    // "word.mp3". settle() has to come before playAudio(), so that the file is there when play is
    // asked for.
    showModule(UNIT1);
    player->setSource("word.mp3");
    settle();
    player->playAudio();
    return AudioManager::getSound("word.mp3");
  }
  /** "correct.mp3" as feedback: one-shot, suppressing and global, already playing. */
  std::shared_ptr<SoundObject> feedbackPlaying(SoundCallback callback = {}) {
    // The third flag being true makes the sound start as soon as settle() has served its file.
    // Settling does not advance the clock, so the returned sound is still at position 0.
    AudioManager::loadSound("correct.mp3", true, true, true, false, std::move(callback));
    settle();
    return AudioManager::findSound("correct.mp3", true);
  }
  // Accepts null and answers false, so a sound that has left the registry counts as not playing.
  static bool playing(const std::shared_ptr<SoundObject>& sound) {
    return sound && sound->state() == SoundObject::IS_PLAYING;
  }

  // The fixture holds the only lasting reference: the registry does not keep the player alive, and
  // resetting this pointer makes AudioManager::audioPlayer() null.
  std::shared_ptr<Player> player = std::make_shared<Player>();
  // Owner given to most callbacks. A callback does not keep it alive, so a test can drop the page
  // while a sound still holds the callback.
  std::shared_ptr<Owner> page = std::make_shared<Owner>();
};

// One request and the id expected for it: a global sound is its bare name, a module sound is the
// module path, an underscore and the name.
struct IdCase {
  const char* label;
  const char* module;
  const char* name;
  bool isGlobal;
  const char* id;
};

class AudioManagerIds : public AudioManagerTest, public ::testing::WithParamInterface<IdCase> {};

// There is no settle() here, because the id is registered by the request itself, before the file
// arrives.
TEST_P(AudioManagerIds, SoundIsRegisteredUnderItsId) {
  const IdCase& c = GetParam();
  showModule(c.module);
  AudioManager::loadSound(c.name, true, false, c.isGlobal);
  EXPECT_EQ(AudioManager::registeredIDs(), Ids{c.id});
  EXPECT_EQ(AudioManager::findSound(c.name, c.isGlobal)->ID(), c.id);
}

// The closing lambda names each case by its label, so labels must be unique and hold only letters,
// digits or underscores, as GoogleTest demands of test names.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioManagerIds,
    ::testing::Values(IdCase{"GlobalIsItsName", UNIT1, "correct.mp3", true, "correct.mp3"},
                      IdCase{"HomeOwn", HOME, "word.mp3", false, "externalSWF/root.svg_word.mp3"},
                      IdCase{"ActivityOwn", UNIT1, "word.mp3", false, "externalSWF/{Unit 1}/Activity 1/root.svg_word.mp3"}),
    [](const ::testing::TestParamInfo<IdCase>& info) { return std::string(info.param.label); });

TEST_F(AudioManagerTest, SameNameIsTwoSoundsInTwoModulesAndOneSoundWhenGlobal) {
  showModule(UNIT1);
  AudioManager::loadSound("word.mp3", true, false);
  AudioManager::loadSound("correct.mp3", true, false, true);
  showModule(UNIT2);
  AudioManager::loadSound("word.mp3", true, false);
  AudioManager::loadSound("correct.mp3", true, false, true);
  settle();
  // Four requests make three ids: one "word.mp3" for each module and a single shared
  // "correct.mp3". The two module files are copies of different sounds, so the durations below
  // show which one a name resolved to.
  EXPECT_EQ(AudioManager::registeredIDs().size(), 3u);
  EXPECT_DOUBLE_EQ(AudioManager::getDurationOfSound("word.mp3"), lengths().wrong);
  showModule(UNIT1);
  EXPECT_DOUBLE_EQ(AudioManager::getDurationOfSound("word.mp3"), lengths().complete);
}

TEST_F(AudioManagerTest, ModuleSoundIsFoundOnlyWhileItsModuleIsShown) {
  showModule(UNIT1);
  AudioManager::loadSound("word.mp3", true, false);
  showModule(UNIT2);
  EXPECT_EQ(AudioManager::getSound("word.mp3"), nullptr);
  showModule(UNIT1);
  EXPECT_NE(AudioManager::getSound("word.mp3"), nullptr);
}

TEST_F(AudioManagerTest, OneShotThatEndsRunsItsCallbackThenLeavesTheRegistry) {
  bool registeredDuringCallback = false;
  feedbackPlaying(SoundCallback(page, [&] {
    ++page->calls;
    registeredDuringCallback = AudioManager::findSound("correct.mp3", true) != nullptr;
  }));
  // Longer than "correct.mp3", so the play ends within this run. The callback looks the sound up
  // itself, which proves that removal comes after the callback and not before.
  runFor(700);
  EXPECT_EQ(page->calls, 1);
  EXPECT_TRUE(registeredDuringCallback);
  EXPECT_TRUE(AudioManager::registeredIDs().empty());

  AudioManager::loadSound("correct.mp3", true, true, true);
  EXPECT_TRUE(AssetsManager::isBusy()) << "its file is fetched again";
  settle();
  EXPECT_TRUE(playing(AudioManager::findSound("correct.mp3", true)));
}

// The restart at 300 ms sets the position back to 0. After 400 ms more, 700 ms have passed since
// the first start but only 400 of the second play, so the sound must still be going; the next 300
// ms finish it. The callback came with the second request and runs once.
TEST_F(AudioManagerTest, SecondRequestWhileItPlaysStartsItAgainAndItLeavesAtTheEndOfThatPlay) {
  auto sound = feedbackPlaying();
  runFor(300);
  AudioManager::loadSound("correct.mp3", true, true, true, false, SoundCallback(page, &Owner::done));
  EXPECT_EQ(AudioManager::findSound("correct.mp3", true), sound);
  EXPECT_NEAR(sound->position(), 0, 0.1);
  runFor(400);
  EXPECT_TRUE(playing(sound));
  EXPECT_EQ(page->calls, 0);
  runFor(300);
  EXPECT_EQ(page->calls, 1);
  EXPECT_TRUE(AudioManager::registeredIDs().empty());
}

TEST_F(AudioManagerTest, FlagsOfAnIdStayThoseOfItsFirstRequest) {
  AudioManager::loadSound("correct.mp3", true, false, true);
  // Each flag here is the opposite of the first request's, apart from the global one, which must
  // match to reach the same id. The getters below still give the first values.
  AudioManager::loadSound("correct.mp3", false, true, true, true, {}, true);
  const auto sound = AudioManager::findSound("correct.mp3", true);
  EXPECT_TRUE(sound->supressSounds());
  EXPECT_FALSE(sound->autoPlay());
  EXPECT_FALSE(sound->belongsToPlayer());
  EXPECT_FALSE(sound->isBackground());
}

TEST_F(AudioManagerTest, NotOneShotRequestLeavesAKnownSoundAsItIs) {
  auto sound = feedbackPlaying();
  runFor(200);
  // The third argument is false, so this request does not restart the sound: it keeps playing from
  // 200 ms instead of going back to 0.
  AudioManager::loadSound("correct.mp3", true, false, true);
  EXPECT_TRUE(playing(sound));
  EXPECT_NEAR(sound->position(), 200, 0.1);
}

TEST_F(AudioManagerTest, SuppressingSoundStopsTheOthersWhichStayRegistered) {
  showModule(UNIT1);
  AudioManager::loadSound("word.mp3", true, true, false, false, SoundCallback(page, &Owner::done));
  settle();
  const auto word = AudioManager::getSound("word.mp3");
  ASSERT_TRUE(playing(word));
  feedbackPlaying();
  EXPECT_EQ(word->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(AudioManager::registeredIDs().size(), 2u);
  // Time passes after the stop to show that a suppressed sound neither resumes when the feedback
  // ends nor runs its end callback.
  runFor(3000);
  EXPECT_EQ(page->calls, 0);
}

TEST_F(AudioManagerTest, NonSuppressingSoundLeavesTheOthersPlaying) {
  auto correct = feedbackPlaying();
  // The second argument is false, so starting "wrong.mp3" leaves "correct.mp3" alone even though
  // that one was itself loaded as suppressing.
  AudioManager::loadSound("wrong.mp3", false, true, true);
  settle();
  EXPECT_TRUE(playing(correct));
  EXPECT_TRUE(playing(AudioManager::findSound("wrong.mp3", true)));
}

// Stopping a one-shot sound by name removes it from the registry, while stopAll() leaves it
// registered. Being paused at that moment changes neither outcome.
struct StopCase {
  const char* label;
  bool pauseFirst;
  bool byName;
  bool staysRegistered;
};

class AudioManagerStops : public AudioManagerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AudioManagerStops, OneShotStoppedNeverRunsItsCallback) {
  const StopCase& c = GetParam();
  feedbackPlaying(SoundCallback(page, &Owner::done));
  runFor(100);
  if (c.pauseFirst) AudioManager::findSound("correct.mp3", true)->pause();
  if (c.byName)
    AudioManager::stop("correct.mp3", true);
  else
    AudioManager::stopAll();
  // Runs well past the point where the sound would have ended, so a callback that was still
  // pending would show up in the count.
  runFor(1000);
  EXPECT_EQ(AudioManager::findSound("correct.mp3", true) != nullptr, c.staysRegistered);
  EXPECT_EQ(page->calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, AudioManagerStops,
                         ::testing::Values(StopCase{"StopAllWhilePlaying", false, false, true},
                                           StopCase{"StopAllWhilePaused", true, false, true},
                                           StopCase{"ByNameWhilePlaying", false, true, false},
                                           StopCase{"ByNameWhilePaused", true, true, false}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.label); });

// Every feedback sound is fetched afresh, so it is asked for while its file is still on its way;
// whatever stops it then must keep it from starting when the file comes.
struct EarlyStopCase {
  const char* label;
  // A plain function pointer, so the lambdas in the table cannot capture anything and act only
  // through AudioManager's static methods.
  void (*stop)();
  bool staysRegistered;
  /** The sound that plays instead, or none. */
  const char* plays;
};

class AudioManagerEarlyStops : public AudioManagerTest, public ::testing::WithParamInterface<EarlyStopCase> {};

TEST_P(AudioManagerEarlyStops, SoundStoppedBeforeItsFileArrivesNeverPlaysNorCallsBack) {
  const EarlyStopCase& c = GetParam();
  // Loaded in advance without starting, so that the SuppressingPlay case has a sound ready to play
  // while "correct.mp3" is still being fetched.
  AudioManager::loadSound("wrong.mp3", true, false, true);
  settle();
  AudioManager::loadSound("correct.mp3", true, true, true, false, SoundCallback(page, &Owner::done));
  ASSERT_TRUE(AssetsManager::isBusy()) << "its file is still on its way";
  c.stop();
  settle();
  const auto correct = AudioManager::findSound("correct.mp3", true);
  EXPECT_EQ(correct != nullptr, c.staysRegistered);
  if (correct) {
    EXPECT_EQ(correct->state(), SoundObject::IS_STOPPED);
    // The state alone would not be enough: a null channel shows that the file's arrival did not
    // start playback.
    EXPECT_EQ(correct->channel(), nullptr) << "it started when its file came";
  }
  // Counts channels across the whole mixer, which also catches a sound that started after it had
  // left the registry.
  EXPECT_EQ(mixer->channelCount(), c.plays ? 1u : 0u);
  if (c.plays) {
    EXPECT_TRUE(playing(AudioManager::findSound(c.plays, true)));
  }
  runFor(1500);
  EXPECT_EQ(page->calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioManagerEarlyStops,
    ::testing::Values(
        EarlyStopCase{"StopByName", [] { AudioManager::stop("correct.mp3", true); }, false, nullptr},
        EarlyStopCase{"StopAll", [] { AudioManager::stopAll(); }, true, nullptr},
        EarlyStopCase{"StopAllSparingThePlayer", [] { AudioManager::stopAll(true); }, true, nullptr},
        EarlyStopCase{"SuppressingPlay", [] { AudioManager::play("wrong.mp3", 1, true); }, true, "wrong.mp3"},
        EarlyStopCase{"SuppressingSoundAskedForInTheSameTurn",
                      [] { AudioManager::loadSound("shortCorrect.mp3", true, true, true); }, true, "shortCorrect.mp3"}),
    [](const ::testing::TestParamInfo<EarlyStopCase>& info) { return std::string(info.param.label); });

// The replay function runs inside the end callback, at the moment when the one-shot sound is about
// to leave the registry. The replayed sound must remain registered, or no later stop could find
// it.
struct ReplayCase {
  const char* label;
  void (*replay)();
  void (*stop)();
};

class AudioManagerReplays : public AudioManagerTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(AudioManagerReplays, SoundReplayedFromItsOwnEndCallbackStaysStoppable) {
  const ReplayCase& c = GetParam();
  feedbackPlaying(SoundCallback(page, c.replay));
  // The first play takes up the full length and the replay gets at most the last 100 ms, so it is
  // still under way when the checks run.
  runFor(lengths().correct + 100);
  const auto again = AudioManager::findSound("correct.mp3", true);
  ASSERT_TRUE(playing(again)) << "played again and still registered";
  // Taken before the stop, so that the channel can still be examined after a stop by name has
  // removed the sound.
  const auto channel = again->channel();
  c.stop();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(mixer->channelCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioManagerReplays,
    ::testing::Values(ReplayCase{"RequestedAgainStoppedByStopAll",
                                 [] { AudioManager::loadSound("correct.mp3", true, true, true); },
                                 [] { AudioManager::stopAll(true); }},
                      ReplayCase{"PlayedByNameStoppedByName", [] { AudioManager::play("correct.mp3", 1, true); },
                                 [] { AudioManager::stop("correct.mp3", true); }}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.label); });

TEST_F(AudioManagerTest, SoundReplayedFromItsOwnEndCallbackLeavesTheRegistryAtTheEndOfThatPlay) {
  int plays = 0;
  feedbackPlaying(SoundCallback(page, [&plays] {
    // Only the first run asks for a replay. If the callback survived into the second play it would
    // run again, and plays would be 2 instead of 1.
    if (++plays == 1) AudioManager::loadSound("correct.mp3", true, true, true);
  }));
  // Room for two complete plays and 100 ms of slack, more than one default step of about 42 ms.
  runFor(2 * lengths().correct + 100);
  EXPECT_EQ(plays, 1) << "the replay keeps no callback of its own";
  EXPECT_TRUE(AudioManager::registeredIDs().empty());
  EXPECT_EQ(mixer->channelCount(), 0u);
}

// The first two flags are the arguments of stopAll(), the last three say what must still play. The
// stray channel goes silent only when neither the player nor the background music is spared.
struct StopAllCase {
  const char* label;
  bool ignorePlayer;
  bool ignoreBackgroundMusic;
  bool narrationPlays;
  bool musicPlays;
  bool strayPlays;
};

class AudioManagerStopAll : public AudioManagerTest, public ::testing::WithParamInterface<StopAllCase> {};

TEST_P(AudioManagerStopAll, FlagsDecideWhatGoesOnPlaying) {
  const StopAllCase& c = GetParam();
  const auto narration = narrationPlaying();
  // Loaded as background music that does not suppress, so the narration goes on and both can be
  // playing when stopAll() is called.
  AudioManager::loadSound("complete.mp3", false, true, true, false, {}, true);
  settle();
  const auto music = AudioManager::findSound("complete.mp3", true);
  // A channel that no sound object of the registry holds.
  const auto stray = mixer->play(music->channel()->sound());
  ASSERT_TRUE(playing(narration) && playing(music) && stray->isPlaying());

  AudioManager::stopAll(c.ignorePlayer, c.ignoreBackgroundMusic);
  EXPECT_EQ(playing(narration), c.narrationPlays);
  // The narration is stopped through the player, exactly once, and the player is not called at all
  // when it is spared.
  EXPECT_EQ(player->stops, c.narrationPlays ? 0 : 1);
  EXPECT_EQ(playing(music), c.musicPlays);
  EXPECT_EQ(stray->isPlaying(), c.strayPlays);
  // stopAll() only silences: narration and music both stay registered, whichever flags were given.
  EXPECT_EQ(AudioManager::registeredIDs().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioManagerStopAll,
    ::testing::Values(StopAllCase{"Default", false, true, false, true, true},
                      StopAllCase{"IgnoringThePlayer", true, true, true, true, true},
                      StopAllCase{"IgnoringThePlayerOnly", true, false, true, false, true},
                      StopAllCase{"Everything", false, false, false, false, false}),
    [](const ::testing::TestParamInfo<StopAllCase>& info) { return std::string(info.param.label); });

// The narration starts second and suppresses the feedback. The player's stop count remains 0,
// since suppressing the others must not reach the player whose own sound is starting.
TEST_F(AudioManagerTest, NarrationPlaysAtThePlayersVolumeAndDoesNotStopItself) {
  const auto feedback = feedbackPlaying();
  const auto narration = narrationPlaying();
  EXPECT_TRUE(playing(narration));
  EXPECT_FLOAT_EQ(narration->channel()->volume(), 0.5);
  EXPECT_EQ(feedback->state(), SoundObject::IS_STOPPED);
  EXPECT_EQ(player->stops, 0);
}

TEST_F(AudioManagerTest, PausedNarrationResumesWhereItWasPaused) {
  const auto narration = narrationPlaying();
  runFor(500);
  player->pauseAudio();
  // The clock moves on by 1000 ms during the pause but the position stays at 500, so 100 ms after
  // resuming it is 600.
  runFor(1000);
  EXPECT_NEAR(player->progress(), 500, 1);
  player->playAudio();
  runFor(100);
  EXPECT_NEAR(player->progress(), 600, 1);
}

TEST_F(AudioManagerTest, SeekingTheNarrationWhileItPlaysGoesOnFromTheNewPosition) {
  narrationPlaying();
  runFor(200);
  // Seeking keeps the sound playing: from 1000, the next 100 ms bring it to 1100, not to 300.
  AudioManager::setPositionOfSound("word.mp3", 1000);
  runFor(100);
  EXPECT_NEAR(AudioManager::getPositionOfSound("word.mp3"), 1100, 0.1);
  EXPECT_TRUE(playing(AudioManager::getSound("word.mp3")));
}

TEST_F(AudioManagerTest, NarrationThatEndsStopsThePlayerAndStaysRegistered) {
  const auto narration = narrationPlaying();
  runFor(lengths().complete + 100);
  // The natural end calls stopAudio() on the player once. Narration is not one-shot, so the same
  // object stays registered and playAudio() starts it again from 0.
  EXPECT_EQ(player->stops, 1);
  EXPECT_EQ(AudioManager::getSound("word.mp3"), narration);
  player->playAudio();
  EXPECT_TRUE(playing(narration));
  EXPECT_NEAR(narration->position(), 0, 0.1);
}

TEST_F(AudioManagerTest, VolumeOfAModuleSoundIsSetByName) {
  const auto narration = narrationPlaying();
  AudioManager::setVolumeOfSound("word.mp3", 0.2);
  EXPECT_FLOAT_EQ(narration->channel()->volume(), 0.2);
}

TEST_F(AudioManagerTest, NarrationIsStoppedDirectlyOnceThePlayerIsGone) {
  const auto narration = narrationPlaying();
  // Drops the last reference to the player while its narration is still playing, so stopAll() has
  // to stop the sound itself.
  player.reset();
  EXPECT_EQ(AudioManager::audioPlayer(), nullptr);
  AudioManager::stopAll();
  EXPECT_EQ(narration->state(), SoundObject::IS_STOPPED);
}

TEST_F(AudioManagerTest, ClearStopsEverySoundAndEmptiesTheRegistry) {
  const auto narration = narrationPlaying();
  const auto feedback = feedbackPlaying();
  const auto channel = feedback->channel();
  AudioManager::loadSound("wrong.mp3", true, true, true);
  // Read only now, because the suppressing requests above may already have stopped the player; the
  // check after clear() is for exactly one more stop.
  const int stopsBefore = player->stops;
  AudioManager::clear();
  EXPECT_TRUE(AudioManager::registeredIDs().empty());
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(player->stops, stopsBefore + 1);
  EXPECT_EQ(narration->state(), SoundObject::IS_STOPPED);
  // A one-shot sound whose file was still on its way stays silent once it arrives.
  settle();
  EXPECT_EQ(mixer->channelCount(), 0u);
}

// Lookups give null and the numeric getters give 0. None of these calls registers the name or
// starts a fetch.
TEST_F(AudioManagerTest, OperationsOnAnUnknownNameDoNothing) {
  AudioManager::play("nothing.mp3");
  AudioManager::pause("nothing.mp3");
  AudioManager::stop("nothing.mp3", true);
  AudioManager::setPositionOfSound("nothing.mp3", 10);
  AudioManager::setVolumeOfSound("nothing.mp3", 0);
  EXPECT_EQ(AudioManager::getSound("nothing.mp3"), nullptr);
  EXPECT_EQ(AudioManager::getPositionOfSound("nothing.mp3"), 0);
  EXPECT_EQ(AudioManager::getDurationOfSound("nothing.mp3"), 0);
  EXPECT_TRUE(AudioManager::registeredIDs().empty());
  EXPECT_FALSE(AssetsManager::isBusy());
}

TEST_F(AudioManagerTest, SoundThatFailedToLoadStaysRegisteredAndIsNotFetchedAgain) {
  AudioManager::loadSound("missing.mp3", true, true, true);
  settle();
  EXPECT_EQ(AudioManager::registeredIDs(), Ids{"missing.mp3"});
  // The failed sound is still registered, so neither another request nor a play fetches the file
  // again. The failure is thus reported in one line only, and the sound stays stopped.
  AudioManager::loadSound("missing.mp3", true, true, true);
  AudioManager::play("missing.mp3", 1, true);
  EXPECT_FALSE(AssetsManager::isBusy());
  settle();
  EXPECT_EQ(linesWith("missing.mp3").size(), 1u);
  EXPECT_EQ(AudioManager::findSound("missing.mp3", true)->state(), SoundObject::IS_STOPPED);
}

// A one-shot sound stopped by stopAll keeps its callback; the page that gave it may be gone by the
// time the same name is played again, and its callback must not run into it.
TEST_F(AudioManagerTest, EndCallbackOfAPageThatIsGoneNeverRuns) {
  // The counter lives outside the page and the callback shares its ownership, so it can still be
  // read after the page is gone.
  auto calls = std::make_shared<int>(0);
  showModule(UNIT1);
  AudioManager::loadSound("word.mp3", true, true, false, false, SoundCallback(page, [calls] { ++*calls; }));
  settle();
  runFor(100);
  AudioManager::stopAll(true);
  std::weak_ptr<Owner> gone = page;
  page.reset();
  ASSERT_TRUE(gone.expired()) << "the sound keeps the page alive";

  // The file was loaded by the first request, so the sound starts within this call and needs no
  // settle().
  AudioManager::loadSound("word.mp3");
  ASSERT_TRUE(playing(AudioManager::getSound("word.mp3")));
  runFor(lengths().complete + 100);
  EXPECT_EQ(*calls, 0);
  EXPECT_EQ(AudioManager::getSound("word.mp3"), nullptr) << "it still leaves the registry at its end";
}

TEST_F(AudioManagerTest, EndCallbackKeptThroughStopAllRunsWhileItsPageLives) {
  showModule(UNIT1);
  AudioManager::loadSound("word.mp3", true, true, false, false, SoundCallback(page, &Owner::done));
  settle();
  runFor(100);
  AudioManager::stopAll(true);
  // This request brings no callback, and the one from the first request stays in place: the page
  // is alive, so it runs once when the replay ends.
  AudioManager::loadSound("word.mp3");
  runFor(lengths().complete + 100);
  EXPECT_EQ(page->calls, 1);
}

// A page's components are destroyed when the page leaves, while the page may live on a little.
TEST_F(AudioManagerTest, EndCallbackOfADestroyedComponentNeverRuns) {
  auto component = std::make_shared<PageComponent>();
  feedbackPlaying(SoundCallback(component, &PageComponent::done));
  // The component is destroyed but this test still holds it, so the callback must be silenced by
  // the destroyed state and not by the owner having expired.
  component->destroy();
  runFor(lengths().correct + 100);
  EXPECT_EQ(component->calls, 0);
  EXPECT_TRUE(AudioManager::registeredIDs().empty()) << "it still leaves the registry at its end";
}

TEST(MediaPlayerEventTest, CarriesOnlyItsTypeAndNeitherBubblesNorCancels) {
  for (const char* type : {MediaPlayerEvent::VOLUME_UPDATED, MediaPlayerEvent::PROGRESS_UPDATED,
                           MediaPlayerEvent::STARTED_PLAYING, MediaPlayerEvent::PAUSED,
                           MediaPlayerEvent::STOPPED_PLAYING}) {
    MediaPlayerEvent event(type);
    EXPECT_EQ(event.type(), type);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
  }
  // The loop above compares the constants only with themselves; these lines pin the actual strings
  // that make up the event types.
  EXPECT_STREQ(MediaPlayerEvent::VOLUME_UPDATED, "volumeUpdated");
  EXPECT_STREQ(MediaPlayerEvent::PROGRESS_UPDATED, "progressUpdated");
  EXPECT_STREQ(MediaPlayerEvent::STARTED_PLAYING, "startedPlaying");
  EXPECT_STREQ(MediaPlayerEvent::PAUSED, "paused");
  EXPECT_STREQ(MediaPlayerEvent::STOPPED_PLAYING, "stoppedPlaying");
}

}  // namespace
}  // namespace gr::vop::zerva::testing
