// The component library's letter-writing demonstrations and games on test modules of the book's
// own form, played by headless scripts as a child's pointer plays them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AppScript.h"
#include "Dump.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using platform::Value;

constexpr const char* LETTERS = "tavrin.containers.activities.tracing.LettersTraceController";
constexpr const char* TRACE = "tavrin.containers.activities.tracing.AnimatingTrace";
// Written with "::" because a dump names an unregistered object by its C++ type, while registered
// classes appear under their dotted names.
constexpr const char* LINE = "gr::vop::zerva::CryptexLine";  // drawn in code, unregistered
constexpr const char* CELL = "gr.vop.zerva.containers.games.crossword.components.CrosswordLetter";
constexpr const char* CHECK_BUTTON = "tavrin.display.components.buttons.CheckButton";
constexpr const char* SOLUTION_BUTTON = "tavrin.display.components.buttons.SolutionButton";

using GamesScript = AppScript;

/** The frames of the clip children of every object of the class, object by object in tree order. */
std::vector<std::vector<int>> lettersOf(const Dump& dump, const char* className) {
  // Each object of the class gets an entry, even an empty one, so the outer index is the object's
  // place in tree order. The inner index counts clips only, since children without a frame are
  // skipped.
  std::vector<std::vector<int>> groups;
  for (const Value* group : dump.allOfClass(className)) {
    std::vector<int> frames;
    for (const Value& child : Dump::children(*group)) {
      const Value& frame = child.get("currentFrame");
      // Tested here and not through Dump::frame(), which would turn a child that is no clip into a
      // 0 and shift the letters after it.
      if (frame.isNumeric()) frames.push_back(frame.toInt());
    }
    groups.push_back(frames);
  }
  return groups;
}

/** How many objects of the class the dump holds. */
int countOf(const Dump& dump, std::string_view className) { return static_cast<int>(dump.allOfClass(className).size()); }

TEST_F(GamesScript, LetterGroupsWriteOneAtATimeAndTheAnimatedLetterPlaysOnce) {
  giveModuleSounds("{Unit 8}/Activity 1", {"ala.mp3", "bravo.mp3"});
  ASSERT_EQ(run("letters-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  using Groups = std::vector<std::vector<int>>;
  // Two groups, one of three letters and one of a single letter, all on their first frame before
  // anything is clicked.
  EXPECT_EQ(lettersOf(dump("letters-rest.json"), LETTERS), (Groups{{1, 1, 1}, {1}}));
  const Groups writing = lettersOf(dump("letters-writing.json"), LETTERS);
  // The lines below index into the groups, so a wrong count has to end the test here.
  ASSERT_EQ(writing.size(), 2u);
  EXPECT_EQ(writing[0][0], 7) << "the first letter is written";
  // Only a lower bound, because the letter is in mid-animation. Together with the 7 before it and
  // the 1 after it, this shows that letters are written one after another, not all at once.
  EXPECT_GT(writing[0][1], 1) << "the second is under way";
  EXPECT_EQ(writing[0][2], 1);
  // The letters differ in length: the second ends on frame 4, the others on 7. The next dump
  // expects the same frames, so a letter that looped or ran on would fail there.
  EXPECT_EQ(lettersOf(dump("letters-written.json"), LETTERS), (Groups{{7, 4, 7}, {1}}));
  EXPECT_EQ(lettersOf(dump("letters-still.json"), LETTERS), (Groups{{7, 4, 7}, {1}}));
  EXPECT_EQ(lettersOf(dump("letters-refreshed.json"), LETTERS), (Groups{{1, 1, 1}, {1}}));
  const Groups overtaken = lettersOf(dump("letters-overtaken.json"), LETTERS);
  ASSERT_EQ(overtaken.size(), 2u);
  EXPECT_EQ(overtaken[0], (std::vector<int>{7, 4, 7})) << "the overtaken group jumps to its written letters";
  // An upper bound only: the second group's letter may have begun or still be on its first frame,
  // but must not have jumped ahead as the first group's letters did.
  EXPECT_LT(overtaken[1][0], 4);
  EXPECT_EQ(lettersOf(dump("letters-trace.json"), TRACE), (Groups{{7}}));
  EXPECT_EQ(lettersOf(dump("letters-trace-again.json"), TRACE), (Groups{{7}})) << "a second click plays nothing";
  // The list ends on the second ala.mp3, so an end sound from the overtaken group would be a
  // fourth entry. The animated letter adds no sound for either of its clicks.
  EXPECT_EQ(sounds().take(), (Names{"ala.mp3", "bravo.mp3", "ala.mp3"}))
      << "the overtaken group's end sound never comes";
}

TEST_F(GamesScript, WordSearchIsPlayedStartToFinishThenClearedAndSolvedByItsButton) {
  giveModuleSounds("{Unit 8}/Activity 2", {"cat.mp3", "dog.mp3", "sun.mp3"});
  ASSERT_EQ(run("wordsearch-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // Each of the three words brings its own sound followed by correct.mp3, and one miss adds
  // wrong.mp3: 3 × 2 + 1 makes the seven entries.
  EXPECT_EQ(sounds().take(), (Names{"cat.mp3", "correct.mp3", "wrong.mp3", "dog.mp3", "correct.mp3", "sun.mp3",
                                    "correct.mp3"}))
      << "and nothing when the drag leaves the grid, nor when the solution is cleared or shown";
  EXPECT_EQ(countOf(dump("wordsearch-dragging.json"), LINE), 1) << "the drag draws its line";
  // The two lines left are those of words already found. A line still following the pointer would
  // have made the count three.
  EXPECT_EQ(countOf(dump("wordsearch-left.json"), LINE), 2) << "the drag that left the grid lost its line";
  const Dump finished = dump("wordsearch-finished.json");
  EXPECT_EQ(countOf(finished, LINE), 3);
  const Value* button = finished.byClass(SOLUTION_BUTTON);
  // Ends the test when the button is absent, since the next line dereferences the pointer.
  ASSERT_TRUE(button);
  EXPECT_EQ(button->get("currentFrame").toInt(), 2) << "the solution button stands down";
  EXPECT_EQ(countOf(dump("wordsearch-cleared.json"), LINE), 0);
  // The button draws the lines of all three words again, although clearing had removed every one
  // found by hand.
  EXPECT_EQ(countOf(dump("wordsearch-solution.json"), LINE), 3);
}

/** The opacity of each picture card, in card order. */
std::vector<double> cardsOf(const Dump& dump) { return dump.alphasOf("tavrin.containers.exercises.showhide.ShowHideAnswer"); }

TEST_F(GamesScript, WordSearchWithCardsUncoversEachFoundWordsCardAndItsButtonCoversAndUncoversThemAll) {
  giveModuleSounds("{Unit 8}/Activity 4", {"cat.mp3", "dog.mp3", "sun.mp3"});
  ASSERT_EQ(run("wordsearch-cards-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // The words are found in the order CAT, SUN, DOG, which differs from the order of their cards,
  // so the dump taken after two words can show that each word uncovers its own card.
  EXPECT_EQ(sounds().take(), (Names{"cat.mp3", "correct.mp3", "sun.mp3", "correct.mp3", "wrong.mp3", "dog.mp3",
                                    "correct.mp3"}))
      << "the cards play nothing of their own";
  EXPECT_EQ(cardsOf(dump("wordsearch-cards-rest.json")), (std::vector<double>{0, 0, 0}));
  const std::vector<double> fading = cardsOf(dump("wordsearch-cards-fading.json"));
  ASSERT_EQ(fading.size(), 3u);
  // Strictly between 0 and 1: the dump is taken during the fade, so a card that appeared at once
  // would fail as surely as one that never began.
  EXPECT_GT(fading[0], 0) << "CAT's card fades in as its line is kept";
  EXPECT_LT(fading[0], 1);
  EXPECT_EQ(fading[1], 0);
  // CAT and SUN are found by now, so the first and third cards are up and the middle one, for DOG,
  // is still covered.
  EXPECT_EQ(cardsOf(dump("wordsearch-cards-two.json")), (std::vector<double>{1, 0, 1})) << "the miss uncovered nothing";
  const Dump finished = dump("wordsearch-cards-finished.json");
  EXPECT_EQ(cardsOf(finished), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(countOf(finished, LINE), 3);
  const Value* button = finished.byClass(SOLUTION_BUTTON);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->get("currentFrame").toInt(), 2) << "the solution button stands down";
  const Dump cleared = dump("wordsearch-cards-cleared.json");
  // Cards and lines are checked as a pair from here on, because clearing, showing the solution and
  // refreshing must each change both. Lines without cards, or cards without lines, would be a
  // half-done step.
  EXPECT_EQ(cardsOf(cleared), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(countOf(cleared, LINE), 0);
  const Dump solution = dump("wordsearch-cards-solution.json");
  EXPECT_EQ(cardsOf(solution), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(countOf(solution, LINE), 3);
  const Dump refreshed = dump("wordsearch-cards-refreshed.json");
  EXPECT_EQ(cardsOf(refreshed), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(countOf(refreshed, LINE), 0);
}

/** The frame each crossword cell shows, by its place on the stage: row by row, "." where none. */
std::vector<std::string> cellsOf(const Dump& dump) {
  // Keyed by row and column, so the order of the cells in the tree does not matter. If two cells
  // fall on one place, the later in tree order is kept.
  std::map<std::pair<int, int>, int> cells;
  for (const Value* cell : dump.allOfClass(CELL)) {
    // A cell's number button lies above or to the left of it, so its lower right corner places it.
    const platform::Rectangle box = Dump::bounds(*cell);
    // The grid starts at x 380, y 200 with cells of 60. A cell whose lower right corner is at
    // (440, 260) gives 60 / 60 - 1 = 0 both ways, the top left place; one ending at (560, 320)
    // gives row 1, column 2. Rounding absorbs offsets of less than half a cell.
    const int row = static_cast<int>(std::lround((box.y + box.height - 200) / 60)) - 1;
    const int column = static_cast<int>(std::lround((box.x + box.width - 380) / 60)) - 1;
    cells[{row, column}] = cell->get("currentFrame").toInt();
  }
  std::vector<std::string> rows(3, "...");
  for (const auto& [at, frame] : cells) {
    // A cell outside the 3 by 3 grid is dropped, which keeps the indexing in range. One character
    // holds one digit, enough for frames 1 to 5.
    if (at.first >= 0 && at.first < 3 && at.second >= 0 && at.second < 3) rows[at.first][at.second] = static_cast<char>('0' + frame);
  }
  return rows;
}

TEST_F(GamesScript, CrosswordIsTypedTestedAndCompletedThenClearedAndSolvedByItsButton) {
  giveModuleSounds("{Unit 8}/Activity 3", {"cat.mp3", "cup.mp3", "ten.mp3"});
  ASSERT_EQ(run("crossword-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // Three words with their own sound and correct.mp3 each, and a single wrong.mp3 from the first
  // try at CUP, which comes before that word's own sound.
  EXPECT_EQ(sounds().take(), (Names{"cat.mp3", "correct.mp3", "wrong.mp3", "cup.mp3", "correct.mp3", "ten.mp3",
                                    "correct.mp3"}));
  // Frames: 1 empty, 2 typed next, 3 in the word being typed, 4 solved, 5 the blink.
  using Rows = std::vector<std::string>;
  // CAT runs along the top, CUP down the left side from its C and TEN down the right side from its
  // T. The two dots are places without a cell.
  EXPECT_EQ(cellsOf(dump("crossword-rest.json")), (Rows{"111", "1.1", "1.1"}));
  EXPECT_EQ(cellsOf(dump("crossword-cat.json")), (Rows{"444", "1.1", "1.1"}));
  // The C stays on 4 through the failed try, because it already belongs to the solved CAT.
  EXPECT_EQ(cellsOf(dump("crossword-blink.json")), (Rows{"444", "5.1", "1.1"})) << "the wrong U blinks, P cleared";
  EXPECT_EQ(cellsOf(dump("crossword-wrong.json")), (Rows{"444", "2.1", "3.1"})) << "typed again from the U";
  // The place to type has moved on to the last cell, with the U's cell now an ordinary one of the
  // word. The frames tell where typing stands, not which letters the cells hold.
  EXPECT_EQ(cellsOf(dump("crossword-erased.json")), (Rows{"444", "3.1", "2.1"}));
  const Dump finished = dump("crossword-finished.json");
  EXPECT_EQ(cellsOf(finished), (Rows{"444", "4.4", "4.4"}));
  const Value* button = finished.byClass(SOLUTION_BUTTON);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->get("currentFrame").toInt(), 2) << "the solution button stands down";
  EXPECT_EQ(cellsOf(dump("crossword-cleared.json")), (Rows{"111", "1.1", "1.1"}));
  // Same picture as after typing: all seven cells solved, the C and the T counted once though each
  // serves two words.
  EXPECT_EQ(cellsOf(dump("crossword-solution.json")), (Rows{"444", "4.4", "4.4"}));
}

TEST_F(GamesScript, CrosswordIsTypedOnTheOnScreenKeyboardOfATouchScreen) {
  giveModuleSounds("{Unit 8}/Activity 3", {"cat.mp3", "cup.mp3", "ten.mp3"});
  ASSERT_EQ(run("crossword-keyboard.txt", {"--touch"}), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  using Rows = std::vector<std::string>;
  const Dump typed = dump("keyboard-typed.json");
  // No cell shows 2, since a filled word has no next place to type.
  EXPECT_EQ(cellsOf(typed), (Rows{"333", "1.1", "1.1"})) << "three letters typed, Enter not";
  EXPECT_EQ(typed.frameOf(CHECK_BUTTON), 1) << "the filled word can be checked";
  const Dump erased = dump("keyboard-erased.json");
  // Erasing reopens the last cell as the place to type. The word is no longer full, and the check
  // button leaves frame 1 for 3.
  EXPECT_EQ(cellsOf(erased), (Rows{"332", "1.1", "1.1"}));
  EXPECT_EQ(erased.frameOf(CHECK_BUTTON), 3);
  // Typing restarts at the C, as no letter of the word is solved yet. In the other crossword test
  // it restarts at the U, because there the C was already solved with CAT.
  EXPECT_EQ(cellsOf(dump("keyboard-tested.json")), (Rows{"233", "1.1", "1.1"})) << "wrong, typed again from its start";
  // The word's own sound is absent, so a failed check plays the refusal and nothing else, and
  // neither typing nor erasing makes a sound.
  EXPECT_EQ(sounds().take(), Names{"wrong.mp3"});
}

}  // namespace
}  // namespace e2e_test
