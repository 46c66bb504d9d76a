// Drawing commands as pixels: fills, strokes, gradients and bitmap fills.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "RenderTestSupport.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Leaves the axis to the caller: tests set x2, or the centre and radius, for the distances they
// sample. Each stop is an offset, a colour and an alpha.
std::shared_ptr<Gradient> redToBlue(Gradient::Type type = Gradient::Type::Linear) {
  auto g = std::make_shared<Gradient>();
  g->type = type;
  g->stops = {{0, 0xFF0000, 1}, {1, 0x0000FF, 1}};
  return g;
}

}  // namespace

// The rectangle spans 8 to 24 on both axes, so the first and last covered pixels are 8 and 23.
// Checking 7 and 24 as well catches an edge that is off by one or antialiased.
TEST(GraphicsPainter, FillsRectangleInItsColourAndNothingElse) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(8, 8, 16, 16);
  shape->graphics().endFill();
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kRed);
  EXPECT_EQ(scene.at(23, 23), kRed);
  EXPECT_EQ(scene.at(7, 16), kWhite);
  EXPECT_EQ(scene.at(24, 16), kWhite);
}

// The centre is the colour expected where both rectangles overlap.
struct FillRuleCase {
  FillRule rule;
  std::uint32_t centre;
};
class GraphicsPainterFillRule : public ::testing::TestWithParam<FillRuleCase> {};

// Pixel (16, 16) lies in both rectangles, so its winding number is 2: even, hence a hole under
// EvenOdd, and not zero, hence filled under NonZero. Pixel (6, 6) lies in the outer one alone and
// is red under both rules.
TEST_P(GraphicsPainterFillRule, NestedSubPathsFollowTheRule) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000, 1, GetParam().rule);
  shape->graphics().drawRect(4, 4, 24, 24);
  shape->graphics().drawRect(10, 10, 12, 12);  // same winding
  shape->graphics().endFill();
  scene.draw();
  EXPECT_EQ(scene.at(6, 6), kRed);
  EXPECT_EQ(scene.at(16, 16), GetParam().centre);
}
INSTANTIATE_TEST_SUITE_P(Rules, GraphicsPainterFillRule,
                         ::testing::Values(FillRuleCase{FillRule::EvenOdd, kWhite},
                                           FillRuleCase{FillRule::NonZero, kRed}));

// The edge from (4, 28) back to (4, 4) is not drawn by a command; the fill supplies it. The
// slanted side follows x + y = 32, which puts (8, 8) inside and (24, 24) outside.
TEST(GraphicsPainter, FillClosesAnOpenPath) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0x00FF00);
  shape->graphics().moveTo(4, 4);
  shape->graphics().lineTo(28, 4);
  shape->graphics().lineTo(4, 28);
  shape->graphics().endFill();
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kGreen);
  EXPECT_EQ(scene.at(24, 24), kWhite);
}

class GraphicsPainterClose : public ::testing::TestWithParam<bool> {};

// A stroke of width 2 centred on 4 covers pixels 3 and 4 completely, so the samples hold the exact
// line colour. Pixel (4, 16) is on the side from (4, 28) to (4, 4), which exists when closePath
// adds it; the slanted side is far away at that height, near x = 16.
TEST_P(GraphicsPainterClose, StrokeClosesOnlyOnClosePath) {
  bool close = GetParam();
  Scene scene;
  auto shape = scene.add();
  shape->graphics().lineStyle(2, 0x0000FF, 1, LineScaleMode::Normal, CapsStyle::None);
  shape->graphics().moveTo(4, 4);
  shape->graphics().lineTo(28, 4);
  shape->graphics().lineTo(4, 28);
  if (close) shape->graphics().closePath();
  scene.draw();
  EXPECT_EQ(scene.at(16, 4), kBlue);
  EXPECT_EQ(scene.at(4, 16), close ? kBlue : kWhite);
}
INSTANTIATE_TEST_SUITE_P(OpenAndClosed, GraphicsPainterClose, ::testing::Bool());

struct CapCase {
  CapsStyle caps;
  bool pastTheEnd;  // pixel (8, 16): beside the end, within half the width
  bool corner;      // pixel (7, 11): the corner of a square end
};
// GoogleTest finds this overload through the type's namespace and uses it to describe the
// parameter instead of dumping its bytes.
void PrintTo(const CapCase& c, std::ostream* os) { *os << "caps " << int(c.caps); }
class GraphicsPainterCaps : public ::testing::TestWithParam<CapCase> {};

// Half the width is 5, so the bare line covers x 12 to 20 and y 11 to 21. A square cap extends it
// to x = 7 and takes in pixel (7, 11). A round cap reaches 5 from (12, 16): pixel (8, 16) is at
// most about 4.1 away, while the nearest point of pixel (7, 11) is about 5.7 away.
TEST_P(GraphicsPainterCaps, EndsFollowTheCapsStyle) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().lineStyle(10, 0x0000FF, 1, LineScaleMode::Normal, GetParam().caps);
  shape->graphics().moveTo(12, 16);
  shape->graphics().lineTo(20, 16);
  scene.draw();
  EXPECT_EQ(scene.at(16, 12), kBlue);
  EXPECT_EQ(scene.at(8, 16), GetParam().pastTheEnd ? kBlue : kWhite);
  EXPECT_EQ(scene.at(7, 11), GetParam().corner ? kBlue : kWhite);
}
INSTANTIATE_TEST_SUITE_P(Caps, GraphicsPainterCaps,
                         ::testing::Values(CapCase{CapsStyle::None, false, false},
                                           CapCase{CapsStyle::Round, true, false},
                                           CapCase{CapsStyle::Square, true, true}));

// With half a width of 4, the outer edges meet at (4, 4). The miter fills up to that point, as a
// right angle has a miter ratio of about 1.41, under the limit of 3. The bevel cuts from (4, 8) to
// (8, 4), leaving pixel (4, 4) outside. Pixel (9, 9) is covered either way.
TEST(GraphicsPainter, MiterJoinReachesTheCornerWhereBevelCutsIt) {
  for (auto joints : {JointStyle::Miter, JointStyle::Bevel}) {
    Scene scene;
    auto shape = scene.add();
    shape->graphics().lineStyle(8, 0x0000FF, 1, LineScaleMode::Normal, CapsStyle::None, joints, 3);
    shape->graphics().moveTo(8, 30);
    shape->graphics().lineTo(8, 8);
    shape->graphics().lineTo(30, 8);
    scene.draw();
    EXPECT_EQ(scene.at(4, 4), joints == JointStyle::Miter ? kBlue : kWhite);
    EXPECT_EQ(scene.at(9, 9), kBlue);
  }
}

struct ScaleModeCase {
  LineScaleMode mode;
  std::uint32_t offCentre;  // pixel (16, 18): 2 device pixels from the centre line
};
class GraphicsPainterScaleMode : public ::testing::TestWithParam<ScaleModeCase> {};

// The centre line lands on device row 4 * 4 = 16. In Normal mode the width becomes 2 * 4 = 8 and
// covers rows 12 to 19; in None mode it stays 2 and covers rows 15 and 16, so row 18 tells them
// apart.
TEST_P(GraphicsPainterScaleMode, LineWidthScalesWithTheObjectOnlyInNormalMode) {
  Scene scene;
  auto shape = scene.add();
  shape->setScaleX(4);
  shape->setScaleY(4);
  shape->graphics().lineStyle(2, 0x0000FF, 1, GetParam().mode, CapsStyle::None);
  shape->graphics().moveTo(1, 4);
  shape->graphics().lineTo(7, 4);
  scene.draw();
  EXPECT_EQ(scene.at(16, 15), kBlue);
  EXPECT_EQ(scene.at(16, 16), kBlue);
  EXPECT_EQ(scene.at(16, 18), GetParam().offCentre);
}
INSTANTIATE_TEST_SUITE_P(Modes, GraphicsPainterScaleMode,
                         ::testing::Values(ScaleModeCase{LineScaleMode::Normal, kBlue},
                                           ScaleModeCase{LineScaleMode::None, kWhite}));

TEST(GraphicsPainter, FixedWidthLineScalesWithTheLetterboxOnly) {
  Scene scene(8, 8);
  scene.renderer.setSize(32, 32);  // the design surface at 4x
  auto shape = scene.add();
  // Halving the object must not thin the line. If it did, the width would be 2 pixels, covering
  // rows 15 and 16, and the check on row 14 would fail.
  shape->setScaleX(0.5);
  shape->setScaleY(0.5);
  shape->graphics().lineStyle(1, 0x0000FF, 1, LineScaleMode::None, CapsStyle::None);
  shape->graphics().moveTo(0, 8);
  shape->graphics().lineTo(16, 8);
  scene.draw();
  // The line is 1 design unit = 4 pixels wide, centred on pixel row 16.
  EXPECT_EQ(scene.at(8, 14), kBlue);
  EXPECT_EQ(scene.at(8, 17), kBlue);
  EXPECT_EQ(scene.at(8, 19), kWhite);
}

// Thickness 0 asks for a hairline. Centring it on 16.5 makes it cover row 16 exactly; centred on a
// pixel boundary, it would spread over two rows in paler colours.
TEST(GraphicsPainter, HairlineIsOnePixelWhateverTheScale) {
  Scene scene;
  auto shape = scene.add();
  shape->setScaleX(8);
  shape->setScaleY(8);
  shape->graphics().lineStyle(0, 0x0000FF, 1, LineScaleMode::Normal, CapsStyle::None);
  shape->graphics().moveTo(0, 2.0625);  // device row 16.5: the middle of pixel row 16
  shape->graphics().lineTo(4, 2.0625);
  scene.draw();
  EXPECT_EQ(scene.at(10, 16), kBlue);
  EXPECT_EQ(scene.at(10, 15), kWhite);
  EXPECT_EQ(scene.at(10, 17), kWhite);
}

// The style in force at each lineTo decides that segment's look, and changing it keeps the current
// point, so the blue part continues from (16, 8). Calling lineStyle with no arguments stops
// stroking, which leaves the last segment down to (28, 28) unseen.
TEST(GraphicsPainter, EachSegmentKeepsTheLineStyleItWasDrawnWith) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().moveTo(4, 8);
  shape->graphics().lineStyle(4, 0xFF0000, 1, LineScaleMode::Normal, CapsStyle::None);
  shape->graphics().lineTo(16, 8);
  shape->graphics().lineStyle(4, 0x0000FF, 1, LineScaleMode::Normal, CapsStyle::None);
  shape->graphics().lineTo(28, 8);
  shape->graphics().lineStyle();
  shape->graphics().lineTo(28, 28);
  scene.draw();
  EXPECT_EQ(scene.at(8, 8), kRed);
  EXPECT_EQ(scene.at(24, 8), kBlue);
  EXPECT_EQ(scene.at(28, 20), kWhite);
}

// A new beginFill finishes the previous fill, stroke included, before the next is painted. The
// first stroke's right side covers x 10 to 14, so pixel (12, 11) would be blue, but the second
// rectangle's interior covers it. The second stroke spans x 16 to 20 on its right side.
TEST(GraphicsPainter, FillAndStrokeInterleaveInCommandOrder) {
  Scene scene;
  auto shape = scene.add();
  auto& g = shape->graphics();
  g.lineStyle(4, 0x0000FF, 1, LineScaleMode::Normal, CapsStyle::None, JointStyle::Miter);
  g.beginFill(0xFF0000);
  g.drawRect(2, 2, 10, 10);
  g.beginFill(0x00FF00);  // the next fill covers the first one's stroke
  g.drawRect(8, 8, 10, 10);
  g.endFill();
  scene.draw();
  EXPECT_EQ(scene.at(5, 5), kRed);     // first fill
  EXPECT_EQ(scene.at(2, 6), kBlue);    // its stroke, over it
  EXPECT_EQ(scene.at(12, 11), kGreen); // its stroke under the second fill
  EXPECT_EQ(scene.at(18, 14), kBlue);  // the second fill's own stroke
}

// Starting a fill midway must not move the point that closePath returns to. If the stroke closed
// to (28, 4) instead, it would run diagonally through (16, 16) and leave pixel (4, 16) white.
TEST(GraphicsPainter, ClosePathInAFillReturnsToTheLastMove) {
  Scene scene;
  auto shape = scene.add();
  auto& g = shape->graphics();
  g.lineStyle(2, 0x0000FF, 1, LineScaleMode::Normal, CapsStyle::None);
  g.moveTo(4, 4);
  g.lineTo(28, 4);
  g.beginFill(0xFF0000);  // the fill begins at (28, 4)
  g.lineTo(28, 28);
  g.lineTo(4, 28);
  g.closePath();  // the stroke goes back to (4, 4)
  g.endFill();
  scene.draw();
  EXPECT_EQ(scene.at(4, 16), kBlue);
  EXPECT_EQ(scene.at(26, 8), kRed);
}

// The setup adjusts a fresh red to blue gradient; x is the column sampled on row 16.
struct GradientCase {
  const char* name;
  std::function<void(Gradient&)> setup;
  int x;
  std::uint32_t expected;
};
void PrintTo(const GradientCase& c, std::ostream* os) { *os << c.name; }
class GraphicsPainterGradient : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GraphicsPainterGradient, FillsWithTheGradientColourAtThePoint) {
  Scene scene;
  auto gradient = redToBlue();
  GetParam().setup(*gradient);
  auto shape = scene.add();
  shape->graphics().beginGradientFill(gradient);
  shape->graphics().drawRect(0, 0, 32, 32);
  shape->graphics().endFill();
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(GetParam().x, 16), GetParam().expected, 6));
}
// Colours are those at pixel centres. Over 32 pixels, column 16 is at 16.5 / 32 = 0.516, giving
// blue 0x84 and red 0x7B. Over 8 pixels, column 12 is at 12.5 / 8 = 1.5625: padding holds the last
// stop, repeating wraps to 0.5625, and reflecting turns back to 0.4375, which swaps the two
// channels. The matrix case stretches the default axis to the same 32 pixels.
INSTANTIATE_TEST_SUITE_P(
    Gradients, GraphicsPainterGradient,
    ::testing::Values(
        GradientCase{"start", [](Gradient& g) { g.x2 = 32; }, 0, 0xFFFB0004},
        GradientCase{"middle", [](Gradient& g) { g.x2 = 32; }, 16, 0xFF7B0084},
        GradientCase{"end", [](Gradient& g) { g.x2 = 32; }, 31, 0xFF0400FB},
        GradientCase{"matrix", [](Gradient& g) { g.matrix = Matrix::scaling(32, 1); }, 16, 0xFF7B0084},
        GradientCase{"pad", [](Gradient& g) { g.x2 = 8; }, 12, kBlue},
        GradientCase{"repeat", [](Gradient& g) { g.x2 = 8, g.spread = SpreadMethod::Repeat; }, 12, 0xFF700090},
        GradientCase{"reflect", [](Gradient& g) { g.x2 = 8, g.spread = SpreadMethod::Reflect; }, 12, 0xFF900070}),
    [](const auto& info) { return std::string(info.param.name); });

// The focus sits on the centre, so the rings are concentric. The centre of pixel (16, 16) is
// already about 0.7 of the 8 pixel radius's units out, or 9% towards blue, hence the wide
// tolerance. The other two samples lie beyond the radius and keep the last stop's colour.
TEST(GraphicsPainter, RadialGradientRunsFromTheFocusToTheRadius) {
  Scene scene;
  auto gradient = redToBlue(Gradient::Type::Radial);
  gradient->cx = gradient->fx = 16;
  gradient->cy = gradient->fy = 16;
  gradient->r = 8;
  auto shape = scene.add();
  shape->graphics().beginGradientFill(gradient);
  shape->graphics().drawRect(0, 0, 32, 32);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(16, 16), kRed, 40));
  EXPECT_EQ(scene.at(30, 30), kBlue);
  EXPECT_EQ(scene.at(2, 16), kBlue);
}

// The colour follows the gradient's own axis: column 1 is at 1.5 / 32 = 0.047, so blue is 0x0C.
// The stroke covers y 12 to 20, which leaves row 24 untouched.
TEST(GraphicsPainter, GradientStrokeColoursAlongTheLine) {
  Scene scene;
  auto gradient = redToBlue();
  gradient->x2 = 32;
  gfx::LineStyle line;
  line.thickness = 8;
  line.caps = CapsStyle::None;
  line.gradient = gradient;
  auto shape = scene.add();
  shape->graphics().lineStyle(line);
  shape->graphics().moveTo(0, 16);
  shape->graphics().lineTo(32, 16);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(1, 16), 0xFFF3000C, 6));
  EXPECT_TRUE(colourNear(scene.at(30, 16), 0xFF0C00F3, 6));
  EXPECT_EQ(scene.at(16, 24), kWhite);
}

// Half red over white keeps red at 255 and halves green and blue to 127.5; the tolerance allows
// for rounding the alpha and the result.
TEST(GraphicsPainter, FillAlphaBlendsOverWhatLiesBeneath) {
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginFill(0xFF0000, 0.5);
  shape->graphics().drawRect(0, 0, 32, 32);
  scene.draw();
  EXPECT_TRUE(colourNear(scene.at(16, 16), 0xFFFF8080, 2));
}

class GraphicsPainterBitmapFill : public ::testing::TestWithParam<bool> {};

// Each bitmap pixel becomes a 4 by 4 block, so the whole bitmap spans 8. Column 9 falls in block
// 2: repeating wraps it to block 0, red, while extending clamps it to block 1, green. Pixel (17,
// 17) is in block 4 both ways, giving red or the black last corner.
TEST_P(GraphicsPainterBitmapFill, TilesOrExtendsTheBitmap) {
  bool repeat = GetParam();
  auto bitmap = std::make_shared<BitmapData>(2, 2);
  bitmap->setPixel32(0, 0, kRed);
  bitmap->setPixel32(1, 0, kGreen);
  bitmap->setPixel32(0, 1, kBlue);
  bitmap->setPixel32(1, 1, kBlack);
  Scene scene;
  auto shape = scene.add();
  shape->graphics().beginBitmapFill({bitmap, Matrix::scaling(4, 4), repeat, false});
  shape->graphics().drawRect(0, 0, 32, 32);
  scene.draw();
  EXPECT_EQ(scene.at(1, 1), kRed);
  EXPECT_EQ(scene.at(5, 1), kGreen);
  EXPECT_EQ(scene.at(1, 5), kBlue);
  EXPECT_EQ(scene.at(9, 1), repeat ? kRed : kGreen);
  EXPECT_EQ(scene.at(17, 17), repeat ? kRed : kBlack);
}
INSTANTIATE_TEST_SUITE_P(RepeatAndPad, GraphicsPainterBitmapFill, ::testing::Bool());

// The bitmap covers 32 by 16 pixels, so row 20 stays white. With smoothing, its two colours are
// pure at columns 8 and 24 and blend between them; outside that span the edge colour holds, so
// columns 0 and 31 match in both modes.
TEST(GraphicsPainter, BitmapSmoothingBlendsNeighboursOnlyWhenOn) {
  for (bool smoothing : {false, true}) {
    auto data = std::make_shared<BitmapData>(2, 1);
    data->setPixel32(0, 0, kRed);
    data->setPixel32(1, 0, kBlue);
    Scene scene;
    auto bitmap = std::make_shared<Bitmap>(data, smoothing);
    bitmap->setScaleX(16);
    bitmap->setScaleY(16);
    scene.stage->addChild(bitmap);
    scene.draw();
    EXPECT_EQ(scene.at(0, 4), kRed);
    EXPECT_EQ(scene.at(31, 4), kBlue);
    EXPECT_EQ(scene.at(4, 20), kWhite);
    // The last column of the red half. Its centre, 15.5, is 7.5 / 16 = 47% of the way from pure
    // red to pure blue when smoothed, far from both.
    std::uint32_t edge = scene.at(15, 4);
    if (smoothing) {
      EXPECT_FALSE(colourNear(edge, kRed, 20)) << hex(edge);
      EXPECT_FALSE(colourNear(edge, kBlue, 20)) << hex(edge);
    } else {
      EXPECT_EQ(edge, kRed);
      EXPECT_EQ(scene.at(16, 4), kBlue);
    }
  }
}
