/*
 * Drives strokes and their painters with pointer positions and a virtual clock, and checks how far
 * the paint reaches, when it runs back and when a stroke completes. The search cases pass plain
 * spot lists to a static function; the other tests build whole strokes through the TraceTest
 * fixture. A stroke is activated first. Then a test either calls initDrawing and moves the painter
 * directly, or sends pointer events through the runtime so that the start marker decides. Spots
 * lie 10 apart on straight strokes, so a spot's index is its distance from the start divided by
 * 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TraceTestSupport.h"
#include "core/display/path/ShapePathParser.h"
#include "platform/display/MouseEvent.h"

namespace tavrin::testing {
namespace {

using gr::vop::Spot;
using platform::Value;

/** Spots every 10 points along the x axis from (0, 0). */
std::vector<Spot> alongX(int count) {
  // alongX(100) runs from x = 0 to x = 990, so spot 7 is at (70, 0) and the last index is 99.
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) spots.emplace_back(10.0 * i, 0);
  return spots;
}

// An active index of -1 means that no spot has been reached yet. The expected value is a spot
// index, or STRAY when the pointer has left the stroke.
struct SearchCase {
  const char* name;
  std::vector<Spot> spots;
  int active;
  Spot pointer;
  int expected;
};

class TracePainterSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TracePainterSearch, FindsTheSpotReachedFromTheSpotBefore) {
  const SearchCase& c = GetParam();
  // The 64 is the thickness, which limits how far the pointer may be from the active spot.
  EXPECT_EQ(TraceObjectPainter::search(c.spots, c.active, c.pointer, 64), c.expected);
}

// An open circle of radius 100. The 36 spots are about 9.7 degrees apart and the last is at about
// 340.5 degrees, so the gap back to spot 0 is twice as wide as the others.
std::vector<Spot> ring() {
  std::vector<Spot> spots;
  for (int i = 0; i < 36; ++i) spots.emplace_back(100 * std::cos(i * M_PI / 18.5), 100 * std::sin(i * M_PI / 18.5));
  return spots;
}

// From spot 5 at (50, 0), the pointer (130, 0) is 80 away and strays, while (50, 64) is exactly 64
// away and still counts. With no active spot, (300, 200) gives spot 30 though it is 200 away from
// it. On the ring, (90, -40) is only about 41 from spot 0, so it is not the distance that makes it
// a stray: its nearest spots are at the far end of the chain.
INSTANTIATE_TEST_SUITE_P(
    TraceObjectPainter, TracePainterSearch,
    ::testing::Values(SearchCase{"ForwardToTheFirstLocalMinimum", alongX(100), 5, {73, 10}, 7},
                      SearchCase{"FartherThanTheThicknessIsAStray", alongX(100), 5, {130, 0}, TraceObjectPainter::STRAY},
                      SearchCase{"ExactlyTheThicknessAwayStillDraws", alongX(100), 5, {50, 64}, 5},
                      SearchCase{"BackwardsShortensThePaint", alongX(100), 20, {152, 5}, 15},
                      SearchCase{"FirstMoveWalksFromTheStartWithoutADistanceTest", alongX(100), -1, {300, 200}, 30},
                      SearchCase{"NeverJumpsPastAGap", alongX(100), 10, {100, 0}, 10},
                      SearchCase{"OnAClosedLetterTheWrongWayRoundIsAStray", ring(), 0, {90, -40}, TraceObjectPainter::STRAY},
                      SearchCase{"OnAClosedLetterTheRightWayGoesOn", ring(), 0, {95, 30}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceTest, RetractionRunsBackFourSpotsEvery32Ms) {
  auto stroke = straightStroke(300);
  stroke->activate();
  stroke->initDrawing();
  stroke->painter()->pointerMovedTo({210, 0});
  // The positions below count back from spot 21, so the test stops here if the start is different.
  ASSERT_EQ(stroke->painter()->activeSpotIndex(), 21);
  stroke->cancelInteraction();
  std::vector<double> ends;
  for (int tick = 0; tick < 6; ++tick) {
    step(32);
    // An empty paint end is written as -1, which no spot on this stroke has as its x.
    ends.push_back(paintEnd(*stroke) ? paintEnd(*stroke)->x : -1);
  }
  // Each tick takes four spots off: 21 becomes 17, so the paint ends at 170, and so on down to
  // spot 1 at 10. Four less than 1 is before the chain, so the sixth tick leaves no paint.
  EXPECT_EQ(ends, (std::vector<double>{170, 130, 90, 50, 10, -1})) << "the paint is gone 192 ms after the cancel";
  // The tick that removes the last paint does not end the retraction; one more tick does.
  EXPECT_TRUE(stroke->painter()->isRetracting());
  step(32);
  EXPECT_FALSE(stroke->painter()->isRetracting());
}

struct RadiusCase {
  double markerWidth;
  double pressAt;
  bool starts;
};

class TraceStartRadius : public TraceTest, public ::testing::WithParamInterface<RadiusCase> {};

// The start marker sits on the guide's first point, (100, 300), so pressAt is the distance from
// its centre. The painter and the end marker's pulse must agree on whether the press counted.
TEST_P(TraceStartRadius, PressStartsOnlyStrictlyWithinFourFifthsOfTheStartMarker) {
  const RadiusCase& c = GetParam();
  auto stroke = strokeOnStage([](platform::Graphics& g) { g.moveTo(100, 300), g.lineTo(600, 300); }, Value::record(),
                              {}, c.markerWidth);
  stroke->activate();
  runtime.pointerDown(100 + c.pressAt, 300);
  EXPECT_EQ(stroke->painter()->isDrawing(), c.starts);
  EXPECT_EQ(stroke->endIndicator()->isPulsing(), c.starts);
}

// Four fifths of 50 is 40, and a press at exactly 40 is refused. Four fifths of 47 is 37.6, yet a
// press at 37 is refused and one at 36.9 starts, so the limit there is the whole number 37.
INSTANTIATE_TEST_SUITE_P(TraceObjectSegment, TraceStartRadius,
                         ::testing::Values(RadiusCase{50, 39.9, true}, RadiusCase{50, 40, false},
                                           RadiusCase{47, 36.9, true}, RadiusCase{47, 37, false}));

TEST_F(TraceTest, StartRadiusComesFromThePlacedMarkerEvenWhenItIsShownAtScaleZero) {
  auto start = marker(0, 0, 50);
  auto end = marker(300, 0, 50);
  runtime.stage()->addChild(start);
  runtime.stage()->addChild(end);
  // Markers rest at scale 0 once reset; the radius still follows the size their placeholder gave.
  start->reset();
  end->reset();
  auto area = std::make_shared<platform::Shape>();
  area->graphics().lineStyle(64, 0xFFFFFF);
  area->graphics().moveTo(0, 0), area->graphics().lineTo(300, 0);
  // The empty draw function is never called, because strokeOnStage draws only when it gets no
  // children.
  auto stroke = strokeOnStage({}, Value::record({{"hideIndicators", true}}),
                              {area, guide([](platform::Graphics& g) { g.moveTo(0, 0), g.lineTo(300, 0); }), start, end});
  // Four fifths of the placed width of 50, although reset came before the stroke was built.
  EXPECT_EQ(stroke->allowedTouchRadius(), 40);
  EXPECT_EQ(start->alpha(), 0);
  stroke->activate();
  // Leaves the bounce time to finish, so that the scale can be compared with its final value.
  step(700);
  EXPECT_DOUBLE_EQ(start->scaleX(), 1) << "hidden markers still bounce in";
}

struct PaintDefaultsCase {
  const char* name;
  Value settings;
  unsigned color;
  double thickness;
  double alpha;
};

class TracePaintDefaults : public TraceTest, public ::testing::WithParamInterface<PaintDefaultsCase> {};

// The painter works on its own filled-in values while the stroke's record keeps what the content
// gave: a colour of 0 is painted as 0x006699 but still reads 0 in the record.
TEST_P(TracePaintDefaults, PaintSettingsFillTheirDefaultsAndKeepTheContentsRecord) {
  const PaintDefaultsCase& c = GetParam();
  auto stroke = straightStroke(300, c.settings);
  const auto& paint = stroke->painter()->settings();
  EXPECT_EQ(paint.color, c.color);
  EXPECT_DOUBLE_EQ(paint.thickness, c.thickness);
  EXPECT_DOUBLE_EQ(paint.alpha, c.alpha);
  EXPECT_EQ(paint.cap, platform::CapsStyle::Round);
  // A record without a colour has nothing to compare.
  if (c.settings.has("color")) {
    EXPECT_EQ(stroke->settings().get("color"), c.settings.get("color"));
  }
}

// A zero counts as absent for thickness, colour and alpha alike, so content cannot ask for black
// or for fully transparent paint this way. Of 0xA7DA3D6 the low 24 bits are 0x7DA3D6; the extra
// leading digit is dropped.
INSTANTIATE_TEST_SUITE_P(
    TraceObjectPainter, TracePaintDefaults,
    ::testing::Values(
        PaintDefaultsCase{"ZerosMeanTheDefaults",
                          Value::record({{"thickness", 0}, {"color", 0}, {"alpha", 0}}), 0x006699, 64, 1},
        PaintDefaultsCase{"AbsentMeansTheDefaults", Value::record(), 0x006699, 64, 1},
        PaintDefaultsCase{"OnlyTheLow24BitsOfTheColourCount", Value::record({{"color", 0xA7DA3D6u}}), 0x7DA3D6, 64, 1},
        PaintDefaultsCase{"ContentValuesAsGiven",
                          Value::record({{"thickness", 50}, {"color", 0x28AAE1u}, {"alpha", 0.4}}), 0x28AAE1, 50, 0.4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceTest, StrayDistanceIsTheDefaultThicknessWhenNoneIsGiven) {
  auto stroke = straightStroke(500, Value::record({{"thickness", 0}}));
  stroke->activate();
  stroke->initDrawing();
  // The first move makes (50, 0) the active spot, so the next two positions are straight below it,
  // at distances of exactly 64 and 65.
  stroke->painter()->pointerMovedTo({50, 0});
  stroke->painter()->pointerMovedTo({50, 64});
  EXPECT_TRUE(stroke->painter()->isDrawing());
  stroke->painter()->pointerMovedTo({50, 65});
  EXPECT_FALSE(stroke->painter()->isDrawing());
  EXPECT_TRUE(stroke->painter()->isRetracting());
}

// With indexes 0 to 99 the last three spots are 97, 98 and 99. Spot 96 at x = 960 is not enough;
// spot 97 at x = 970 completes the stroke and the paint jumps on to 990.
TEST_F(TraceTest, ReachingOneOfTheLastThreeSpotsPaintsTheWholeChain) {
  auto stroke = straightStroke(990);  // 100 spots
  ASSERT_EQ(stroke->spots().size(), 100u);
  int completions = 0;
  stroke->platform::EventDispatcher::addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { ++completions; });
  stroke->activate();
  stroke->initDrawing();
  // This jump is far longer than the thickness and works only because the first move has no
  // distance test.
  stroke->painter()->pointerMovedTo({960, 0});
  EXPECT_EQ(completions, 0);
  stroke->painter()->pointerMovedTo({970, 0});
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(paintEnd(*stroke));
  EXPECT_EQ(paintEnd(*stroke)->x, 990);
  // A completed stroke takes itself out of use, so further presses cannot paint it again.
  EXPECT_FALSE(stroke->isActivated());
  EXPECT_FALSE(stroke->mouseEnabled());
}

struct ContentErrorCase {
  const char* name;
  DrawGuide draw;
  bool withMarkers;
  const char* logged;
};

class TraceContentError : public TraceTest, public ::testing::WithParamInterface<ContentErrorCase> {};

// Faulty content must be reported without blocking the page, so each case still has to end in one
// COMPLETE event.
TEST_P(TraceContentError, IsLoggedAndTheStrokeCanStillBeFinished) {
  const ContentErrorCase& c = GetParam();
  auto area = std::make_shared<platform::Shape>();
  area->graphics().lineStyle(64, 0xFFFFFF);
  area->graphics().moveTo(0, 100), area->graphics().lineTo(400, 100);
  std::vector<platform::DisplayObjectPtr> children = {area, guide(c.draw)};
  if (c.withMarkers) {
    for (double x : {0.0, 400.0}) children.push_back(marker(x, 100, 50));
  }
  auto stroke = strokeOnStage({}, Value::record({{"thickness", 64}}), children);
  int completions = 0;
  stroke->platform::EventDispatcher::addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { ++completions; });
  stroke->activate();
  step(700);
  EXPECT_TRUE(reported(c.logged)) << c.name;
  // A press where the guide is: a short chain finishes at once, a stroke without markers starts.
  runtime.pointerDown(10, 100);
  // Steps of 10 keep each move well within the thickness of 64. A stroke that finished at the
  // press gets these moves too and must not complete a second time.
  for (double x = 20; x <= 400; x += 10) runtime.pointerMove(x, 100);
  EXPECT_EQ(completions, 1);
}

// The first two guides give too few spots, three close points or none at all, but have markers.
// The last guide is long enough and lacks only the markers, so each case meets a single error.
INSTANTIATE_TEST_SUITE_P(
    TraceObjectSegment, TraceContentError,
    ::testing::Values(
        ContentErrorCase{"ChainOfThreeSpots", [](platform::Graphics& g) { g.moveTo(0, 100), g.lineTo(8, 100), g.lineTo(16, 100); },
                         true, "fewer than 4 points"},
        ContentErrorCase{"EmptyGuide", [](platform::Graphics&) {}, true, "fewer than 4 points"},
        ContentErrorCase{"NoMarkers", [](platform::Graphics& g) { g.moveTo(0, 100), g.lineTo(400, 100); }, false,
                         "a stroke without markers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin::testing
