// Exercise pages of the book solved start to finish by headless scripts, as a child's taps solve
// them, with the sounds they play in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppScript.h"
#include "ChoiceDump.h"
#include "Dump.h"

namespace e2e_test {
namespace {

using Names = std::vector<std::string>;
using platform::Value;

constexpr const char* TAP_TAP = "tavrin.containers.exercises.tap.TapTap";
constexpr const char* SOLUTION_BUTTON = "tavrin.display.components.buttons.SolutionButton";

/** What a clip of the dump shows: its class, frame and where it stands on the stage. */
struct Shown {
  std::string kind;
  int frame = 0;
  double x = 0;
  double y = 0;
  // Compares all four fields, the coordinates exactly and with no tolerance, so an expected
  // position must equal the dumped number.
  bool operator==(const Shown&) const = default;
};
// GoogleTest prints values with this operator, so a failed comparison of lists shows readable
// clips and not raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << shown.kind << " frame " << shown.frame << " at " << shown.x << "," << shown.y;
}

// The position is that of the bounds, so artwork reaching left of or above a clip's own origin
// moves it.
Shown shown(const Value& object) {
  const platform::Rectangle box = Dump::bounds(object);
  return {Dump::className(object), Dump::frame(object), box.x, box.y};
}

/** The children of the first object of the class whose class starts with the prefix, in order. */
std::vector<Shown> childrenOf(const Dump& dump, const char* parent, std::string_view prefix) {
  std::vector<Shown> found;
  if (const Value* object = dump.byClass(parent)) {
    for (const Value& child : Dump::children(*object)) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test: "Word" accepts "Word1__Un5Ac2" but not a class with "Word" further in.
      if (Dump::className(child).rfind(prefix, 0) == 0) found.push_back(shown(child));
    }
  }
  return found;
}

TEST_F(AppScript, TapPageWithADecoyIsSolvedStartToFinishThenClearedAndSolvedByItsButton) {
  ASSERT_EQ(run("tap-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // Four clones are placed but correct.mp3 sounds three times, as the fourth right tap plays
  // complete.mp3 in its stead. The refusal comes first.
  EXPECT_EQ(sounds().take(), (Names{"wrong.mp3", "correct.mp3", "correct.mp3", "correct.mp3", "complete.mp3"}))
      << "and nothing when the solution is cleared or shown";
  // The clones are the exercise's own children, above its answers, slots and button.
  const Dump flying = dump("tap-flying.json");
  const std::vector<Shown> inFlight = childrenOf(flying, TAP_TAP, "Word");
  // Must stop the test on failure, since back() on an empty vector is undefined.
  ASSERT_EQ(inFlight.size(), 1u);
  EXPECT_EQ(inFlight.back().kind, "Word1__Un5Ac2");
  EXPECT_EQ(inFlight.back().frame, 1) << "a clone shows its card while it flies";
  // Landed clones stand at y 418, as the finished dump shows, so a smaller y means this one is
  // still on its way. Both limits are strict, so a clone resting on either of them fails.
  EXPECT_GT(inFlight.back().y, 126);
  EXPECT_LT(inFlight.back().y, 418);
  EXPECT_EQ(childrenOf(dump("tap-midway.json"), TAP_TAP, "Word").size(), 2u);
  EXPECT_EQ(dump("tap-midway.json").frameOf(SOLUTION_BUTTON), 1);
  const Dump finished = dump("tap-finished.json");
  // Child order here is the order in which the clones were made, not that of the slots: Word1
  // comes first though it stands in the second slot, at x 330. The slots are 220 apart, from 110
  // to 770.
  EXPECT_EQ(childrenOf(finished, TAP_TAP, "Word"),
            (std::vector<Shown>{{"Word1__Un5Ac2", 2, 330, 418}, {"Word2__Un5Ac2", 2, 110, 418},
                                {"Word4__Un5Ac2", 2, 550, 418}, {"Word3__Un5Ac2", 2, 770, 418}}))
      << "each clone landed in its slot on its slot frame";
  EXPECT_EQ(finished.frameOf(SOLUTION_BUTTON), 2) << "the solution button stands down";
  // Pressed, it empties every slot; pressed again, it fills them all, silently.
  const Dump cleared = dump("tap-cleared.json");
  EXPECT_EQ(childrenOf(cleared, TAP_TAP, "Word"), std::vector<Shown>{});
  EXPECT_EQ(cleared.frameOf(SOLUTION_BUTTON), 1);
  const Dump solved = dump("tap-solution.json");
  // The same four clones at the same four places as after the taps, but now listed from left to
  // right. Comparing whole lists is what tells the two orders apart.
  EXPECT_EQ(childrenOf(solved, TAP_TAP, "Word"),
            (std::vector<Shown>{{"Word2__Un5Ac2", 2, 110, 418}, {"Word1__Un5Ac2", 2, 330, 418},
                                {"Word4__Un5Ac2", 2, 550, 418}, {"Word3__Un5Ac2", 2, 770, 418}}))
      << "the solution fills the slots in slot order";
  EXPECT_EQ(solved.frameOf(SOLUTION_BUTTON), 2);
}

TEST_F(AppScript, ChoicePageWithTwoCorrectBoxesIsSolvedStartToFinishThenClearedAndShown) {
  ASSERT_EQ(run("choice-page.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // Two of the four boxes are right. The first one found plays correct.mp3, and the second
  // completes the page and plays complete.mp3 alone.
  EXPECT_EQ(sounds().take(), (Names{"correct.mp3", "wrong.mp3", "complete.mp3"}))
      << "and nothing when the solution is cleared or shown";
  using choice::faces;
  // The fourth box is found first, and the wrong.mp3 heard in the run leaves no box on another
  // frame: the other three are still open.
  EXPECT_EQ(faces(dump("choice-midway.json")), (std::vector<int>{1, 1, 1, 2}));
  const Dump finished = dump("choice-finished.json");
  EXPECT_EQ(faces(finished), (std::vector<int>{2, 1, 1, 2}));
  EXPECT_EQ(finished.frameOf(SOLUTION_BUTTON), 2);
  const Dump cleared = dump("choice-cleared.json");
  EXPECT_EQ(faces(cleared), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(cleared.frameOf(SOLUTION_BUTTON), 1);
  const Dump solution = dump("choice-solution.json");
  EXPECT_EQ(faces(solution), (std::vector<int>{2, 1, 1, 2}));
  EXPECT_EQ(solution.frameOf(SOLUTION_BUTTON), 2);
}

TEST_F(AppScript, LeavingATapPageDuringAFlightLeavesTheNextPageAndTheBarAnimating) {
  ASSERT_EQ(run("tap-leave.txt"), 0) << stdErr;
  EXPECT_EQ(problemsLogged(), std::vector<std::string>{});
  // The single sound belongs to the tap that started the flight. A sound from the abandoned page
  // after that would add an entry and fail the comparison.
  EXPECT_EQ(sounds().take(), Names{"correct.mp3"}) << "nothing sounds from the page left behind";
  const Dump left = dump("left.json");
  // Both checks are needed: the first shows that the next page arrived, the second that the tap
  // page is no longer in the tree beside it.
  EXPECT_TRUE(left.byClass("tavrin.containers.exercises.multiplechoice.MChoiceExercise"));
  EXPECT_FALSE(left.byClass(TAP_TAP));
  const Value* previous = left.byName("prevButton");
  // Guards the dereference below, as byName() gives null when no object has the name.
  ASSERT_TRUE(previous);
  // The width stands for the end of the button's growth: had leaving the page stopped the bar's
  // animation too, the button would have stayed at another size.
  EXPECT_NEAR(Dump::bounds(*previous).width, 60.9, 0.01) << "the bar's buttons grew in as usual";
}

}  // namespace
}  // namespace e2e_test
