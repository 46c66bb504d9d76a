/*
 * Tests how the pan recognizer turns finger movement into reports, alone and beside a zoom on the
 * same target. A pan follows the centre of the fingers: it begins once that has moved the
 * threshold, reports the offset since the last report, and ends with a zero offset when the last
 * finger lifts. The offsets must therefore add up to the whole movement, and most tests check that
 * sum. The later tests record both recognizers and separate their reports by type.
 */
#include "platform/gesture/PanGesture.h"

#include <cmath>

#include "platform/gesture/SyntheticTouch.h"
#include "platform/gesture/ZoomGesture.h"
#include "tests/gesture/GestureFixture.h"

using namespace gesture_test;

namespace {

class PanGestureTest : public GestureFixture {
 protected:
  void SetUp() override {
    GestureFixture::SetUp();
    panner = std::make_shared<PanGesture>(target);
    record(*panner);
  }
  std::shared_ptr<PanGesture> panner;
};

struct DragCase {
  int fingers;
  Point from, to;
  int steps;
  friend void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.fingers << " finger(s) from (" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y
        << ") in " << c.steps;
  }
};

class PanGestureDragTest : public PanGestureTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PanGestureDragTest, DragPansWithOffsetsAddingUpToTheMovement) {
  const auto& c = GetParam();
  pan(*stage, c.from, c.to, c.fingers, c.steps);
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front().phase, GesturePhase::Began);
  // The first report carries the movement made before the pan was recognized. If it were left out,
  // the sum below would fall short by at least the threshold.
  EXPECT_GE(std::hypot(reports.front().offsetX, reports.front().offsetY), PanGesture::THRESHOLD);
  EXPECT_EQ(reports.back().phase, GesturePhase::Ended);
  for (std::size_t i = 1; i + 1 < reports.size(); ++i) EXPECT_EQ(reports[i].phase, GesturePhase::Changed) << i;
  Point sum = offsetSum(reports);
  EXPECT_NEAR(sum.x, c.to.x - c.from.x, 1e-9);
  EXPECT_NEAR(sum.y, c.to.y - c.from.y, 1e-9);
  // The last report only closes the pan, so the final movement is in the one before it. A drag in
  // a single step has just two reports, and there the first one holds the movement.
  const Report& lastMove = reports.size() > 2 ? reports[reports.size() - 2] : reports.front();
  EXPECT_NEAR(lastMove.x, c.to.x, 1e-9);
  EXPECT_NEAR(lastMove.y, c.to.y, 1e-9);
  EXPECT_FALSE(panner->inProgress());
}

// The last case moves 5 in a single step, enough to begin the pan at once, so it yields Began and
// Ended with no Changed between them.
INSTANTIATE_TEST_SUITE_P(Drags, PanGestureDragTest,
                         ::testing::Values(DragCase{1, {200, 200}, {350, 260}, 10}, DragCase{2, {400, 300}, {300, 200}, 6},
                                           DragCase{3, {300, 300}, {300, 450}, 15}, DragCase{1, {200, 200}, {205, 200}, 1}));

class PanGestureTapTest : public PanGestureTest, public ::testing::WithParamInterface<double> {};

TEST_P(PanGestureTapTest, ATapThatWobblesLessThanTheThresholdIsNoPan) {
  double wobble = GetParam();
  stage->pointerDown(300, 300, 1);
  stage->pointerMove(300 + wobble, 300, 1);
  // With a wobble of 3.9 this point is about 5.5 from the previous one but still only 3.9 from the
  // start. No pan begins, so the distance is measured from where the finger went down and not from
  // move to move.
  stage->pointerMove(300, 300 - wobble, 1);
  stage->pointerUp(300, 300, 1);
  EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Wobbles, PanGestureTapTest, ::testing::Values(0.0, 1.0, 3.9));

TEST_F(PanGestureTest, BeginsOnceTheFingersHaveMovedTheThresholdAndReportsThatMovement) {
  stage->pointerDown(300, 300, 1);
  stage->pointerMove(303, 300, 1);
  EXPECT_TRUE(reports.empty());
  // The finger is now 3 across and 4 down from its start, a distance of 5, where 3 was not enough.
  // The report holds both moves together.
  stage->pointerMove(303, 304, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].phase, GesturePhase::Began);
  EXPECT_DOUBLE_EQ(reports[0].offsetX, 3);
  EXPECT_DOUBLE_EQ(reports[0].offsetY, 4);
  EXPECT_DOUBLE_EQ(reports[0].x, 303);
  EXPECT_DOUBLE_EQ(reports[0].y, 304);
}

TEST_F(PanGestureTest, EndsOnlyWhenTheLastFingerLifts) {
  stage->pointerDown(300, 300, 1);
  stage->pointerDown(340, 300, 2);
  stage->pointerMove(320, 300, 1);
  stage->pointerMove(360, 300, 2);
  stage->pointerUp(320, 300, 1);
  ASSERT_FALSE(reports.empty());
  // One finger is still down, so the pan must go on. Only the second lift may end it.
  EXPECT_NE(reports.back().phase, GesturePhase::Ended);
  stage->pointerUp(360, 300, 2);
  EXPECT_EQ(reports.back().phase, GesturePhase::Ended);
  EXPECT_EQ(reports.back().offsetX, 0);
  EXPECT_EQ(reports.back().offsetY, 0);
}

TEST_F(PanGestureTest, AFingerJoiningOrLeavingMovesTheCentreWithoutAReport) {
  stage->pointerDown(200, 200, 1);
  stage->pointerMove(250, 200, 1);
  stage->pointerDown(600, 400, 2);  // the centre jumps to (425, 300)
  stage->pointerMove(260, 200, 1);
  stage->pointerMove(610, 400, 2);
  stage->pointerUp(260, 200, 1);  // the centre jumps to (610, 400)
  stage->pointerMove(610, 420, 2);
  stage->pointerUp(610, 420, 2);
  Point sum = offsetSum(reports);
  // Finger 1 alone moves the centre by 50. With two fingers down, each move of 10 shifts the
  // centre by 5, which adds 10. The last finger then adds 20 downwards. The jumps of the centre
  // when a finger joins or leaves are not counted.
  EXPECT_DOUBLE_EQ(sum.x, 50 + 10);
  EXPECT_DOUBLE_EQ(sum.y, 20);
}

TEST_F(PanGestureTest, MouseDragsNeverPan) {
  stage->pointerDown(200, 200, 0);
  stage->pointerMove(400, 300, 0);
  stage->pointerUp(400, 300, 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(stageListens());
}

class ZoomAndPanTest : public PanGestureTest {
 protected:
  void SetUp() override {
    PanGestureTest::SetUp();
    zoom = std::make_shared<ZoomGesture>(target);
    record(*zoom);
  }
  std::shared_ptr<ZoomGesture> zoom;
};

TEST_F(ZoomAndPanTest, TwoFingerDragPansWhileTheZoomStaysAtOne) {
  stage->pointerDown(300, 300, 1);
  stage->pointerDown(340, 300, 2);
  for (int step = 1; step <= 12; ++step) {
    double dx = 12.5 * step, dy = 80.0 * step / 12;
    stage->pointerMove(300 + dx, 300 + dy, 1);
    stage->pointerMove(340 + dx, 300 + dy, 2);
    // Checked only after both fingers have moved. In step 1 the first finger alone narrows the gap
    // from 40 to about 28, and the second restores it, so the factors have to cancel out.
    EXPECT_NEAR(scaleProduct(of(GestureEvent::GESTURE_ZOOM)), 1, 1e-9) << "step " << step;
  }
  stage->pointerUp(450, 380, 1);
  stage->pointerUp(490, 380, 2);
  Point sum = offsetSum(of(GestureEvent::GESTURE_PAN));
  EXPECT_NEAR(sum.x, 150, 1e-9);
  EXPECT_NEAR(sum.y, 80, 1e-9);
  EXPECT_EQ(of(GestureEvent::GESTURE_ZOOM).back().phase, GesturePhase::Ended);
  EXPECT_EQ(of(GestureEvent::GESTURE_PAN).back().phase, GesturePhase::Ended);
}

TEST_F(ZoomAndPanTest, FingersMovingApartWhileMovingTogetherZoomAndPanInTheSameMoves) {
  stage->pointerDown(300, 300, 1);
  stage->pointerDown(400, 300, 2);
  double spread = 0;
  for (int step = 1; step <= 5; ++step) {
    Point shift{10.0 * step, 10.0 * step};
    spread = 10.0 * step;
    for (int id = 1; id <= 2; ++id) {
      // Cleared before every single move, so each finger's move has to produce one zoom report and
      // one pan report by itself.
      reports.clear();
      // For finger 1 the spread and the shift cancel out, so it stays at x = 300 and moves down by
      // 10 a step. Finger 2 gets both and moves 20 across: step 1 puts the fingers at (300, 310)
      // and (420, 310).
      double x = (id == 1 ? 300 - spread : 400 + spread) + shift.x;
      stage->pointerMove(x, 300 + shift.y, id);
      ASSERT_EQ(of(GestureEvent::GESTURE_ZOOM).size(), 1u) << "step " << step << " finger " << id;
      ASSERT_EQ(of(GestureEvent::GESTURE_PAN).size(), 1u) << "step " << step << " finger " << id;
    }
  }
}

TEST_F(ZoomAndPanTest, AZoomThatResetsThePanAsItBeginsCancelsThePanForThoseFingers) {
  zoom->addEventListener(GestureEvent::GESTURE_ZOOM, [this](Event& e) {
    if (static_cast<GestureEvent&>(e).phase() == GesturePhase::Began) panner->reset();
  });
  stage->pointerDown(300, 300, 1);
  stage->pointerMove(320, 300, 1);
  ASSERT_TRUE(panner->inProgress());
  stage->pointerDown(400, 300, 2);  // the zoom begins and resets the pan before the pan sees finger 2
  // The pan had already reported its beginning, so the list is emptied to leave only what comes
  // after the reset. The finger that stays down after the first lift must not start a new pan
  // either.
  reports.clear();
  stage->pointerMove(350, 320, 1);
  stage->pointerMove(450, 320, 2);
  stage->pointerUp(350, 320, 1);
  stage->pointerMove(470, 330, 2);
  stage->pointerUp(470, 330, 2);
  EXPECT_TRUE(of(GestureEvent::GESTURE_PAN).empty());
  reports.clear();
  // Once all the cancelled fingers are up, a new finger pans normally, and its offsets add up to
  // the full 60.
  pan(*stage, {300, 300}, {360, 300}, 1, 3);
  auto pans = of(GestureEvent::GESTURE_PAN);
  ASSERT_FALSE(pans.empty());
  EXPECT_EQ(pans.front().phase, GesturePhase::Began);
  EXPECT_NEAR(offsetSum(pans).x, 60, 1e-9);
}

}  // namespace
