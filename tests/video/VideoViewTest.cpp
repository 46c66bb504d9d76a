/*
 * Runs a VideoView on real video files and compares where its picture lands, when its subtree
 * revision moves, how it follows the loop clock and what a failed open leaves behind. The view is
 * opened first, then played or measured. Time comes from the test, either straight through
 * update() or through Loop::main(), which outlives a single test and is therefore reset at both
 * ends of the one that uses it.
 */
#include "platform/video/VideoView.h"

#include <gtest/gtest.h>

#include "platform/base/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/time/Loop.h"
#include "tests/video/VideoTestSupport.h"

using namespace platform;
using namespace videotest;

struct PlacementCase {
  Rectangle viewport;
  Rectangle shown;
};

class VideoViewPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(VideoViewPlacement, PictureIsCentredInTheViewportWithItsAspectKept) {
  auto view = std::make_shared<VideoView>(GetParam().viewport);
  ASSERT_EQ(view->open(data("small.mp4")), VideoStatus::Stopped);
  EXPECT_EQ(view->getBounds(nullptr), GetParam().shown);
}

// The 320 x 180 picture fills 1024 x 576 at scale 3.2. In 400 x 400 the width limits it: scale
// 1.25 gives 400 x 225, and the top at 20 + 87.5 is expected as 107. In 1024 x 100 the height
// limits it: the width is 177.8, taken as 178, and the left edge is (1024 - 178) / 2 = 423.
INSTANTIATE_TEST_SUITE_P(Viewports, VideoViewPlacement,
                         testing::Values(PlacementCase{{0, 96, 1024, 576}, {0, 96, 1024, 576}},
                                         PlacementCase{{10, 20, 400, 400}, {10, 107, 400, 225}},
                                         PlacementCase{{0, 0, 1024, 100}, {423, 0, 178, 100}}));

TEST(VideoView, NewViewportRefitsThePicture) {
  auto view = std::make_shared<VideoView>(Rectangle{0, 96, 1024, 576});
  ASSERT_EQ(view->open(data("small.mp4")), VideoStatus::Stopped);
  view->setViewport({100, 100, 160, 90});
  EXPECT_EQ(view->getBounds(nullptr), (Rectangle{100, 100, 160, 90}));
  EXPECT_EQ(view->picture()->bitmapData(), view->stream().bitmapData());
  // The bitmap itself takes the fitted size, not the file's 320.
  EXPECT_EQ(view->picture()->bitmapData()->width(), 160);
}

TEST(VideoView, EachNewPictureMarksTheViewChanged) {
  auto view = std::make_shared<VideoView>(Rectangle{0, 0, 160, 90});
  ASSERT_EQ(view->open(data("frames.mp4")), VideoStatus::Stopped);
  view->stream().play();
  view->update(0);
  std::uint64_t before = view->subtreeRevision();
  view->update(kFrameMs + 1);
  EXPECT_GT(view->subtreeRevision(), before);
  EXPECT_EQ(pictureNumber(*view->picture()->bitmapData()), 1);
  before = view->subtreeRevision();
  // A picture lasts 41.67 ms, so 42.67 and 43.67 ms both fall in picture 1 and the second update
  // has nothing new to show.
  view->update(kFrameMs + 2);
  EXPECT_EQ(view->subtreeRevision(), before);
}

TEST(VideoView, OnTheStageItFollowsTheLoopClock) {
  Loop::main().reset();
  auto stage = std::make_shared<Stage>();
  auto view = std::make_shared<VideoView>(Rectangle{0, 96, 1024, 576});
  ASSERT_EQ(view->open(data("frames.mp4")), VideoStatus::Stopped);
  view->stream().play();
  EventDispatcher::broadcastEnterFrame();
  EXPECT_EQ(view->stream().positionMs(), 0);  // off the stage it does not move

  stage->addChild(view);
  EventDispatcher::broadcastEnterFrame();
  // The last step lands on 500 ms, twelve frames in; 510 ms is then still within picture 12.
  for (double t = kFrameMs; t < 510; t += kFrameMs) {
    Loop::main().advanceTo(t);
    EventDispatcher::broadcastEnterFrame();
  }
  Loop::main().advanceTo(510);
  EventDispatcher::broadcastEnterFrame();
  EXPECT_DOUBLE_EQ(view->stream().positionMs(), 510);
  EXPECT_EQ(pictureNumber(*view->picture()->bitmapData()), 12);

  stage->removeChild(view.get());
  Loop::main().advanceTo(1010);
  EventDispatcher::broadcastEnterFrame();
  EXPECT_DOUBLE_EQ(view->stream().positionMs(), 510);
  Loop::main().reset();
}

TEST(VideoView, FailedOpenShowsNothing) {
  // The silent reporter swallows what the expected failure reports, and is taken out right after
  // the call.
  setReporter([](std::string_view) {});
  auto view = std::make_shared<VideoView>(Rectangle{0, 96, 1024, 576});
  EXPECT_EQ(view->open(data("garbage.mp4")), VideoStatus::Error);
  setReporter(nullptr);
  EXPECT_FALSE(view->picture()->bitmapData());
  EXPECT_TRUE(view->getBounds(nullptr).isEmpty());
}
