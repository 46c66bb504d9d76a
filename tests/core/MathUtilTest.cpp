/*
 * Checks the numeric helpers: conversion to 32-bit integers, parity, midpoint, distance, a
 * clock-driven pseudo-random value and a random sign. The conversion cases run from a table that
 * tests toInt and abs on the same input. One test drives the shared main loop's clock and resets
 * it before and after, so the time it sets does not leak into other tests.
 */
#include "core/utils/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/utils/GridCoordinates.h"
#include "platform/time/Loop.h"

namespace gr::vop {
namespace {

// Both powers of two are exact as doubles, and so are the small offsets added to them in the
// table.
constexpr double kTwo31 = 2147483648.0;
constexpr double kTwo32 = 4294967296.0;

struct IntCase {
  const char* name;
  double n;
  std::int32_t toInt;
  std::int32_t abs;
};

class MathUtil32 : public ::testing::TestWithParam<IntCase> {};

}  // namespace

TEST_P(MathUtil32, CutsTowardZeroAndWrapsAt32Bits) {
  EXPECT_EQ(MathUtil::toInt(GetParam().n), GetParam().toInt);
  EXPECT_EQ(MathUtil::abs(GetParam().n), GetParam().abs);
}

// The fraction is cut first, then the result wraps: 2^32 + 5.5 becomes 4294967301, and taking off
// 2^32 leaves 5. The minimum has no positive counterpart in 32 bits, so its abs stays the minimum.
// 1e300 is a multiple of 2^32 and gives 0, as do NaN and the infinities.
INSTANTIATE_TEST_SUITE_P(
    Numbers, MathUtil32,
    ::testing::Values(IntCase{"NegativeFraction", -2.7, -2, 2}, IntCase{"PositiveFraction", 2.7, 2, 2},
                      IntCase{"AbsOfNegative", -3.9, -3, 3}, IntCase{"BelowOne", -0.5, 0, 0},
                      IntCase{"TwoTo31WrapsToMinimum", kTwo31, INT32_MIN, INT32_MIN},
                      IntCase{"MinimumStays", -kTwo31, INT32_MIN, INT32_MIN},
                      IntCase{"LargestInt", kTwo31 - 1, INT32_MAX, INT32_MAX},
                      IntCase{"TwoTo32PlusFiveIsFive", kTwo32 + 5.5, 5, 5},
                      IntCase{"NegativeBeyondRange", -(kTwo32 + 7), -7, 7},
                      IntCase{"HugeMultipleOf2To32", 1e300, 0, 0},
                      IntCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0, 0},
                      IntCase{"Infinity", std::numeric_limits<double>::infinity(), 0, 0},
                      IntCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MathUtil, IsEvenLooksAtTheLowestBit) {
  EXPECT_TRUE(MathUtil::isEven(0));
  EXPECT_TRUE(MathUtil::isEven(-4));
  // A negative odd number counts as odd, although its remainder by 2 is -1 in C++.
  EXPECT_FALSE(MathUtil::isEven(-3));
  EXPECT_FALSE(MathUtil::isEven(INT32_MAX));
}

TEST(MathUtil, PointsCenterAddsTheWholeHalfToTheSmallerCoordinate) {
  // Half the gaps are 2.5 and 1.5, cut to 2 and 1. In the last case below, x is -4 + 8/2 = 0.
  EXPECT_EQ(MathUtil::pointsCenter({0, 0}, {5, 3}), (platform::Point{2, 1}));
  EXPECT_EQ(MathUtil::pointsCenter({5, 3}, {0, 0}), (platform::Point{2, 1}));
  EXPECT_EQ(MathUtil::pointsCenter({-4, 10}, {4, 10}), (platform::Point{0, 10}));
}

TEST(MathUtil, CalculateDistanceIsEuclidean) {
  EXPECT_DOUBLE_EQ(MathUtil::calculateDistance({1, 1}, {4, 5}), 5);
}

TEST(MathUtil, FalseRandomFollowsTheLoopClock) {
  platform::Loop::main().reset();
  platform::Loop::main().advanceTo(1000.6);
  // The clock stands at 1000.6 but the sine is taken of 1000, so the time is cut to a whole number
  // first.
  EXPECT_DOUBLE_EQ(MathUtil::falseRandom(), std::fabs(std::sin(1000.0)));
  platform::Loop::main().reset();
}

TEST(MathUtil, RandomSignIsMinusOneOrOne) {
  bool sawMinus = false, sawPlus = false;
  // With a fair sign, 200 draws all but rule out missing one of the two values.
  for (int i = 0; i < 200; ++i) {
    int sign = MathUtil::randomSign();
    ASSERT_TRUE(sign == -1 || sign == 1);
    (sign < 0 ? sawMinus : sawPlus) = true;
  }
  EXPECT_TRUE(sawMinus && sawPlus);
}

TEST(GridCoordinates, TextFormNamesColumnAndRow) {
  GridCoordinates cell(2, 5);
  EXPECT_EQ(cell.toString(), "[column: 2 row: 5]");
  EXPECT_TRUE(cell.areEqual(GridCoordinates(2, 5)));
  // Swapped coordinates differ, so column and row are compared separately.
  EXPECT_FALSE(cell.areEqual(GridCoordinates(5, 2)));
}

}  // namespace gr::vop
