/*
 * Pins the easing functions to values that follow from their formulas. A parameterised table
 * checks each curve at 0, 0.5 and 1, and separate tests probe what three points cannot show, such
 * as the height of an overshoot or the places where a bounce touches its target. The ends are
 * compared exactly because the tween tests expect objects to land on their end values without
 * rounding.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct EaseCase {
  std::string name;
  Ease ease;
  double atHalf;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartsAtZeroPassesItsMidpointAndEndsAtExactlyOne) {
  const auto& c = GetParam();
  EXPECT_EQ(c.ease(0), 0);
  EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-12);
  EXPECT_EQ(c.ease(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Ease, EaseValues,
                         ::testing::Values(EaseCase{"linear", ease::linear, 0.5},
                                           EaseCase{"quadOut", ease::quadOut, 0.75},
                                           EaseCase{"expoOut", ease::expoOut, 1 - 1.0 / 32},
                                           EaseCase{"backOut", ease::backOut, 1.0876975},
                                           EaseCase{"backOutWithNoOvershoot", ease::backOutWith(0), 0.875},
                                           EaseCase{"backOutWithDefaultOvershoot", ease::backOutWith(1.70158),
                                                    1.0876975},
                                           EaseCase{"bounceOut", ease::bounceOut, 0.765625}),
                         [](const auto& info) { return info.param.name; });

TEST(Ease, ExpoOutStaysBelowOneUntilTheEnd) {
  // The expected values fit 1 - 2^(-10t): at 0.1 that gives 1 - 1/2, and just before 1 it is still
  // about 0.001 short, so reaching exactly 1 at the end takes more than the formula.
  EXPECT_LT(ease::expoOut(0.999999), 1);
  EXPECT_NEAR(ease::expoOut(0.1), 0.5, 1e-12);
}

TEST(Ease, BackOutOvershootsBeforeSettling) {
  double peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease::backOut(i / 100.0));
  EXPECT_NEAR(peak, 1.1, 0.01);
}

TEST(Ease, BounceOutTouchesOneAtEachBounce) {
  EXPECT_NEAR(ease::bounceOut(1 / 2.75), 1, 1e-12);
  EXPECT_NEAR(ease::bounceOut(2 / 2.75), 1, 1e-12);
  EXPECT_NEAR(ease::bounceOut(2.5 / 2.75), 1, 1e-12);
}

}  // namespace
