#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

std::shared_ptr<Container> box(double x, double y, double w, double h, const char* name) {
  auto c = std::make_shared<Container>();
  c->setName(name);
  c->graphics().beginFill(0x00FF00);
  c->graphics().drawRect(0, 0, w, h);
  c->graphics().endFill();
  c->setX(x);
  c->setY(y);
  return c;
}

struct Recorder {
  std::vector<std::string> events;
  void watch(const std::shared_ptr<DisplayObject>& o) {
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE,
                          MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT}) {
      o->addEventListener(t, [this, o = o.get(), t](Event& e) {
        if (e.eventPhase() == EventPhase::AtTarget) events.push_back(o->name() + ":" + t);
      });
    }
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<Stage>();
    stage->setName("stage");
    button = box(100, 100, 100, 100, "button");
    other = box(400, 100, 100, 100, "other");
    stage->addChild(button);
    stage->addChild(other);
    rec.watch(button);
    rec.watch(other);
  }
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Container> button, other;
  Recorder rec;
};

}  // namespace

TEST_F(InputTest, PressAndReleaseOverTheObjectClicks) {
  stage->pointerDown(150, 150);
  stage->pointerUp(150, 150);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"button:rollOver", "button:mouseOver", "button:mouseDown",
                                                  "button:mouseUp", "button:click"}));
}

TEST_F(InputTest, ReleaseOutsideStillReportsToThePressedObject) {
  stage->pointerDown(150, 150);
  stage->pointerMove(450, 150);
  stage->pointerUp(450, 150);
  EXPECT_EQ(rec.events,
            (std::vector<std::string>{"button:rollOver", "button:mouseOver", "button:mouseDown", "button:mouseOut",
                                      "button:rollOut", "other:rollOver", "other:mouseOver", "other:mouseUp",
                                      "button:releaseOutside"}));
}

TEST_F(InputTest, DragOffAndBackStillClicks) {
  stage->pointerDown(150, 150);
  stage->pointerMove(700, 700);
  stage->pointerMove(150, 150);
  rec.events.clear();
  stage->pointerUp(150, 150);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"button:mouseUp", "button:click"}));
}

TEST_F(InputTest, RollOverCoversTheSubtreeWhileOverGoesToEachChild) {
  auto inner = box(10, 10, 20, 20, "inner");
  button->addChild(inner);
  rec.watch(inner);
  stage->pointerMove(150, 150);
  rec.events.clear();
  stage->pointerMove(115, 115);  // onto the child: out of button, but not rolled out of it
  EXPECT_EQ(rec.events, (std::vector<std::string>{"button:mouseOut", "inner:rollOver", "inner:mouseOver"}));
}

TEST_F(InputTest, MouseSwitchedOffPerObjectAndPerSubtree) {
  auto inner = box(0, 0, 100, 100, "inner");
  button->addChild(inner);
  EXPECT_EQ(stage->hitTarget(150, 150), inner);
  inner->setMouseEnabled(false);
  EXPECT_EQ(stage->hitTarget(150, 150), button);
  inner->setMouseEnabled(true);
  button->setMouseChildren(false);
  EXPECT_EQ(stage->hitTarget(150, 150), button);
  button->setMouseEnabled(false);
  EXPECT_EQ(stage->hitTarget(150, 150), stage);
}

TEST_F(InputTest, AlphaZeroStillHitsInvisibleDoesNot) {
  button->setAlpha(0);
  EXPECT_EQ(stage->hitTarget(150, 150), button);
  button->setVisible(false);
  EXPECT_EQ(stage->hitTarget(150, 150), stage);
}

TEST_F(InputTest, ShapesHitForTheirParentOnFillOrStroke) {
  auto holder = std::make_shared<Container>();
  auto ring = std::make_shared<Shape>();
  ring->graphics().lineStyle(10, 0);
  ring->graphics().drawCircle(700, 500, 50);
  holder->addChild(ring);
  stage->addChild(holder);
  EXPECT_EQ(stage->hitTarget(750, 500), holder);  // on the stroke
  EXPECT_EQ(stage->hitTarget(700, 500), stage);   // inside, but there is no fill
  EXPECT_EQ(stage->hitTarget(756, 500), stage);   // just outside the stroke's half width
}

TEST_F(InputTest, MaskedContentHitsOnlyInsideItsMask) {
  auto mask = std::make_shared<Shape>();
  mask->graphics().beginFill(0);
  mask->graphics().drawRect(100, 100, 50, 100);
  stage->addChild(mask);
  button->setMask(mask);
  EXPECT_EQ(stage->hitTarget(120, 150), button);
  EXPECT_EQ(stage->hitTarget(180, 150), stage);
}

TEST_F(InputTest, ReleaseOnADestroyedPressTargetIsHarmless) {
  stage->pointerDown(150, 150);
  stage->removeChild(button.get());
  button.reset();
  EXPECT_NO_THROW(stage->pointerUp(150, 150));
}
