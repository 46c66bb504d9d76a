// The exercise base with items and a solution button made in code: gathering, the button that
// follows completeness, showing and clearing the solution, its sounds, narration and refresh.
#include <gtest/gtest.h>

#include "ExerciseTestSupport.h"
#include "app/containers/exercises/DruvelaExercise.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "book/audio/IAudioPlayer.h"
#include "book/audio/MediaPlayerEvent.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "platform/loader/ModuleDocument.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;

/** An item whose solved state the test sets; it reports each change. */
class Item : public gr::vop::zerva::ControllerWithPH, public virtual ISolvable {
 public:
  bool isSolved() const override { return solved; }
  // The item holds its delegate weakly, so an item that outlives the exercise does not keep it
  // alive.
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }
  // The new state is stored before the delegate is told, so a delegate that asks isSolved() during
  // the call gets the new value. With no living delegate, lastAnswer keeps its earlier value.
  void set(bool value) {
    solved = value;
    if (auto delegate = _delegate.lock()) lastAnswer = delegate->solvableUpdated(*this);
  }
  bool solved = false;
  bool lastAnswer = false;

 private:
  std::weak_ptr<IExerciseDelegate> _delegate;
};

/** The base with its hooks noted; a right or wrong answer plays its feedback sound. */
class Exercise : public DruvelaExercise {
 public:
  Exercise() { setSoundOnComplete(COMPLETE_SOUND); }
  void answer(bool correct) { playSound(correct); }
  void complete() { playCompletionSound(); }
  std::vector<std::string> calls;

 protected:
  // Both hooks note the call and then run the base's own work, so a test can check the order of
  // calls and their real effect on the same exercise.
  void showExerciseSolution() override {
    calls.push_back("show");
    DruvelaExercise::showExerciseSolution();
  }
  void hideExerciseSolution() override {
    calls.push_back("hide");
    DruvelaExercise::hideExerciseSolution();
  }
};

/** A narration player that only sends what the test tells it to. */
class Player : public platform::EventDispatcher, public virtual gr::vop::zerva::IAudioPlayer {
 public:
  void activate() override {}
  void deactivate() override {}
  void destroy() override {}
  void playAudio() override {}
  void pauseAudio() override {}
  void stopAudio() override {}
  void setSource(const std::string&) override {}
  int progress() const override { return 0; }
};

class DruvelaExerciseTest : public ExerciseTest {
 protected:
  /** An exercise on the stage with three items and two solution buttons among drawn art. */
  void build(bool withButton = true, bool audioPlayerDependent = false) {
    exercise = std::make_shared<Exercise>();
    exercise->setIsAudioPlayerDependent(audioPlayerDependent);
    // The finished child order is shape, item 0, item 1, button 0, button 1, item 2. Gathering
    // therefore has to pass over children that are not items, both before and between the items.
    std::vector<platform::DisplayObjectPtr> children{std::make_shared<platform::Shape>()};
    for (int i = 0; i < 3; ++i) {
      items.push_back(std::make_shared<Item>());
      children.push_back(items.back());
      if (withButton && i == 1) {
        for (int b = 0; b < 2; ++b) {
          // The button is made by its registered class name, and the cast gives null if that name
          // yields another type.
          buttons.push_back(std::dynamic_pointer_cast<SolutionButton>(platform::loader::createDisplayObject(
              *platform::ClassSpace::application(), "tavrin.display.components.buttons.SolutionButton")));
          children.push_back(buttons.back());
        }
      }
    }
    // The children go in before the exercise reaches the stage, so it is complete by the time the
    // frame scripts are flushed below.
    exercise->addChildren(children);
    runtime.stage()->addChild(exercise);
    platform::TimelineClip::flushFrameScripts();
    // Both buttons place themselves on one spot; the second is moved aside to be tapped alone.
    if (withButton) buttons[1]->setX(buttons[1]->x() + 300);
  }

  std::shared_ptr<Exercise> exercise;
  std::vector<std::shared_ptr<Item>> items;
  std::vector<std::shared_ptr<SolutionButton>> buttons;
};

TEST_F(DruvelaExerciseTest, GathersItsItemsInChildOrderAndWiresOnlyTheFirstSolutionButton) {
  build();
  ASSERT_EQ(exercise->solvables().size(), 3u);
  // Compares pointers, so the same objects must come back in the order in which they were added.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(exercise->solvables()[i], items[i]);
  EXPECT_EQ(exercise->solutionButton(), buttons[0]);
  // The second button is tapped first, while the list of calls is still empty, so any call it
  // caused would show up at once.
  tap(*buttons[1]);
  EXPECT_EQ(exercise->calls, Names{}) << "a second solution button drives nothing";
  tap(*buttons[0]);
  EXPECT_EQ(exercise->calls, Names{"show"});
  tap(*buttons[0]);
  // The list is not emptied between taps, so the earlier "show" is still expected in front of
  // "hide".
  EXPECT_EQ(exercise->calls, (Names{"show", "hide"}));
}

TEST_F(DruvelaExerciseTest, SolutionButtonFollowsCompletenessWithoutSendingAnEvent) {
  build();
  int presses = 0;
  buttons[0]->platform::EventDispatcher::addEventListener(gr::vop::ButtonEvent::PRESSED,
                                                          [&presses](platform::Event&) { ++presses; });
  // Two of the three items are solved, which is not yet enough: the answer is false and the button
  // stays UP.
  items[0]->set(true);
  items[1]->set(true);
  EXPECT_FALSE(items[1]->lastAnswer);
  EXPECT_EQ(buttons[0]->state(), ButtonState::UP);
  items[2]->set(true);
  EXPECT_TRUE(items[2]->lastAnswer);
  EXPECT_EQ(buttons[0]->state(), ButtonState::DOWN);
  EXPECT_EQ(presses, 0);
  // Taking back a single item is enough to undo completeness and release the button.
  items[2]->set(false);
  EXPECT_EQ(buttons[0]->state(), ButtonState::UP);
  items[2]->set(true);
  tap(*buttons[0]);
  // Only "hide" is noted. Completion put the button DOWN without running the show hook, so the
  // first real press already counts as the second half of the toggle.
  EXPECT_EQ(exercise->calls, Names{"hide"}) << "after completion a press clears the exercise";
  EXPECT_EQ(buttons[0]->state(), ButtonState::UP);
}

TEST_F(DruvelaExerciseTest, WithoutASolutionButtonItStillAnswersWhetherItIsComplete) {
  // The buttons list stays empty here, so nothing in this test may index it.
  build(false);
  EXPECT_EQ(exercise->solutionButton(), nullptr);
  items[0]->set(true);
  items[1]->set(true);
  EXPECT_FALSE(items[1]->lastAnswer);
  items[2]->set(true);
  EXPECT_TRUE(items[2]->lastAnswer);
}

TEST_F(DruvelaExerciseTest, MuteSilencesCorrectAndWrongButNotTheCompletionSound) {
  build();
  // Both passes use the same exercise. Each take() empties the journal, so the muted pass does not
  // see the sounds of the first one.
  for (bool mute : {false, true}) {
    SCOPED_TRACE(mute);
    exercise->setIsMute(mute);
    exercise->answer(true);
    wait(1000);
    exercise->answer(false);
    wait(1000);
    exercise->complete();
    wait(1000);
    EXPECT_EQ(sounds.take(), mute ? Names{"complete.mp3"} : (Names{"correct.mp3", "wrong.mp3", "complete.mp3"}));
  }
}

TEST_F(DruvelaExerciseTest, ShowingTheSolutionStopsOtherSoundsAndPlaysItsSoundClearingPlaysNothing) {
  build();
  exercise->soundOnSolutionPress = "solution.mp3";
  exercise->answer(true);
  // At 24 frames a second, 100 ms runs as three steps, ending at about 41.7, 83.3 and 100 ms. The
  // journal is polled after each, and the feedback sound is still under way when the button is
  // tapped.
  wait(100);
  tap(*buttons[0]);
  wait(60);
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "solution.mp3"}));
  EXPECT_EQ(SoundJournal::playing(), Names{"solution.mp3"}) << "the feedback sound stopped";
  wait(1000);
  tap(*buttons[0]);
  wait(500);
  // The take() above emptied the journal, so an empty list now means that the second tap started
  // no sound.
  EXPECT_EQ(sounds.take(), Names{});
  EXPECT_EQ(SoundJournal::playing(), Names{});
}

TEST_F(DruvelaExerciseTest, NarrationDependentExerciseShowsWhenTheNarrationFirstStarts) {
  auto player = std::make_shared<Player>();
  // The player is set before build(), so it is already in place when the exercise is made and put
  // on the stage.
  gr::vop::zerva::AudioManager::setAudioPlayer(player);
  build(true, true);
  EXPECT_FALSE(exercise->visible());
  player->dispatchEvent(platform::Event(gr::vop::zerva::MediaPlayerEvent::STARTED_PLAYING));
  EXPECT_TRUE(exercise->visible());
  // Hidden by hand, so that a listener still attached would give itself away by showing the
  // exercise at the second start.
  exercise->setVisible(false);
  player->dispatchEvent(platform::Event(gr::vop::zerva::MediaPlayerEvent::STARTED_PLAYING));
  EXPECT_FALSE(exercise->visible()) << "it listens for the first start only";
  // The manager's player is static and would outlast this test. The checks above are all EXPECTs,
  // so a failed one does not skip this line.
  gr::vop::zerva::AudioManager::setAudioPlayer(nullptr);
}

TEST_F(DruvelaExerciseTest, NarrationDependentExerciseStaysHiddenWhileNoNarrationStarts) {
  build(true, true);
  // Two seconds are 48 frames, so showing the exercise after a short delay would be noticed too.
  wait(2000);
  EXPECT_FALSE(exercise->visible());
}

TEST_F(DruvelaExerciseTest, RefreshStopsItsSoundsAndPutsTheButtonUpAndActivationDrivesTheButton) {
  build();
  // Solving every item puts the button DOWN, which gives the refresh below a state to undo.
  for (const auto& item : items) item->set(true);
  exercise->complete();
  wait(100);
  // The request goes through the static manager and not to the exercise, so it also proves that
  // the exercise answers refresh requests.
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(buttons[0]->state(), ButtonState::UP);
  EXPECT_EQ(SoundJournal::playing(), Names{});
  // Deactivation has to reach the button and every item, and activate() below has to bring all of
  // them back.
  exercise->deactivate();
  EXPECT_EQ(buttons[0]->state(), ButtonState::DISABLED);
  for (const auto& item : items) EXPECT_FALSE(item->isActivated());
  exercise->activate();
  EXPECT_EQ(buttons[0]->state(), ButtonState::UP);
  for (const auto& item : items) EXPECT_TRUE(item->isActivated());
}

TEST_F(DruvelaExerciseTest, CannotBeCreatedByName) {
  // Any exception derived from std::exception passes. The tests above get their exercise from a
  // subclass built directly in code instead.
  EXPECT_THROW(platform::loader::createDisplayObject(*platform::ClassSpace::application(),
                                                     "tavrin.containers.exercises.DruvelaExercise"),
               std::exception);
}

}  // namespace
}  // namespace tavrin::testing
