/*
 * Feeds pointer events to a stage and checks the zoom reports that a gesture on the target gives.
 * Some tests use the synthetic pinch, others place single fingers by hand to reach cases a pinch
 * cannot, such as a third finger or two fingers on one spot. The fixture collects the reports in
 * order, and the tests read them as one Began, then changes, then Ended. Each scale is relative to
 * the report before it, so the total zoom is the product of the scales.
 */
#include "platform/gesture/ZoomGesture.h"

#include <cmath>

#include "platform/gesture/SyntheticTouch.h"
#include "tests/gesture/GestureFixture.h"

using namespace gesture_test;

namespace {

class ZoomGestureTest : public GestureFixture {
 protected:
  void SetUp() override {
    GestureFixture::SetUp();
    zoom = std::make_shared<ZoomGesture>(target);
    record(*zoom);
  }
  std::shared_ptr<ZoomGesture> zoom;
};

struct PinchCase {
  double from, to;
  int steps;
  // Lets GoogleTest print a failing case as, say, "100 to 200 in 10" instead of raw bytes.
  friend void PrintTo(const PinchCase& c, std::ostream* os) { *os << c.from << " to " << c.to << " in " << c.steps; }
};

class ZoomGesturePinchTest : public ZoomGestureTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(ZoomGesturePinchTest, PinchReportsBeganChangesAndEndedWhoseScalesMultiplyToTheDistanceRatio) {
  const auto& c = GetParam();
  pinch(*stage, {400, 300}, c.from, c.to, c.steps);
  // Stops the test here if there are too few reports, as front() and back() below need a list that
  // is not empty.
  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.front().phase, GesturePhase::Began);
  EXPECT_EQ(reports.front().scaleX, 1);
  EXPECT_EQ(reports.back().phase, GesturePhase::Ended);
  // Writing the bound as i + 1 < size leaves out the last report, which is Ended, without
  // subtracting from an unsigned size.
  for (std::size_t i = 1; i + 1 < reports.size(); ++i) EXPECT_EQ(reports[i].phase, GesturePhase::Changed) << i;
  for (const auto& r : reports) {
    EXPECT_EQ(r.type, GestureEvent::GESTURE_ZOOM);
    EXPECT_EQ(r.scaleX, r.scaleY);
    EXPECT_NEAR(r.y, 300, 1e-9);
  }
  // Between the two fingers' moves of a step the centre stands off by half a step; at both ends
  // it is the pinch's centre.
  EXPECT_NEAR(reports.front().x, 400, 1e-9);
  EXPECT_NEAR(reports.back().x, 400, 1e-9);
  // The single ratios cancel out along the way: 100 to 200 gives 2 whether it takes one step or
  // ten.
  EXPECT_NEAR(scaleProduct(reports), c.to / c.from, 1e-9);
  EXPECT_FALSE(zoom->inProgress());
}

INSTANTIATE_TEST_SUITE_P(Pinches, ZoomGesturePinchTest,
                         ::testing::Values(PinchCase{100, 200, 10}, PinchCase{200, 100, 7}, PinchCase{120, 300, 1},
                                           PinchCase{300, 60, 25}));

TEST_F(ZoomGestureTest, ReportsTheCentreOfTheTwoFingersAndTheChangeSinceTheLastReport) {
  stage->pointerDown(200, 200, 1);
  stage->pointerDown(400, 200, 2);
  stage->pointerMove(400, 400, 2);  // apart from 200 to 200 * sqrt 2, centre moves down
  stage->pointerMove(200, 400, 1);  // back to 200 apart
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].phase, GesturePhase::Began);
  EXPECT_DOUBLE_EQ(reports[0].x, 300);
  EXPECT_DOUBLE_EQ(reports[0].y, 200);
  EXPECT_DOUBLE_EQ(reports[1].x, 300);
  EXPECT_DOUBLE_EQ(reports[1].y, 300);
  EXPECT_DOUBLE_EQ(reports[1].scaleX, std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(reports[2].x, 300);
  EXPECT_DOUBLE_EQ(reports[2].y, 400);
  EXPECT_DOUBLE_EQ(reports[2].scaleX, 1 / std::sqrt(2.0));
}

TEST_F(ZoomGestureTest, OneFingerAloneNeverZooms) {
  stage->pointerDown(200, 200, 1);
  stage->pointerMove(500, 400, 1);
  stage->pointerUp(500, 400, 1);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ZoomGestureTest, AThirdFingerNeitherEndsTheZoomNorMakesItJump) {
  // Fingers 1 and 2 start the zoom 100 apart. Finger 3 gives no report, and neither does the
  // change of pair when finger 1 lifts, though the distance goes from 100 to 200; a report there
  // would be the jump.
  stage->pointerDown(200, 200, 1);
  stage->pointerDown(300, 200, 2);
  stage->pointerDown(500, 200, 3);
  stage->pointerUp(200, 200, 1);  // fingers 2 and 3 take over, 200 apart
  EXPECT_EQ(reports.size(), 1u);
  // Fingers 2 and 3 go from 200 to 300 apart, so the scale is 1.5, and the centre of 300 and 600
  // is 450. Measured from the old pair's 100 it would be 3.
  stage->pointerMove(600, 200, 3);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_DOUBLE_EQ(reports[1].scaleX, 1.5);
  EXPECT_DOUBLE_EQ(reports[1].x, 450);
  stage->pointerUp(300, 200, 2);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].phase, GesturePhase::Ended);
  // Ending adds no zoom of its own, so the product of the scales stays right.
  EXPECT_EQ(reports[2].scaleX, 1);
}

TEST_F(ZoomGestureTest, EndsWhenOneOfTwoLiftsAndBeginsAgainWithANewSecondFinger) {
  stage->pointerDown(200, 200, 1);
  stage->pointerDown(300, 200, 2);
  stage->pointerUp(300, 200, 2);
  // The finger left over moves without a report, but its new place counts for the next zoom.
  stage->pointerMove(250, 250, 1);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].phase, GesturePhase::Ended);
  // The new pair is 250 and 450, with its centre at 350 and 200 apart. The move to 650 makes that
  // 400, hence a scale of 2.
  stage->pointerDown(450, 250, 3);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].phase, GesturePhase::Began);
  EXPECT_DOUBLE_EQ(reports[2].x, 350);
  stage->pointerMove(650, 250, 3);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_DOUBLE_EQ(reports[3].scaleX, 2);
}

TEST_F(ZoomGestureTest, ALiftAwayFromTheLastMoveReportsThatChangeBeforeEnding) {
  stage->pointerDown(200, 200, 1);
  stage->pointerDown(300, 200, 2);
  // Finger 2 was last seen at 300 and lifts at 400. The distance grows from 100 to 200 in the lift
  // itself, so a change of 2 has to come before Ended or it would be lost.
  stage->pointerUp(400, 200, 2);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[1].phase, GesturePhase::Changed);
  EXPECT_DOUBLE_EQ(reports[1].scaleX, 2);
  EXPECT_EQ(reports[2].phase, GesturePhase::Ended);
}

TEST_F(ZoomGestureTest, FingersThatTouchGiveNoZeroOrInfiniteScale) {
  // Both fingers on one point are 0 apart, so a plain ratio of distances would divide by zero here
  // and give 0 when they meet again.
  stage->pointerDown(300, 300, 1);
  stage->pointerDown(300, 300, 2);
  stage->pointerMove(400, 300, 2);
  stage->pointerMove(300, 300, 2);
  stage->pointerMove(350, 300, 2);
  stage->pointerMove(400, 300, 2);
  for (const auto& r : reports) {
    EXPECT_TRUE(std::isfinite(r.scaleX));
    EXPECT_GT(r.scaleX, 0);
  }
  EXPECT_DOUBLE_EQ(scaleProduct(reports), 1);  // from the first distance to mean 100 back to 100
}

TEST_F(ZoomGestureTest, FingersOnAChildThatStopsTheirEventsStillZoom) {
  auto child = box(50, 50, 400, 200);
  target->addChild(child);
  // With propagation stopped at the child, a listener that waits for these events to bubble up to
  // the target would hear nothing. The gesture must get them another way.
  for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP}) {
    child->addEventListener(type, [](Event& e) { e.stopPropagation(); });
  }
  pinch(*stage, {350, 250}, 100, 200, 4);
  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.front().phase, GesturePhase::Began);
  EXPECT_EQ(reports.back().phase, GesturePhase::Ended);
  EXPECT_NEAR(scaleProduct(reports), 2, 1e-9);
}

}  // namespace
