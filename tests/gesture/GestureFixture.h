/*
 * Sets up the stage on which the gesture tests move synthetic pointers, and collects what the
 * recognizers report. SetUp places two boxes and gathers uncaught exceptions in errors, and record
 * copies each gesture event into reports. The helpers then filter or add up those copies. A test
 * has to call record before it moves a pointer, or the reports are missed. TearDown fails any test
 * that left an exception behind.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/display/Container.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/gesture/Gesture.h"
#include "platform/gesture/GestureEvent.h"

namespace gesture_test {

using namespace platform;

struct Report {
  std::string type;
  GesturePhase phase;
  double x, y, scaleX, scaleY, offsetX, offsetY;
};

// The rectangle is drawn from the box's own origin and the box is then moved, so box(100, 100,
// 600, 400) covers 100..700 by 100..500 on the stage.
inline std::shared_ptr<Container> box(double x, double y, double w, double h) {
  auto c = std::make_shared<Container>();
  c->graphics().beginFill(0x336699);
  c->graphics().drawRect(0, 0, w, h);
  c->graphics().endFill();
  c->setX(x);
  c->setY(y);
  return c;
}

/** A stage with the gesture target (100..700 x 100..500) and another object beside it (800..1000). */
class GestureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setUncaughtHandler([this](std::exception_ptr e) { errors.push_back(describe(e)); });
    stage = std::make_shared<Stage>();
    target = box(100, 100, 600, 400);
    other = box(800, 100, 200, 200);
    stage->addChild(target);
    stage->addChild(other);
  }
  void TearDown() override {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    setUncaughtHandler({});
  }

  /** Records every report of the recognizer into `reports`. */
  void record(Gesture& gesture) {
    for (const char* type : {GestureEvent::GESTURE_ZOOM, GestureEvent::GESTURE_PAN}) {
      gesture.addEventListener(type, [this](Event& e) {
        auto& g = static_cast<GestureEvent&>(e);
        reports.push_back({g.type(), g.phase(), g.stageX(), g.stageY(), g.scaleX(), g.scaleY(), g.offsetX(),
                           g.offsetY()});
      });
    }
  }
  std::vector<Report> of(const char* type) const {
    std::vector<Report> out;
    for (const auto& r : reports) {
      if (r.type == type) out.push_back(r);
    }
    return out;
  }
  // Each report carries the factor since the one before, so the total zoom is the product: 1.5
  // followed by 2 makes 3. No reports give 1.
  static double scaleProduct(const std::vector<Report>& rs) {
    double p = 1;
    for (const auto& r : rs) p *= r.scaleX;
    return p;
  }
  static Point offsetSum(const std::vector<Report>& rs) {
    Point s;
    for (const auto& r : rs) s.x += r.offsetX, s.y += r.offsetY;
    return s;
  }
  bool stageListens() const {
    return stage->hasEventListener(MouseEvent::MOUSE_MOVE) || stage->hasEventListener(MouseEvent::MOUSE_UP);
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<Container> target, other;
  std::vector<Report> reports;
  std::vector<std::string> errors;
};

}  // namespace gesture_test
