// The box blur beneath the glows, shadows and bevels.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <vector>

#include "platform/render/filters/BoxBlur.h"

using namespace platform;

namespace {

/** A single row with one full value in its middle, blurred across. */
std::vector<int> blurredDot(double box, int passes = 1) {
  // Eleven pixels leave five on each side of the dot, more than the widest blur used here reaches,
  // so the edges never affect the result. The vertical box of 0 leaves the single row unblurred in
  // that direction.
  Plane plane(11, 1);
  plane.at(5, 0) = 255;
  BoxBlur blur;
  blur.blur(plane, box, 0, passes);
  std::vector<int> out;
  for (int x = 0; x < 11; ++x) out.push_back(plane.at(x, 0));
  return out;
}

struct DotCase {
  double box;
  std::vector<int> row;
};
// Lets a failing case print its box width in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const DotCase& c) { return os << "box " << c.box; }

class BoxBlurDot : public ::testing::TestWithParam<DotCase> {};

}  // namespace

TEST_P(BoxBlurDot, SpreadsAPixelEvenlyOverTheBox) { EXPECT_EQ(blurredDot(GetParam().box), GetParam().row); }

// An even box has no middle pixel, so a width of 4 spans five pixels with half weight at both
// ends: 255 / 8 gives 32 and 255 / 4 gives 64.
INSTANTIATE_TEST_SUITE_P(Widths, BoxBlurDot,
                         ::testing::Values(DotCase{1, {0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0}},
                                           DotCase{3, {0, 0, 0, 0, 85, 85, 85, 0, 0, 0, 0}},
                                           DotCase{4, {0, 0, 0, 32, 64, 64, 64, 32, 0, 0, 0}},
                                           DotCase{5, {0, 0, 0, 51, 51, 51, 51, 51, 0, 0, 0}}));

TEST(BoxBlur, PassesApproachABellCurveAndKeepTheTotal) {
  std::vector<int> row = blurredDot(3, 3);
  // Three passes of width 3 weigh the pixels 1, 3, 6, 7, 6, 3, 1 out of 27, so the middle is 255 *
  // 7 / 27 = 66.
  EXPECT_EQ(row, (std::vector<int>{0, 0, 9, 28, 57, 66, 57, 28, 9, 0, 0}));
  // Rounding each pixel loses a little: this row adds up to 254.
  EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0), 255, 3);
}

TEST(BoxBlur, BothDirectionsBlurAlike) {
  Plane plane(9, 9);
  plane.at(4, 4) = 255;
  BoxBlur blur;
  blur.blur(plane, 3, 3, 1);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) EXPECT_EQ(plane.at(x, y), plane.at(y, x)) << x << "," << y;
  }
  EXPECT_EQ(plane.at(3, 3), 28);  // 255 / 9
  EXPECT_EQ(plane.at(2, 4), 0);
}

TEST(BoxBlur, BeyondTheEdgesReadsTheEdgeValue) {
  Plane plane(8, 8);
  BoxBlur blur;
  blur.blur(plane, 3, 3, 1, 255);
  // One of the three columns under the box lies outside and reads 255, the others read 0, which
  // gives 255 / 3.
  EXPECT_EQ(plane.at(0, 4), 85);
  EXPECT_EQ(plane.at(0, 0), 142);  // 5 of the 9 lie outside
  EXPECT_EQ(plane.at(4, 4), 0);
}

TEST(BoxBlur, ColourPixelsBlurAsTheirAlphaDoes) {
  std::vector<std::uint32_t> pixels(9 * 9, 0);
  pixels[4 * 9 + 4] = 0xFF804020;
  Plane alpha(9, 9);
  alpha.at(4, 4) = 255;
  BoxBlur blur;
  // The stride is in bytes, four for each of the nine pixels in a row.
  blur.blur(PixelView{reinterpret_cast<unsigned char*>(pixels.data()), 9, 9, 9 * 4}, 5, 3, 2);
  blur.blur(alpha, 5, 3, 2);
  for (int i = 0; i < 81; ++i) {
    std::uint32_t p = pixels[i];
    EXPECT_EQ(int(p >> 24), alpha.at(i % 9, i / 9)) << i;
    EXPECT_LE((p >> 16) & 0xFF, p >> 24) << i;  // still premultiplied
  }
}

TEST(BoxBlur, ReachIsHowFarAPixelSpreads) {
  EXPECT_EQ(BoxBlur::reach(6, 1), 3);
  EXPECT_EQ(BoxBlur::reach(6, 2), 6);
  EXPECT_EQ(BoxBlur::reach(12, 1), 6);
  // Half the box rounded down, once for each pass: 5 reaches 2, and a box of 1 reaches nothing
  // however many passes run.
  EXPECT_EQ(BoxBlur::reach(5, 1), 2);
  EXPECT_EQ(BoxBlur::reach(1, 3), 0);
  EXPECT_EQ(BoxBlur::reach(0, 1), 0);
}
