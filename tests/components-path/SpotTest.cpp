/*
 * Pins down Spot's comparing, measuring and text output with exact numbers. Equality runs through
 * a table of pairs, each compared in both directions, so equals has to be symmetric; the other
 * methods are checked in plain tests with values that can be worked out by hand.
 */
#include "core/display/path/Spot.h"

#include <gtest/gtest.h>

#include <string>

namespace gr::vop {
namespace {

struct EqualsCase {
  Spot a;
  Spot b;
  bool equal;
};

class SpotEqualsTest : public ::testing::TestWithParam<EqualsCase> {};

TEST_P(SpotEqualsTest, ComparesCoordinatesWrittenWithOneDecimal) {
  const EqualsCase& c = GetParam();
  EXPECT_EQ(c.a.equals(c.b), c.equal) << c.a.toString() << " vs " << c.b.toString();
  EXPECT_EQ(c.b.equals(c.a), c.equal);
}

INSTANTIATE_TEST_SUITE_P(Spot, SpotEqualsTest,
                         ::testing::Values(EqualsCase{Spot(1.04, 2), Spot(1.0, 2), true},
                                           EqualsCase{Spot(1.06, 2), Spot(1.0, 2), false},
                                           EqualsCase{Spot(3, 1.04), Spot(3, 0.96), true},
                                           EqualsCase{Spot(3, 1.04), Spot(3, 1.16), false},
                                           EqualsCase{Spot(-0.0, 0), Spot(0, 0), true},
                                           EqualsCase{Spot(7, 7), Spot(7, 7.2), false}));

TEST(Spot, IsWithinRadiusIsStrict) {
  Spot origin;
  // (3, 4) lies exactly 5 away, so a spot on the border counts as outside.
  EXPECT_FALSE(origin.isWithinRadius(Spot(3, 4), 5));
  EXPECT_TRUE(origin.isWithinRadius(Spot(3, 3.9), 5));
}

TEST(Spot, IsWithinRadiusCutsAFractionalRadius) {
  const double radius = 5.9;
  // The cast cuts 5.9 to 5, which leaves 5.5 outside.
  EXPECT_FALSE(Spot().isWithinRadius(Spot(5.5, 0), static_cast<std::int32_t>(radius)));
}

TEST(Spot, DistanceAndSpotBetween) {
  Spot a(1, 2), b(4, 6);
  EXPECT_DOUBLE_EQ(a.getDistanceToSpot(b), 5);
  // A quarter of the way: 1 + 0.25 * 3 = 1.75 and 2 + 0.25 * 4 = 3.
  Spot quarter = a.getSpotBetween(b, 0.25);
  EXPECT_DOUBLE_EQ(quarter.x, 1.75);
  EXPECT_DOUBLE_EQ(quarter.y, 3);
  Spot got = Spot::get(2, 3);
  EXPECT_EQ(got.x, 2);
  EXPECT_EQ(got.y, 3);
}

TEST(Spot, ToStringWritesShortestNumbers) {
  EXPECT_EQ(Spot(3, 4.5).toString(), "(x:3, y:4.5)");
  EXPECT_EQ(Spot().toString(), "(x:0, y:0)");
  EXPECT_EQ(Spot(-0.25, 100).toString(), "(x:-0.25, y:100)");
}

}  // namespace
}  // namespace gr::vop
