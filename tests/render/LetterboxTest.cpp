/*
 * Checks that a stage size is fitted into a pixel size with one scale and centred margins, and
 * that the mapping can be undone.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

using namespace platform;

struct FitCase {
  int pixelWidth, pixelHeight;
  double stageWidth, stageHeight;
  double scale;
  Rectangle area;
};
class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, FitsUniformlyCentredOnWholePixels) {
  const FitCase& c = GetParam();
  Letterbox box = Letterbox::fit(c.pixelWidth, c.pixelHeight, c.stageWidth, c.stageHeight);
  EXPECT_DOUBLE_EQ(box.scale, c.scale);
  EXPECT_EQ(box.area, c.area);
}
// The smaller of the two ratios wins. For 1920 x 1080, 1080 / 768 = 1.40625 beats 1920 / 1024 =
// 1.875, so the width is 1440 and (1920 - 1440) / 2 = 240 is left on each side. At 1001 x 768 the
// height 750.75 becomes 751 and the margin 8.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LetterboxFit,
    ::testing::Values(FitCase{1024, 768, 1024, 768, 1, {0, 0, 1024, 768}},
                      FitCase{2048, 1536, 1024, 768, 2, {0, 0, 2048, 1536}},
                      FitCase{1920, 1080, 1024, 768, 1.40625, {240, 0, 1440, 1080}},
                      FitCase{1024, 1024, 1024, 768, 1, {0, 128, 1024, 768}},
                      FitCase{1001, 768, 1024, 768, 1001.0 / 1024, {0, 8, 1001, 751}},
                      FitCase{0, 768, 1024, 768, 0, {}},
                      FitCase{1024, 768, 0, 768, 0, {}}));

TEST(Letterbox, ToStageUndoesToPixels) {
  Letterbox box = Letterbox::fit(1920, 1080, 1024, 768);
  Point pixel = box.toPixels().apply(Point{100, 50});
  // 100 x 1.40625 = 140.625 after the 240 pixel margin.
  EXPECT_EQ(pixel, (Point{240 + 140.625, 70.3125}));
  Point back = box.toStage(pixel);
  EXPECT_DOUBLE_EQ(back.x, 100);
  EXPECT_DOUBLE_EQ(back.y, 50);
}

TEST(Letterbox, EmptyFitMapsEverythingToTheOrigin) {
  Letterbox box = Letterbox::fit(0, 0, 1024, 768);
  EXPECT_TRUE(box.isEmpty());
  EXPECT_EQ(box.toStage({10, 10}), (Point{0, 0}));
}
