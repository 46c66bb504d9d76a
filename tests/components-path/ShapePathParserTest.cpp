/*
 * Draws paths into shapes and checks the chain of spots that ShapePathParser samples from them. A
 * line is cut into equal steps, while a curve is sampled ever more finely until its spots lie
 * close enough together. The parser joins the pieces into one chain, merges neighbours that are
 * nearly equal and shifts the result by the holder's position. Most paths are straight even when
 * drawn as curves, so the expected spots can be worked out by hand. The later tests cover the
 * input that is refused and the generators on their own.
 */
#include "core/display/path/ShapePathParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/display/path/CurveToSpotsGenerator.h"
#include "core/display/path/LineToSpotsGenerator.h"
#include "platform/display/Shape.h"

namespace gr::vop {
namespace {

using Draw = std::function<void(platform::Graphics&)>;
using Spots = std::vector<Spot>;

/** A holder of a drawn shape at a position, as the tracing containers are. */
struct Holder {
  platform::ShapePtr drawn = std::make_shared<platform::Shape>();
  double px = 0, py = 0;
  const platform::ShapePtr& shape() const { return drawn; }
  double x() const { return px; }
  double y() const { return py; }
};

// Wraps the drawing in a line style and its end, because the parser reads the path that follows a
// line style. The holder is returned by value but shares the drawn shape through its pointer.
Holder stroked(const Draw& draw, double x = 0, double y = 0) {
  Holder holder;
  holder.px = x, holder.py = y;
  holder.drawn->graphics().lineStyle(4, 0x000000);
  draw(holder.drawn->graphics());
  holder.drawn->graphics().lineStyle();
  return holder;
}

std::string describe(const Spots& spots) {
  std::string text;
  for (const auto& s : spots) text += s.toString() + " ";
  return text;
}

// The size is asserted first, so a chain of the wrong length ends the helper before the loop can
// read past its end. The coordinates allow for rounding.
void expectSpots(const Spots& actual, const Spots& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << describe(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "spot " << i << ": " << describe(actual);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "spot " << i << ": " << describe(actual);
  }
}

/** count spots from `from` to `to`, evenly. */
Spots evenly(Spot from, Spot to, int steps) {
  Spots spots;
  // Gives steps + 1 spots, both ends included: from (0, 0) to (30, 40) in 5 steps makes 6 spots,
  // 10 apart. The cast to double keeps i / steps from being cut to 0.
  for (int i = 0; i <= steps; ++i) spots.push_back(from.getSpotBetween(to, double(i) / steps));
  return spots;
}

// One row of the table: a drawing, the step to sample it with and the whole chain expected. The
// name becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores.
struct SamplingCase {
  std::string name;
  std::int32_t step;
  Draw draw;
  Spots expected;
};

class ShapePathParserSamplingTest : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(ShapePathParserSamplingTest, SamplesThePathIntoOneChain) {
  const SamplingCase& c = GetParam();
  ShapePathParser parser(stroked(c.draw), c.step);
  expectSpots(parser.getSpots(), c.expected);
}

// A line gets as many steps as fit whole, but at least one: 25 / 10 gives 2 steps of 12.5, 39.9 /
// 10 gives 3 of 13.3, and 8 / 10 still gives 1. For curves, 60 long in 4 samples leaves gaps of
// 15, over the step of 10, so 6 samples are taken with gaps of 10. In the merging rows 1.0 and
// 1.04 both round to 1.0 and become one spot, while 1.06 rounds to 1.1 and stays.
const SamplingCase kSamplingCases[] = {
    // Straight runs: equal steps of at least the distance and under twice it.
    {"LineOfTwoAndAHalfSteps", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(25, 0); }, {{0, 0}, {12.5, 0}, {25, 0}}},
    {"LineOfExactlyOneStep", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(10, 0); }, {{0, 0}, {10, 0}}},
    {"LineShorterThanOneStep", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(8, 0); }, {{0, 0}, {8, 0}}},
    {"LineOfThreeWholeSteps", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(30, 0); },
     {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
    {"LineJustShortOfFourSteps", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(39.9, 0); },
     {{0, 0}, {13.3, 0}, {26.6, 0}, {39.9, 0}}},
    {"SlantedLine", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(30, 40); }, evenly({0, 0}, {30, 40}, 5)},
    {"LineWithAnotherStep", 7, [](auto& g) { g.moveTo(0, 0), g.lineTo(20, 0); }, {{0, 0}, {10, 0}, {20, 0}}},
    {"LinesContinueFromTheChainsEnd", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(20, 0), g.lineTo(20, 15); },
     {{0, 0}, {10, 0}, {20, 0}, {20, 15}}},
    {"LineToWhereTheChainIsAddsNothing", 10, [](auto& g) { g.moveTo(5, 5), g.lineTo(5, 5); }, {{5, 5}}},
    // Curves: 4, 6, 8 ... samples until no two consecutive ones lie farther apart than the step.
    {"CurveInFourSamples", 10, [](auto& g) { g.moveTo(0, 0), g.curveTo(20, 0, 40, 0); }, evenly({0, 0}, {40, 0}, 4)},
    {"CurveInSixSamples", 10, [](auto& g) { g.moveTo(0, 0), g.curveTo(30, 0, 60, 0); }, evenly({0, 0}, {60, 0}, 6)},
    {"CurveInEightSamples", 10, [](auto& g) { g.moveTo(0, 0), g.curveTo(40, 0, 80, 0); }, evenly({0, 0}, {80, 0}, 8)},
    {"CurveInTenSamples", 10, [](auto& g) { g.moveTo(0, 0), g.curveTo(50, 0, 100, 0); },
     evenly({0, 0}, {100, 0}, 10)},
    // The step from the start to the first sample (11 here) is not measured.
    {"CurveFirstStepIsNotMeasured", 10, [](auto& g) { g.moveTo(0, 0), g.curveTo(36, 0, 36, 0); },
     {{0, 0}, {11, 0}, {20, 0}, {27, 0}, {32, 0}, {35, 0}, {36, 0}}},
    // Moves start new pieces of the same chain; neighbours equal to one decimal are merged.
    {"MovesJoinOneChain", 10, [](auto& g) { g.moveTo(0, 0), g.lineTo(5, 0), g.moveTo(50, 50), g.lineTo(50, 58); },
     {{0, 0}, {5, 0}, {50, 50}, {50, 58}}},
    {"NeighboursEqualToOneDecimalMerge", 10, [](auto& g) { g.moveTo(1.0, 2), g.moveTo(1.04, 2), g.lineTo(1.06, 2); },
     {{1.0, 2}, {1.06, 2}}},
    {"ARunOfEqualSpotsKeepsItsFirst", 10,
     [](auto& g) { g.moveTo(3.02, 0), g.moveTo(2.98, 0), g.moveTo(3.04, 0), g.lineTo(3, 0.01); }, {{3.02, 0}}},
    {"ShortCurveMergesIntoOneSpot", 10, [](auto& g) { g.moveTo(0, 0), g.curveTo(0.01, 0.01, 0.02, 0); }, {{0, 0}}},
    // A path that does not begin with a move is drawn from the shape's origin.
    {"LineWithoutAMoveStartsAtTheOrigin", 10, [](auto& g) { g.lineTo(25, 0); }, {{0, 0}, {12.5, 0}, {25, 0}}},
    {"CurveWithoutAMoveStartsAtTheOrigin", 10, [](auto& g) { g.curveTo(20, 0, 40, 0); }, evenly({0, 0}, {40, 0}, 4)},
    // Cubic curves are not sampled; the commands after one stay in step with their numbers.
    {"CubicIsSkippedWithItsNumbers", 10, [](auto& g) { g.moveTo(0, 0), g.cubicCurveTo(9, 9, 30, 30, 50, 50), g.lineTo(0, 20); },
     {{0, 0}, {0, 10}, {0, 20}}},
};

INSTANTIATE_TEST_SUITE_P(ShapePathParser, ShapePathParserSamplingTest, ::testing::ValuesIn(kSamplingCases),
                         [](const auto& info) { return info.param.name; });

TEST(ShapePathParser, CurveThroughAFarControlPointNeedsTwentySamples) {
  ShapePathParser parser(stroked([](auto& g) { g.moveTo(0, 0), g.curveTo(0, 100, 100, 100); }), 10);
  const Spots& spots = parser.getSpots();
  ASSERT_EQ(spots.size(), 21u);
  // Starts at 2 because the gap from the start to the first sample is not part of the rule. With
  // 18 samples the last gap would be about 10.8, so 20 is the first even count that fits.
  for (std::size_t i = 2; i < spots.size(); ++i) EXPECT_LE(spots[i - 1].getDistanceToSpot(spots[i]), 10);
  EXPECT_NEAR(spots.back().x, 100, 1e-9);
  EXPECT_NEAR(spots.back().y, 100, 1e-9);
}

TEST(ShapePathParser, StraightStepsLieBetweenOnceAndTwiceTheDistance) {
  // 19.9 comes close to the upper bound, as just one step fits and it is 19.9 long. 20.0 and
  // 1000.0 divide evenly and land on the lower bound, which is why that check allows for rounding.
  for (double length : {10.5, 19.9, 20.0, 57.3, 99.99, 1000.0}) {
    ShapePathParser parser(stroked([length](auto& g) { g.moveTo(0, 0), g.lineTo(0, length); }), 10);
    const Spots& spots = parser.getSpots();
    for (std::size_t i = 1; i < spots.size(); ++i) {
      double step = spots[i - 1].getDistanceToSpot(spots[i]);
      EXPECT_GE(step, 10 - 1e-9) << length;
      EXPECT_LT(step, 20) << length;
    }
  }
}

TEST(ShapePathParser, ShiftsEverySpotByTheHoldersPosition) {
  // Holds a line and a curve, so that spots from both generators are seen to be shifted.
  Draw draw = [](auto& g) { g.moveTo(0, 0), g.lineTo(25, 0), g.curveTo(45, 0, 65, 0); };
  ShapePathParser plain(stroked(draw), 10);
  ShapePathParser shifted(stroked(draw, 100, 50), 10);
  Spots expected;
  for (const auto& s : plain.getSpots()) expected.emplace_back(s.x + 100, s.y + 50);
  expectSpots(shifted.getSpots(), expected);
}

TEST(ShapePathParser, PathWithoutAMoveStartsAtTheHoldersPosition) {
  ShapePathParser parser(stroked([](auto& g) { g.lineTo(8, 0); }, 100, 50), 10);
  // With no move to begin from, the start is the shape's own origin, which lies at the holder's
  // position: (100, 50), not (0, 0).
  expectSpots(parser.getSpots(), {{100, 50}, {108, 50}});
}

TEST(ShapePathParser, ReadsOnlyTheFirstPathAfterTheLineStyle) {
  platform::Shape shape;
  auto& g = shape.graphics();
  g.lineStyle(2);
  g.moveTo(0, 0);
  g.lineTo(8, 0);
  // The second line style ends the first path, so the line to (8, 100) must not appear in the
  // chain.
  g.lineStyle(3);
  g.lineTo(8, 100);
  ShapePathParser parser(shape, Spot(), 10);
  expectSpots(parser.getSpots(), {{0, 0}, {8, 0}});
}

TEST(ShapePathParser, HolderWithoutAShapeIsRefused) {
  Holder empty;
  empty.drawn = nullptr;
  // A null shape is an error at construction, unlike a shape with nothing drawn in it, which gives
  // an empty chain.
  EXPECT_THROW(ShapePathParser(empty, 10), std::invalid_argument);
}

TEST(ShapePathParser, ShapeWithoutAPathGivesNoSpots) {
  platform::Shape shape;
  shape.graphics().lineStyle(2);
  ShapePathParser parser(shape, Spot(), 10);
  EXPECT_TRUE(parser.getSpots().empty());
}

TEST(ShapePathParser, DestroyKeepsTheChain) {
  ShapePathParser parser(stroked([](auto& g) { g.moveTo(0, 0), g.lineTo(25, 0); }), 10);
  parser.destroy();
  // Called twice to show that a repeated destroy does no harm; the three spots at 0, 12.5 and 25
  // can still be read.
  parser.destroy();
  EXPECT_EQ(parser.getSpots().size(), 3u);
}

class ShapePathParserRefusedStepTest : public ::testing::TestWithParam<std::int32_t> {};

// With a step of 0 the samples of a curve would never lie close enough together and the count
// would keep growing, so the step has to be refused before any sampling. The generators refuse it
// by themselves too, not just through the parser.
TEST_P(ShapePathParserRefusedStepTest, StepOfZeroOrLessIsRefusedWithoutLooping) {
  std::int32_t step = GetParam();
  Holder curve = stroked([](auto& g) { g.moveTo(0, 0), g.curveTo(20, 0, 40, 0); });
  Holder line = stroked([](auto& g) { g.moveTo(0, 0), g.lineTo(25, 0); });
  EXPECT_THROW(ShapePathParser(curve, step), std::invalid_argument);
  EXPECT_THROW(ShapePathParser(line, step), std::invalid_argument);
  // Braces are needed: with round brackets this statement would declare a new variable called step
  // instead of making a generator from it.
  EXPECT_THROW(LineToSpotsGenerator{step}, std::invalid_argument);
  EXPECT_THROW(CurveToSpotsGenerator{step}, std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(ShapePathParser, ShapePathParserRefusedStepTest, ::testing::Values(0, -1, -10));

TEST(ShapePathParser, NonFiniteCoordinatesAreRefusedWithoutLooping) {
  // An infinite control point keeps the gaps of a curve from ever fitting the step, and an
  // infinite line would need endless steps, so both must be refused up front.
  const double inf = std::numeric_limits<double>::infinity();
  Holder curve = stroked([inf](auto& g) { g.moveTo(0, 0), g.curveTo(inf, 0, 40, 0); });
  Holder line = stroked([inf](auto& g) { g.moveTo(0, 0), g.lineTo(0, -inf); });
  EXPECT_THROW(ShapePathParser(curve, 10), std::invalid_argument);
  EXPECT_THROW(ShapePathParser(line, 10), std::invalid_argument);
}

TEST(SpotsGenerator, EachCallReplacesTheLastList) {
  LineToSpotsGenerator lines(10);
  EXPECT_EQ(lines.getSpotsFromCoordinates(Spot(0, 0), 30, 0).size(), 3u);
  // A shorter line straight after a longer one: spots left over from the first call would make
  // this list longer than two.
  expectSpots(lines.getSpotsFromCoordinates(Spot(0, 0), 5, 0), {{0, 0}, {5, 0}});
  CurveToSpotsGenerator curves(10);
  // The generator's list has 8 entries, one fewer than the 9 spots of the parser's chain for the
  // same curve. The next call must give 4, not 12.
  EXPECT_EQ(curves.getSpotsFromCoordinates(Spot(0, 0), 40, 0, 80, 0).size(), 8u);
  EXPECT_EQ(curves.getSpotsFromCoordinates(Spot(0, 0), 20, 0, 40, 0).size(), 4u);
  curves.destroy();
  // Names the base class to reach the overload without arguments, which gives the current list;
  // destroy has emptied it, whereas the parser keeps its chain.
  EXPECT_TRUE(curves.SpotsGenerator::getSpotsFromCoordinates().empty());
}

}  // namespace
}  // namespace gr::vop
