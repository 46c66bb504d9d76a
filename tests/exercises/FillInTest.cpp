// The fill-in exercise on pages placed as the content places it: blanks typed on the device's and on
// the on-screen keyboard within their limits, exact checks with their marks and sounds, the
// sentences' own buttons, the exercise's solution, refresh, late limits and content faults.
#include <gtest/gtest.h>

#include "LibraryExerciseTestSupport.h"
#include "app/containers/exercises/fillin/FIExercise.h"
#include "app/containers/exercises/fillin/FISentence.h"
#include "app/containers/exercises/fillin/FITFManager.h"
#include "app/display/KeyboardClasses.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "app/display/components/buttons/SolutionButtonWithCheck.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/enum/ButtonState.h"
#include "platform/text/TextField.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::ITFManager;
using gr::vop::KeyboardManager;
using Texts = std::vector<std::string>;
using States = std::vector<int>;

// Button states as plain numbers, so that a whole row of buttons can be compared as one States
// list.
const int UP = ButtonState::UP.value;
const int DOWN = ButtonState::DOWN.value;
const int DISABLED = ButtonState::DISABLED.value;
// Frame numbers of the mark. NO_MARK also stands for a mark that is hidden, whatever frame it is
// on.
constexpr int NO_MARK = Checker::DEFAULT;
constexpr int RIGHT = Checker::CORRECT;
constexpr int WRONG = Checker::WRONG;

class FillInTest : public LibraryExerciseTest {
 protected:
  void SetUp() override {
    LibraryExerciseTest::SetUp();
    // Loading replaces the document that show() takes its symbols from. The wrapper is needed
    // because an ASSERT that fails inside loadPages() leaves only that function, not SetUp().
    ASSERT_NO_FATAL_FAILURE(loadPages("fillin.svg"));
  }
  // Reached from the base SetUp(), before the artwork is linked. The inherited definitions are
  // kept by calling the base first.
  void defineClasses(platform::ClassSpace& space) override {
    LibraryExerciseTest::defineClasses(space);
    registerKeyboardClasses(space);
  }

  // Fills the two fields that the helpers below read. It returns null when the page lacks the
  // exercise, so tests assert the result before they use any helper.
  std::shared_ptr<FIExercise> showFillIn(std::string_view symbol = "PageFillIn") {
    exercise = show<FIExercise>(symbol);
    if (exercise) sentences = exercise->sentences();
    return exercise;
  }
  /** Every blank of the exercise, sentence by sentence. */
  std::vector<FITFManager*> blanks() const {
    // The pointers are borrowed from the sentences and must not be kept beyond them. On the
    // default page, blanks 0 and 1 belong to sentence 0 and blank 2 to sentence 1.
    std::vector<FITFManager*> all;
    for (const auto& sentence : sentences) {
      for (const auto& blank : sentence->fields()) all.push_back(blank.get());
    }
    return all;
  }
  Texts texts() const {
    Texts seen;
    for (auto* blank : blanks()) seen.push_back(blank->text());
    return seen;
  }
  States blankStates() const {
    States seen;
    for (auto* blank : blanks()) seen.push_back(blank->state());
    return seen;
  }
  States sentenceButtons() const {
    States seen;
    for (const auto& sentence : sentences) seen.push_back(sentence->solutionButton()->state().value);
    return seen;
  }
  States marks() const {
    States seen;
    for (const auto& sentence : sentences) {
      const auto& mark = sentence->solutionButton()->checker();
      // Visibility decides first: a hidden mark reads as NO_MARK even if its clip still stands on
      // the right or wrong frame.
      seen.push_back(mark->visible() ? mark->currentFrame() : NO_MARK);
    }
    return seen;
  }
  int checkState() const { return exercise->checkButton()->state().value; }
  int solutionState() const { return exercise->solutionButton()->state().value; }

  /** A tap on blank k, then the text as the device's keyboard sends it. */
  void typeInto(std::size_t k, const std::string& text) {
    // The tap gives the blank its focus and caret. The text is then inserted there, so what the
    // blank already holds stays unless it is selected after the tap.
    tap(*blanks()[k]->field());
    runtime.textInput(text);
  }
  /** Types every blank in order. */
  void typeAll(const Texts& typed) {
    // A shorter list leaves the remaining blanks untouched, but a list longer than the number of
    // blanks would index past the end.
    for (std::size_t k = 0; k < typed.size(); ++k) typeInto(k, typed[k]);
  }
  /** Every blank open with the texts, every button UP, no mark shown. */
  void expectOpen(const char* when, const Texts& typed = {"", "", ""}) const {
    // The expected lists below are written for three blanks in two sentences, so this helper fits
    // only pages of that shape.
    SCOPED_TRACE(when);
    EXPECT_EQ(texts(), typed);
    EXPECT_EQ(blankStates(), (States{ITFManager::DEFAULT, ITFManager::DEFAULT, ITFManager::DEFAULT}));
    EXPECT_EQ(sentenceButtons(), (States{UP, UP}));
    EXPECT_EQ(marks(), (States{NO_MARK, NO_MARK}));
    EXPECT_EQ(checkState(), UP);
    EXPECT_EQ(solutionState(), UP);
  }
  void pressCheck() { tap(*exercise->checkButton()); }
  void pressSolution() { tap(*exercise->solutionButton()); }
  /** A tap on sentence s's own button, which stands under the exercise's in the same corner. */
  void pressSentence(std::size_t s) {
    // Later sentences' buttons lie over earlier ones, and the exercise's button lies over them
    // all. With two sentences, s = 0 hides the exercise's button and that of sentence 1, while s =
    // 1 hides only the exercise's. Without this the tap would land on the topmost button.
    std::vector<platform::DisplayObject*> above = {exercise->solutionButton().get()};
    for (std::size_t other = s + 1; other < sentences.size(); ++other) above.push_back(sentences[other]->solutionButton().get());
    for (auto* button : above) button->setVisible(false);
    tap(*sentences[s]->solutionButton());
    for (auto* button : above) button->setVisible(true);
  }

  std::shared_ptr<FIExercise> exercise;
  std::vector<std::shared_ptr<FISentence>> sentences;
};

TEST_F(FillInTest, BlanksStartEmptyAndOpenWithTheDrawnLookAndEveryButtonUp) {
  ASSERT_TRUE(showFillIn());
  ASSERT_EQ(sentences.size(), 2u);
  // The exercise's solvables are its two sentences, not its three blanks.
  EXPECT_EQ(exercise->solvables().size(), 2u);
  expectOpen("at the start");
  typeInto(0, "cat");
  const platform::TextField& field = *blanks()[0]->field();
  EXPECT_EQ(field.getTextFormat().color, 0x2B6CB0u) << "typed text keeps the drawn colour";
  EXPECT_EQ(field.getTextFormat().size, 30);
  EXPECT_EQ(field.getTextFormat().font, "Andika");
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(reports, std::vector<std::string>{});
}

TEST_F(FillInTest, DevicesKeyboardTypesEachBlankWithinItsLimitAndAllRightPlaysCorrect) {
  ASSERT_TRUE(showFillIn());
  // "kitten" is the second accepted answer of blank 0. "sunny" is cut to "sun" by the limit of 3,
  // and the shortened text is what gets checked, so all three blanks are right.
  typeAll({"kitten", "mat", "sunny"});
  EXPECT_EQ(texts(), (Texts{"kitten", "mat", "sun"})) << "a limit of 3 keeps three characters";
  EXPECT_EQ(blanks()[2]->field()->maxChars(), 3);
  // Zero means no limit, which is why the six letters of "kitten" all stay.
  EXPECT_EQ(blanks()[0]->field()->maxChars(), 0);
  pressCheck();
  wait(100);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  EXPECT_EQ(marks(), (States{RIGHT, RIGHT}));
  // A sentence found right has its button DOWN, just as if its answers had been revealed, so the
  // next press on it clears the sentence.
  EXPECT_EQ(sentenceButtons(), (States{DOWN, DOWN}));
  EXPECT_EQ(blankStates(), (States{ITFManager::DISABLED, ITFManager::DISABLED, ITFManager::DISABLED}));
  EXPECT_EQ(checkState(), DOWN);
  EXPECT_EQ(solutionState(), DISABLED);
  EXPECT_FALSE(blanks()[0]->field()->editable()) << "a checked blank takes no typing";
}

struct AnswerCase {
  const char* typed;
  bool right;
};

class FillInAnswerTest : public FillInTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FillInAnswerTest, OnlyAnExactAcceptedAnswerIsRight) {
  ASSERT_TRUE(showFillIn());
  // The other two blanks are always right, so the verdict on sentence 0 and the sound depend on
  // the case's text alone.
  typeAll({GetParam().typed, "mat", "sun"});
  pressCheck();
  wait(100);
  EXPECT_EQ(sentences[0]->isSolved(), GetParam().right);
  EXPECT_EQ(marks(), (States{GetParam().right ? RIGHT : WRONG, RIGHT}));
  EXPECT_EQ(sounds.take(), Names{GetParam().right ? "correct.mp3" : "wrong.mp3"}) << "correct only when every sentence is";
}

// Nothing is trimmed and case is not ignored: a space before or after "cat" makes it wrong, as do
// capitals. The empty text and one letter too many fail as well.
INSTANTIATE_TEST_SUITE_P(Answers, FillInAnswerTest,
                         ::testing::Values(AnswerCase{"cat", true}, AnswerCase{"kitten", true}, AnswerCase{"cat ", false},
                                           AnswerCase{" cat", false}, AnswerCase{"Cat", false}, AnswerCase{"CAT", false},
                                           AnswerCase{"", false}, AnswerCase{"cats", false}));

TEST_F(FillInTest, CheckingAgainReopensTheBlanksWithTheirTextForCorrection) {
  ASSERT_TRUE(showFillIn());
  // Only blank 1 is wrong, yet the whole of sentence 0 is marked wrong although its "cat" is
  // right.
  typeAll({"cat", "hat", "sun"});
  pressCheck();
  wait(100);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  EXPECT_EQ(marks(), (States{WRONG, RIGHT}));
  EXPECT_EQ(sentenceButtons(), (States{UP, DOWN})) << "a wrong sentence's button can be pressed again";
  EXPECT_EQ(solutionState(), DISABLED);
  // The check button is DOWN after the first press, so this one takes the check back. It reopens
  // the blanks but keeps what was typed, unlike hiding the solution, which empties them.
  pressCheck();
  expectOpen("checked again", {"cat", "hat", "sun"});
  // This selection does not survive, because typeInto() taps the blank first and the tap sets a
  // plain caret. The text is added to "hat" and gives "hatmat".
  blanks()[1]->field()->setSelection(0, 3);
  typeInto(1, "mat");
  EXPECT_EQ(texts(), (Texts{"cat", "hatmat", "sun"})) << "typed at the tap";
  // Here all six characters are selected and the text is sent without a tap, so "mat" replaces the
  // whole of "hatmat".
  blanks()[1]->field()->setSelection(0, 6);
  runtime.textInput("mat");
  pressCheck();
  wait(100);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  EXPECT_EQ(marks(), (States{RIGHT, RIGHT}));
}

TEST_F(FillInTest, OnScreenKeyboardTypesTheFocusedBlankAndDropsWhatPassesItsLimit) {
  // The on-screen keyboard is switched on before the page is shown, so the blanks find it enabled
  // when they are built.
  KeyboardManager::activate(runtime.stage(), 768);
  ASSERT_TRUE(KeyboardManager::enabled());
  ASSERT_TRUE(showFillIn());
  ASSERT_TRUE(blanks()[0]->usesVirtualKeyboard());
  EXPECT_EQ(KeyboardManager::tfManagers().size(), 3u);
  tap(*blanks()[2]->field());
  EXPECT_EQ(blanks()[2]->state(), ITFManager::FOCUSED);
  EXPECT_TRUE(blanks()[2]->field()->filters().empty()) << "a blank never glows";
  EXPECT_EQ(blanks()[2]->field()->borderColor(), gr::vop::TFManager::FOCUSED_COLOR);
  for (const char* c : {"s", "u", "n", "s"}) KeyboardManager::keyPressed(c);
  EXPECT_EQ(texts(), (Texts{"", "", "sun"})) << "the fourth character is dropped";
  // Backspace shortens "sun" to "su", which makes room under the limit of 3 for one more key.
  KeyboardManager::backspacePressed();
  KeyboardManager::keyPressed("n");
  EXPECT_EQ(texts(), (Texts{"", "", "sun"}));
  // Focus moves with the tap: blank 2 falls back to its default state and the next keys go to
  // blank 0.
  tap(*blanks()[0]->field());
  EXPECT_EQ(blanks()[2]->state(), ITFManager::DEFAULT);
  for (const char* c : {"k", "i", "t", "t", "e", "n", "\n"}) KeyboardManager::keyPressed(c);
  EXPECT_EQ(texts(), (Texts{"kitten", "", "sun"})) << "no limit takes every character, Enter none";
  // The last blank is filled too, because the check plays the correct sound only when every
  // sentence is right.
  tap(*blanks()[1]->field());
  for (const char* c : {"m", "a", "t"}) KeyboardManager::keyPressed(c);
  pressCheck();
  wait(100);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  // The keyboard's list is static, so destroyed blanks have to take themselves off it. Otherwise
  // it would still count the three registered above.
  exercise->destroy();
  EXPECT_EQ(KeyboardManager::tfManagers().size(), 0u) << "destroyed blanks leave the keyboard";
}

TEST_F(FillInTest, ExercisesSolutionShowsTheFirstAnswersAndTheSecondPressEmptiesEveryBlank) {
  ASSERT_TRUE(showFillIn());
  // A wrong text is typed first to show that the solution overwrites it. Blank 0 accepts both
  // "cat" and "kitten", and the first of them is shown.
  typeAll({"dog", "", ""});
  pressSolution();
  EXPECT_EQ(texts(), (Texts{"cat", "mat", "sun"}));
  EXPECT_EQ(blankStates(), (States{ITFManager::DISABLED, ITFManager::DISABLED, ITFManager::DISABLED}));
  EXPECT_EQ(sentenceButtons(), (States{DOWN, DOWN}));
  EXPECT_EQ(checkState(), DISABLED);
  EXPECT_EQ(solutionState(), DOWN);
  // Hiding the solution leaves the blanks empty and does not bring "dog" back.
  pressSolution();
  expectOpen("after the solution is hidden");
  EXPECT_EQ(sounds.take(), Names{}) << "the fill-in plays nothing for its solution";
}

TEST_F(FillInTest, SentencesOwnButtonRevealsOrClearsItAndTheOtherButtonsFollow) {
  ASSERT_TRUE(showFillIn());
  // Revealing sentence 0 fills its two blanks and locks them, while the blank of sentence 1 stays
  // open.
  pressSentence(0);
  EXPECT_EQ(texts(), (Texts{"cat", "mat", ""}));
  EXPECT_EQ(blankStates(), (States{ITFManager::DISABLED, ITFManager::DISABLED, ITFManager::DEFAULT}));
  EXPECT_EQ(checkState(), DISABLED) << "while any sentence is solved";
  EXPECT_EQ(solutionState(), UP);
  pressSentence(1);
  EXPECT_EQ(texts(), (Texts{"cat", "mat", "sun"}));
  EXPECT_EQ(solutionState(), DOWN) << "every sentence solved";
  // Clearing one of two solved sentences frees the exercise's solution button, but the check
  // button stays disabled because sentence 1 is still solved. Only when that is cleared too does
  // it go UP.
  pressSentence(0);
  EXPECT_EQ(texts(), (Texts{"", "", "sun"}));
  EXPECT_EQ(checkState(), DISABLED);
  EXPECT_EQ(solutionState(), UP);
  pressSentence(1);
  EXPECT_EQ(checkState(), UP);
  EXPECT_EQ(sounds.take(), Names{});
}

TEST_F(FillInTest, AfterACheckAWrongSentencesButtonRevealsItsAnswersUnderItsMark) {
  ASSERT_TRUE(showFillIn());
  typeAll({"cat", "hat", "sun"});
  pressCheck();
  // The button of the wrong sentence is still UP after the check, so this press reveals its
  // answers. The mark goes on showing the result of the check, although the blanks now hold the
  // right texts.
  pressSentence(0);
  EXPECT_EQ(texts(), (Texts{"cat", "mat", "sun"}));
  EXPECT_EQ(marks(), (States{WRONG, RIGHT}));
  EXPECT_EQ(sentenceButtons(), (States{DOWN, DOWN}));
  // Sentence 1 was right and sentence 0 is now revealed, so every sentence counts as solved and
  // the exercise's button goes DOWN.
  EXPECT_EQ(solutionState(), DOWN);
  EXPECT_EQ(checkState(), DISABLED);
  // This button was already DOWN from the check, so the press clears the sentence, hides its mark
  // and opens its blank again.
  pressSentence(1);
  EXPECT_EQ(texts(), (Texts{"cat", "mat", ""})) << "a right sentence's button clears it";
  EXPECT_EQ(marks(), (States{WRONG, NO_MARK}));
  EXPECT_EQ(blanks()[2]->state(), ITFManager::DEFAULT);
}

TEST_F(FillInTest, RefreshEmptiesEveryBlankHidesEveryMarkAndPutsEveryButtonUp) {
  ASSERT_TRUE(showFillIn());
  typeAll({"cat", "hat", "sun"});
  pressCheck();
  gr::vop::zerva::RefreshManager::refreshRequest();
  expectOpen("after refresh");
  // No selection is needed before typing, since the refresh left the blanks empty. Any text left
  // over would be joined to the new one and fail the comparison.
  typeAll({"cat", "mat", "sun"});
  EXPECT_EQ(texts(), (Texts{"cat", "mat", "sun"})) << "typed again after refresh";
}

TEST_F(FillInTest, LimitsThatArriveAfterTheBlanksAreBuiltStillReachThem) {
  // This page holds a sentence on its own, so the list is filled by hand. The exercise pointer
  // stays null, and the helpers that read the exercise's buttons must not be used here.
  sentences = {show<FISentence>("PageSentence")};
  ASSERT_TRUE(sentences[0]);
  // Makes sure the blanks exist already, so that the settings below really do arrive late.
  ASSERT_TRUE(sentences[0]->componentsInitialised());
  // Both lists go by blank position. Blank 0 accepts "ox" with a limit of 2, so "oxen" is cut to
  // the right answer; blank 1 accepts "a cow" and its 0 sets no limit.
  sentences[0]->setSettings({{"correctAnswers", platform::Value::list({platform::Value::list({"ox"}), platform::Value::list({"a cow"})})},
                             {"maxChars", platform::Value::list({2, 0})}});
  EXPECT_EQ(sentences[0]->fields()[0]->maxChars(), 2);
  EXPECT_EQ(sentences[0]->fields()[1]->maxChars(), 0);
  typeInto(0, "oxen");
  typeInto(1, "a cow");
  EXPECT_EQ(texts(), (Texts{"ox", "a cow"}));
  EXPECT_TRUE(sentences[0]->check());
}

TEST_F(FillInTest, FillInWithoutSettingsIsAContentFaultAndNeverRight) {
  ASSERT_TRUE(showFillIn("PageFillInWithoutSettings"));
  EXPECT_TRUE(reported("content error: a fill-in without its settings"));
  // These texts are right on the default page, so the wrong marks below come from the missing
  // settings and not from the typing.
  typeAll({"cat", "mat", "sun"});
  pressCheck();
  wait(100);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  EXPECT_EQ(marks(), (States{WRONG, WRONG}));
  // The exercise's solution button is disabled while a check stands, so the check is taken back
  // before the solution is pressed.
  pressCheck();
  pressSolution();
  EXPECT_EQ(texts(), (Texts{"", "", ""})) << "no answer to show";
  // The fault goes to the reporter only. Nothing is thrown that would reach the uncaught handler.
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(FillInTest, ShortSettingsAreContentFaultsAndABlankWithoutAnswersIsNeverRight) {
  ASSERT_TRUE(showFillIn("PageFillInShort"));
  // Entries are counted from 0, so it is the second sentence that has no settings. In the first
  // one, only blank 0 of the two has answers, which is why the solution shows "cat" and leaves the
  // rest empty.
  EXPECT_TRUE(reported("content error: no entry,1,in,sentencesSettings"));
  EXPECT_TRUE(reported("content error: correctAnswers has,1,entries for,2,blanks"));
  pressSolution();
  EXPECT_EQ(texts(), (Texts{"cat", "", ""}));
  // The second press hides the solution, which unlocks the blanks for typing.
  pressSolution();
  typeAll({"cat", "mat", "sun"});
  pressCheck();
  // Sentence 0 is wrong in spite of its right "cat", because blank 1 has no answer that could
  // match. Sentence 1 has no answers at all.
  EXPECT_EQ(marks(), (States{WRONG, WRONG}));
  EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrin::testing
