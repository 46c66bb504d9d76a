/*
 * Drives ZoomManager with synthetic fingers on a stage and reads the result from the module's
 * position and scale. A test sees the overshoot right after the gesture, and the spring back once
 * advanceBy has moved the virtual clock. Scale multiplies up from one finger report to the next,
 * and a report also shifts the module so that the point under the fingers stays put. Panning
 * depends on the zoom before it, so the pan tests pinch first. With the fixture's rectangle, the
 * bounds at scale 2 are x from -1024 to 0 and y from -768 to 0.
 */
#include "core/utils/ZoomManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TimeSupport.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/gesture/SyntheticTouch.h"

namespace gr::vop {
namespace {

using platform::Point;
using platform::Rectangle;
using testing::advanceBy;

// Holds one module of the stage's size; the filled rectangle gives the otherwise empty container
// an area for the touches to hit. The loop and the tweens are shared main instances, so they are
// reset before and after each test to keep a running spring back out of the next one.
class ZoomManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetClock();
    module->graphics().beginFill(0xCCCCCC);
    module->graphics().drawRect(0, 0, 1024, 768);
    module->graphics().endFill();
    stage->addChild(module);
  }
  void TearDown() override { testing::resetClock(); }

  // The caller has to keep the returned pointer for as long as gestures should work: once the last
  // reference goes, the manager no longer reacts, as AManagerReleasedMidGestureIsNeverCalledBack
  // checks.
  std::shared_ptr<ZoomManager> attach(double minZoom = 1, double maxZoom = 2.5) {
    auto manager = std::make_shared<ZoomManager>(module, Rectangle{0, 0, 1024, 768}, minZoom, maxZoom);
    manager->activate();
    return manager;
  }
  void pinch(Point centre, double from, double to, int steps = 10) { platform::pinch(*stage, centre, from, to, steps); }
  void drag(Point from, Point to, int steps = 10) { platform::pan(*stage, from, to, 1, steps); }
  void expectAt(double x, double y, double scale) {
    EXPECT_NEAR(module->x(), x, 1e-6);
    EXPECT_NEAR(module->y(), y, 1e-6);
    EXPECT_NEAR(module->scaleX(), scale, 1e-9);
    EXPECT_NEAR(module->scaleY(), scale, 1e-9);
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
  std::shared_ptr<platform::Container> module = std::make_shared<platform::Container>();
};

struct PinchCase {
  std::string name;
  Point centre;
  double from, to;
  double scale;
};

class ZoomManagerPinchTest : public ZoomManagerTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(ZoomManagerPinchTest, PinchScalesAboutTheFingersCentre) {
  const PinchCase& c = GetParam();
  auto manager = attach();
  // Taken in the module's own coordinates before the pinch; a zoom about the centre has to leave
  // the same module point there afterwards.
  Point before = module->globalToLocal(c.centre);
  pinch(c.centre, c.from, c.to);
  EXPECT_NEAR(module->scaleX(), c.scale, 1e-9);
  EXPECT_NEAR(module->scaleY(), c.scale, 1e-9);
  // The fingers move one at a time, so the centre of each report wanders by a few points.
  Point after = module->globalToLocal(c.centre);
  EXPECT_NEAR(after.x, before.x, 2);
  EXPECT_NEAR(after.y, before.y, 2);
}

TEST_F(ZoomManagerTest, EachReportKeepsThePointUnderItsCentre) {
  auto manager = attach();
  stage->pointerDown(462, 384, 1);
  stage->pointerDown(562, 384, 2);
  // One moving finger is enough for a report: the distance goes from 100 to 200 and the centre
  // from 512 to 562.
  stage->pointerMove(662, 384, 2);
  // The report: centre (562, 384), scale 200 / 100.
  expectAt(562 * (1 - 2.0), 384 * (1 - 2.0), 2);
  Point under = module->globalToLocal({562, 384});
  EXPECT_NEAR(under.x, 562, 1e-9);
  EXPECT_NEAR(under.y, 384, 1e-9);
  // Read before the move, because the next report zooms about its own centre, 537, with the module
  // still lying where the first report left it.
  Point next = module->globalToLocal({537, 384});
  // The distance 662 - 412 = 250 against 200 gives 1.25, so x becomes 537 - 1099 * 1.25 = -836.75,
  // y becomes 384 - 768 * 1.25 = -576, and the scale 2 * 1.25 = 2.5, exactly the limit.
  stage->pointerMove(412, 384, 1);
  // Centre (537, 384), scale 250 / 200, about the point under it.
  expectAt(537 + (-562 - 537) * 1.25, 384 + (-384 - 384) * 1.25, 2.5);
  Point stays = module->globalToLocal({537, 384});
  EXPECT_NEAR(stays.x, next.x, 1e-9);
  EXPECT_NEAR(stays.y, next.y, 1e-9);
  stage->pointerUp(412, 384, 1);
  stage->pointerUp(662, 384, 2);
}

// The module starts at scale 1, so the expected scale is to / from, such as 150 / 100 = 1.5. The
// last row ends right on the limit of 2.5.
INSTANTIATE_TEST_SUITE_P(ZoomManager, ZoomManagerPinchTest,
                         ::testing::Values(PinchCase{"Double", {512, 384}, 100, 200, 2},
                                           PinchCase{"OffCentre", {300, 200}, 100, 150, 1.5},
                                           PinchCase{"NearTheCorner", {900, 700}, 80, 160, 2},
                                           PinchCase{"UpToTheLargest", {512, 384}, 100, 250, 2.5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ZoomManagerTest, PinchBeyondTheLargestSpringsBackWithoutMoving) {
  auto manager = attach();
  pinch({512, 384}, 100, 400);
  // The finger distance grows 15 points a report: the report after 250 still applies (265 / 250),
  // the next springs back.
  EXPECT_NEAR(module->scaleX(), 2.65, 1e-9);
  // Kept from the overshoot, since the spring back from above may change the scale but not the
  // position.
  const double x = module->x(), y = module->y();
  advanceBy(200);
  EXPECT_GT(module->scaleX(), 2.5);
  EXPECT_LT(module->scaleX(), 2.65);
  // Together with the first 200 ms this goes 1 ms past the 400 ms within which the spring back has
  // to be over, so the end values are in place.
  advanceBy(200 + 1);
  expectAt(x, y, 2.5);
}

TEST_F(ZoomManagerTest, PinchBelowTheSmallestSpringsBackToTheStartAtScaleOne) {
  // Moved before attach, so that the manager finds (30, 20) as its default position; with (0, 0)
  // the return to the start could not be told from a return to the origin.
  module->setX(30);
  module->setY(20);
  auto manager = attach();
  EXPECT_EQ(manager->getDefaultPosition(), (Point{30, 20}));
  pinch({400, 300}, 200, 100);
  EXPECT_LT(module->scaleX(), 1);
  // The fingers close by 5 points a report, so the first one, 195 / 200 = 0.975, already leaves
  // the range and still applies. Had the whole pinch applied, the scale would be 0.5.
  EXPECT_GT(module->scaleX(), 0.9);
  advanceBy(400 + 1);
  expectAt(30, 20, 1);
  EXPECT_FALSE(manager->isPanEnabled());
}

TEST_F(ZoomManagerTest, PanIsRefusedBeforeAnyZoom) {
  auto manager = attach();
  drag({500, 400}, {300, 300});
  expectAt(0, 0, 1);
  EXPECT_FALSE(manager->isPanEnabled());
}

TEST_F(ZoomManagerTest, PanMovesTheModuleAfterAZoomEndedAboveTheSmallest) {
  auto manager = attach();
  pinch({512, 384}, 100, 150);
  ASSERT_TRUE(manager->isPanEnabled());
  const double x = module->x(), y = module->y();
  drag({500, 400}, {450, 380});
  expectAt(x - 50, y - 20, 1.5);
}

TEST_F(ZoomManagerTest, PanStaysOffAfterAZoomEndedAtTheSmallest) {
  auto manager = attach();
  // The distance does not change, so this is a complete zoom gesture that ends at scale 1. It is
  // the scale at the end that turns panning on, not the mere fact of a gesture.
  pinch({512, 384}, 100, 100);
  EXPECT_FALSE(manager->isPanEnabled());
  drag({500, 400}, {450, 380});
  expectAt(0, 0, 1);
}

TEST_F(ZoomManagerTest, ANewZoomTurnsPanningOffUntilItEnds) {
  auto manager = attach();
  pinch({512, 384}, 100, 200);
  ASSERT_TRUE(manager->isPanEnabled());
  stage->pointerDown(500, 400, 1);
  // The second finger turns the touch into a zoom, and panning has to go off at once, before
  // either finger moves.
  stage->pointerDown(600, 400, 2);
  EXPECT_FALSE(manager->isPanEnabled());
  // The distance grows to 120 and then returns to 100, so the scale goes from 2 to 2.4 and back to
  // 2. That stays below 2.5 and ends above 1, hence panning is on again.
  stage->pointerMove(480, 400, 1);
  stage->pointerMove(580, 400, 2);
  stage->pointerUp(480, 400, 1);
  stage->pointerUp(580, 400, 2);
  EXPECT_TRUE(manager->isPanEnabled());
}

TEST_F(ZoomManagerTest, DragPastTheLeftBoundOvershootsOnceThenSpringsBack) {
  auto manager = attach();
  pinch({512, 384}, 100, 200);
  const double y = module->y();
  // Reports of 60 points: the one that leaves the bounds applies, the later ones do not.
  drag({600, 400}, {0, 400});
  EXPECT_LT(module->x(), -1024);
  // The module starts near x = -512, so the eighth step ends near -992 and the ninth crosses
  // -1024. The overshoot can therefore be no larger than one step of 60.
  EXPECT_GE(module->x(), -1024 - 60);
  EXPECT_NEAR(module->y(), y, 1e-9);
  advanceBy(400 + 1);
  EXPECT_NEAR(module->x(), -1024, 1e-6);
  EXPECT_NEAR(module->y(), y, 1e-9);
}

struct BoundCase {
  std::string name;
  Point to;
  Point settled;
};

class ZoomManagerBoundsTest : public ZoomManagerTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ZoomManagerBoundsTest, AtScaleTwoTheModuleSettlesInsideTheRectangle) {
  const BoundCase& c = GetParam();
  auto manager = attach();
  pinch({512, 384}, 100, 200);
  // Several drags, each with time to spring back.
  for (int i = 0; i < 3; ++i) {
    // One drag falls short of the bound: from about x = -512, 500 points to the right end near
    // -12. A later drag has to cross 0 and be sprung back.
    drag({512, 384}, c.to, 40);
    advanceBy(400 + 1);
  }
  EXPECT_NEAR(module->x(), c.settled.x, 1e-6);
  EXPECT_NEAR(module->y(), c.settled.y, 1e-6);
  EXPECT_LE(module->x(), 0);
  EXPECT_LE(module->y(), 0);
}

// At scale 2 the far bounds are 1024 * (1 - 2) = -1024 and 768 * (1 - 2) = -768. The purely
// sideways drags keep the y of -384 that the pinch about the middle left.
INSTANTIATE_TEST_SUITE_P(ZoomManager, ZoomManagerBoundsTest,
                         ::testing::Values(BoundCase{"Right", {1012, 384}, {0, -384}},
                                           BoundCase{"DownAndRight", {1012, 760}, {0, 0}},
                                           BoundCase{"DownAndLeft", {12, 760}, {-1024, 0}},
                                           BoundCase{"Left", {12, 384}, {-1024, -384}},
                                           BoundCase{"UpAndRight", {1012, 4}, {0, -768}},
                                           BoundCase{"UpAndLeft", {12, 4}, {-1024, -768}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ZoomManagerTest, CustomLimitsAreKept) {
  auto manager = attach(1, 2);
  EXPECT_EQ(manager->minZoom(), 1);
  EXPECT_EQ(manager->maxZoom(), 2);
  // Asks for scale 3, which lies beyond the custom limit of 2 and the default of 2.5, so settling
  // at 2 shows which limit was used.
  pinch({512, 384}, 100, 300);
  advanceBy(400 + 1);
  EXPECT_NEAR(module->scaleX(), 2, 1e-9);
}

TEST_F(ZoomManagerTest, WithoutARectangleTheStageSizeSetsTheBounds) {
  stage->setSize(800, 600);
  auto manager = std::make_shared<ZoomManager>(module);
  manager->activate();
  pinch({400, 300}, 100, 200);
  for (int i = 0; i < 3; ++i) {
    drag({400, 300}, {0, 0}, 40);
    advanceBy(400 + 1);
  }
  // The bound follows from the stage width, 800 * (1 - 2) = -800. Worked out from the module's
  // drawn width it would be 800 - 2048 = -1248.
  EXPECT_NEAR(module->x(), -800, 1e-6);
  EXPECT_NEAR(module->y(), -600, 1e-6);
}

TEST_F(ZoomManagerTest, WithoutARectangleATargetOffTheStageIsRefused) {
  auto loose = std::make_shared<platform::Container>();
  // Without a rectangle the bounds need the target's stage, and this container was not added to
  // one.
  EXPECT_THROW(std::make_shared<ZoomManager>(loose), std::invalid_argument);
}

TEST_F(ZoomManagerTest, NothingHappensBeforeActivate) {
  auto manager = std::make_shared<ZoomManager>(module, Rectangle{0, 0, 1024, 768});
  pinch({512, 384}, 100, 200);
  expectAt(0, 0, 1);
}

TEST_F(ZoomManagerTest, DeactivateStopsZoomAndPanUntilActivate) {
  auto manager = attach();
  pinch({512, 384}, 100, 200);
  const double x = module->x(), y = module->y();
  manager->deactivate();
  EXPECT_FALSE(manager->isPanEnabled());
  pinch({512, 384}, 100, 150);
  drag({500, 400}, {400, 400});
  expectAt(x, y, 2);
  manager->activate();
  // Continues from the kept scale: 2 * 110 / 100 = 2.2. Had the pinch made while inactive left a
  // trace, the result would differ.
  pinch({512, 384}, 100, 110);
  EXPECT_NEAR(module->scaleX(), 2.2, 1e-9);
}

TEST_F(ZoomManagerTest, ResetTargetRestoresAtOnceAndStopsASpringBack) {
  auto manager = attach();
  pinch({512, 384}, 100, 400);
  ASSERT_GT(module->scaleX(), 2.5);
  manager->resetTarget();
  expectAt(0, 0, 1);
  // Lets the time of the spring back pass: a tween still running would pull the scale away from 1
  // again.
  advanceBy(400 + 1);
  expectAt(0, 0, 1);
}

TEST_F(ZoomManagerTest, DestroyAfterResetLeavesTheModuleResetAndNoListeners) {
  auto manager = attach();
  pinch({512, 384}, 100, 200);
  drag({500, 400}, {450, 400});
  // The reset has to come before destroy, which leaves the module as it stands and lets go of the
  // target.
  manager->resetTarget();
  manager->destroy();
  EXPECT_EQ(manager->target(), nullptr);
  EXPECT_FALSE(module->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_MOVE));
  EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_UP));
  pinch({512, 384}, 100, 200);
  drag({500, 400}, {450, 400});
  expectAt(0, 0, 1);
  // With the target gone, these calls still have to return without an error.
  manager->activate();
  manager->deactivate();
  manager->resetTarget();
}

TEST_F(ZoomManagerTest, DestroyMidSpringBackLeavesTheModuleWhereItIs) {
  auto manager = attach();
  pinch({512, 384}, 100, 400);
  advanceBy(100);
  const double scale = module->scaleX();
  manager->destroy();
  advanceBy(400 + 1);
  EXPECT_EQ(module->scaleX(), scale);
}

TEST_F(ZoomManagerTest, AManagerReleasedMidGestureIsNeverCalledBack) {
  auto manager = attach();
  stage->pointerDown(500, 400, 1);
  stage->pointerDown(600, 400, 2);
  // Drops the last reference while both fingers are down. If a listener stayed behind, the moves
  // below would widen the distance from 100 to 200 and double the scale.
  manager.reset();
  stage->pointerMove(450, 400, 1);
  stage->pointerMove(650, 400, 2);
  stage->pointerUp(450, 400, 1);
  stage->pointerUp(650, 400, 2);
  expectAt(0, 0, 1);
  EXPECT_FALSE(module->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

TEST_F(ZoomManagerTest, UpdateTargetBindsAnotherModuleAndReleasesTheFirst) {
  auto manager = attach();
  auto second = std::make_shared<platform::Container>();
  second->graphics().beginFill(0x00FF00);
  second->graphics().drawRect(0, 0, 1024, 768);
  second->graphics().endFill();
  // Added after the module, the second container lies on top of it, so the later pinch lands
  // there.
  stage->addChild(second);
  manager->updateTarget(second);
  EXPECT_EQ(manager->target(), second);
  EXPECT_FALSE(module->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
  manager->activate();
  pinch({512, 384}, 100, 200);
  EXPECT_NEAR(second->scaleX(), 2, 1e-9);
  expectAt(0, 0, 1);
}

}  // namespace
}  // namespace gr::vop
