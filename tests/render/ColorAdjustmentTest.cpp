// Colour adjustments turned into colour matrices.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "platform/display/filters/ColorAdjustment.h"
#include "platform/display/filters/ColorMatrixFilter.h"

using namespace platform;

namespace {

/** The matrix applied to straight red, green and blue (alpha 255). */
std::array<double, 3> apply(const ColorMatrix& m, double r, double g, double b) {
  // The matrix is stored row by row with five entries each: factors for red, green, blue and
  // alpha, then an offset on the 0..255 scale. The result is not clamped, so a case can expect
  // exact values such as 127.5.
  std::array<double, 3> out;
  for (int row = 0; row < 3; ++row) {
    out[row] = m[row * 5] * r + m[row * 5 + 1] * g + m[row * 5 + 2] * b + m[row * 5 + 3] * 255 + m[row * 5 + 4];
  }
  return out;
}

void expectNear(const ColorMatrix& a, const ColorMatrix& b) {
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << "entry " << i;
}

struct AdjustCase {
  const char* name;
  ColorAdjustment adjustment;
  std::array<double, 3> in, out;
};
std::ostream& operator<<(std::ostream& os, const AdjustCase& c) { return os << c.name; }

class ColorAdjustmentCases : public ::testing::TestWithParam<AdjustCase> {};

}  // namespace

TEST(ColorAdjustment, NoAdjustmentIsTheIdentity) {
  expectNear(ColorAdjustment{}.matrix(), ColorMatrixFilter::identity());
}

TEST(ColorAdjustment, FullDesaturationGivesEveryChannelTheLuminance) {
  // Each colour row should hold the same three luminance weights, so all channels come out equal;
  // the alpha factor and the offset stay 0.
  ColorMatrix m = ColorAdjustment{.saturation = -100}.matrix();
  for (int row = 0; row < 3; ++row) {
    EXPECT_NEAR(m[row * 5], ColorAdjustment::kLuminanceRed, 1e-9);
    EXPECT_NEAR(m[row * 5 + 1], ColorAdjustment::kLuminanceGreen, 1e-9);
    EXPECT_NEAR(m[row * 5 + 2], ColorAdjustment::kLuminanceBlue, 1e-9);
    EXPECT_EQ(m[row * 5 + 3], 0);
    EXPECT_EQ(m[row * 5 + 4], 0);
  }
  // Entry 18 is row 3, column 3: the share of the old alpha in the new.
  EXPECT_EQ(m[18], 1);  // alpha unchanged
  expectNear(ColorMatrixFilter::greyscale(), m);
}

TEST_P(ColorAdjustmentCases, TurnsColoursAsExpected) {
  const AdjustCase& c = GetParam();
  std::array<double, 3> out = apply(c.adjustment.matrix(), c.in[0], c.in[1], c.in[2]);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 0.5) << "channel " << i;
}

// Contrast turns around 127.5, which it leaves alone. At 100 the distance from there grows
// tenfold: 140 is 12.5 above and ends 125 above, at 252.5, while 120 ends at 52.5. At -100 every
// channel lands on 127.5. Brightness 500 has to act like 100.
INSTANTIATE_TEST_SUITE_P(
    Adjustments, ColorAdjustmentCases,
    ::testing::Values(AdjustCase{"brightest", {.brightness = 100}, {0, 0, 0}, {255, 255, 255}},
                      AdjustCase{"darkest", {.brightness = -100}, {255, 255, 255}, {0, 0, 0}},
                      AdjustCase{"flat", {.contrast = -100}, {255, 0, 40}, {127.5, 127.5, 127.5}},
                      AdjustCase{"stretched", {.contrast = 100}, {140, 127.5, 120}, {252.5, 127.5, 52.5}},
                      AdjustCase{"half turn keeps grey", {.hue = 180}, {90, 90, 90}, {90, 90, 90}},
                      AdjustCase{"grey", {.saturation = -100}, {255, 0, 0}, {54.315, 54.315, 54.315}},
                      AdjustCase{"clamped", {.brightness = 500}, {0, 0, 0}, {255, 255, 255}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest does not accept spaces in a test name, so "half turn keeps grey" becomes
      // "half_turn_keeps_grey".
      for (char& ch : name) ch = ch == ' ' ? '_' : ch;
      return name;
    });

TEST(ColorAdjustment, HueTurnKeepsTheLuminanceOfAColour) {
  ColorMatrix m = ColorAdjustment{.hue = 120}.matrix();
  std::array<double, 3> out = apply(m, 200, 40, 10);
  auto luminance = [](const std::array<double, 3>& c) {
    return ColorAdjustment::kLuminanceRed * c[0] + ColorAdjustment::kLuminanceGreen * c[1] +
           ColorAdjustment::kLuminanceBlue * c[2];
  };
  // Luminance is the weighted sum of the channels, so the turn may move red into green only in
  // amounts that keep this sum.
  EXPECT_NEAR(luminance(out), luminance({200, 40, 10}), 0.5);
  EXPECT_GT(out[1], out[0]);  // red turned a third of the way round, towards green
}

TEST(ColorMatrixFilter, ConcatAppliesTheFirstThenTheSecond) {
  ColorMatrix add = ColorMatrixFilter::identity(), twice = ColorMatrixFilter::identity();
  add[4] = 10;
  twice[0] = 2;
  // The right-hand argument acts first: black gets 10 added and is then doubled to 20. With the
  // arguments swapped, 0 is doubled first and ends at 10, so the order matters to callers.
  EXPECT_NEAR(apply(ColorMatrixFilter::concat(twice, add), 0, 0, 0)[0], 20, 1e-9);
  EXPECT_NEAR(apply(ColorMatrixFilter::concat(add, twice), 0, 0, 0)[0], 10, 1e-9);
}
