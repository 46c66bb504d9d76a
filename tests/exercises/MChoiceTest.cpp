// The multiple-choice exercise on pages placed as the content places them: glows, found looks,
// the order of its sounds, solving and locking, the solution, refresh.
#include <gtest/gtest.h>

#include "ExerciseTestSupport.h"
#include "app/containers/exercises/CompletionMC.h"
#include "app/containers/exercises/multiplechoice/MChoice.h"
#include "app/containers/exercises/multiplechoice/MChoiceExercise.h"
#include "app/containers/exercises/multiplechoice/MChoiceSentence.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "core/enum/ButtonState.h"
#include "core/utils/VisualUtil.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::VisualUtil;

// Fixture for the multiple-choice pages. showChoice() keeps the exercise, its first sentence as
// the question, and the choices of that question; the other helpers use those and need it called
// first. Choices are counted from 1 in choose() and choice(), as in the settings, but from 0 in
// the vector.
class MChoiceTest : public ExerciseTest {
 protected:
  std::shared_ptr<MChoiceExercise> showChoice(std::string_view symbol = "PageChoice") {
    exercise = show<MChoiceExercise>(symbol);
    if (exercise && !exercise->sentences().empty()) {
      question = exercise->sentences().front();
      choices = question->choices();
    }
    return exercise;
  }
  /** A tap on choice c (from 1), and time for its sound to start. */
  void choose(std::size_t c) {
    tap(choice(c));
    wait(300);
  }
  /** Choice c, counted from 1. */
  MChoice& choice(std::size_t c) { return *choices[c - 1]; }
  // The frame of the content clip of each choice is its look: 1 is an open box and 2 a found one.
  std::vector<int> frames() const {
    std::vector<int> shown;
    for (const auto& c : choices) shown.push_back(c->content()->currentFrame());
    return shown;
  }

  std::shared_ptr<MChoiceExercise> exercise;
  std::shared_ptr<MChoiceSentence> question;
  std::vector<std::shared_ptr<MChoice>> choices;
};

TEST_F(MChoiceTest, CorrectChoicesComeFromTheSettingsAndEveryBoxStartsOpen) {
  ASSERT_TRUE(showChoice());
  ASSERT_EQ(choices.size(), 4u);
  std::vector<bool> correct;
  for (const auto& c : choices) correct.push_back(c->isCorrect());
  // The settings of this page name choices 1 and 4, and the tests below rely on that.
  EXPECT_EQ(correct, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1}));
  ASSERT_TRUE(question->completionMC());
  EXPECT_FALSE(question->completionMC()->visible());
  EXPECT_GT(question->completionMC()->numChildren(), 0) << "the mark has the library's artwork";
}

TEST_F(MChoiceTest, WrongChoiceGlowsRedForOneAndAHalfSecondsAndStaysOpen) {
  ASSERT_TRUE(showChoice());
  choose(2);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  ASSERT_EQ(choice(2).filters().size(), 1u);
  EXPECT_EQ(choice(2).filters()[0], VisualUtil::RED_GF);
  EXPECT_EQ(choice(2).content()->currentFrame(), 1);
  // choose() has already waited 300 ms, so this is 1400 ms after the tap, just short of the 1500
  // ms of the glow. The next wait brings it to 1600 ms, just past it.
  wait(1100);
  EXPECT_TRUE(choice(2).isGlowing());
  wait(200);
  EXPECT_FALSE(choice(2).isGlowing());
  EXPECT_TRUE(choice(2).isActivated()) << "it can be tapped again";
}

TEST_F(MChoiceTest, CorrectChoiceTurnsFoundGlowsGreenAndStopsReactingAndOtherGlowsGoAtOnce) {
  ASSERT_TRUE(showChoice());
  choose(4);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  EXPECT_EQ(choice(4).content()->currentFrame(), 2);
  ASSERT_EQ(choice(4).filters().size(), 1u);
  EXPECT_EQ(choice(4).filters()[0], VisualUtil::GREEN_GF);
  EXPECT_FALSE(choice(4).isActivated());
  // Choice 4 was tapped about 600 ms before the check that follows, so its own timer of 1500 ms
  // cannot be what took the glow away.
  choose(3);
  EXPECT_FALSE(choice(4).isGlowing()) << "tapping another choice removes the glow at once";
  EXPECT_EQ(choice(4).content()->currentFrame(), 2);
  choose(4);
  // The one sound in the journal comes from the tap on choice 3; the second tap on choice 4 adds
  // none.
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"}) << "a found choice ignores taps";
}

TEST_F(MChoiceTest, FindingTheLastCorrectChoiceCompletesWithTheCompletionSoundAloneAndLocks) {
  ASSERT_TRUE(showChoice());
  choose(4);
  choose(2);
  EXPECT_FALSE(question->isSolved());
  EXPECT_EQ(choice(2).content()->currentFrame(), 1);
  choose(1);
  // The solving tap gives complete.mp3 in place of correct.mp3, and not both.
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "wrong.mp3", "complete.mp3"}));
  EXPECT_TRUE(question->isSolved());
  EXPECT_TRUE(question->completionMC()->visible());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
  // Solving locks the wrong choices as well as the found ones.
  for (const auto& c : choices) EXPECT_FALSE(c->isActivated());
  // The next press clears the question for another try.
  tap(*exercise->solutionButton());
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(question->isSolved());
  EXPECT_FALSE(question->completionMC()->visible());
  for (const auto& c : choices) EXPECT_TRUE(c->isActivated());
}

TEST_F(MChoiceTest, GlowTimerIsRestartedSoAnOldTimerNeverRemovesANewerGlow) {
  ASSERT_TRUE(showChoice());
  choose(2);
  wait(1000);
  // Taken from the first tap, the old timer would end at 1500 ms, and this second tap comes at
  // about 1300 ms. The check at about 2400 ms lies after the old end but before the new one, 1300
  // + 1500 = 2800 ms; the last check at about 3200 ms lies after both.
  choose(2);
  wait(800);  // the first tap's timer would have fired by now
  EXPECT_TRUE(choice(2).isGlowing());
  wait(800);
  EXPECT_FALSE(choice(2).isGlowing());
}

TEST_F(MChoiceTest, QuestionWithoutCorrectChoicesIsNotSolvedByAWrongTap) {
  for (const char* symbol : {"PageChoiceNoCorrect", "PageChoiceNoSettings"}) {
    SCOPED_TRACE(symbol);
    ASSERT_TRUE(showChoice(symbol));
    choose(3);
    // With no correct choices, a test for all of them being found would hold from the start. This
    // guards against a wrong tap completing such a question.
    EXPECT_FALSE(question->isSolved());
    EXPECT_FALSE(question->completionMC()->visible());
    EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
    EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
    // The page is taken off the stage so that it does not lie together with the page of the next
    // round.
    runtime.stage()->removeChild(page.get());
  }
  EXPECT_TRUE(reported("content error")) << "a question without its settings entry";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MChoiceTest, ChoiceSoundThenQuestionSoundThenCorrectEachWhenThePreviousEnds) {
  ASSERT_TRUE(showChoice("PageChoiceSounds"));
  choose(1);  // correct, question not solved yet: its own sound, then correct.mp3
  // Leaves time for the sound of the choice to end and for correct.mp3 to follow, since each link
  // of the chain starts when the one before it ends.
  wait(1500);
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "correct.mp3"}));
  choose(4);  // solves it: its sound, the question's, then correct.mp3
  wait(3000);
  EXPECT_EQ(sounds.take(), (Names{"four.mp3", "pair.mp3", "correct.mp3"}));
}

struct ChainCase {
  const char* name;
  const char* questionSound;   // the question's sound for being solved, or empty
  bool grouped;                // boxes 1 and 4 share "pair.mp3", box 2 alone has "two.mp3"
  Names sounds;                // what taps on boxes 1, 2 and 4 play, in order
};

class MChoiceChainTest : public MChoiceTest, public ::testing::WithParamInterface<ChainCase> {};

// The same three taps are made in each case, and just the sounds set on the question differ.
// Choices 1 and 4 are correct and 2 is wrong, so the tap on 4 is the one that solves it.
TEST_P(MChoiceChainTest, SolvingTapPlaysTheGroupOrQuestionSoundBeforeCorrect) {
  const ChainCase& chain = GetParam();
  ASSERT_TRUE(showChoice());
  exercise->setSoundOnComplete("");  // so that the solving tap is heard with its chain
  if (chain.grouped) {
    question->setChoicesWithSound(
        {platform::Value::record({{"choices", platform::Value::list({1, 4})}, {"sound", "pair.mp3"}}),
         platform::Value::record({{"choices", platform::Value::list({2})}, {"sound", "two.mp3"}})});
  }
  question->setSoundOnComplete(chain.questionSound);
  for (int box : {1, 2, 4}) {
    choose(static_cast<std::size_t>(box));
    // Each chain gets time to play out before the next tap, which could otherwise cut it short.
    wait(1500);
  }
  EXPECT_EQ(sounds.take(), chain.sounds);
}

// In the grouped cases the tap on 1 gives just correct.mp3, as its group still lacks 4. The tap on
// 4 then plays pair.mp3, the question's sound if one is set, and correct.mp3 last.
INSTANTIATE_TEST_SUITE_P(
    Cases, MChoiceChainTest,
    ::testing::Values(
        // A group sounds once every box of it is found; a group with a wrong box never does.
        ChainCase{"GroupSound", "", true, {"correct.mp3", "wrong.mp3", "pair.mp3", "correct.mp3"}},
        ChainCase{"GroupThenQuestionSound", "four.mp3", true,
                  {"correct.mp3", "wrong.mp3", "pair.mp3", "four.mp3", "correct.mp3"}},
        ChainCase{"QuestionSoundAlone", "four.mp3", false, {"correct.mp3", "wrong.mp3", "four.mp3", "correct.mp3"}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(MChoiceTest, EitherCorrectChoiceSolvesAndARetainedSoundReplaysWithoutOtherFeedback) {
  ASSERT_TRUE(showChoice("PageChoiceEither"));
  choose(1);
  EXPECT_FALSE(question->isSolved()) << "a wrong tap never solves it";
  choose(3);
  EXPECT_TRUE(question->isSolved());
  wait(1500);
  // The sound retained by choice 3 is not played by the tap that solves the question; it is heard
  // from the next tap on.
  EXPECT_EQ(sounds.take(), (Names{"wrong.mp3", "complete.mp3"}));
  EXPECT_TRUE(choice(3).isActivated()) << "a choice with a retained sound ignores the lock";
  choose(3);
  wait(1500);
  // The replay comes alone: no correct.mp3 and no second completion, and the button stays down.
  EXPECT_EQ(sounds.take(), Names{"three.mp3"});
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
}

TEST_F(MChoiceTest, SolutionShowsTheCorrectChoicesAndTheMarkAndTheNextPressClearsThemAll) {
  ASSERT_TRUE(showChoice());
  choose(1);
  // Leaves one choice found and another glowing, so that the solution starts from a question
  // partly answered.
  choose(2);
  sounds.take();
  tap(*exercise->solutionButton());
  // Choices 1 and 4 are shown as found, although just the first was tapped; the wrong choice 2
  // keeps its open look.
  EXPECT_EQ(frames(), (std::vector<int>{2, 1, 1, 2}));
  EXPECT_TRUE(question->completionMC()->visible());
  for (const auto& c : choices) EXPECT_FALSE(c->isActivated());
  EXPECT_FALSE(question->isSolved()) << "the solution solves nothing";
  wait(500);
  EXPECT_EQ(sounds.take(), Names{});
  tap(*exercise->solutionButton());
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(question->completionMC()->visible());
  // Less than 1500 ms have passed since the wrong tap, so its glow has been removed by a press and
  // has not simply run out.
  for (const auto& c : choices) EXPECT_TRUE(c->isActivated() && !c->isGlowing());
  choose(1);
  choose(4);
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "complete.mp3"})) << "completes only when solved anew";
}

TEST_F(MChoiceTest, RefreshReopensEveryChoiceHidesTheMarkAndPutsTheButtonUp) {
  ASSERT_TRUE(showChoice());
  choose(1);
  // Solves the question, so the refresh meets its fullest state: locked choices, the mark in view,
  // a glow and the completion sound.
  choose(4);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(question->completionMC()->visible());
  EXPECT_FALSE(question->isSolved());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  for (const auto& c : choices) EXPECT_TRUE(c->isActivated() && !c->isGlowing());
  EXPECT_EQ(SoundJournal::playing(), Names{});
}

TEST_F(MChoiceTest, SettingsThatArriveAfterSetUpAreApplied) {
  ASSERT_TRUE(showChoice("PageChoiceNoSettings"));
  // The page showed without settings and had no correct choices. The entry given now names 2 and
  // 3, counted from 1, and must reach choices that are already set up.
  exercise->setSettings(platform::Value::List{
      platform::Value::record({{"correctChoices", platform::Value::list({2, 3})}})});
  EXPECT_TRUE(choice(2).isCorrect() && choice(3).isCorrect());
  EXPECT_FALSE(choice(1).isCorrect() || choice(4).isCorrect());
}

TEST_F(MChoiceTest, LeavingThePageDuringAGlowAndASoundChainRunsNothingIntoIt) {
  ASSERT_TRUE(showChoice("PageChoiceSounds"));
  // About 300 ms after the tap both the glow timer and the step from one.mp3 to correct.mp3 are
  // still to come, so the page is left with work pending.
  choose(1);
  auto left = choices[0];
  exercise->destroy();
  runtime.stage()->removeChild(page.get());
  page.reset();
  sounds.take();
  // Past the end of the glow at 1500 ms, so a timer or sound callback that outlived destroy()
  // would have acted by now and shown itself as a sound or an error.
  wait(2000);
  EXPECT_EQ(sounds.take(), Names{});
  EXPECT_EQ(SoundJournal::playing(), Names{});
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace tavrin::testing
