/*
 * Exercises traced figures made of strokes, along with their start markers and the success
 * animation shown over them. A figure arms its first stroke, and finishing that stroke disarms it,
 * fires a particle burst and hands over to the next. Pointer input goes either through the
 * runtime, which includes hit testing, or straight to a stroke's painter. Steps of the virtual
 * clock are relative here, so the times within a test add up.
 */
#include <gtest/gtest.h>

#include "TraceTestSupport.h"
#include "app/display/components/GamesAnimation.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace tavrin::testing {
namespace {

using platform::Value;

/** Whether the pointer at the stage point reaches the object (itself or one of its children). */
bool reaches(platform::Stage& stage, double x, double y, const platform::DisplayObject* object) {
  // Walks from the topmost hit up through its parents, so a hit on a child counts for its
  // container. With nothing under the point the loop does not run and the answer is false.
  for (auto* target = stage.hitTarget(x, y).get(); target; target = target->parent()) {
    if (target == object) return true;
  }
  return false;
}

TEST_F(TraceTest, EachStartArmsItsOwnStopAndDestroyCancelsThemAll) {
  auto animation = std::make_shared<GamesAnimation>();
  runtime.stage()->addChild(animation);
  animation->startAnimation();
  step(1000);
  // The second start comes at 1000, so its own stop is due at 2600. The first start's stop remains
  // due at 1600, which is why a further 600 ms hides the animation.
  animation->startAnimation(&SuccessAnimationType::FLOWERS, false);
  EXPECT_TRUE(animation->visible());
  step(600);
  EXPECT_FALSE(animation->visible()) << "the first start's stop still runs";
  animation->startAnimation();
  animation->destroy();
  EXPECT_FALSE(animation->hasArmedStop());
  // Shown again by hand so that a leftover stop would be noticed: 2000 ms covers the full 1600 ms
  // delay of the latest start.
  animation->setVisible(true);
  step(2000);
  EXPECT_TRUE(animation->visible()) << "no stop runs into a destroyed animation";
}

TEST_F(TraceTest, HiddenSuccessAnimationTakesNoPress) {
  auto stroke = straightStroke(300);
  auto animation = std::make_shared<GamesAnimation>();
  animation->graphics().beginFill(0xFFC83D);
  animation->graphics().drawRect(-200, -200, 400, 400);
  // Added after the stroke, so it lies above it, and its 400 x 400 square around the origin covers
  // the tested point (5, 0). Before it is started the stroke must still receive the pointer there.
  runtime.stage()->addChild(animation);
  stroke->activate();
  step(700);
  EXPECT_TRUE(reaches(*runtime.stage(), 5, 0, stroke.get()));
  animation->startAnimation(nullptr, false);
  EXPECT_TRUE(reaches(*runtime.stage(), 5, 0, animation.get()));
  // The stop falls due after 1600 ms and hides the animation, which gives the point back to the
  // stroke.
  step(1600);
  EXPECT_TRUE(reaches(*runtime.stage(), 5, 0, stroke.get()));
}

/** A figure of two strokes on the stage: a straight one, then one that runs on from its end. */
class TraceFigure : public TraceTest {
 protected:
  // The strokes are not yet in the figure; a test hands them over with addChildren, which lets
  // activation come before or after. The second begins at (300, 0), exactly where the first ends,
  // and is marked as consecutive.
  void SetUp() override {
    TraceTest::SetUp();
    figure = std::make_shared<TraceObject>();
    runtime.stage()->addChild(figure);
    first = straightStroke(300, Value::record({{"thickness", 64}}));
    second = strokeOnStage([](platform::Graphics& g) { g.moveTo(300, 0), g.lineTo(300, 300); },
                           Value::record({{"isConsecutive", true}}));
  }

  std::shared_ptr<TraceObject> figure;
  std::shared_ptr<TraceObjectSegment> first;
  std::shared_ptr<TraceObjectSegment> second;
};

TEST_F(TraceFigure, ActivationBeforeTheStrokesAreGatheredArmsTheFirstOnceTheyAre) {
  // With no strokes yet, the figure must remember the activation and apply it when they arrive, to
  // the first one only.
  figure->activate();
  figure->addChildren({first, second});
  EXPECT_TRUE(first->isActivated());
  EXPECT_FALSE(second->isActivated());
}

TEST_F(TraceTest, StrokeActivatedBeforeItIsBuiltIsArmedOnceItIs) {
  auto stroke = std::make_shared<TraceObjectSegment>();
  runtime.stage()->addChild(stroke);
  stroke->activate();
  auto built = straightStroke(300);  // children for it, made the same way
  // Child 0 is skipped because a stroke makes its own paint shape there, as the texture test below
  // reads it. The copy is taken before removeChildren so that the shared pointers keep the parts
  // alive between the two strokes.
  std::vector<platform::DisplayObjectPtr> children(built->children().begin() + 1, built->children().end());
  built->removeChildren();
  stroke->addChildren(children);
  // Gives the start marker time to grow from scale 0 to full size, after which it pulses.
  step(700);
  EXPECT_TRUE(stroke->isActivated());
  EXPECT_DOUBLE_EQ(stroke->startIndicator()->scaleX(), 1);
  EXPECT_TRUE(stroke->startIndicator()->isPulsing());
}

TEST_F(TraceTest, TextureIsTakenOutAndPaintsTheFinishedStroke) {
  auto texture = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(8, 8));
  auto built = straightStroke(300);
  std::vector<platform::DisplayObjectPtr> children(built->children().begin() + 1, built->children().end());
  built->removeChildren();
  children.push_back(texture);
  auto stroke = strokeOnStage({}, Value::record(), children);
  // The bitmap serves as a fill source only; left among the children it would be displayed as a
  // picture.
  EXPECT_EQ(texture->parent(), nullptr);
  stroke->activate();
  stroke->initDrawing();
  // The painter is driven directly, without the stage. Reaching 290 on a stroke of length 300 is
  // near enough to the end to finish it.
  stroke->painter()->pointerMovedTo({290, 0});
  auto paint = std::dynamic_pointer_cast<platform::Shape>(stroke->getChildAt(0));
  ASSERT_TRUE(paint);
  bool textured = false;
  for (const auto& command : paint->graphics().commands()) {
    // Each bitmap fill overwrites the result, so the last one recorded decides. Comparing pointers
    // proves that the very same bitmap data is used.
    if (const auto* fill = std::get_if<platform::gfx::BitmapFillCmd>(&command)) textured = fill->fill.bitmap == texture->bitmapData();
  }
  EXPECT_TRUE(textured);
}

TEST_F(TraceFigure, BurstTakesNoPointerAndTheConsecutiveStrokeDrawsWithoutAPress) {
  figure->addChildren({first, second});
  figure->activate();
  step(700);
  runtime.pointerDown(5, 0);
  // Moves in steps of 10 along the stroke after a press near its start. The last point, 290,
  // finishes the first stroke and thereby starts the burst and the second stroke.
  for (double x = 20; x <= 290; x += 10) runtime.pointerMove(x, 0);
  ASSERT_FALSE(first->isActivated());
  auto emitter = figure->blastEmitter();
  EXPECT_EQ(emitter->getParticles().size(), 20u);
  // The burst is the topmost child, so it would intercept the pointer if it took part in hit
  // testing.
  EXPECT_EQ(figure->getChildAt(figure->numChildren() - 1), emitter);
  EXPECT_TRUE(second->painter()->isDrawing()) << "no press was needed";
  // Over the burst, the pointer is still over the stroke beneath it: no false leaving.
  EXPECT_TRUE(reaches(*runtime.stage(), 300, 10, second.get()));
  // Continues the same drag down the second stroke, from (300, 10) to its end at (300, 300), with
  // no release or new press in between.
  for (double y = 10; y <= 300; y += 10) runtime.pointerMove(300, y);
  EXPECT_FALSE(second->isActivated());
  EXPECT_TRUE(paintEnd(*second));
  EXPECT_TRUE(gr::vop::zerva::AudioManager::findSound("shortWrong.mp3", true) == nullptr);
}

TEST_F(TraceFigure, ResetClearsEveryStrokeAndDeactivateDisarmsThem) {
  figure->addChildren({first, second});
  figure->activate();
  first->initDrawing();
  // Leaves the first stroke partly drawn, 100 of 300, so that reset has paint to clear and a
  // drawing in progress to stop.
  first->painter()->pointerMovedTo({100, 0});
  figure->reset();
  figure->deactivate();
  EXPECT_FALSE(paintEnd(*first));
  EXPECT_FALSE(first->isActivated());
  EXPECT_EQ(first->startIndicator()->scaleX(), 0);
  EXPECT_FALSE(first->painter()->isDrawing());
}

TEST_F(TraceTest, MarkerMadeAtScaleZeroTakesItsPlaceholdersSize) {
  auto made = std::make_shared<BoundIndicator>();
  EXPECT_EQ(made->scaleX(), 0);
  made->graphics().beginFill(0xFFC83D);
  made->graphics().drawCircle(0, 0, 25);
  // At scale 0 the current width says nothing about the drawing, so the scale comes from the
  // unscaled size: the circle is 50 wide and the bounds 40, which gives 40 / 50 = 0.8.
  made->setBounds({100, 80, 40, 40});
  EXPECT_DOUBLE_EQ(made->width(), 40);
  runtime.stage()->addChild(made);
  EXPECT_DOUBLE_EQ(made->initialScale(), 0.8);
  made->reset();
  EXPECT_DOUBLE_EQ(made->placedWidth(), 40);
}

TEST_F(TraceTest, MarkerPulsesEveryFourSecondsUntilHidden) {
  auto made = marker(0, 0, 50);
  runtime.stage()->addChild(made);
  made->reset();
  made->show();
  step(700);
  EXPECT_DOUBLE_EQ(made->scaleX(), 1);
  // Brings the time since show() to 4150, 150 ms into the pulse that starts at 4000. Another 1000
  // ms leads to 5150, when that pulse is over and the next is not yet due.
  step(4000 - 700 + 150);
  EXPECT_LT(made->scaleX(), 1) << "shrinking in the pulse";
  step(1000);
  EXPECT_DOUBLE_EQ(made->scaleX(), 1);
  made->hide();
  // Pulsing ends at once with hide(), while the shrinking to scale 0 still needs time on the
  // clock.
  EXPECT_FALSE(made->isPulsing());
  step(400);
  EXPECT_EQ(made->scaleX(), 0);
}

}  // namespace
}  // namespace tavrin::testing
