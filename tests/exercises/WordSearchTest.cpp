// The word search on pages placed as a module places it: drags between cells, the lines of found
// words, the sounds of finds and misses, completion, the solution and refresh.
#include <gtest/gtest.h>

#include <variant>

#include "ExerciseTestSupport.h"
#include "app/containers/exercises/LibraryExerciseClasses.h"
#include "app/containers/exercises/cryptex/CryptexDruvela.h"
#include "app/containers/exercises/cryptex/CryptexDruvelaWithSH.h"
#include "app/containers/exercises/cryptex/WordSearchClasses.h"
#include "app/containers/exercises/showhide/ShowHide.h"
#include "app/containers/exercises/showhide/ShowHideAnswer.h"
#include "app/containers/exercises/showhide/ShowHidePart.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "core/enum/ButtonState.h"
#include "platform/display/filters/GlowFilter.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
using gr::vop::zerva::CryptexLine;

/** Where a line runs, in the word search's space. */
struct Stroke {
  double x0, y0, x1, y1;
  bool operator==(const Stroke&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Stroke& stroke) {
  return out << "(" << stroke.x0 << "," << stroke.y0 << ")-(" << stroke.x1 << "," << stroke.y1 << ")";
}

// The scene all these tests share is four rows reading ONEQZ, TWOKP, FIVEL and PAIRM, with 50 by
// 50 cells. On the default page the words in order are ONE, TWO, FIVE and PAIR, one to a row from
// column 0, so a flag's index in found() is also the word's row.
class WordSearchTest : public ExerciseTest {
 protected:
  void defineClasses(platform::ClassSpace& space) override {
    registerLibraryExerciseClasses(space);
    registerWordSearchClasses(space);
  }
  // A fatal failure inside loadPages only returns from loadPages. The macro makes SetUp return as
  // well, and gtest then skips the test body, so no test runs against pages that did not load.
  void SetUp() override {
    ExerciseTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadPages("wordsearch.svg"));
  }

  // Keeps the shown object in search, which found() and the tests read, so it has to run before
  // either. Returning it lets a test stop at ASSERT_TRUE instead of dereferencing null.
  std::shared_ptr<CryptexDruvela> showSearch(std::string_view symbol = "PageWordSearch") {
    search = show<CryptexDruvela>(symbol);
    return search;
  }
  /** The stage point at the middle of the cell in the column and row. */
  static platform::Point cell(int column, int row) { return {175.0 + 50 * column, 175.0 + 50 * row}; }
  /** A finger pressed on one cell, drawn over the grid to the other and lifted there. */
  void drag(int c0, int r0, int c1, int r1) {
    // A stage point lies 100 further along both axes than the same point in the word search's
    // space: cell(2, 0) is (275, 175), while centre(2) and centre(0) give (175, 75).
    const platform::Point from = cell(c0, r0);
    const platform::Point to = cell(c1, r1);
    runtime.pointerDown(from.x, from.y);
    runtime.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    runtime.pointerMove(to.x, to.y);
    runtime.pointerUp(to.x, to.y);
    // This wait is too short for a word's sound to finish, so a test that drags again at once sees
    // the sound cut. Tests that want the sounds played out call waitForSounds after the drag.
    wait(1);
  }
  /** The centre of the cell in the word search's space. */
  static double centre(int index) { return 75.0 + 50 * index; }
  // LineTo coordinates are relative to the line's own position, so that position is added to them.
  // A line at (75, 75) with a LineTo of (100, 0) gives (75,75)-(175,75). Without a LineTo the
  // stroke has no length, and with several the last one counts.
  static Stroke strokeOf(const CryptexLine& line) {
    Stroke stroke{line.x(), line.y(), line.x(), line.y()};
    for (const auto& command : line.graphics().commands()) {
      if (const auto* to = std::get_if<platform::gfx::LineTo>(&command)) stroke = {line.x(), line.y(), line.x() + to->x, line.y() + to->y};
    }
    return stroke;
  }
  // The flags follow the order of words(), not the order of finding, so a test can tell which word
  // a drag found.
  std::vector<bool> found() const {
    std::vector<bool> flags;
    for (const auto& word : search->words()) flags.push_back(word->isFound());
    return flags;
  }
  /** Long enough for a word's sound and the "correct.mp3" that follows it. */
  void waitForSounds() { wait(2500); }

  std::shared_ptr<CryptexDruvela> search;
};

TEST_F(WordSearchTest, DragBetweenAWordsEndsFindsItInEitherDirectionWithItsLineThenItsSoundThenCorrect) {
  ASSERT_TRUE(showSearch());
  ASSERT_EQ(search->grid()->numChildren(), 20) << "five columns of four rows";
  // Runs over O, N and E in the top row. The expected stroke joins the centres of the first and
  // last cells, (75,75)-(175,75).
  drag(0, 0, 2, 0);
  EXPECT_EQ(found(), (std::vector<bool>{true, false, false, false}));
  ASSERT_EQ(search->lines().size(), 1u);
  const CryptexLine& line = *search->lines()[0];
  EXPECT_EQ(strokeOf(line), (Stroke{centre(0), centre(0), centre(2), centre(0)}));
  EXPECT_EQ(line.size, 40);
  EXPECT_EQ(line.color, 0xFFEBCCu);
  EXPECT_EQ(line.blendMode(), platform::BlendMode::Multiply);
  ASSERT_EQ(line.filters().size(), 1u);
  const auto* glow = dynamic_cast<const platform::GlowFilter*>(line.filters()[0].get());
  ASSERT_TRUE(glow);
  EXPECT_TRUE(glow->settings().inner);
  EXPECT_EQ(glow->settings().color, 0x000000u);
  EXPECT_EQ(glow->settings().blurX, 4);
  EXPECT_EQ(glow->settings().strength, 1);
  // A line that caught the pointer could keep it from the cells beneath, and later drags do run
  // along the line of a word already found.
  EXPECT_FALSE(line.mouseEnabled());
  waitForSounds();
  // Taking the sounds also empties the journal, which is why the second drag below is compared
  // with its own two sounds alone.
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "correct.mp3"}));
  // From the last letter back to the first: the line runs the way the finger went.
  drag(3, 2, 0, 2);
  EXPECT_EQ(found(), (std::vector<bool>{true, false, true, false}));
  ASSERT_EQ(search->lines().size(), 2u);
  EXPECT_EQ(strokeOf(*search->lines()[1]), (Stroke{centre(3), centre(2), centre(0), centre(2)}));
  waitForSounds();
  EXPECT_EQ(sounds.take(), (Names{"five.mp3", "correct.mp3"}));
}

TEST_F(WordSearchTest, MissesPlayWrongAndLoseOnlyTheirOwnLine) {
  ASSERT_TRUE(showSearch());
  struct Miss {
    const char* what;
    int c0, r0, c1, r1;
  };
  // TWO is found first so that one finished line is there to survive every miss. Its sounds are
  // then taken, so each round of the loop sees only the sound of its own miss.
  drag(0, 1, 2, 1);
  waitForSounds();
  sounds.take();
  // The first drag stops at the N of ONE, and the second runs down the last column over Z, P, L
  // and M. The last two repeat TWO in both directions, since a found word counts as a miss
  // whichever way it is drawn.
  for (const Miss& miss : {Miss{"a drag short of a word's end", 0, 0, 1, 0}, Miss{"a drag across no word", 4, 0, 4, 3},
                           Miss{"a press and release on one cell", 0, 0, 0, 0},
                           Miss{"a word already found", 0, 1, 2, 1}, Miss{"a found word backwards", 2, 1, 0, 1}}) {
    drag(miss.c0, miss.r0, miss.c1, miss.r1);
    wait(300);
    EXPECT_EQ(sounds.take(), Names{"wrong.mp3"}) << miss.what;
    // Asserted rather than expected, because the next check indexes the first line. A size of 1
    // shows that the miss took its own line away, and the stroke shows that the line left is still
    // TWO's.
    ASSERT_EQ(search->lines().size(), 1u) << miss.what;
    EXPECT_EQ(strokeOf(*search->lines()[0]), (Stroke{centre(0), centre(1), centre(2), centre(1)})) << miss.what;
    EXPECT_EQ(found(), (std::vector<bool>{false, true, false, false})) << miss.what;
  }
}

TEST_F(WordSearchTest, LeavingTheGridDuringADragDropsItsLineSilentlyAndTheNextPressStartsAfresh) {
  ASSERT_TRUE(showSearch());
  const platform::Point from = cell(0, 0);
  runtime.pointerDown(from.x, from.y);
  runtime.pointerMove(cell(1, 0).x, from.y);
  // lines() includes the line of a drag still under way, not just those of found words.
  EXPECT_EQ(search->lines().size(), 1u) << "the drag draws its line";
  // On the stage the grid covers 150 to 400 across and 150 to 350 down, so (700, 700) is well
  // outside it. Leaving is not a miss: even "wrong.mp3" stays silent.
  runtime.pointerMove(700, 700);
  runtime.pointerUp(700, 700);
  wait(300);
  EXPECT_EQ(search->lines().size(), 0u);
  EXPECT_EQ(sounds.take(), Names{});
  drag(0, 0, 2, 0);
  EXPECT_EQ(found(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(WordSearchTest, LastWordFoundSetsTheButtonDownAndStopsTheGridAndOnePressClearsItForAnotherGo) {
  ASSERT_TRUE(showSearch());
  drag(0, 0, 2, 0);
  drag(0, 1, 2, 1);
  drag(0, 2, 3, 2);
  // Three of the four words are found here, so the button must not have changed yet. The last
  // drag, PAIR from its end to its start, is what completes the search.
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::UP);
  drag(3, 3, 0, 3);
  EXPECT_EQ(found(), (std::vector<bool>(4, true)));
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_FALSE(search->isActivated());
  drag(0, 0, 1, 0);
  EXPECT_EQ(search->lines().size(), 4u) << "a finished grid takes no drag";
  waitForSounds();
  // Only the last find has time to be followed by "correct.mp3". The drag on the finished grid
  // adds no "wrong.mp3" either, so it was ignored rather than judged a miss.
  EXPECT_EQ(sounds.take(), (Names{"one.mp3", "two.mp3", "five.mp3", "pair.mp3", "correct.mp3"}))
      << "each find stops the sound before it";
  tap(*search->solutionButton());
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::UP);
  EXPECT_EQ(search->lines().size(), 0u);
  EXPECT_EQ(found(), (std::vector<bool>(4, false)));
  EXPECT_EQ(search->numChildren(), 3) << "its drawing, the grid and the button; no line left behind";
  // Finds ONE a second time, which needs both the cleared flags and a grid that takes drags again.
  drag(0, 0, 2, 0);
  EXPECT_EQ(found(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(WordSearchTest, SolutionDrawsEveryMissingLineAndTheNextPressClearsTheChildsLinesToo) {
  ASSERT_TRUE(showSearch());
  // TWO is drawn backwards so that the child's line can be told from one the solution draws, which
  // runs from first letter to last.
  drag(2, 1, 0, 1);
  tap(*search->solutionButton());
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_EQ(found(), (std::vector<bool>(4, true)));
  ASSERT_EQ(search->lines().size(), 4u);
  EXPECT_EQ(strokeOf(*search->lines()[0]), (Stroke{centre(2), centre(1), centre(0), centre(1)})) << "the child's own";
  // The solution adds its lines after the child's, in word order and without the word already
  // found: ONE at index 1, FIVE at 2 and PAIR at 3.
  EXPECT_EQ(strokeOf(*search->lines()[1]), (Stroke{centre(0), centre(0), centre(2), centre(0)}));
  EXPECT_EQ(strokeOf(*search->lines()[3]), (Stroke{centre(0), centre(3), centre(3), centre(3)}));
  EXPECT_EQ(sounds.take(), Names{"two.mp3"}) << "the solution stops the word's sound and plays none";
  drag(0, 0, 1, 0);
  EXPECT_EQ(search->lines().size(), 4u) << "the grid ignores drags while the solution shows";
  tap(*search->solutionButton());
  EXPECT_EQ(search->lines().size(), 0u);
  EXPECT_EQ(found(), (std::vector<bool>(4, false)));
  EXPECT_TRUE(search->isActivated());
}

TEST_F(WordSearchTest, RefreshStopsTheSoundsAndClearsEveryLine) {
  ASSERT_TRUE(showSearch());
  drag(0, 0, 2, 0);
  // Runs down the first column over O, T, F and P, which is no word. The refresh therefore comes
  // after both a find and a miss.
  drag(0, 0, 0, 3);
  wait(100);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(SoundJournal::playing(), Names{});
  EXPECT_EQ(search->lines().size(), 0u);
  EXPECT_EQ(found(), (std::vector<bool>(4, false)));
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::UP);
  // The second round refreshes while the solution is showing. All four lines are drawn by the
  // solution this time, since the first refresh left no word found, and the refresh must also
  // raise the button and let the grid play again.
  tap(*search->solutionButton());
  EXPECT_EQ(search->lines().size(), 4u);
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(search->lines().size(), 0u);
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::UP);
  EXPECT_TRUE(search->isActivated());
}

TEST_F(WordSearchTest, WordsWithTheSameEndsAreFoundOneAfterTheOtherEarlierFirstAndZeroLinePropsKeepTheDefaults) {
  ASSERT_TRUE(showSearch("PageWordSearchTwins"));
  EXPECT_EQ(search->lineProps().size, 40);
  EXPECT_EQ(search->lineProps().color, 0xFFEBCCu);
  // Both words run along the third row from column 0 to column 3, so one drag matches either. It
  // must mark only the earlier word, leaving the other for the next drag, which here goes the
  // opposite way.
  drag(3, 2, 0, 2);
  EXPECT_EQ(found(), (std::vector<bool>{true, false}));
  waitForSounds();
  EXPECT_EQ(sounds.take(), (Names{"five.mp3", "correct.mp3"}));
  drag(0, 2, 3, 2);
  EXPECT_EQ(found(), (std::vector<bool>{true, true}));
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::DOWN);
}

TEST_F(WordSearchTest, LinePropsGiveTheStrokeWidthCutToAWholeNumberAndItsColour) {
  ASSERT_TRUE(showSearch("PageWordSearchThinLines"));
  drag(0, 0, 2, 0);
  ASSERT_EQ(search->lines().size(), 1u);
  // Both values differ from the defaults of 40 and 0xFFEBCC, so they can only match if the page's
  // own settings reached the line.
  EXPECT_EQ(search->lines()[0]->size, 12);
  EXPECT_EQ(search->lines()[0]->color, 0x333333u);
}

TEST_F(WordSearchTest, WordOutsideTheGridIsAContentErrorAndItsSolutionDrawsNoLine) {
  ASSERT_TRUE(showSearch("PageWordSearchOutside"));
  EXPECT_TRUE(reported("three")) << "the word lying outside is named";
  drag(0, 0, 2, 0);
  tap(*search->solutionButton());
  // Covers the drag and the solution: a word without a place in the grid must not raise a further
  // error when its line would be due.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(search->lines().size(), 1u) << "only the child's line: the word outside has none";
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::DOWN);
  tap(*search->solutionButton());
  EXPECT_EQ(search->lines().size(), 0u);
}

TEST_F(WordSearchTest, CellsShowTheLettersRowByRowCentredInTheirCellsOverAnInvisibleArea) {
  ASSERT_TRUE(showSearch());
  const auto& grid = *search->grid();
  EXPECT_EQ(grid.letterDims().width, 50);
  EXPECT_EQ(grid.letterDims().height, 50);
  std::string letters;
  // Rows form the outer loop so that the letters join up in reading order, giving ONEQZ, then
  // TWOKP, FIVEL and PAIRM.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      auto letter = grid.letterAt(c, r);
      ASSERT_TRUE(letter);
      letters += letter->field()->text();
      EXPECT_EQ(letter->x(), 50 * c);
      EXPECT_EQ(letter->y(), 50 * r);
      EXPECT_EQ(letter->area()->alpha(), 0);
      EXPECT_TRUE(letter->area()->visible()) << "it stays the cell's area for the finger";
      // Twice the left margin plus the width equals the cell's width only when both margins match:
      // a field 20 wide would sit at 15, and 30 + 20 is 50.
      EXPECT_NEAR(letter->field()->x() * 2 + letter->field()->width(), 50, 1e-9);
    }
  }
  EXPECT_EQ(letters, "ONEQZTWOKPFIVELPAIRM");
  // The grid starts at (50, 50), so the first summand is its origin and the second the offset
  // within it. Offset (49, 199) is still in column 0 and row 3. The right and bottom edges are
  // outside: 250 is just past five columns and 200 just past four rows.
  EXPECT_EQ(grid.getLetterUnderPoint(50 + 49, 50 + 199), grid.letterAt(0, 3));
  EXPECT_EQ(grid.getLetterUnderPoint(50 + 250, 50), nullptr);
  EXPECT_EQ(grid.getLetterUnderPoint(50 + 10, 50 + 200), nullptr);
}

/** Which of the show/hide's cards are uncovered, in card order. */
std::vector<bool> uncovered(const CryptexDruvelaWithSH& search) {
  std::vector<bool> open;
  for (const auto& part : search.showHide()->parts()) open.push_back(part->answer()->isVisible());
  return open;
}

TEST_F(WordSearchTest, WithCardsEachFoundWordUncoversItsOwnCardAndAWordBeyondTheCardsUncoversNone) {
  ASSERT_TRUE(showSearch("PageWordSearchWithCards"));
  // The cast shows that this page built the variant with cards, while the fixture's own pointer to
  // the base class goes on serving found() and the drags.
  auto withCards = std::dynamic_pointer_cast<CryptexDruvelaWithSH>(search);
  ASSERT_TRUE(withCards);
  ASSERT_TRUE(withCards->showHide());
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, false}));
  drag(2, 1, 0, 1);
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, true})) << "the second word, its second card";
  drag(0, 0, 1, 0);
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, true})) << "a miss uncovers nothing";
  drag(0, 2, 3, 2);
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, true})) << "the third word has no card";
  EXPECT_EQ(found(), (std::vector<bool>{false, true, true}));
  drag(0, 0, 2, 0);
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{true, true}));
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::DOWN) << "every word found";
  waitForSounds();
  EXPECT_EQ(sounds.take(), (Names{"two.mp3", "wrong.mp3", "five.mp3", "one.mp3", "correct.mp3"}))
      << "each find or miss cuts the sound before it; the cards play nothing of their own";
  // Checked only after waitForSounds, which gives the fade time to reach full alpha. Visibility
  // alone changes as soon as the word is found.
  EXPECT_EQ(withCards->showHide()->parts()[0]->answer()->alpha(), 1) << "the card faded in";
  tap(*search->solutionButton());
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, false})) << "clearing the grid covers every card";
  EXPECT_EQ(search->lines().size(), 0u);
}

TEST_F(WordSearchTest, WithCardsTheSolutionUncoversEveryCardAndRefreshCoversThemAgain) {
  ASSERT_TRUE(showSearch("PageWordSearchWithCards"));
  auto withCards = std::dynamic_pointer_cast<CryptexDruvelaWithSH>(search);
  ASSERT_TRUE(withCards);
  drag(0, 0, 2, 0);
  tap(*search->solutionButton());
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{true, true}));
  // The page has three words but two cards, so the solution draws one line more than it uncovers
  // cards.
  EXPECT_EQ(search->lines().size(), 3u);
  tap(*search->solutionButton());
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, false}));
  drag(0, 1, 2, 1);
  // The solution is shown a second time so that the refresh, and not a press of the button, has to
  // cover the cards and raise the button.
  tap(*search->solutionButton());
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, false}));
  EXPECT_EQ(search->lines().size(), 0u);
  EXPECT_EQ(search->solutionButton()->state(), ButtonState::UP);
  drag(0, 1, 2, 1);
  EXPECT_EQ(uncovered(*withCards), (std::vector<bool>{false, true})) << "the grid plays again after the refresh";
}

}  // namespace
}  // namespace tavrin::testing
