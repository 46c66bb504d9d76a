// The sound-button group and the containers that wait for the narration, on pages placed as the
// content places them, and the karaoke records.
#include <gtest/gtest.h>

#include "LibraryExerciseTestSupport.h"
#include "app/containers/AudioDependentContainer.h"
#include "app/containers/exercises/showhide/ShowHide.h"
#include "app/containers/karaoke/KaraokeImageProps.h"
#include "app/containers/karaoke/KaraokeTextProps.h"
#include "app/containers/misc/SoundButtonsController.h"
#include "book/audio/IAudioPlayer.h"
#include "book/audio/MediaPlayerEvent.h"
#include "book/display/components/buttons/SimpleButton.h"
#include "core/display/core/CoreMC.h"

namespace tavrin::testing {
namespace {

using gr::vop::zerva::AudioManager;

// Fixture for the button group. Tests compare what has been started, from sounds.take(), with what
// is still audible, from SoundJournal::playing().
class SoundButtonsTest : public LibraryExerciseTest {
 protected:
  std::shared_ptr<SoundButtonsController> showGroup(std::string_view symbol = "PageSoundButtons") {
    group = show<SoundButtonsController>(symbol);
    return group;
  }
  // Presses button k, counted from 0, so click(1) plays two.mp3. The 100 ms give the sound time to
  // start before a test looks at it.
  void click(std::size_t k) {
    tap(*group->buttons()[k]);
    wait(100);
  }
  std::shared_ptr<SoundButtonsController> group;
};

TEST_F(SoundButtonsTest, ButtonPlaysItsOwnModuleSoundAndStopsEveryOtherFirst) {
  ASSERT_TRUE(showGroup());
  ASSERT_EQ(group->buttons().size(), 3u);
  // A sound from outside the group is started first, so that there is something to stop. Taking
  // the journal afterwards drops its entry and leaves only what the click starts.
  AudioManager::loadSound("correct.mp3", true, true, true);
  wait(100);
  sounds.take();
  click(1);
  EXPECT_EQ(sounds.take(), Names{"two.mp3"});
  EXPECT_EQ(SoundJournal::playing(), Names{"two.mp3"}) << "the sound playing before was stopped";
  EXPECT_TRUE(AudioManager::findSound("two.mp3", false)) << "a sound of the shown module";
}

TEST_F(SoundButtonsTest, ClickingTheSameButtonAgainStartsItsSoundOver) {
  ASSERT_TRUE(showGroup());
  tap(*group->buttons()[0]);
  // Only 20 ms pass between the taps, so the second comes soon after the first. The journal must
  // show two starts but one sound playing, which means the first was stopped and not layered.
  wait(20);
  tap(*group->buttons()[0]);
  wait(60);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "one.mp3"}));
  EXPECT_EQ(SoundJournal::playing(), Names{"one.mp3"});
}

TEST_F(SoundButtonsTest, RefreshStopsTheSoundAndTheButtonsStayClickable) {
  ASSERT_TRUE(showGroup());
  click(2);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_TRUE(SoundJournal::playing().empty());
  // The second entry of three.mp3 shows that refresh stopped the sound without detaching the
  // buttons.
  click(2);
  EXPECT_EQ(sounds.take(), (Names{"three.mp3", "three.mp3"}));
}

TEST_F(SoundButtonsTest, AButtonWithoutASoundIsAContentErrorAndPlaysNothing) {
  ASSERT_TRUE(showGroup("PageSoundButtonsShort"));
  EXPECT_TRUE(reported("content error"));
  // Button 2 is the one the list of sounds does not reach. Its click must be silent and must not
  // raise a further error, which the last line checks.
  click(2);
  EXPECT_TRUE(sounds.take().empty());
  click(1);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_TRUE(SoundJournal::playing().empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SoundButtonsTest, SoundsThatArriveAfterSetUpAreTheOnesPlayed) {
  ASSERT_TRUE(showGroup("PageSoundButtonsShort"));
  // The new list replaces the short one as a whole. Button 2, which had no sound, now plays
  // one.mp3 and button 0 plays four.mp3.
  group->setButtonSounds({platform::Value("four.mp3"), platform::Value("five.mp3"), platform::Value("one.mp3")});
  click(2);
  click(0);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "four.mp3"}));
}

TEST_F(SoundButtonsTest, LeavingThePageStopsTheSound) {
  ASSERT_TRUE(showGroup());
  click(0);
  // Destroying the group has to stop its sound, as no button press will come to do so any more.
  group->destroy();
  EXPECT_TRUE(SoundJournal::playing().empty());
}

/** A narration player that keeps one listener per type, as every display object of the book does,
 *  and sends what the test tells it to. */
class Narration : public gr::vop::CoreMC, public virtual gr::vop::zerva::IAudioPlayer {
 public:
  // Sends the start event synchronously and again on each call, so a test can check its effect on
  // the next line and can imitate a narration that is started twice.
  void playAudio() override {
    platform::Event started(gr::vop::zerva::MediaPlayerEvent::STARTED_PLAYING);
    dispatchEvent(started);
  }
  void pauseAudio() override {}
  void stopAudio() override {}
  void setSource(const std::string&) override {}
  int progress() const override { return 0; }
};

// Fixture that installs a scripted narration player in the static AudioManager. SetUp does this
// before any page is shown, so containers find the player when they begin to wait.
class NarrationWaitTest : public LibraryExerciseTest {
 protected:
  void SetUp() override {
    LibraryExerciseTest::SetUp();
    player = std::make_shared<Narration>();
    AudioManager::setAudioPlayer(player);
  }
  // The player is static state and would outlive the test, so it is removed before the base class
  // tears down the rest.
  void TearDown() override {
    AudioManager::setAudioPlayer(nullptr);
    LibraryExerciseTest::TearDown();
  }
  // Visibility of the direct children of the page, in child order. The page must be a Container;
  // the result of the cast is used unchecked.
  std::vector<bool> shown() const {
    std::vector<bool> visible;
    for (const auto& child : std::dynamic_pointer_cast<platform::Container>(page)->children()) visible.push_back(child->visible());
    return visible;
  }
  std::shared_ptr<Narration> player;
};

TEST_F(NarrationWaitTest, EveryWaiterIsHiddenUntilTheNarrationFirstStartsAndStaysShownAfter) {
  ASSERT_TRUE(show<AudioDependentContainer>("PageWaitingForNarration"));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "two containers and an exercise wait";
  // The player keeps a single listener per event type, so waiters that each added their own would
  // replace one another and only the last would appear. All three becoming visible rules that out.
  player->playAudio();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "each of them was told";
  // Neither a refresh nor a second start may hide the waiters again: the wait ends once and for
  // good with the first start.
  gr::vop::zerva::RefreshManager::refreshRequest();
  player->stopAudio();
  player->playAudio();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  for (const auto& child : std::dynamic_pointer_cast<platform::Container>(page)->children()) {
    // One of the three waiters is an exercise and no AudioDependentContainer, so the cast skips
    // it.
    if (auto container = std::dynamic_pointer_cast<AudioDependentContainer>(child)) EXPECT_FALSE(container->isWaiting());
  }
}

TEST_F(NarrationWaitTest, ContainerLeftBeforeTheNarrationStartsIsNeverCalledBack) {
  auto container = show<AudioDependentContainer>("PageWaitingForNarration");
  ASSERT_TRUE(container);
  EXPECT_TRUE(container->isWaiting());
  // The container is destroyed while it still waits. If its callback stayed registered, the start
  // below would make it visible; the local pointer keeps it readable for that check.
  container->destroy();
  EXPECT_FALSE(container->isWaiting());
  player->playAudio();
  EXPECT_FALSE(container->visible());
  EXPECT_TRUE(errors.empty());
}

// Plain records need no page, hence TEST without a fixture. An image given as 3 is kept as index
// 2, while the occurrence of a text stays counted from 1 and defaults to 1.
TEST(KaraokeRecords, ImageIndexIsGivenFromOneAndKeptFromZeroAndTextOccursOnceUnlessTold) {
  const KaraokeImageProps image(100, 900, 3);
  EXPECT_EQ(image.startTime, 100);
  EXPECT_EQ(image.endTime, 900);
  EXPECT_EQ(image.imageIndex, 2);
  const KaraokeTextProps text(0, 500, "la la");
  EXPECT_EQ(text.string, "la la");
  EXPECT_EQ(text.occurence, 1);
  EXPECT_EQ(text.startIndex, 0);
  EXPECT_EQ(text.endIndex, 0);
  EXPECT_EQ(KaraokeTextProps(0, 500, "la", 2).occurence, 2);
}

}  // namespace
}  // namespace tavrin::testing
