/*
 * Steps TimelineClips through small timelines and compares their children, by name from bottom to
 * top, with what each frame should hold. An element has a first frame, a last frame, a name and a
 * factory, which the clip calls when the playhead enters the span. Some tests move the playhead
 * with gotoAndStop, others put the clip on a Stage and let tick advance it. The factories count
 * their calls, which tells whether children were kept or made again.
 */
#include "platform/display/TimelineClip.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// Elements: "bg" on 1-3, "a" on 2 only, "b" on 2-3, "c" on 3.
TimelinePtr makeTimeline(int* created) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = 3;
  // The factories keep the raw counter pointer, so the int must outlive each use of the timeline.
  auto make = [created] {
    ++*created;
    return std::make_shared<Shape>();
  };
  t->elements = {{1, 3, "bg", make}, {2, 2, "a", make}, {2, 3, "b", make}, {3, 3, "c", make}};
  return t;
}

/** A clip of makeTimeline's frames on a stage, playing. */
struct ClipOnStage {
  explicit ClipOnStage(bool hidden = false) {
    clip->setTimeline(makeTimeline(&created));
    clip->setVisible(!hidden);
    stage->addChild(clip);
  }
  int created = 0;
  StagePtr stage = std::make_shared<Stage>();
  TimelineClipPtr clip = std::make_shared<TimelineClip>();
};

std::string names(const Container& c) {
  std::string s;
  for (auto& child : c.children()) s += child->name() + " ";
  return s;
}

}  // namespace

TEST(TimelineClip, ElementsLiveOnTheirSpansAndKeepTheirInstance) {
  int created = 0;
  auto clip = std::make_shared<TimelineClip>();
  clip->setTimeline(makeTimeline(&created));
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_EQ(names(*clip), "bg ");
  clip->gotoAndStop(2);
  auto b = clip->getChildByName("b");
  EXPECT_EQ(names(*clip), "bg a b ");
  clip->gotoAndStop(3);
  EXPECT_EQ(names(*clip), "bg b c ");
  EXPECT_EQ(clip->getChildByName("b"), b);
  // One call each for bg, a, b and c: b spans frames 2 and 3 and is not made again on 3.
  EXPECT_EQ(created, 4);
}

TEST(TimelineClip, GoingBackPassesThroughFrameOne) {
  int created = 0;
  auto clip = std::make_shared<TimelineClip>();
  clip->setTimeline(makeTimeline(&created));
  clip->gotoAndStop(3);
  auto bg = clip->getChildByName("bg");
  auto b = clip->getChildByName("b");
  clip->gotoAndStop(2);
  EXPECT_EQ(names(*clip), "bg a b ");
  EXPECT_EQ(clip->getChildByName("bg"), bg);  // frame 1 holds it
  // b starts on frame 2, so the pass through frame 1 drops it. The old instance is still held
  // here, so the new one cannot get the same address and fool the comparison.
  EXPECT_NE(clip->getChildByName("b"), b);    // made anew
}

TEST(TimelineClip, CodeChildrenStayAndDrawnOnesKeepTheirDepthBeneathThem) {
  int created = 0;
  auto clip = std::make_shared<TimelineClip>();
  clip->setTimeline(makeTimeline(&created));
  auto extra = std::make_shared<Shape>();
  extra->setName("extra");
  clip->addChild(extra);
  clip->gotoAndStop(3);
  // b and c enter above bg but below extra; plain appending would give "bg extra b c ".
  EXPECT_EQ(names(*clip), "bg b c extra ");
  clip->gotoAndStop(1);
  EXPECT_EQ(names(*clip), "bg extra ");
}

TEST(TimelineClip, RemovedByCodeIsNotBroughtBackWithinItsSpan) {
  int created = 0;
  auto clip = std::make_shared<TimelineClip>();
  clip->setTimeline(makeTimeline(&created));
  clip->gotoAndStop(2);
  clip->removeChild(clip->getChildByName("b").get());
  clip->gotoAndStop(3);
  EXPECT_EQ(names(*clip), "bg c ");
}

TEST(TimelineClip, FrameScriptsRunEachTimeTheFrameShowsAndTheLastOneWins) {
  int created = 0;
  auto clip = std::make_shared<TimelineClip>();
  std::string log;
  // Script indexes count from 0 and frames from 1, so index 1 is frame 2. The second script for it
  // replaces the first, and no x is logged.
  clip->addFrameScript(1, [&] { log += "x"; });
  clip->addFrameScript(1, [&] { log += "2"; });
  clip->addFrameScript(0, [&] { log += "1"; });
  clip->setTimeline(makeTimeline(&created));
  TimelineClip::flushFrameScripts();
  clip->gotoAndStop(2);
  clip->gotoAndStop(2);  // already there: nothing shows anew
  clip->gotoAndStop(1);
  clip->gotoAndStop(2);
  EXPECT_EQ(log, "1212");
}

TEST(TimelineClip, PlaysAtTheStageFrameRateAndLoops) {
  ClipOnStage scene;
  auto& [created, stage, clip] = scene;
  EXPECT_TRUE(clip->isPlaying());
  std::string frames;
  for (int i = 0; i < 4; ++i) {
    stage->tick();
    frames += std::to_string(clip->currentFrame());
  }
  EXPECT_EQ(frames, "2312");
  clip->stop();
  stage->tick();
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(TimelineClip, HiddenPlayingClipRebuildsItsFramesWithoutChangingTheStage) {
  ClipOnStage scene(true);
  auto& [created, stage, clip] = scene;
  const auto before = stage->subtreeRevision();
  const int made = created;
  // The ticks show frames 2, 3 and 1, so at least a, b and c are made while the clip is hidden.
  for (int i = 0; i < 3; ++i) stage->tick();
  EXPECT_GT(created, made);  // it goes on playing
  EXPECT_EQ(stage->subtreeRevision(), before);
  clip->setVisible(true);
  EXPECT_GT(stage->subtreeRevision(), before);
}

TEST(TimelineClip, ClipThatStaysOnItsFrameLeavesTheStageUnchanged) {
  ClipOnStage scene;
  auto& [created, stage, clip] = scene;
  clip->gotoAndStop(2);
  // Read after the jump to frame 2, which may change the stage. Below, stop comes before the
  // second tick, so gotoAndPlay does not get to advance the clip.
  const auto before = stage->subtreeRevision();
  stage->tick();
  clip->gotoAndStop(2);
  clip->gotoAndPlay(2);
  clip->stop();
  stage->tick();
  EXPECT_EQ(stage->subtreeRevision(), before);
}

TEST(TimelineClip, ScriptThatRemovesItsClipDuringPlaybackIsSafe) {
  ClipOnStage scene;
  auto& [created, stage, clip] = scene;
  // Index 1 is frame 2, reached by the first tick. The script gives up the stage's and the scene's
  // references to the clip while that tick is still running.
  clip->addFrameScript(1, [&] { stage->removeChild(clip.get()); clip.reset(); });
  EXPECT_NO_THROW(stage->tick());
  EXPECT_EQ(stage->numChildren(), 0);
}

namespace {

std::shared_ptr<Timeline> namedElements(int totalFrames, std::vector<TimelineElement> elements) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = totalFrames;
  for (auto& element : elements) {
    // An element written with {} has an empty factory, and calling an empty std::function throws,
    // so it gets a plain Shape.
    if (!element.create) element.create = [] { return std::make_shared<Shape>(); };
  }
  t->elements = std::move(elements);
  return t;
}

}  // namespace

TEST(TimelineClip, AnEnteringElementStaysBeneathADrawnOneAboveItThatCodeMovedDown) {
  // x and z on frames 1-2, y between them on frame 2 only.
  auto clip = std::make_shared<TimelineClip>();
  clip->setTimeline(namedElements(2, {{1, 2, "x", {}}, {2, 2, "y", {}}, {1, 2, "z", {}}}));
  clip->swapChildren(clip->getChildByName("x").get(), clip->getChildByName("z").get());
  ASSERT_EQ(names(*clip), "z x ");
  clip->gotoAndStop(2);
  // y is listed above x and below z, but those two now stand reversed and it cannot satisfy both.
  // Staying below z wins.
  EXPECT_EQ(names(*clip), "y z x ");
}

TEST(TimelineClip, AnEnteringElementGoesAboveOneThatAListenerMovedWhileItEntered) {
  auto clip = std::make_shared<TimelineClip>();
  auto extra = std::make_shared<Shape>();
  extra->setName("extra");
  auto raising = [clip = clip.get()] {
    auto p = std::make_shared<Shape>();
    // Lifts p above extra while p is being added, before q enters; q must then go above p's new
    // place. The pointers are raw because the clip's timeline holds the factory and p holds the
    // listener.
    p->addEventListener(Event::ADDED, [clip, p = p.get()](Event&) { clip->setChildIndex(p, clip->numChildren() - 1); });
    return p;
  };
  clip->setTimeline(namedElements(2, {{2, 2, "p", raising}, {2, 2, "q", {}}}));
  clip->addChild(extra);
  clip->gotoAndStop(2);
  EXPECT_EQ(names(*clip), "extra p q ");
}
