/*
 * Runs one set of tests against both the zoom and the pan recognizer, covering what they have in
 * common: cancelling, disposal, lifetime and which pointers count. Each test gets a fresh
 * recognizer from its Kind and drives it with start, which brings either kind under way, and
 * finish, which moves the same fingers on and lifts them. Most tests interrupt the gesture between
 * the two and check that no report and no stage listener is left.
 */
#include "platform/gesture/Gesture.h"

#include <functional>
#include <stdexcept>

#include "platform/gesture/PanGesture.h"
#include "platform/gesture/ZoomGesture.h"
#include "tests/gesture/GestureFixture.h"

using namespace gesture_test;

namespace {

// What every recognizer shares (finger following, reset, disposal, weak ties), for each kind.
struct Kind {
  const char* name;
  const char* type;
  std::function<std::shared_ptr<Gesture>(const DisplayObjectPtr&)> make;
  // gtest prints the parameter through this when a test fails, so the message shows the name and
  // not the bytes of the struct.
  friend void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }
};

class GestureTest : public GestureFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    GestureFixture::SetUp();
    gesture = GetParam().make(target);
    record(*gesture);
  }
  /** Two fingers down on the target, moving apart and along, so that either kind is under way. */
  void start(int first = 1, int second = 2, Point a = {300, 300}, Point b = {400, 300}) {
    stage->pointerDown(a.x, a.y, first);
    stage->pointerDown(b.x, b.y, second);
    // Only the second finger moves, which is enough for both kinds. With the default points it
    // goes from (400, 300) to (460, 360), so the distance between the fingers grows from 100 to
    // about 171 and their centre moves by (30, 30).
    for (int i = 1; i <= 3; ++i) stage->pointerMove(b.x + 20 * i, b.y + 20 * i, second);
    ids = {first, second};
    // finish continues from these positions, so they must match the last move above, which is 20 *
    // 3 = 60 along both axes.
    last = {a, {b.x + 60, b.y + 60}};
  }
  /** The same fingers go on moving, then lift. */
  void finish() {
    for (int i = 1; i <= 3; ++i) {
      stage->pointerMove(last[0].x - 10 * i, last[0].y, ids[0]);
      stage->pointerMove(last[1].x + 10 * i, last[1].y, ids[1]);
    }
    stage->pointerUp(last[0].x - 30, last[0].y, ids[0]);
    stage->pointerUp(last[1].x + 30, last[1].y, ids[1]);
  }
  std::size_t count() const { return of(GetParam().type).size(); }

  std::shared_ptr<Gesture> gesture;
  std::vector<int> ids;
  std::vector<Point> last;
};

TEST_P(GestureTest, ResetMidGestureStopsReportsUntilNewFingersGoDown) {
  start();
  ASSERT_TRUE(gesture->inProgress());
  gesture->reset();
  EXPECT_FALSE(gesture->inProgress());
  // finish lifts the cancelled fingers later on, and nothing may be added to this count until
  // then. Afterwards it is also the index of the first report of the new gesture.
  std::size_t before = reports.size();
  stage->pointerDown(500, 400, 3);  // joins the cancelled fingers
  stage->pointerMove(560, 450, 3);
  stage->pointerUp(560, 450, 3);
  finish();
  EXPECT_EQ(reports.size(), before);
  EXPECT_FALSE(stageListens());
  start(4, 5);
  ASSERT_GT(reports.size(), before);
  EXPECT_EQ(reports[before].phase, GesturePhase::Began);
}

TEST_P(GestureTest, ResetWithNoFingersDownLeavesTheNextGestureAlone) {
  gesture->reset();
  start();
  ASSERT_GT(count(), 0u);
  EXPECT_EQ(reports.front().phase, GesturePhase::Began);
}

TEST_P(GestureTest, DisposeMidGestureStopsReportsAndReleasesEveryListener) {
  start();
  std::size_t before = reports.size();
  gesture->dispose();
  finish();
  start(3, 4);
  finish();
  EXPECT_EQ(reports.size(), before);
  EXPECT_TRUE(gesture->disposed());
  EXPECT_EQ(gesture->target(), nullptr);
  EXPECT_FALSE(target->hasEventListener(MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(stageListens());
  EXPECT_FALSE(gesture->hasEventListener(GetParam().type));
}

TEST_P(GestureTest, DisposingFromItsOwnListenerEndsAtThatReport) {
  // The fixture's recording listener was added first, in SetUp, so the report that triggers the
  // disposal is still recorded. That makes the expected count 1 and not 0.
  gesture->addEventListener(GetParam().type, [this](Event&) { gesture->dispose(); });
  start();
  finish();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(stageListens());
}

TEST_P(GestureTest, DestroyingTheTargetMidGestureEndsItSilently) {
  start();
  std::size_t before = reports.size();
  std::weak_ptr<Container> weakTarget = target;
  // The stage and the fixture each hold a reference, so both have to be dropped before the target
  // is destroyed. The weak pointer proves that nothing else, the recognizer included, held on to
  // it.
  stage->removeChild(target.get());
  target.reset();
  ASSERT_TRUE(weakTarget.expired());
  EXPECT_TRUE(gesture->disposed());
  finish();
  EXPECT_EQ(reports.size(), before);
  EXPECT_FALSE(stageListens());
}

TEST_P(GestureTest, DestroyingTheRecognizerMidGestureLeavesNoListeners) {
  start();
  std::weak_ptr<Gesture> weakGesture = gesture;
  gesture.reset();
  ASSERT_TRUE(weakGesture.expired());
  EXPECT_FALSE(target->hasEventListener(MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(stageListens());
  // The fingers go on moving after the recognizer is gone, so a callback left behind would run
  // here on a destroyed object.
  finish();
}

TEST_P(GestureTest, TheRecognizerNeverKeepsItsTargetAlive) {
  std::weak_ptr<Container> weakTarget = target;
  stage->removeChild(target.get());
  target.reset();
  EXPECT_TRUE(weakTarget.expired());
  EXPECT_EQ(gesture->target(), nullptr);
  EXPECT_TRUE(gesture->disposed());
}

TEST_P(GestureTest, AListenerDroppingTheLastReferenceDuringAReportIsSafe) {
  std::weak_ptr<Gesture> weakGesture = gesture;
  // Drops the fixture's reference while the recognizer is still dispatching. The recognizer has to
  // last until that report is finished and be gone by the time start returns.
  gesture->addEventListener(GetParam().type, [this](Event&) { gesture.reset(); });
  start();
  EXPECT_TRUE(weakGesture.expired());
  finish();
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(stageListens());
}

TEST_P(GestureTest, TheMouseNeverTakesPart) {
  // Pointer 0 is the mouse. It does all the moving here while finger 1 rests, so counting it would
  // produce a zoom or a pan.
  stage->pointerDown(300, 300, 0);
  stage->pointerDown(400, 300, 1);
  for (int i = 1; i <= 5; ++i) stage->pointerMove(300 - 20 * i, 300 + 20 * i, 0);
  stage->pointerUp(200, 400, 0);
  stage->pointerUp(400, 300, 1);
  EXPECT_TRUE(reports.empty());
}

TEST_P(GestureTest, FingersThatWentDownOutsideTheTargetAreIgnored) {
  stage->pointerDown(850, 150, 1);  // on the other object
  stage->pointerDown(900, 200, 2);
  for (int i = 1; i <= 5; ++i) {
    stage->pointerMove(850 - 100 * i, 150 + 20 * i, 1);  // onto the target
    stage->pointerMove(900 - 90 * i, 200 + 30 * i, 2);
  }
  stage->pointerUp(350, 250, 1);
  stage->pointerUp(450, 350, 2);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(stageListens());
}

TEST_P(GestureTest, ANullTargetIsRefused) { EXPECT_THROW(GetParam().make(nullptr), std::invalid_argument); }

// Runs every test above once for each kind. The last argument builds the test name from Kind's
// name, which must therefore be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GestureTest,
    ::testing::Values(Kind{"Zoom", GestureEvent::GESTURE_ZOOM,
                           [](const DisplayObjectPtr& t) { return std::make_shared<ZoomGesture>(t); }},
                      Kind{"Pan", GestureEvent::GESTURE_PAN,
                           [](const DisplayObjectPtr& t) { return std::make_shared<PanGesture>(t); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
