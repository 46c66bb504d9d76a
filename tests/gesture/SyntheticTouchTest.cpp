/*
 * Drives the synthetic pinch and pan against a real stage and checks the pointer events that come
 * out. The fixture listens on the stage and turns each mouse down, move and up into a plain
 * record, in order of arrival. A test runs a whole gesture first and then sorts the records by
 * type, so an index within one type stands for a finger or a step. Refused arguments are checked
 * through the same list, which must stay empty.
 */
#include "platform/gesture/SyntheticTouch.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "tests/gesture/GestureFixture.h"

using namespace gesture_test;

namespace {

struct Input {
  std::string type;
  int id;
  Point at;
};

class SyntheticTouchTest : public GestureFixture {
 protected:
  void SetUp() override {
    GestureFixture::SetUp();
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP}) {
      stage->addEventListener(type, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        inputs.push_back({m.type(), m.pointerId(), {m.stageX(), m.stageY()}});
      });
    }
  }
  std::vector<Input> ofType(const char* type) const {
    std::vector<Input> out;
    for (const auto& i : inputs) {
      if (i.type == type) out.push_back(i);
    }
    return out;
  }
  static Point mean(const std::vector<Input>& is) {
    Point s;
    // Each coordinate is divided before it is added, and the comma keeps both sums inside the
    // loop. An empty list skips the loop, so there is no division by zero.
    for (const auto& i : is) s.x += i.at.x / is.size(), s.y += i.at.y / is.size();
    return s;
  }
  std::vector<Input> inputs;
};

TEST_F(SyntheticTouchTest, PinchMovesTwoFingersOnALineFromTheStartToTheEndDistance) {
  // At 100 apart the fingers stand 50 either side of x 400, at 350 and 450. Four steps add 25 to
  // the distance each time, 12.5 per finger, so finger 2 first moves to 462.5. Two fingers over
  // four steps make eight moves.
  pinch(*stage, {400, 300}, 100, 200, 4);
  auto downs = ofType(MouseEvent::MOUSE_DOWN), moves = ofType(MouseEvent::MOUSE_MOVE), ups = ofType(MouseEvent::MOUSE_UP);
  ASSERT_EQ(downs.size(), 2u);
  ASSERT_EQ(moves.size(), 8u);
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(downs[0].id, 1);
  EXPECT_EQ(downs[0].at, (Point{350, 300}));
  EXPECT_EQ(downs[1].id, 2);
  EXPECT_EQ(downs[1].at, (Point{450, 300}));
  EXPECT_EQ(moves[0].id, 1);
  EXPECT_EQ(moves[1].id, 2);
  EXPECT_EQ(moves[1].at, (Point{462.5, 300}));
  EXPECT_EQ(ups[0].at, (Point{300, 300}));
  EXPECT_EQ(ups[1].at, (Point{500, 300}));
}

class SyntheticPanTest : public SyntheticTouchTest, public ::testing::WithParamInterface<int> {};

TEST_P(SyntheticPanTest, PanMovesARowOfFingersCentredOnThePath) {
  int fingers = GetParam();
  pan(*stage, {300.1, 200.3}, {410.7, 260.9}, fingers, 5);
  auto downs = ofType(MouseEvent::MOUSE_DOWN), ups = ofType(MouseEvent::MOUSE_UP);
  ASSERT_EQ(downs.size(), std::size_t(fingers));
  ASSERT_EQ(ups.size(), std::size_t(fingers));
  EXPECT_EQ(ofType(MouseEvent::MOUSE_MOVE).size(), std::size_t(fingers * 5));
  // Downs and ups both come in finger order, with ids counted from 1.
  for (int i = 0; i < fingers; ++i) {
    EXPECT_EQ(downs[i].id, i + 1);
    EXPECT_EQ(ups[i].id, i + 1);
    if (i > 0) {
      EXPECT_NEAR(downs[i].at.x - downs[i - 1].at.x, TOUCH_FINGER_SPACING, 1e-9);
    }
    EXPECT_DOUBLE_EQ(ups[i].at.x - downs[i].at.x, 410.7 - 300.1);
  }
  // The mean of the row must lie on the path for odd and even finger counts alike; with two
  // fingers no finger is on the path itself.
  EXPECT_NEAR(mean(downs).x, 300.1, 1e-9);
  EXPECT_NEAR(mean(downs).y, 200.3, 1e-9);
  EXPECT_NEAR(mean(ups).x, 410.7, 1e-9);
  EXPECT_NEAR(mean(ups).y, 260.9, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Fingers, SyntheticPanTest, ::testing::Values(1, 2, 3, MAX_TOUCH_FINGERS));

TEST_F(SyntheticTouchTest, BadArgumentsAreRefusedBeforeAnyFingerGoesDown) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  // The calls are wrapped in lambdas so that each throws inside EXPECT_THROW rather than while the
  // list is built.
  std::vector<std::function<void()>> calls = {
      [&] { pinch(*stage, {400, 300}, 100, 200, 0); },
      [&] { pinch(*stage, {400, 300}, -1, 200, 3); },
      [&] { pinch(*stage, {nan, 300}, 100, 200, 3); },
      [&] { pinch(*stage, {400, 300}, 100, INFINITY, 3); },
      [&] { pan(*stage, {300, 300}, {400, 300}, 0, 3); },
      [&] { pan(*stage, {300, 300}, {400, 300}, MAX_TOUCH_FINGERS + 1, 3); },
      [&] { pan(*stage, {300, 300}, {400, 300}, 1, -2); },
      [&] { pan(*stage, {300, 300}, {400, nan}, 1, 3); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_THROW(calls[i](), std::invalid_argument) << i;
  // The list is not cleared between calls, so this one check covers all eight.
  EXPECT_TRUE(inputs.empty());
}

}  // namespace
