/*
 * Drives a Stage with pointer presses, moves and releases and checks which mouse events reach
 * which objects, which object a point hits and which cursor it gets. The fixture puts two boxes on
 * the stage and a Recorder listens to both, so an event test is a pointer sequence followed by one
 * ordered list of "name:type" strings. Hit and cursor tests ask the stage directly. In stage
 * coordinates button covers 100 to 200 on both axes, and other covers 400 to 500 across and 100 to
 * 200 down.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
      // The listener keeps the Recorder and the object as raw pointers: a shared_ptr held by the
      // object's own listener would be a cycle that never frees it. So the Recorder must not be
      // moved or copied once it watches something.
      o->addEventListener(t, [this, o = o.get(), t](Event& e) {
        // Events that only pass through on their way to or from a child are left out, so a box
        // logs just what is aimed at itself.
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
  // No move comes first, so the press itself has to bring the pointer onto the button; both over
  // events precede mouseDown.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"button:rollOver", "button:mouseOver", "button:mouseDown",
                                                  "button:mouseUp", "button:click"}));
}

TEST_F(InputTest, ReleaseOutsideStillReportsToThePressedObject) {
  stage->pointerDown(150, 150);
  stage->pointerMove(450, 150);
  stage->pointerUp(450, 150);
  // The old target gets mouseOut and rollOut before the new one gets its over events. The release
  // goes first to what lies under the pointer, then to the pressed button, and neither gets a
  // click.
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
  // inner sits at (10, 10) in button and so covers 110 to 130 on the stage.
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
  // inner can be hit again here and lies under the point, but button now takes the hit in its
  // place.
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
  // The mask was added after button and lies above it, yet its own fill takes no hit here.
  EXPECT_EQ(stage->hitTarget(120, 150), button);
  EXPECT_EQ(stage->hitTarget(180, 150), stage);
}

TEST_F(InputTest, ReleaseOnADestroyedPressTargetIsHarmless) {
  stage->pointerDown(150, 150);
  // Gives up the stage's and the fixture's references while the press is still pending; the
  // Recorder's raw pointer keeps nothing alive.
  stage->removeChild(button.get());
  button.reset();
  EXPECT_NO_THROW(stage->pointerUp(150, 150));
}

namespace {

/** Which of the two boxes got a click, in order. */
std::vector<std::string> clicks(const Recorder& rec) {
  std::vector<std::string> out;
  for (const auto& e : rec.events) {
    if (e.ends_with(":click")) out.push_back(e);
  }
  return out;
}

}  // namespace

TEST_F(InputTest, FingersOfAPinchLiftWithoutAClick) {
  stage->pointerDown(130, 150, 1);
  stage->pointerDown(170, 150, 2);
  stage->pointerMove(110, 150, 1);
  stage->pointerMove(190, 150, 2);
  // Both fingers are still inside the button, so position alone would make each release a click.
  stage->pointerUp(110, 150, 1);
  stage->pointerUp(190, 150, 2);
  EXPECT_EQ(clicks(rec), std::vector<std::string>{});
  // Both fingers still report their release, so what they pressed is not left waiting.
  EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "button:mouseUp"), 2);
}

TEST_F(InputTest, FingerJoinedByAnotherAnywhereMakesNoClick) {
  std::vector<bool> multiTouch;
  button->addEventListener(MouseEvent::MOUSE_UP, [&](Event& e) {
    multiTouch.push_back(static_cast<MouseEvent&>(e).isMultiTouch());
  });
  stage->pointerDown(150, 150, 1);
  stage->pointerDown(450, 150, 2);
  stage->pointerUp(450, 150, 2);
  // Finger 2 is already up, yet this release must still count as multi-touch. Finger 2's own
  // mouseUp went to other, so the list gets a single entry.
  stage->pointerUp(150, 150, 1);
  EXPECT_EQ(clicks(rec), std::vector<std::string>{});
  EXPECT_EQ(multiTouch, std::vector<bool>{true});
}

TEST_F(InputTest, TapsOneAfterTheOtherStillClick) {
  stage->pointerDown(150, 150, 1);
  stage->pointerUp(150, 150, 1);
  stage->pointerDown(450, 150, 1);
  stage->pointerUp(450, 150, 1);
  // A finger lifted before the next one comes down was a tap of its own, and so is the mouse's
  // press while a finger is down.
  stage->pointerDown(150, 150, 2);
  stage->pointerDown(450, 150, 0);
  stage->pointerUp(450, 150, 0);
  stage->pointerUp(150, 150, 2);
  EXPECT_EQ(clicks(rec), (std::vector<std::string>{"button:click", "other:click", "other:click", "button:click"}));
}

TEST_F(InputTest, CursorIsTheHandOverWhatAsksForItAndBelowIt) {
  auto face = box(10, 10, 30, 30, "face");
  button->addChild(face);
  button->setHandCursor(true);
  struct Case {
    double x, y;
    Cursor cursor;
  };
  // (125, 125) lies on face, which covers 110 to 140 and asks for no cursor itself; the hand comes
  // from its parent.
  for (const Case& c : {Case{150, 150, Cursor::Hand}, Case{125, 125, Cursor::Hand}, Case{450, 150, Cursor::Arrow},
                        Case{700, 500, Cursor::Arrow}}) {
    EXPECT_EQ(stage->cursorAt(c.x, c.y), c.cursor) << c.x << ", " << c.y;
  }
  button->setHandCursor(false);
  EXPECT_EQ(stage->cursorAt(150, 150), Cursor::Arrow);
  other->setHandCursor(true);
  other->setVisible(false);
  EXPECT_EQ(stage->cursorAt(450, 150), Cursor::Arrow) << "what cannot be hit asks for nothing";
}
