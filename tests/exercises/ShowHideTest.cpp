// The show/hide exercise on pages placed as the content places them: the answers' fades, the
// normal and the toggle mode, the solution, opening parts by position, hidden buttons, refresh.
#include <gtest/gtest.h>

#include <cmath>

#include "LibraryExerciseTestSupport.h"
#include "app/containers/exercises/showhide/ShowHide.h"
#include "app/containers/exercises/showhide/ShowHideAnswer.h"
#include "app/containers/exercises/showhide/ShowHidePart.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "core/display/components/buttons/CoreButton.h"
#include "core/enum/ButtonState.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;

// Fixture that shows one exercise page at a time and reads each part through three snapshots: the
// solved flag, the alpha of the answer and the state of the toggle. The flag and the toggle change
// at once, while the alpha follows over 400 ms, so tests wait 500 ms before they compare final
// alphas.
class ShowHideTest : public LibraryExerciseTest {
 protected:
  /** The exercise of the page, in place of the page shown before. */
  std::shared_ptr<ShowHide> showParts(std::string_view symbol = "PageShowHide") {
    // Some tests show several pages in one run. The earlier page is taken off its parent first, so
    // that only the new one stays on display.
    if (page && page->parent()) page->parent()->removeChild(page.get());
    exercise = show<ShowHide>(symbol);
    // The parts are read again for each page. When nothing was found the old list stays, which is
    // why callers wrap this method in ASSERT_TRUE before touching the parts.
    if (exercise) parts = exercise->parts();
    return exercise;
  }
  /** A press and release on the toggle of part p (from 0). */
  void press(std::size_t p) { tap(*parts[p]->button()); }
  // Tells which parts count as open, in part order. It reads the solved flag, not the fade, so it
  // is valid right after a press.
  std::vector<bool> open() const {
    std::vector<bool> shown;
    for (const auto& part : parts) shown.push_back(part->isSolved());
    return shown;
  }
  // Exact comparison with 0 or 1 is only meaningful once the fades are over; in between the values
  // lie on the easing curve.
  std::vector<double> alphas() const {
    std::vector<double> seen;
    for (const auto& part : parts) seen.push_back(part->answer()->alpha());
    return seen;
  }
  // Collects addresses, not copies, so the vectors compare by identity with UP and DOWN below.
  // This relies on state() returning a reference to the shared ButtonState constant.
  std::vector<const ButtonState*> buttons() const {
    std::vector<const ButtonState*> states;
    for (const auto& part : parts) states.push_back(&part->button()->state());
    return states;
  }

  std::shared_ptr<ShowHide> exercise;
  std::vector<std::shared_ptr<ShowHidePart>> parts;
};

const ButtonState* const UP = &ButtonState::UP;
const ButtonState* const DOWN = &ButtonState::DOWN;

TEST_F(ShowHideTest, PartsAreTheExercisesItemsAndEveryAnswerStartsHidden) {
  ASSERT_TRUE(showParts());
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(exercise->solvables().size(), 3u);
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(alphas(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(buttons(), (std::vector<const ButtonState*>{UP, UP, UP}));
  EXPECT_TRUE(exercise->solutionButton()->visible());
  for (const auto& part : parts) EXPECT_TRUE(part->button()->visible());
}

// Expected alpha of a fade at fraction t of its duration: 1 - 2^(-10t). A quarter of the way (100
// of 400 ms) gives about 0.823 and halfway gives 0.969. At t = 1 the formula alone would give
// 0.99902, so the end is set to exactly 1.
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }

TEST_F(ShowHideTest, AnswerFadesInOverFourTenthsOfASecondWithAnExponentialEaseOutAndCountsAtOnce) {
  ASSERT_TRUE(showParts());
  press(0);
  EXPECT_TRUE(parts[0]->isSolved()) << "solved as soon as the fade starts";
  EXPECT_EQ(buttons(), (std::vector<const ButtonState*>{DOWN, UP, UP}));
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  // The timed part is opened by a direct call and the clock is read right after it, so that
  // elapsed time counts from the start of this fade and not from the earlier press on part 0.
  exercise->handlePartWithIndex(1, true);
  const double start = runtime.now();
  std::vector<double> seen;
  for (double at : {100.0, 200.0, 300.0}) {
    // Each wait aims at an absolute time after start. A wait that ends a little late therefore
    // shortens the next one instead of adding up over the three samples.
    wait(start + at - runtime.now());
    const double elapsed = runtime.now() - start;
    const double alpha = parts[1]->answer()->alpha();
    // The alpha on display was set at the latest frame, which can be up to one frame old. It must
    // lie between the curve one frame ago and the curve now; 1e-9 only absorbs rounding.
    EXPECT_GE(alpha, expoOut((elapsed - FRAME_MS) / 400) - 1e-9) << "at " << elapsed << " ms";
    EXPECT_LE(alpha, expoOut(elapsed / 400) + 1e-9) << "at " << elapsed << " ms";
    // Even at 300 ms the curve is at about 0.9945, so an alpha of 1 here would mean that the fade
    // ended early.
    EXPECT_LT(alpha, 1);
  }
  // One frame more than the 400 ms, so that the frame which sets the final value has surely run.
  wait(start + 400 + FRAME_MS - runtime.now());
  EXPECT_DOUBLE_EQ(parts[1]->answer()->alpha(), 1);
  EXPECT_DOUBLE_EQ(parts[0]->answer()->alpha(), 1);
}

TEST_F(ShowHideTest, AQuickSecondPressReplacesTheRunningFadeAndEndsClosed) {
  ASSERT_TRUE(showParts());
  press(1);
  // 80 ms is a fifth of the fade, where the curve is near 0.75: far enough to be visible, yet with
  // most of the time still to run.
  wait(80);
  const double reached = parts[1]->answer()->alpha();
  EXPECT_GT(reached, 0);
  press(1);
  EXPECT_FALSE(parts[1]->isSolved());
  // A single frame is enough to tell the directions apart. A fade in that was still running would
  // have raised the alpha above the value reached.
  wait(FRAME_MS);
  EXPECT_LT(parts[1]->answer()->alpha(), reached) << "the fade out took over from where the fade in was";
  // Longer than a whole 400 ms fade, so the fade out has ended; at its end the answer is also made
  // invisible, not just transparent.
  wait(450);
  EXPECT_DOUBLE_EQ(parts[1]->answer()->alpha(), 0);
  EXPECT_FALSE(parts[1]->answer()->visible());
}

TEST_F(ShowHideTest, OpeningTheLastPartSetsTheSolutionButtonDownWithoutAnEventAndItsPressClosesAll) {
  ASSERT_TRUE(showParts());
  // The parts are opened in the order 0, 2, 1, so the one that completes the exercise is not the
  // last by position. Two open parts of three must leave the solution button up.
  press(0);
  press(2);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  press(1);
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::DOWN);
  wait(500);
  // The button is already down because all parts are open, so this press means closing them and
  // not showing the solution again.
  tap(*exercise->solutionButton());
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(buttons(), (std::vector<const ButtonState*>{UP, UP, UP}));
  wait(500);
  EXPECT_EQ(alphas(), (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(sounds.take().empty()) << "show/hide plays no feedback nor completion sound";
}

TEST_F(ShowHideTest, SolutionOpensEveryPartAndTheNextPressClosesThemAll) {
  ASSERT_TRUE(showParts());
  tap(*exercise->solutionButton());
  EXPECT_EQ(open(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(buttons(), (std::vector<const ButtonState*>{DOWN, DOWN, DOWN}));
  wait(500);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 1, 1}));
  tap(*exercise->solutionButton());
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
}

TEST_F(ShowHideTest, ToggleModeClosesTheOpenPartWhenAnotherOpensAndHidesTheSolutionButton) {
  ASSERT_TRUE(showParts("PageShowHideToggle"));
  EXPECT_FALSE(exercise->solutionButton()->visible());
  press(0);
  EXPECT_EQ(open(), (std::vector<bool>{true, false, false}));
  press(2);
  EXPECT_EQ(open(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(buttons(), (std::vector<const ButtonState*>{UP, UP, DOWN}));
  // Pressing the toggle of the open part closes it, so toggle mode allows no open part at all as
  // well as one.
  press(2);
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
  // By now each part has been opened, but never all at the same time. Only the last one stays open
  // and the solution button stays up.
  press(0);
  press(1);
  press(2);
  EXPECT_EQ(open(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP) << "completion is never reported";
}

TEST_F(ShowHideTest, SolveOpensEveryPartAlsoInToggleModeAndResetClosesAllLeavingTheButtonAsItIs) {
  for (const char* symbol : {"PageShowHide", "PageShowHideToggle"}) {
    SCOPED_TRACE(symbol);
    ASSERT_TRUE(showParts(symbol));
    // A direct solve() opens all parts even where presses would keep only one open. Unlike opening
    // them one by one, it leaves the solution button up although everything is solved.
    exercise->solve();
    EXPECT_EQ(open(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
    exercise->reset();
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  }
}

// One row of the table below: the calls to make in order on a fresh page, and the open parts and
// solution button expected after the last of them. The index is a signed int so that a negative
// position can be tried, and the button state is compared by address.
struct PartCase {
  const char* name;
  const char* page;
  std::vector<std::pair<int, bool>> calls;
  std::vector<bool> open;
  const ButtonState* solutionButton;
};

// TEST_P needs the parameter interface, and the helpers come from ShowHideTest, so the fixture
// inherits from both.
class HandlePartWithIndex : public ShowHideTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(HandlePartWithIndex, OpensOrClosesThePartAtThePositionAndUpdatesAsAPressWould) {
  const PartCase& c = GetParam();
  ASSERT_TRUE(showParts(c.page));
  // No wait is needed between or after the calls, since the checks read the solved flags and the
  // button state, which change before any fade has run.
  for (const auto& [index, show] : c.calls) exercise->handlePartWithIndex(index, show);
  EXPECT_EQ(open(), c.open);
  EXPECT_EQ(&exercise->solutionButton()->state(), c.solutionButton);
}

// With three parts the valid positions are 0 to 2, so 3, 40 and -1 probe just past the end, far
// past it and before the start. ClosesOneAgain goes through the complete state first and shows
// that closing a part puts the solution button up again. The final lambda turns each name into
// part of the test name, so names must be unique and use letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    ShowHide, HandlePartWithIndex,
    ::testing::Values(
        PartCase{"OpensOne", "PageShowHide", {{1, true}}, {false, true, false}, &ButtonState::UP},
        PartCase{"OpensAllAndCompletes", "PageShowHide", {{0, true}, {1, true}, {2, true}}, {true, true, true},
                 &ButtonState::DOWN},
        PartCase{"ClosesOneAgain", "PageShowHide", {{0, true}, {1, true}, {2, true}, {1, false}},
                 {true, false, true}, &ButtonState::UP},
        PartCase{"IndexOfThePartCountDoesNothing", "PageShowHide", {{3, true}}, {false, false, false},
                 &ButtonState::UP},
        PartCase{"IndexFarPastThePartsDoesNothing", "PageShowHide", {{0, true}, {40, false}}, {true, false, false},
                 &ButtonState::UP},
        PartCase{"NegativeIndexDoesNothing", "PageShowHide", {{-1, true}}, {false, false, false}, &ButtonState::UP},
        PartCase{"ToggleModeClosesTheOthers", "PageShowHideToggle", {{0, true}, {2, true}}, {false, false, true},
                 &ButtonState::UP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowHideTest, HiddenOwnButtonsAndSolutionButtonFollowTheirFlagsAlsoWhenTheyArriveAfterSetUp) {
  ASSERT_TRUE(showParts("PageShowHideNoOwnButtons"));
  for (const auto& part : parts) EXPECT_FALSE(part->button()->visible());
  EXPECT_TRUE(exercise->solutionButton()->visible());
  ASSERT_TRUE(showParts("PageShowHideNoSolutionButton"));
  EXPECT_FALSE(exercise->solutionButton()->visible());

  ASSERT_TRUE(showParts());
  // The flag arrives on a page that is already set up, so the setter has to reach the existing
  // parts and not just be kept for later ones.
  exercise->setHideIndividualSBs(true);
  for (const auto& part : parts) {
    EXPECT_TRUE(part->sbHidden());
    EXPECT_FALSE(part->button()->visible());
  }
  // Toggle mode set late hides the solution button, as it does on a page that starts in this mode.
  exercise->setIsToggle(true);
  EXPECT_FALSE(exercise->solutionButton()->visible());
}

TEST_F(ShowHideTest, RefreshClosesEveryPartAndPutsTheSolutionButtonUp) {
  ASSERT_TRUE(showParts());
  tap(*exercise->solutionButton());
  wait(500);
  // The request is static and names no exercise, so the exercise has to be listening for it. The
  // parts are open and fully faded in at this point.
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(buttons(), (std::vector<const ButtonState*>{UP, UP, UP}));
  EXPECT_EQ(exercise->solutionButton()->state(), ButtonState::UP);
  wait(500);
  EXPECT_EQ(alphas(), (std::vector<double>{0, 0, 0}));
  // Closing on refresh must not cost the parts their button listeners, which a last press proves.
  press(1);
  EXPECT_EQ(open(), (std::vector<bool>{false, true, false})) << "the parts still open by their buttons";
}

TEST_F(ShowHideTest, DeactivatedPartIgnoresItsButtonUntilActivatedAgain) {
  ASSERT_TRUE(showParts());
  exercise->deactivate();
  EXPECT_EQ(parts[0]->button()->state(), ButtonState::DISABLED);
  // The press reaches a disabled button and must leave the part unsolved; the same press after
  // activate() opens it.
  press(0);
  EXPECT_FALSE(parts[0]->isSolved());
  exercise->activate();
  press(0);
  EXPECT_TRUE(parts[0]->isSolved());
}

}  // namespace
}  // namespace tavrin::testing
