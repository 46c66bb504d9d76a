// The find-it picture on pages placed as the content places them: places and their transparent
// partners, the sounds of a find and of a miss, completion, the solution and refresh.
#include <gtest/gtest.h>

#include "LibraryExerciseTestSupport.h"
#include "app/containers/activities/findit/FindItController.h"
#include "app/containers/activities/findit/FindItImage.h"
#include "app/containers/activities/findit/FindItIndicator.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "core/enum/ButtonState.h"

namespace tavrin::testing {
namespace {

using gr::vop::ButtonState;
// A found place stops taking clicks, so the state that means found here is the indicator's
// DISABLED and the open one is ENABLED. The two short names let a vector of states be read like
// the picture itself.
constexpr int FOUND = FindItIndicator::DISABLED;
constexpr int OPEN = FindItIndicator::ENABLED;

// Fixture for one find-it page. showPicture() has to run first, because the other helpers read
// through the controller it stores. Places are addressed by their index in indicators(), and
// states() and marks() report in that same order, so position i of a vector is the place that
// find(i) clicks.
class FindItTest : public LibraryExerciseTest {
 protected:
  std::shared_ptr<FindItController> showPicture(std::string_view symbol = "PageFindIt") {
    controller = show<FindItController>(symbol);
    return controller;
  }
  /** A click on place i (from 0), and time for its sound to start. */
  void find(std::size_t i) {
    tap(*controller->indicators()[i]);
    wait(100);
  }
  /** A click on the picture away from every place. */
  void miss() {
    // Raw pointer events are used because the target is the bare picture and no component. The
    // point must stay clear of the places drawn on the test pages; on top of one it would count as
    // a find and the sound checks would fail.
    runtime.pointerDown(500, 450);
    runtime.pointerUp(500, 450);
    wait(100);
  }
  std::vector<int> states() const {
    std::vector<int> seen;
    for (const auto& place : controller->indicators()) seen.push_back(place->state());
    return seen;
  }
  // Reads the visibility of the mark inside each place, which is separate from the alpha of the
  // place. A transparent partner with its mark switched on therefore still counts as true.
  std::vector<bool> marks() const {
    std::vector<bool> shown;
    for (const auto& place : controller->indicators()) shown.push_back(place->indicatorObject()->visible());
    return shown;
  }

  std::shared_ptr<FindItController> controller;
};

TEST_F(FindItTest, PartnersStartAtHalfTheCountAndAreTransparentYetClickableUnlessShownOnSolve) {
  ASSERT_TRUE(showPicture());
  ASSERT_EQ(controller->indicators().size(), 6u);
  // Six places give 6 / 2 = 3, so indices 0 to 2 are the places and 3 to 5 their partners, with
  // place i belonging to i + 3.
  EXPECT_EQ(controller->dummiesStart(), 3);
  EXPECT_EQ(states(), (std::vector<int>{OPEN, OPEN, OPEN, OPEN, OPEN, OPEN}));
  std::vector<double> alphas;
  for (const auto& place : controller->indicators()) {
    alphas.push_back(place->alpha());
    EXPECT_TRUE(place->hitObject()->visible());
    EXPECT_TRUE(place->showsHandCursor());
  }
  // Partners 3 and 5 are transparent while partner 4 keeps alpha 1: it is the one shown on solve.
  // Hit area and hand cursor are checked for all six in the loop, since alpha must not affect
  // clicking.
  EXPECT_EQ(alphas, (std::vector<double>{1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(marks(), (std::vector<bool>(6, false)));
  EXPECT_TRUE(controller->image()->isActivated());
  // Clicking partner 3 must reach place 3 - 3 = 0, although nothing is seen at the partner.
  find(3);
  EXPECT_EQ(states()[0], FOUND) << "a transparent partner still takes the click";
}

// One click and the six states expected after it, in indicator order.
struct FindCase {
  const char* name;
  std::size_t clicked;
  std::vector<int> states;
};

class FindingAPlace : public FindItTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindingAPlace, MarksThePlaceAndItsPartnerWithTheCorrectSound) {
  ASSERT_TRUE(showPicture());
  find(GetParam().clicked);
  EXPECT_EQ(states(), GetParam().states);
  EXPECT_EQ(sounds.take(), Names{"correct.mp3"});
  // With one pair of three found the picture is not complete, so the button must not have gone
  // down yet.
  EXPECT_EQ(controller->solutionButton()->state(), ButtonState::UP);
  find(GetParam().clicked);
  EXPECT_TRUE(sounds.take().empty()) << "a found place takes no more clicks";
}

// With partners starting at 3, a click on 0 marks 0 and 3, a click on 4 marks 4 - 3 = 1 and 4, and
// a click on 5 marks 2 and 5. The cases thus click from both sides of a pair.
INSTANTIATE_TEST_SUITE_P(FindIt, FindingAPlace,
                         ::testing::Values(FindCase{"FirstPlace", 0, {FOUND, OPEN, OPEN, FOUND, OPEN, OPEN}},
                                           FindCase{"PartnerOfTheSecond", 4, {OPEN, FOUND, OPEN, OPEN, FOUND, OPEN}},
                                           FindCase{"LastPartner", 5, {OPEN, OPEN, FOUND, OPEN, OPEN, FOUND}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindItTest, FindingEveryPlaceEitherWaySetsTheButtonDownLocksThePictureAndAddsNoSound) {
  ASSERT_TRUE(showPicture());
  // A miss comes first to show that it does not stand in the way of completing the picture
  // afterwards.
  miss();
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
  // Three clicks cover the pairs 0/3, 1/4 and 2/5, one through its place and two through the
  // partner, so six places are found without clicking each.
  find(0);
  find(4);
  find(5);
  EXPECT_EQ(sounds.take(), (Names{"correct.mp3", "correct.mp3", "correct.mp3"}));
  EXPECT_EQ(states(), (std::vector<int>(6, FOUND)));
  EXPECT_EQ(controller->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_FALSE(controller->image()->isActivated());
  // The long wait gives a delayed completion sound time to appear. The miss that follows would add
  // wrong.mp3 if the picture still took clicks, so one empty journal proves both points.
  wait(2000);
  miss();
  EXPECT_TRUE(sounds.take().empty()) << "no completion sound, and the picture takes no clicks";
  tap(*controller->solutionButton());
  EXPECT_EQ(states(), (std::vector<int>(6, OPEN))) << "the next press starts afresh";
  EXPECT_TRUE(controller->image()->isActivated());
}

TEST_F(FindItTest, SolutionShowsEveryMarkAndTheNextPressHidesThemAllForAnotherTry) {
  ASSERT_TRUE(showPicture());
  tap(*controller->solutionButton());
  EXPECT_EQ(states(), (std::vector<int>(6, FOUND)));
  EXPECT_EQ(marks(), (std::vector<bool>(6, true)));
  EXPECT_EQ(controller->indicators()[3]->alpha(), 0) << "partners stay transparent";
  EXPECT_EQ(controller->solutionButton()->state(), ButtonState::DOWN);
  EXPECT_FALSE(controller->image()->isActivated());
  tap(*controller->solutionButton());
  EXPECT_EQ(states(), (std::vector<int>(6, OPEN)));
  EXPECT_EQ(marks(), (std::vector<bool>(6, false)));
  EXPECT_EQ(controller->solutionButton()->state(), ButtonState::UP);
  find(1);
  EXPECT_EQ(states(), (std::vector<int>{OPEN, FOUND, OPEN, OPEN, FOUND, OPEN}));
}

TEST_F(FindItTest, RefreshPutsEveryPlaceBackThePictureActiveAndTheButtonUp) {
  ASSERT_TRUE(showPicture());
  find(0);
  find(1);
  find(2);
  // take() also empties the journal, so the last check of this test hears the miss alone and not
  // the three finds.
  sounds.take();
  // The request goes through the shared RefreshManager and not to the controller directly, so the
  // test also covers that the exercise answers it.
  gr::vop::zerva::RefreshManager::refreshRequest();
  EXPECT_EQ(states(), (std::vector<int>(6, OPEN)));
  EXPECT_EQ(controller->solutionButton()->state(), ButtonState::UP);
  EXPECT_TRUE(controller->image()->isActivated());
  miss();
  EXPECT_EQ(sounds.take(), Names{"wrong.mp3"});
}

TEST_F(FindItTest, AnOddPlaceCountIsAContentErrorAndThePlaceWithoutPartnerFindsOnlyItself) {
  ASSERT_TRUE(showPicture("PageFindItOdd"));
  EXPECT_TRUE(reported("content error")) << "an odd number of places is reported";
  // Three places give 3 / 2 = 1 after rounding down. Place 0 then pairs with 1, and place 2 would
  // need a partner at index 3, which does not exist.
  EXPECT_EQ(controller->dummiesStart(), 1);
  find(2);
  EXPECT_EQ(states(), (std::vector<int>{OPEN, OPEN, FOUND}));
  find(1);
  EXPECT_EQ(states(), (std::vector<int>{FOUND, FOUND, FOUND}));
  EXPECT_EQ(controller->solutionButton()->state(), ButtonState::DOWN);
  // A content error lands among the reports, while errors must stay empty: bad content is
  // announced but does not break the page.
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tavrin::testing
