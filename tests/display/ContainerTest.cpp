/*
 * Checks the display tree: the events sent when objects join or leave it, child order, coordinate
 * spaces, change counters and drawing bounds. Listeners write event names into a log, whose order
 * shows how a change travels from parent to children. Other tests change the tree from inside a
 * listener or read the stage during removal. The geometry tests work through small shapes with
 * known numbers.
 */
#include "platform/display/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// Points to the running test's local log without owning it. It must be set before a recorded
// object sends an event, and cleared before that log goes out of scope.
std::vector<std::string>* gLog = nullptr;

void record(const DisplayObjectPtr& o, const char* type) {
  // Captures the raw pointer, because a shared one would make the object own itself through its
  // listener.
  o->addEventListener(type, [o = o.get(), type](Event& e) {
    // A child's "added" event also bubbles through its parents; without this test the box would
    // log the dot's event as its own.
    if (e.eventPhase() == EventPhase::AtTarget) gLog->push_back(o->name() + ":" + type);
  });
}

DisplayObjectPtr named(DisplayObjectPtr o, const char* name) {
  o->setName(name);
  for (auto* t : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) record(o, t);
  return o;
}

}  // namespace

TEST(Container, AddAndRemoveSendEventsParentsFirst) {
  std::vector<std::string> log;
  gLog = &log;
  auto stage = std::make_shared<Stage>();
  auto box = std::static_pointer_cast<Container>(named(std::make_shared<Container>(), "box"));
  // The box is not on a stage yet, so the dot reports being added but not being added to a stage.
  box->addChild(named(std::make_shared<Shape>(), "dot"));
  EXPECT_EQ(log, (std::vector<std::string>{"dot:added"}));
  log.clear();
  stage->addChild(box);
  // Just the box changes parent, so it alone is "added", while the stage event goes to the whole
  // subtree, box before dot.
  EXPECT_EQ(log, (std::vector<std::string>{"box:added", "box:addedToStage", "dot:addedToStage"}));
  log.clear();
  stage->removeChild(box.get());
  EXPECT_EQ(log, (std::vector<std::string>{"box:removed", "box:removedFromStage", "dot:removedFromStage"}));
  EXPECT_EQ(box->parent(), nullptr);
  gLog = nullptr;
}

TEST(Container, StageIsStillReachableWhileRemovedFromStageRuns) {
  auto stage = std::make_shared<Stage>();
  auto box = std::make_shared<Container>();
  stage->addChild(box);
  bool sawStage = false;
  // The event must be sent before the link to the stage is cut, so that listeners can still clean
  // up there. The pointer is null once removeChild returns.
  box->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { sawStage = box->stage() == stage.get(); });
  stage->removeChild(box.get());
  EXPECT_TRUE(sawStage);
  EXPECT_EQ(box->stage(), nullptr);
}

TEST(Container, ChildOrderIndexAndReparenting) {
  auto a = std::make_shared<Container>(), b = std::make_shared<Container>();
  auto s1 = std::make_shared<Shape>(), s2 = std::make_shared<Shape>(), s3 = std::make_shared<Shape>();
  a->addChild(s1);
  a->addChild(s2);
  // Inserting at 0 shifts the others up, giving s3, s1, s2.
  a->addChildAt(s3, 0);
  EXPECT_EQ(a->getChildIndex(s3.get()), 0);
  EXPECT_EQ(a->getChildIndex(s2.get()), 2);
  // Adding to a second parent takes the shape out of the first, leaving s3, s1 in a.
  b->addChild(s2);
  EXPECT_EQ(a->numChildren(), 2);
  EXPECT_EQ(s2->parent(), b.get());
  a->addChild(s3);  // re-adding moves it to the top
  EXPECT_EQ(a->getChildAt(1), s3);
  EXPECT_TRUE(a->contains(s3.get()));
  EXPECT_FALSE(a->contains(s2.get()));
  // Index 7 lies beyond the end of the two children.
  EXPECT_THROW(a->addChildAt(s2, 7), std::out_of_range);
  EXPECT_THROW(a->removeChild(s2.get()), std::invalid_argument);
  // The parent of s1 is a itself, so this tries to put a container inside itself.
  EXPECT_THROW(s1->parent()->addChild(a), std::invalid_argument);
}

TEST(Container, ListenerRemovingTheWholePageDuringAddIsSafe) {
  auto stage = std::make_shared<Stage>();
  auto page = std::make_shared<Container>();
  stage->addChild(page);
  auto child = std::make_shared<Container>();
  // The listener takes the page off the stage while addChild is still running; the child must
  // nevertheless stay in the page.
  child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { stage->removeChild(page.get()); });
  page->addChild(child);
  EXPECT_EQ(page->parent(), nullptr);
  EXPECT_EQ(child->parent(), page.get());
}

TEST(DisplayObject, BoundsAndSpacesFollowTransforms) {
  auto stage = std::make_shared<Stage>();
  auto box = std::make_shared<Container>();
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(0, 0, 100, 50);
  box->addChild(s);
  stage->addChild(box);
  box->setX(10);
  box->setY(20);
  box->setScaleX(2);
  // The scale doubles the width from 100 to 200, and the position moves the corner to 10, 20.
  EXPECT_EQ(s->getBounds(stage.get()), (Rectangle{10, 20, 200, 50}));
  EXPECT_EQ(box->width(), 200);
  box->setWidth(100);
  // The unscaled content is 100 wide, so asking for a width of 100 brings the scale back to 1.
  EXPECT_DOUBLE_EQ(box->scaleX(), 1);
  Point g = s->localToGlobal({50, 25});
  // With scale 1 the position is simply added: 50 + 10 = 60 and 25 + 20 = 45.
  EXPECT_DOUBLE_EQ(g.x, 60);
  EXPECT_DOUBLE_EQ(g.y, 45);
  Point l = s->globalToLocal(g);
  EXPECT_NEAR(l.x, 50, 1e-9);
  box->setRotation(90);
  Rectangle r = s->getBounds(stage.get());
  // A quarter turn swaps the sides; the tolerance absorbs rounding in sine and cosine.
  EXPECT_NEAR(r.width, 50, 1e-9);
  EXPECT_NEAR(r.height, 100, 1e-9);
  EXPECT_EQ(box->rotation(), 90);
  box->setRotation(270);
  // Angles are brought into the half turn either side of zero, so 270 reads back as -90.
  EXPECT_EQ(box->rotation(), -90);
}

TEST(DisplayObject, ChangesRaiseTheSubtreeRevisionOfAncestors) {
  auto box = std::make_shared<Container>();
  auto s = std::make_shared<Shape>();
  box->addChild(s);
  auto before = box->subtreeRevision();
  s->setAlpha(0.5);
  // A change in the child must be visible at the box, which can then tell that its subtree is out
  // of date.
  EXPECT_GT(box->subtreeRevision(), before);
  auto scene = DisplayObject::sceneRevision();
  s->setAlpha(0.5);  // no change, no redraw
  EXPECT_EQ(DisplayObject::sceneRevision(), scene);
}

TEST(Graphics, BoundsHoldOnlyWhatIsDrawn) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*draw)(Graphics&);
    Rectangle bounds;
  };
  // A line from 10 to 30 that is 4 thick reaches 2 beyond each end and side: x from 8 to 32 and y
  // from 8 to 12, hence {8, 8, 24, 4}. A fill begun before a move must not pull the origin into
  // the bounds.
  const Case cases[] = {
      {"filled rectangle away from the origin", [](Graphics& g) { g.beginFill(0); g.drawRect(100, 100, 10, 20); },
       {100, 100, 10, 20}},
      {"fill begun before a move", [](Graphics& g) { g.beginFill(0); g.moveTo(50, 60); g.lineTo(70, 60); g.lineTo(70, 90); },
       {50, 60, 20, 30}},
      {"stroke adds half its width", [](Graphics& g) { g.lineStyle(4, 0); g.moveTo(10, 10); g.lineTo(30, 10); },
       {8, 8, 24, 4}},
      {"nothing drawn", [](Graphics& g) { g.beginFill(0); g.endFill(); }, {}},
  };
  for (const auto& c : cases) {
    Graphics g;
    c.draw(g);
    EXPECT_EQ(g.bounds(), c.bounds) << c.what;
  }
}
