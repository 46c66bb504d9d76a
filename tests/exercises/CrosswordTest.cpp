// The crossword on pages placed as a module places it: words and cells built from their data,
// typing on the physical and the on-screen keyboard, tests with the wrong-answer blink and hint,
// the check and solution buttons, completion, reset and refresh.
#include <gtest/gtest.h>

#include "ExerciseTestSupport.h"
#include "app/containers/exercises/crossword/CrosswordClasses.h"
#include "app/containers/exercises/crossword/DruvelaCrossword.h"
#include "app/display/KeyboardClasses.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "book/containers/games/crossword/components/CrosswordWordWithVKeyboard.h"
#include "core/display/keyboard/KeyboardManager.h"
#include "core/enum/ButtonState.h"
#include "platform/events/KeyboardEvent.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::KeyboardManager;
using gr::vop::zerva::CrosswordLetter;
using gr::vop::zerva::CrosswordWordCore;
using States = std::vector<int>;
// Short names for the letter states, so that the expected states of a whole word can be written as
// one list with an entry for each cell.
constexpr int DEFAULT = CrosswordLetter::DEFAULT;
constexpr int FOCUSED = CrosswordLetter::FOCUSED;
constexpr int UPDATING = CrosswordLetter::UPDATING;
constexpr int CORRECT = CrosswordLetter::CORRECT;
constexpr int WRONG = CrosswordLetter::WRONG;

// Fixture for the crossword tests. A test shows a page first, since word, select and check go
// through the crossword member, and then selects a word before it types, because keys go to the
// cell that has the focus.
class CrosswordTest : public ExerciseTest {
 protected:
  void defineClasses(platform::ClassSpace& space) override {
    registerCrosswordClasses(space);
    registerKeyboardClasses(space);
  }
  void SetUp() override {
    ExerciseTest::SetUp();
    // One sound for each word on the crossword pages, named after its solution. A solved word
    // plays it before correct.mp3.
    giveModuleSounds({"DOG.mp3", "OWL.mp3", "CAT.mp3", "AB.mp3", "AC.mp3", "BD.mp3"});
    ASSERT_NO_FATAL_FAILURE(loadPages("crossword.svg"));
  }
  void TearDown() override {
    ExerciseTest::TearDown();
    // The letter size is set on the class and so outlives the page. Putting it back to 0 keeps the
    // size of 30 used by the numbered page from reaching a later test.
    CrosswordLetter::setSize(0);
  }

  // Stores the crossword for the helpers and also returns it, so that a test can assert on it
  // before touching any word.
  std::shared_ptr<DruvelaCrossword> showCrossword(std::string_view symbol = "PageCrossword") {
    crossword = show<DruvelaCrossword>(symbol);
    return crossword;
  }
  CrosswordWordCore& word(std::size_t k) { return *crossword->words()[k]; }
  static States states(const CrosswordWordCore& w) {
    States shown;
    for (const auto& letter : w.letters()) shown.push_back(letter->state());
    return shown;
  }
  // An empty cell is written as an underscore, so "do_" is a word whose third cell is still free.
  // A cell may hold a character of several bytes, so the length of the result is not the number of
  // cells.
  static std::string text(const CrosswordWordCore& w) {
    std::string shown;
    for (const auto& letter : w.letters()) shown += letter->getChar().empty() ? "_" : letter->getChar();
    return shown;
  }
  // Goes through the number button as a reader would, so it has no effect on a word whose button
  // is disabled, such as a solved one.
  void select(std::size_t k) { tap(*word(k).numberButton()); }
  /** Characters typed on the physical keyboard, one at a time into the cell with the focus. */
  void typeKeys(const std::string& keys) {
    // Sends one byte at a time, which suits ASCII only; the Greek letter in the keyboard test goes
    // through KeyboardManager. The wait after each key gives the focus time to reach the next free
    // cell.
    for (char c : keys) {
      runtime.textInput(std::string(1, c));
      wait(1);
    }
  }
  void backspace() {
    runtime.keyDown(platform::KeyboardEvent::BACKSPACE);
    runtime.keyUp(platform::KeyboardEvent::BACKSPACE);
    wait(1);
  }
  void check() { tap(*crossword->checkButton()); }
  auto checkState() const { return crossword->checkButton()->state().value; }
  auto solutionState() const { return crossword->solutionButton()->state().value; }

  std::shared_ptr<DruvelaCrossword> crossword;
};

TEST_F(CrosswordTest, WordsAreBuiltFromTheirCoordinatesAndCrossingWordsShareOneCellWithTheEarlierCharacter) {
  ASSERT_TRUE(showCrossword());
  ASSERT_EQ(crossword->words().size(), 3u);
  // Compares pointers: both words must hold the very same cell, not two cells in the same place.
  // That is why solving one word also fills a cell of the other.
  EXPECT_EQ(word(0).letters()[1], word(1).letters()[0]) << "DOG and OWL share their O";
  const auto& shared = *word(1).letters()[0];
  EXPECT_EQ(shared.correctChar(), "O");
  EXPECT_EQ(shared.words[0], &word(1)) << "the later word first";
  EXPECT_EQ(shared.words[1], &word(0));
  EXPECT_FALSE(word(0).letters()[0]->isShared());
  // The positions are multiples of the 45-point cell. The third cell of word 1, which runs down
  // from column 1, is at x 45 and y 2 * 45 = 90; the third cell of word 2 is at x 5 * 45 = 225.
  struct Cell {
    std::size_t word, letter;
    double x, y;
  };
  for (const Cell& cell : {Cell{0, 0, 0, 0}, Cell{0, 2, 90, 0}, Cell{1, 2, 45, 90}, Cell{2, 0, 135, 135}, Cell{2, 2, 225, 135}}) {
    const auto& letter = *word(cell.word).letters()[cell.letter];
    EXPECT_EQ(letter.x(), cell.x) << cell.word << "/" << cell.letter;
    EXPECT_EQ(letter.y(), cell.y) << cell.word << "/" << cell.letter;
    EXPECT_NEAR(letter.scaleX(), 1, 1e-9) << "the drawing is 45 points";
  }
  // Cells after the drawn children, word by word: the shared cell moved up with OWL.
  EXPECT_EQ(crossword->getChildIndex(word(1).letters()[0].get()), crossword->getChildIndex(word(1).letters()[1].get()) - 1);
  EXPECT_GT(crossword->getChildIndex(word(0).letters()[0].get()), crossword->getChildIndex(crossword->checkButton().get()) - 100);
  // Number buttons: across on the left, down above, and the other way round when inverted.
  std::vector<std::string> labels;
  for (std::size_t k = 0; k < 3; ++k) labels.push_back(word(k).numberButton()->labelText());
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
  const auto& across = *word(0).numberButton();
  EXPECT_LT(across.x(), 0);
  EXPECT_EQ(across.y(), 0);
  const auto& down = *word(1).numberButton();
  EXPECT_EQ(down.x(), 0);
  EXPECT_LT(down.y(), 0);
  // Word 2 runs across, as its cells go from x 135 to 225 at the same y. A button above it
  // therefore shows the inversion; otherwise it would stand on the left.
  const auto& inverted = *word(2).numberButton();
  EXPECT_EQ(inverted.x(), 0);
  EXPECT_LT(inverted.y(), 0);
}

TEST_F(CrosswordTest, LetterSizeCustomNumbersAndAWordWhoseStartIsItsEnd) {
  ASSERT_TRUE(showCrossword("PageCrosswordNumbered"));
  // With cells of 30 points this start is column 3, row 2: 3 * 30 = 90 and 2 * 30 = 60.
  EXPECT_EQ(word(0).letters()[0]->x(), 90);
  EXPECT_EQ(word(0).letters()[0]->y(), 60);
  EXPECT_NEAR(word(0).letters()[0]->scaleX(), 30.0 / 45, 1e-9) << "the 45-point drawing scaled to 30";
  EXPECT_EQ(word(0).numberButton()->labelText(), "7");
  EXPECT_EQ(word(1).numberButton()->labelText(), "0") << "no entry in the list";
  // Start and end are the same cell, yet the word has two letters and runs down. Its first cell is
  // the second of word 0, at x 90 + 30 = 120, and the next lies 30 lower, at y 90.
  ASSERT_EQ(word(1).letters().size(), 2u);
  EXPECT_TRUE(word(1).isVertical());
  EXPECT_EQ(word(1).letters()[0], word(0).letters()[1]);
  EXPECT_EQ(word(1).letters()[1]->x(), 120);
  EXPECT_EQ(word(1).letters()[1]->y(), 90);
}

TEST_F(CrosswordTest, TypingFillsTheFreeCellsInTurnAndTheCheckButtonWorksOnlyWhileTheWordIsFilled) {
  ASSERT_TRUE(showCrossword());
  EXPECT_EQ(checkState(), ButtonState::DISABLED.value);
  select(0);
  EXPECT_EQ(crossword->activeWord().get(), &word(0));
  // In the word being typed the cell that takes the next key is FOCUSED and the others are
  // UPDATING.
  EXPECT_EQ(states(word(0)), (States{FOCUSED, UPDATING, UPDATING}));
  EXPECT_EQ(runtime.stage()->focus(), word(0).letters()[0]->field()) << "the first cell takes the keys";
  typeKeys("do");
  EXPECT_EQ(states(word(0)), (States{UPDATING, UPDATING, FOCUSED}));
  EXPECT_EQ(checkState(), ButtonState::DISABLED.value);
  typeKeys("g");
  // Once the last cell is filled none has the focus, and this is when the check button becomes
  // available.
  EXPECT_EQ(states(word(0)), (States{UPDATING, UPDATING, UPDATING}));
  EXPECT_EQ(checkState(), ButtonState::UP.value) << "the word is filled";
  backspace();
  EXPECT_EQ(text(word(0)), "do_");
  EXPECT_EQ(states(word(0)), (States{UPDATING, UPDATING, FOCUSED}));
  EXPECT_EQ(checkState(), ButtonState::DISABLED.value);
  // The focus is on the empty third cell, so Backspace goes back one cell and erases the o there.
  // The one before it erased the last letter of a full word and put the focus on that cell.
  backspace();
  EXPECT_EQ(text(word(0)), "d__");
  typeKeys("og");
  EXPECT_EQ(checkState(), ButtonState::UP.value);
  // Its own number again empties it and starts it over.
  select(0);
  EXPECT_EQ(text(word(0)), "___");
  EXPECT_EQ(states(word(0)), (States{FOCUSED, UPDATING, UPDATING}));
  EXPECT_EQ(checkState(), ButtonState::DISABLED.value);
  backspace();
  EXPECT_EQ(states(word(0)), (States{FOCUSED, UPDATING, UPDATING})) << "Backspace at the first cell does nothing";
  // Selecting another word lets this one go and clears what was typed.
  typeKeys("do");
  select(1);
  EXPECT_EQ(text(word(0)), "___");
  EXPECT_EQ(states(word(0)), (States{DEFAULT, FOCUSED, DEFAULT})) << "its O is OWL's first cell now";
  EXPECT_EQ(states(word(1)), (States{FOCUSED, UPDATING, UPDATING}));
}

TEST_F(CrosswordTest, RightWordIgnoringCaseIsSolvedWithItsSoundThenCorrectAndItsCrossingSkipsTheSolvedCell) {
  ASSERT_TRUE(showCrossword());
  select(0);
  // Mixed case on purpose: the comparison ignores it, and the solved cells then show the
  // solution's own DOG.
  typeKeys("dOg");
  check();
  EXPECT_EQ(states(word(0)), (States{CORRECT, CORRECT, CORRECT}));
  EXPECT_EQ(text(word(0)), "DOG");
  EXPECT_EQ(crossword->activeWord(), nullptr);
  EXPECT_EQ(word(0).numberButton()->state(), ButtonState::DISABLED);
  EXPECT_EQ(word(1).numberButton()->state(), ButtonState::UP);
  EXPECT_EQ(solutionState(), ButtonState::UP.value) << "not the last word";
  EXPECT_EQ(crossword->correctCounter(), 1);
  wait(2000);
  EXPECT_EQ(sounds.take(), (Names{"DOG.mp3", "correct.mp3"}));
  // OWL starts at its W: its O is solved, and Backspace steps over it.
  select(1);
  EXPECT_EQ(states(word(1)), (States{CORRECT, FOCUSED, UPDATING}));
  typeKeys("w");
  backspace();
  EXPECT_EQ(states(word(1)), (States{CORRECT, FOCUSED, UPDATING}));
  EXPECT_EQ(text(word(1)), "O__");
}

TEST_F(CrosswordTest, WrongWordBlinksItsFirstWrongCellThenHintsAndEverythingIsLockedUntilWrongSounds) {
  ASSERT_TRUE(showCrossword());
  select(0);
  typeKeys("DIG");
  check();
  EXPECT_EQ(states(word(0)), (States{CORRECT, UPDATING, DEFAULT})) << "the G is cleared without a comparison";
  EXPECT_EQ(text(word(0)), "DI_");
  EXPECT_EQ(solutionState(), ButtonState::DISABLED.value);
  EXPECT_EQ(checkState(), ButtonState::DISABLED.value);
  // The number buttons of all three words are disabled for the length of the blink, so no other
  // word can be selected while the hint is running.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(word(k).numberButton()->state(), ButtonState::DISABLED) << k;
  const auto& blinking = *word(0).letters()[1];
  // What the blinking cell shows at a time in milliseconds after the press on check. The cell
  // changes every 500 ms, and the samples lie 10 ms behind each change, so that they fall clearly
  // after it.
  struct Tick {
    double at;
    int state;
    const char* text;
  };
  double now = 0;
  for (const Tick& tick : {Tick{510, WRONG, "I"}, Tick{1010, UPDATING, "I"}, Tick{1510, WRONG, "I"},
                           Tick{2010, UPDATING, ""}, Tick{2510, CORRECT, "O"}, Tick{3490, CORRECT, "O"}}) {
    // The table holds times since the press, so only the difference to the previous row is waited:
    // 510 ms first, then 500.
    wait(tick.at - now);
    now = tick.at;
    EXPECT_EQ(blinking.state(), tick.state) << tick.at;
    EXPECT_EQ(blinking.getChar(), tick.text) << tick.at;
    EXPECT_EQ(sounds.take(), Names{}) << tick.at;
  }
  // From 3490 to 3520 ms, just past the end at 3500. The last row and this check together pin the
  // moment at which wrong.mp3 starts.
  wait(30);
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"}) << "3.5 s after the press";
  EXPECT_EQ(solutionState(), ButtonState::UP.value);
  EXPECT_EQ(crossword->activeWord().get(), &word(0)) << "the word is typed again";
  EXPECT_EQ(states(word(0)), (States{CORRECT, FOCUSED, UPDATING})) << "from its first wrong cell";
  EXPECT_EQ(word(1).numberButton()->state(), ButtonState::UP) << "the other words can be selected again";
  EXPECT_EQ(word(2).numberButton()->state(), ButtonState::UP);
}

TEST_F(CrosswordTest, WordsCompletedThroughTheirCrossingsCountTowardCompletion) {
  ASSERT_TRUE(showCrossword("PageCrosswordShared"));
  // Word 0 is never selected. Its A is the first cell of word 1 and its B the first cell of word
  // 2, so solving those two solves it as well.
  select(1);
  typeKeys("ac");
  check();
  select(2);
  typeKeys("bd");
  check();
  EXPECT_TRUE(word(0).isCorrect()) << "AB was solved by its crossings";
  EXPECT_EQ(word(0).numberButton()->state(), ButtonState::DISABLED);
  // Two words tested by hand and one solved by its crossings. If the third were not counted, the
  // counter would stop at 2 and the crossword would never be complete.
  EXPECT_EQ(crossword->correctCounter(), 3);
  EXPECT_EQ(solutionState(), ButtonState::DOWN.value) << "the crossword is complete";
  // Completion has put the button DOWN, so this press clears the cells instead of showing the
  // solution.
  tap(*crossword->solutionButton());
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(states(word(k)), (States{DEFAULT, DEFAULT})) << k;
}

TEST_F(CrosswordTest, FullResetAfterTheSolutionClearsEveryCellSoEveryWordCanBeTypedAgain) {
  ASSERT_TRUE(showCrossword("PageCrosswordShared"));
  tap(*crossword->solutionButton());
  EXPECT_EQ(solutionState(), ButtonState::DOWN.value);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(word(k).isCorrect()) << k;
    EXPECT_EQ(word(k).numberButton()->state(), ButtonState::DISABLED) << k;
  }
  EXPECT_EQ(text(word(0)), "AB");
  tap(*crossword->solutionButton());
  EXPECT_EQ(solutionState(), ButtonState::UP.value);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(states(word(k)), (States{DEFAULT, DEFAULT})) << k;
    EXPECT_EQ(word(k).numberButton()->state(), ButtonState::UP) << k;
  }
  EXPECT_EQ(crossword->correctCounter(), 0);
  select(0);
  // Selection passes over cells that are still CORRECT. Had the reset skipped shared cells, this
  // word, which has no others, would have no cell left to focus.
  EXPECT_EQ(states(word(0)), (States{FOCUSED, UPDATING})) << "the word whose cells are all shared is typed again";
  typeKeys("ab");
  EXPECT_EQ(checkState(), ButtonState::UP.value);
}

TEST_F(CrosswordTest, RefreshDuringTheBlinkStopsItBeforeWrongAndClearsEverything) {
  ASSERT_TRUE(showCrossword());
  select(0);
  typeKeys("dog");
  check();
  select(1);
  // The O is already solved by DOG, so the two keys fill the other cells and give OWX: the W is
  // right and the X starts the blink.
  typeKeys("wx");
  check();
  // In the middle of the blink, which runs for 3500 ms. The take() after it drops what has sounded
  // so far, so that only later sounds are counted.
  wait(1200);
  sounds.take();
  gr::vop::zerva::RefreshManager::refreshRequest();
  // Reaches 4200 ms after the press, well past the 3500 at which wrong.mp3 would have sounded.
  wait(3000);
  EXPECT_EQ(sounds.take(), Names{}) << "no wrong.mp3";
  for (std::size_t k = 0; k < 3; ++k) {
    for (int state : states(word(k))) EXPECT_EQ(state, DEFAULT) << k;
    EXPECT_EQ(word(k).numberButton()->state(), ButtonState::UP) << k;
  }
  EXPECT_EQ(solutionState(), ButtonState::UP.value);
  EXPECT_EQ(checkState(), ButtonState::DISABLED.value);
  // DOG had been solved before the refresh, so the counter really goes back, from 1 to 0.
  EXPECT_EQ(crossword->correctCounter(), 0);
}

TEST_F(CrosswordTest, OnScreenKeyboardTypesInUpperCaseNeverTypesEnterAndErases) {
  // The on-screen keyboard is enabled before the page is shown, so that the words built for it are
  // the kind that can use it; the cast below checks that they are.
  KeyboardManager::activate(runtime.stage(), 768);
  ASSERT_TRUE(KeyboardManager::enabled());
  ASSERT_TRUE(showCrossword());
  auto* typed = dynamic_cast<gr::vop::zerva::CrosswordWordWithVKeyboard*>(&word(0));
  ASSERT_TRUE(typed) << "the words take the on-screen keyboard";
  EXPECT_EQ(typed->state(), gr::vop::ITFManager::DEFAULT);
  select(0);
  EXPECT_EQ(typed->state(), gr::vop::ITFManager::FOCUSED);
  EXPECT_EQ(KeyboardManager::focusedMngr(), typed);
  KeyboardManager::keyPressed("d");
  KeyboardManager::keyPressed("\n");
  // A lower-case Greek omicron. Its capital looks like the Latin O but is another character, so it
  // is erased again below and a Latin o typed in its place before the word is checked.
  KeyboardManager::keyPressed("ο");
  EXPECT_EQ(text(word(0)), "DΟ_") << "upper case, Greek too; Enter is never typed";
  KeyboardManager::backspacePressed();
  EXPECT_EQ(text(word(0)), "D__");
  KeyboardManager::keyPressed("o");
  KeyboardManager::keyPressed("g");
  EXPECT_EQ(checkState(), ButtonState::UP.value);
  // All three cells are full and none has the focus, so the key is dropped; the last letter is not
  // overwritten.
  KeyboardManager::keyPressed("x");
  EXPECT_EQ(text(word(0)), "DOG") << "a filled word takes no more";
  check();
  EXPECT_EQ(typed->state(), gr::vop::ITFManager::DEFAULT);
  EXPECT_EQ(states(word(0)), (States{CORRECT, CORRECT, CORRECT}));
  crossword->destroy();
  // The list belongs to KeyboardManager, not to the crossword, and would otherwise go on naming
  // words that have been destroyed.
  EXPECT_EQ(KeyboardManager::tfManagers().size(), 0u) << "destroyed words leave the keyboard";
}

}  // namespace
}  // namespace tavrin::testing
