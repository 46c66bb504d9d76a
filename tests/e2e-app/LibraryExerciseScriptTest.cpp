// The component library's further exercises on pages of the content's own form, worked start to
// finish by headless scripts as a child's taps work them, with the sounds they play in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppScript.h"
#include "Dump.h"

namespace e2e_test {
namespace {

using Names = std::vector<std::string>;
using platform::Value;

constexpr const char* SOLUTION_BUTTON = "tavrin.display.components.buttons.SolutionButton";

// Three answers have a toggle each, and the dumps list them in tree order. An answer at alpha 1
// goes with its toggle on frame 2, one at alpha 0 with frame 1, while the solution button follows
// the three as a whole.
TEST_F(AppScript, ShowHidePageFadesItsAnswersCompletesAndClearsByTheSolutionAndRefresh) {
  // The dumps read below come from this run, so a failed run ends the test here instead of leading
  // to misleading comparisons.
  ASSERT_EQ(run("showhide-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  EXPECT_EQ(sounds().take(), Names{}) << "show/hide plays no sound of its own";
  constexpr const char* ANSWER = "tavrin.containers.exercises.showhide.ShowHideAnswer";
  constexpr const char* TOGGLE = "tavrin.display.components.buttons.CheckButton";
  const std::vector<double> fading = dump("showhide-fading.json").alphasOf(ANSWER);
  // Stops before the indexing below if the page holds another number of answers.
  ASSERT_EQ(fading.size(), 3u);
  // The first answer is caught between hidden and shown; an alpha of exactly 1 would mean that the
  // fade was over or that there was none.
  EXPECT_GT(fading[0], 0.5) << "an exponential ease-out is most of the way after 0.15 s";
  EXPECT_LT(fading[0], 1);
  EXPECT_EQ(fading[1], 0);
  // Had the first fade run on, the first answer would stand near 1 here; 0 shows that the closing
  // press replaced it.
  EXPECT_EQ(dump("showhide-closed.json").alphasOf(ANSWER), (std::vector<double>{0, 0, 0}))
      << "the second press's fade took over";
  const Dump complete = dump("showhide-complete.json");
  EXPECT_EQ(complete.alphasOf(ANSWER), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(complete.framesOf(TOGGLE), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(complete.framesOf(SOLUTION_BUTTON), std::vector<int>{2}) << "down by itself once every answer shows";
  // Completion has already put the solution button down, so the first press on it releases it and
  // clears; it takes another press to show the answers.
  const Dump cleared = dump("showhide-cleared.json");
  EXPECT_EQ(cleared.alphasOf(ANSWER), (std::vector<double>{0, 0, 0})) << "the press after completion clears";
  EXPECT_EQ(cleared.framesOf(TOGGLE), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(cleared.framesOf(SOLUTION_BUTTON), std::vector<int>{1});
  const Dump solved = dump("showhide-solved.json");
  EXPECT_EQ(solved.alphasOf(ANSWER), (std::vector<double>{1, 1, 1})) << "the next press shows every answer";
  EXPECT_EQ(solved.framesOf(TOGGLE), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(solved.framesOf(SOLUTION_BUTTON), std::vector<int>{2});
  const Dump refreshed = dump("showhide-refreshed.json");
  EXPECT_EQ(refreshed.alphasOf(ANSWER), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(refreshed.framesOf(TOGGLE), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(refreshed.framesOf(SOLUTION_BUTTON), std::vector<int>{1});
  // Opening the second answer alone shows that the page works after REFRESH and that a toggle
  // leaves the other answers as they are.
  EXPECT_EQ(dump("showhide-again.json").alphasOf(ANSWER), (std::vector<double>{0, 1, 0}));
}

// The six places form three pairs in tree order, k with k + 3: a visible place and its transparent
// partner. Finding either one marks both, so with pairs 0 and 1 found the marks read true, true,
// false, true, true, false.
TEST_F(AppScript, FindItPageFindsEachDifferenceByEitherPlaceAndPlaysNoSoundAtCompletion) {
  ASSERT_EQ(run("findit-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  EXPECT_EQ(sounds().take(), (Names{"wrong.mp3", "correct.mp3", "correct.mp3", "correct.mp3", "correct.mp3"}))
      << "a miss, three finds, then nothing for the completion nor for the locked picture, then a find";
  constexpr const char* PLACE = "tavrin.containers.activities.findit.FindItIndicator";
  const Dump rest = dump("findit-rest.json");
  EXPECT_EQ(rest.alphasOf(PLACE), (std::vector<double>{1, 1, 1, 0, 0, 0})) << "partners are transparent";
  // Reads the visibility of the place's second child, the mark, since the place's own alpha does
  // not tell: a partner stays at alpha 0 whether found or not.
  auto marks = [](const Dump& page) {
    std::vector<bool> shown;
    for (const Value* place : page.allOfClass(PLACE)) shown.push_back(Dump::children(*place).at(1).get("visible").asBool());
    return shown;
  };
  EXPECT_EQ(marks(rest), (std::vector<bool>(6, false)));
  EXPECT_EQ(marks(dump("findit-midway.json")), (std::vector<bool>{true, true, false, true, true, false}));
  const Dump finished = dump("findit-finished.json");
  EXPECT_EQ(marks(finished), (std::vector<bool>(6, true)));
  EXPECT_EQ(finished.framesOf(SOLUTION_BUTTON), std::vector<int>{2});
  const Dump cleared = dump("findit-cleared.json");
  EXPECT_EQ(marks(cleared), (std::vector<bool>(6, false))) << "the press after completion clears";
  EXPECT_EQ(cleared.framesOf(SOLUTION_BUTTON), std::vector<int>{1});
  const Dump solved = dump("findit-solved.json");
  EXPECT_EQ(marks(solved), (std::vector<bool>(6, true))) << "the next press shows every mark";
  // Showing the marks must leave the places' own alphas as they were at rest.
  EXPECT_EQ(solved.alphasOf(PLACE), (std::vector<double>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(solved.framesOf(SOLUTION_BUTTON), std::vector<int>{2});
  const Dump refreshed = dump("findit-refreshed.json");
  EXPECT_EQ(marks(refreshed), (std::vector<bool>(6, false)));
  EXPECT_EQ(refreshed.framesOf(SOLUTION_BUTTON), std::vector<int>{1});
  // The find after REFRESH is the third pair, indices 2 and 5, the one still open in the midway
  // dump.
  EXPECT_EQ(marks(dump("findit-again.json")), (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(AppScript, SoundButtonsPlayTheirSoundsAndContainersWaitForTheNarration) {
  giveModuleSounds("{Unit 5}/Activity 6", {"narration1.mp3", "one.mp3", "two.mp3", "three.mp3"}, "shortCorrect.mp3");
  ASSERT_EQ(run("soundbuttons-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  EXPECT_EQ(sounds().take(), (Names{"two.mp3", "narration1.mp3", "three.mp3", "one.mp3"}));
  constexpr const char* CONTAINER = "tavrin.containers.AudioDependentContainer";
  auto shown = [](const Dump& page) {
    std::vector<bool> visible;
    for (const Value* object : page.allOfClass(CONTAINER)) visible.push_back(object->get("visible").asBool());
    return visible;
  };
  // Both containers start hidden, appear with the narration and stay shown after REFRESH, which
  // does not make them wait anew.
  EXPECT_EQ(shown(dump("sounds-waiting.json")), (std::vector<bool>{false, false}));
  EXPECT_EQ(shown(dump("sounds-narrating.json")), (std::vector<bool>{true, true})) << "every waiter is told";
  EXPECT_EQ(shown(dump("sounds-refreshed.json")), (std::vector<bool>{true, true}));
}

TEST_F(AppScript, ListenReadChoosePageSlidesRightWordsSaysThemAndTheirSentencesAndClears) {
  giveModuleSounds("{Unit 5}/Activity 6", {"narration1.mp3"});
  giveModuleSounds("{Unit 5}/Activity 8", {"cat.mp3", "mat.mp3", "sun.mp3", "sentence1.mp3", "sentence2.mp3", "text.mp3"});
  ASSERT_EQ(run("lrc-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  EXPECT_EQ(sounds().take(), (Names{"wrong.mp3", "cat.mp3", "sun.mp3", "sentence2.mp3", "mat.mp3", "sentence1.mp3",
                                    "text.mp3"}))
      << "a wrong word, a word, then the word and the sentence it completes, twice; the solution's recording; "
         "nothing for the slide cut by REFRESH";
  // The six word tiles in tree order: cat, car | map, mat | bun, sun; the right ones cat, mat, sun.
  struct Tile {
    double x, y;
    // Needs both the visible flag and an alpha above 0, so a word still fading out counts as
    // shown.
    bool shown;
  };
  // Collects the tiles in tree order, on which the index arithmetic below depends: tile k belongs
  // to pair k / 2.
  auto tiles = [](const Dump& page) {
    std::vector<Tile> found;
    for (const Value* tile : page.allOfClass("WordTile__Un5Ac8")) {
      const platform::Rectangle box = Dump::bounds(*tile);
      found.push_back({box.x, box.y, tile->get("visible").asBool() && tile->get("alpha").toNumber() > 0});
    }
    return found;
  };
  // The resting page is the measure for the later dumps, which are checked by their shift from it
  // rather than against fixed places.
  const std::vector<Tile> rest = tiles(dump("lrc-rest.json"));
  ASSERT_EQ(rest.size(), 6u);
  // The two distances add up, 40 + 26 = 66; y grows downward, so the rise is subtracted from the
  // resting y.
  constexpr double RISE = 66;  // from the first word's place, 40 below the pair, to 26 above it
  // Takes one flag for each of the three gaps and checks all six tiles. In the pair of a filled
  // gap the right word stands raised and the other is hidden; in an open pair both are at rest.
  // With true, false, false tile 0 is up, tile 1 is gone and tiles 2 to 5 are unmoved.
  auto expectPlaced = [&](const char* name, const std::vector<bool>& placed) {
    SCOPED_TRACE(name);
    const std::vector<Tile> now = tiles(dump(name));
    // A mismatch leaves this lambda alone; the test itself goes on with the next dump.
    ASSERT_EQ(now.size(), 6u);
    const bool right[] = {true, false, false, true, false, true};
    for (std::size_t k = 0; k < 6; ++k) {
      const bool inGap = placed[k / 2] && right[k];
      EXPECT_DOUBLE_EQ(now[k].x, rest[k].x) << "tile " << k;
      // The height of the gap is reckoned from the first word of the pair even when the right one
      // is the second: tile 3 (mat) has k / 2 = 1, so it is expected at rest[2].y - 66 and not at
      // a rise from its own place.
      EXPECT_NEAR(now[k].y, inGap ? rest[2 * (k / 2)].y - RISE : rest[k].y, 1e-3) << "tile " << k;
      EXPECT_EQ(now[k].shown, !placed[k / 2] || right[k]) << "tile " << k;
    }
  };
  const std::vector<Tile> sliding = tiles(dump("lrc-sliding.json"));
  ASSERT_EQ(sliding.size(), 6u);
  EXPECT_GT(sliding[0].x, rest[0].x) << "a left-aligned word starts from where its centred text stood";
  // Caught in mid-slide, y must lie strictly between its resting value and the full rise, which
  // rules out both a word that jumped and one that has not moved.
  EXPECT_LT(sliding[0].y, rest[0].y);
  EXPECT_GT(sliding[0].y, rest[0].y - RISE);
  EXPECT_TRUE(sliding[1].shown) << "the other word is fading";
  expectPlaced("lrc-placed.json", {true, false, false});
  expectPlaced("lrc-complete.json", {true, true, true});
  EXPECT_EQ(dump("lrc-complete.json").framesOf(SOLUTION_BUTTON), std::vector<int>{2}) << "down once all is right";
  expectPlaced("lrc-cleared.json", {false, false, false});
  EXPECT_EQ(dump("lrc-cleared.json").framesOf(SOLUTION_BUTTON), std::vector<int>{1});
  expectPlaced("lrc-solution.json", {true, true, true});
  EXPECT_EQ(dump("lrc-solution.json").framesOf(SOLUTION_BUTTON), std::vector<int>{2});
  expectPlaced("lrc-cleared-again.json", {false, false, false});
  expectPlaced("lrc-refreshed.json", {false, false, false});
  EXPECT_EQ(dump("lrc-refreshed.json").framesOf(SOLUTION_BUTTON), std::vector<int>{1});
}

constexpr const char* SENTENCE = "tavrin.containers.exercises.fillin.FISentence";
constexpr const char* SENTENCE_BUTTON = "tavrin.display.components.buttons.SolutionButtonWithCheck";
constexpr const char* CHECK_BUTTON = "tavrin.display.components.buttons.CheckButton";

/** The texts of the blanks (a sentence's own text fields), sentence by sentence. */
std::vector<std::string> blanksOf(const Dump& page) {
  // Looks at the direct children alone, so a text field nested deeper in the sentence is left out.
  std::vector<std::string> texts;
  for (const Value* sentence : page.allOfClass(SENTENCE)) {
    for (const Value& child : Dump::children(*sentence)) {
      if (Dump::className(child) == "platform::TextField") texts.push_back(child.get("text").asText());
    }
  }
  return texts;
}

/** Each sentence button's mark: 0 hidden, else the frame it shows (2 right, 3 wrong). */
std::vector<int> marksOf(const Dump& page) {
  std::vector<int> marks;
  for (const Value* button : page.allOfClass(SENTENCE_BUTTON)) {
    // The mark is taken to be the last child, so the button must have at least one and nothing may
    // be added above the mark.
    const Value& mark = Dump::children(*button).back();
    // The frame is read from a visible mark alone; a hidden one gives 0 whichever frame it stands
    // on.
    marks.push_back(mark.get("visible").asBool() ? mark.get("currentFrame").toInt() : 0);
  }
  return marks;
}

using Frames = std::vector<int>;
using Texts = std::vector<std::string>;

// Three blanks stand in two sentences, so the text lists have three entries and the mark lists
// two. A sentence is judged as a whole: with cat, hat, sun the first is wrong because of hat alone
// and gets 3, the second gets 2; changing hat to mat makes both 2.
TEST_F(AppScript, FillInPageIsTypedCheckedWrongCorrectedCheckedRightSolvedClearedAndRefreshed) {
  giveModuleSounds("{Unit 5}/Activity 6", {"narration1.mp3"});
  ASSERT_EQ(run("fillin-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // One sound for a check, not one for a sentence: the first check plays "wrong.mp3" although one
  // sentence is right, and showing the solution adds none.
  EXPECT_EQ(sounds().take(), (Names{"wrong.mp3", "correct.mp3"}));
  const Dump rest = dump("fillin-rest.json");
  EXPECT_EQ(blanksOf(rest), (Texts{"", "", ""})) << "the drawn words of the blanks are cleared";
  EXPECT_EQ(rest.framesOf(CHECK_BUTTON), Frames{1});
  EXPECT_EQ(rest.framesOf(SOLUTION_BUTTON), Frames{1});
  EXPECT_EQ(marksOf(rest), (Frames{0, 0}));
  EXPECT_EQ(blanksOf(dump("fillin-typed.json")), (Texts{"cat", "hat", "sun"})) << "three letters at most";
  const Dump wrong = dump("fillin-wrong.json");
  EXPECT_EQ(marksOf(wrong), (Frames{3, 2}));
  EXPECT_EQ(wrong.framesOf(SENTENCE_BUTTON), (Frames{1, 2})) << "the wrong sentence's button stays pressable";
  EXPECT_EQ(wrong.framesOf(CHECK_BUTTON), Frames{2});
  // A button stands on frame 3 while the other one is down: here the check is on 2 and the
  // solution on 3, after solving it is the reverse.
  EXPECT_EQ(wrong.framesOf(SOLUTION_BUTTON), Frames{3});
  const Dump reopened = dump("fillin-reopened.json");
  // Taking back the check hides the marks but keeps the words, so that the wrong one can be
  // corrected.
  EXPECT_EQ(blanksOf(reopened), (Texts{"cat", "hat", "sun"}));
  EXPECT_EQ(marksOf(reopened), (Frames{0, 0}));
  EXPECT_EQ(reopened.framesOf(SOLUTION_BUTTON), Frames{1});
  const Dump right = dump("fillin-right.json");
  EXPECT_EQ(blanksOf(right), (Texts{"cat", "mat", "sun"}));
  EXPECT_EQ(marksOf(right), (Frames{2, 2}));
  EXPECT_EQ(right.framesOf(SENTENCE_BUTTON), (Frames{2, 2}));
  const Dump solved = dump("fillin-solved.json");
  EXPECT_EQ(blanksOf(solved), (Texts{"cat", "mat", "sun"}));
  EXPECT_EQ(solved.framesOf(SOLUTION_BUTTON), Frames{2});
  EXPECT_EQ(solved.framesOf(CHECK_BUTTON), Frames{3});
  const Dump cleared = dump("fillin-cleared.json");
  // Unlike taking back a check, taking back the solution empties the blanks, including words the
  // child had typed.
  EXPECT_EQ(blanksOf(cleared), (Texts{"", "", ""}));
  EXPECT_EQ(cleared.framesOf(CHECK_BUTTON), Frames{1});
  const Dump refreshed = dump("fillin-refreshed.json");
  EXPECT_EQ(blanksOf(refreshed), (Texts{"", "", ""})) << "REFRESH empties what was typed";
  EXPECT_EQ(refreshed.framesOf(SENTENCE_BUTTON), (Frames{1, 1}));
  EXPECT_EQ(refreshed.framesOf(CHECK_BUTTON), Frames{1});
  EXPECT_EQ(refreshed.framesOf(SOLUTION_BUTTON), Frames{1});
}

TEST_F(AppScript, FillInIsTypedOnTheOnScreenKeyboardOfATouchScreenWithinItsLimits) {
  giveModuleSounds("{Unit 5}/Activity 6", {"narration1.mp3"});
  ASSERT_EQ(run("fillin-keyboard.txt", {"--touch"}), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // The limit belongs to the single blank: the third one stops at three letters and keeps those it
  // has, while the first takes all four of γάτα in the next dump.
  EXPECT_EQ(blanksOf(dump("fillin-limited.json")), (Texts{"", "", "ήλι"})) << "the fourth letter is dropped";
  EXPECT_EQ(blanksOf(dump("fillin-onscreen.json")), (Texts{"γάτα", "", "ήλι"})) << "no limit, Enter not typed";
  const Dump checked = dump("fillin-onscreen-checked.json");
  // The Greek words and the empty second blank leave both sentences wrong, yet the check plays a
  // single sound.
  EXPECT_EQ(marksOf(checked), (Frames{3, 3}));
  EXPECT_EQ(sounds().take(), Names{"wrong.mp3"});
}

}  // namespace
}  // namespace e2e_test
