// What each filter does to the pixels of what it is applied to: glows, shadows, bevels and
// colour matrices, alone and in a row.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "FilterTestSupport.h"
#include "RenderTestSupport.h"
#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/ColorAdjustment.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"

using namespace platform;
using namespace platform::testing;

namespace {

// The object of most tests: an opaque blue square covering pixels 20..43 both ways.
constexpr int kLeft = 20, kRight = 44, kMiddle = 32;

// Filters are shared as const, so a test changes an effect by making a new filter. A braced list
// cannot be forwarded through Args, which is why callers spell out the Settings type.
template <class F, class... Args>
FilterPtr make(Args&&... args) {
  return std::make_shared<const F>(std::forward<Args>(args)...);
}

// Sets the filters before drawing, so a test can read pixels as soon as the scene is built. A test
// that changes the shape afterwards has to call draw() again.
struct Square : FilterScene {
  explicit Square(std::vector<FilterPtr> filters, unsigned rgb = 0x0000FF, double alpha = 1) {
    shape = rect(rgb, kLeft, kLeft, kRight - kLeft, kRight - kLeft, alpha);
    shape->setFilters(std::move(filters));
    draw();
  }
  std::shared_ptr<Shape> shape;
};

/** Alpha along the middle row, from the first pixel right of the square outwards. */
std::vector<int> alphaOutwards(const FilterScene& scene, int edge, int y, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(scene.alpha(edge + i, y));
  return out;
}

}  // namespace

// --- GlowFilter -------------------------------------------------------------------------------

TEST(GlowFilter, OuterGlowLiesOutsideInItsColourAndFadesWithDistance) {
  // The default glow is red with a blur of 6 and a strength of 2. Its alpha has to fall at each
  // step from the edge and be gone by the fifth pixel.
  Square scene({make<GlowFilter>()});
  std::vector<int> alpha = alphaOutwards(scene, kRight, kMiddle, 5);
  EXPECT_GT(alpha[0], 150);
  EXPECT_GT(alpha[0], alpha[1]);
  EXPECT_GT(alpha[1], alpha[2]);
  EXPECT_GT(alpha[2], 0);
  EXPECT_EQ(alpha[4], 0);  // a box of 6 reaches 3 pixels
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(colourNear(scene.colour(kRight + i, kMiddle), kRed, 4)) << i;
  // The same on the other sides.
  EXPECT_EQ(scene.alpha(kLeft - 1, kMiddle), alpha[0]);
  // The first pixel outside on each side should match exactly, which catches a blur that sits half
  // a pixel off centre.
  EXPECT_EQ(scene.alpha(kMiddle, kLeft - 1), alpha[0]);
  EXPECT_EQ(scene.alpha(kMiddle, kRight), alpha[0]);
}

TEST(GlowFilter, OuterGlowLeavesAnOpaqueObjectAsItIs) {
  Square scene({make<GlowFilter>()});
  // Exact equality, including the pixels right at the edge: the glow may not tint anything the
  // opaque square covers.
  for (int x : {kLeft, kLeft + 1, kMiddle, kRight - 1}) EXPECT_EQ(scene.at(x, kMiddle), kBlue) << x;
}

TEST(GlowFilter, InnerGlowLiesOnlyInsideAlongTheEdge) {
  Square scene({make<GlowFilter>(GlowFilter::Settings{.inner = true})});
  EXPECT_EQ(scene.alpha(kRight, kMiddle), 0);
  EXPECT_EQ(scene.alpha(kLeft - 1, kMiddle), 0);
  std::uint32_t edge = scene.at(kRight - 1, kMiddle);
  // The glow colours the edge without changing its coverage, so alpha stays full while red is
  // mixed into the blue.
  EXPECT_EQ(edge >> 24, 0xFFu);
  EXPECT_GT((edge >> 16) & 0xFF, 150u);  // mostly red
  EXPECT_GT((edge >> 16) & 0xFF, (scene.at(kRight - 2, kMiddle) >> 16) & 0xFF);
  EXPECT_EQ(scene.at(kMiddle, kMiddle), kBlue);
}

// With knockout the glow must stay where it was: on the first pixel outside for an outer glow, on
// the last pixel inside for an inner one.
struct KnockoutCase {
  const char* name;
  bool inner;
  int edgeX;  ///< where the glow shows
};
std::ostream& operator<<(std::ostream& os, const KnockoutCase& c) { return os << c.name; }

class GlowKnockout : public ::testing::TestWithParam<KnockoutCase> {};

TEST_P(GlowKnockout, HidesTheObjectAndKeepsTheGlow) {
  const KnockoutCase& c = GetParam();
  Square scene({make<GlowFilter>(GlowFilter::Settings{.inner = c.inner, .knockout = true})});
  EXPECT_EQ(scene.alpha(kMiddle, kMiddle), 0);
  EXPECT_GT(scene.alpha(c.edgeX, kMiddle), 100);
  EXPECT_TRUE(colourNear(scene.colour(c.edgeX, kMiddle), kRed, 4));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GlowKnockout,
                         ::testing::Values(KnockoutCase{"outer", false, kRight},
                                           KnockoutCase{"inner", true, kRight - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlowFilter, StrengthBelowOneFadesTheGlow) {
  Square strong({make<GlowFilter>()});
  Square weak({make<GlowFilter>(GlowFilter::Settings{.strength = 0.5})});
  // Strength 0.5 is a quarter of the default 2, so four times the weak alpha should match the
  // strong one. The multiplication also multiplies the rounding error, hence the tolerance of 4.
  EXPECT_NEAR(weak.alpha(kRight, kMiddle) * 4, strong.alpha(kRight, kMiddle), 4);
}

TEST(GlowFilter, MorePassesSpreadTheGlowFurther) {
  Square one({make<GlowFilter>(GlowFilter::Settings{.quality = 1})});
  Square three({make<GlowFilter>(GlowFilter::Settings{.quality = 3})});
  // One pass of blur 6 ends three pixels out, so the sixth pixel is empty; three passes reach up
  // to nine.
  EXPECT_EQ(one.alpha(kRight + 5, kMiddle), 0);
  EXPECT_GT(three.alpha(kRight + 5, kMiddle), 0);
}

struct ScaleCase {
  const char* name;
  double objectScale;
  double windowScale;
};
std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << c.name; }

class GlowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(GlowScale, GlowIsTwiceAsWideInDevicePixelsAtTwiceTheScale) {
  const ScaleCase& c = GetParam();
  // Counts the pixels with any alpha, going right from the square's edge along its middle row. The
  // count stops at the end of the surface, so the glow needs free space there.
  auto glowWidth = [](double objectScale, double windowScale) {
    FilterScene scene(64, 64, windowScale);
    auto shape = scene.rect(0x0000FF, 0, 0, 10, 10);
    shape->setX(10);
    shape->setY(10);
    shape->setScaleX(objectScale);
    shape->setScaleY(objectScale);
    shape->setFilters({make<GlowFilter>()});
    scene.draw();
    // The position and size of the square in device pixels: at object scale 2 the edge is at 10 +
    // 20 = 30, at window scale 2 it is at (10 + 10) * 2 = 40.
    int edge = int(std::lround((10 + 10 * objectScale) * windowScale));
    int y = int(std::lround((10 + 5 * objectScale) * windowScale));
    int width = 0;
    while (edge + width < scene.pixelWidth && scene.alpha(edge + width, y) > 0) ++width;
    return width;
  };
  int once = glowWidth(1, 1);
  EXPECT_EQ(once, 3);
  // Both ways of doubling the scale should give 6 pixels, so blur is measured in the object's own
  // units and not in device pixels.
  EXPECT_EQ(glowWidth(c.objectScale, c.windowScale), 2 * once);
}

INSTANTIATE_TEST_SUITE_P(Scales, GlowScale, ::testing::Values(ScaleCase{"object", 2, 1}, ScaleCase{"window", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- DropShadowFilter -------------------------------------------------------------------------

struct OffsetCase {
  double angle;
  int shadowX, shadowY;  ///< a pixel beyond the square that the shadow covers
  int clearX, clearY;    ///< one on the opposite side that it does not
};
std::ostream& operator<<(std::ostream& os, const OffsetCase& c) { return os << c.angle << " degrees"; }

class DropShadowOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(DropShadowOffset, ShadowLiesTheDistanceAwayAtTheAngle) {
  const OffsetCase& c = GetParam();
  // Without blur the shadow has a hard edge, so the pixels can be compared exactly with black and
  // with empty.
  Square scene({make<DropShadowFilter>(DropShadowFilter::Settings{.angle = c.angle, .blurX = 0, .blurY = 0})});
  EXPECT_EQ(scene.at(c.shadowX, c.shadowY), kBlack);
  EXPECT_EQ(scene.alpha(c.clearX, c.clearY), 0);
  EXPECT_EQ(scene.at(kMiddle, kMiddle), kBlue);
}

// Angles run clockwise, as y points down: 90 puts the shadow below. The distance is 4, so at 180
// the shadow starts at kLeft - 4. At 45 each axis moves by about 2.8, which still covers kRight +
// 1 completely.
INSTANTIATE_TEST_SUITE_P(Angles, DropShadowOffset,
                         ::testing::Values(OffsetCase{0, kRight + 3, kMiddle, kLeft - 1, kMiddle},
                                           OffsetCase{90, kMiddle, kRight + 3, kMiddle, kLeft - 1},
                                           OffsetCase{180, kLeft - 4, kMiddle, kRight, kMiddle},
                                           OffsetCase{45, kRight + 1, kRight + 1, kLeft - 1, kLeft - 1}));

TEST(DropShadowFilter, ShadowEndsAtTheDistance) {
  Square scene({make<DropShadowFilter>(DropShadowFilter::Settings{.angle = 0, .blurX = 0, .blurY = 0})});
  // The square ends at pixel 43, so the shadow moved by 4 ends at 47, which is kRight + 3.
  EXPECT_EQ(scene.alpha(kRight + 3, kMiddle), 255);
  EXPECT_EQ(scene.alpha(kRight + 4, kMiddle), 0);
}

TEST(DropShadowFilter, HideObjectShowsTheWholeShadowAlone) {
  // The shadow is the square moved 4 to the right, covering 24..47. It has to be complete,
  // including the part the object would normally hide.
  Square scene(
      {make<DropShadowFilter>(DropShadowFilter::Settings{.angle = 0, .blurX = 0, .blurY = 0, .hideObject = true})});
  EXPECT_EQ(scene.at(kMiddle, kMiddle), kBlack);  // the shadow where the object was
  EXPECT_EQ(scene.at(kRight + 2, kMiddle), kBlack);
  EXPECT_EQ(scene.alpha(kLeft + 1, kMiddle), 0);  // the shadow starts 4 pixels in
}

TEST(DropShadowFilter, KnockoutCutsTheObjectOutOfTheShadow) {
  Square scene(
      {make<DropShadowFilter>(DropShadowFilter::Settings{.angle = 0, .blurX = 0, .blurY = 0, .knockout = true})});
  // The hole is the object's own outline, not the shadow's, so only the strip of shadow beyond the
  // right edge is left.
  EXPECT_EQ(scene.alpha(kMiddle, kMiddle), 0);
  EXPECT_EQ(scene.at(kRight + 2, kMiddle), kBlack);
}

TEST(DropShadowFilter, InnerShadowFallsInsideFromTheEdgeTheLightComesFrom) {
  // An inner shadow covers the part of the square that its own moved outline leaves free. Moved
  // right by 4, the outline starts at 24, so pixels 20..23 turn black and 25 stays blue.
  Square scene({make<DropShadowFilter>(DropShadowFilter::Settings{.angle = 0, .blurX = 0, .blurY = 0, .inner = true})});
  EXPECT_EQ(scene.at(kLeft + 1, kMiddle), kBlack);
  EXPECT_EQ(scene.at(kLeft + 5, kMiddle), kBlue);
  EXPECT_EQ(scene.at(kRight - 1, kMiddle), kBlue);
  EXPECT_EQ(scene.alpha(kLeft - 2, kMiddle), 0);
}

TEST(DropShadowFilter, AlphaAndStrengthScaleTheShadow) {
  Square scene({make<DropShadowFilter>(
      DropShadowFilter::Settings{.angle = 0, .alpha = 0.5, .blurX = 0, .blurY = 0, .strength = 0.5})});
  // Alpha and strength multiply: 255 * 0.5 * 0.5 is 63.75.
  EXPECT_NEAR(scene.alpha(kRight + 2, kMiddle), 64, 1);
}

// --- BevelFilter ------------------------------------------------------------------------------

struct LightCase {
  double angle;
  int litX, litY;        ///< just inside the edge the light falls on
  int shadedX, shadedY;  ///< just inside the opposite edge
};
std::ostream& operator<<(std::ostream& os, const LightCase& c) { return os << c.angle << " degrees"; }

class BevelLight : public ::testing::TestWithParam<LightCase> {};

TEST_P(BevelLight, HighlightOnTheSideTheAnglePointsFromShadowOpposite) {
  const LightCase& c = GetParam();
  Square scene({make<BevelFilter>(BevelFilter::Settings{.angle = c.angle})}, 0x808080);
  // Mid grey is about 127 away from both white and black, so the tolerance of 40 cannot be met by
  // a pixel the bevel left alone.
  EXPECT_TRUE(colourNear(scene.at(c.litX, c.litY), kWhite, 40)) << hex(scene.at(c.litX, c.litY));
  EXPECT_TRUE(colourNear(scene.at(c.shadedX, c.shadedY), kBlack, 40)) << hex(scene.at(c.shadedX, c.shadedY));
  EXPECT_EQ(scene.at(kMiddle, kMiddle), 0xFF808080);
  EXPECT_EQ(scene.alpha(kLeft - 2, kMiddle), 0);  // an inner bevel stays inside
}

// The angle is the direction the light travels, with y pointing down: at 0 it runs to the right
// and strikes the left edge, at 270 it runs upwards and strikes the bottom. At 45 it strikes both
// the left and the top edge, so that angle has two rows.
INSTANTIATE_TEST_SUITE_P(Angles, BevelLight,
                         ::testing::Values(LightCase{45, kLeft + 1, kMiddle, kRight - 2, kMiddle},
                                           LightCase{45, kMiddle, kLeft + 1, kMiddle, kRight - 2},
                                           LightCase{0, kLeft + 1, kMiddle, kRight - 2, kMiddle},
                                           LightCase{180, kRight - 2, kMiddle, kLeft + 1, kMiddle},
                                           LightCase{270, kMiddle, kRight - 2, kMiddle, kLeft + 1}));

TEST(BevelFilter, LightAlongOneAxisLeavesTheOtherEdgesAlone) {
  Square scene({make<BevelFilter>(BevelFilter::Settings{.angle = 0})}, 0x808080);
  // Light running along x meets the top and bottom edges sideways, so they should get neither
  // highlight nor shadow.
  EXPECT_EQ(scene.at(kMiddle, kLeft + 1), 0xFF808080);
  EXPECT_EQ(scene.at(kMiddle, kRight - 2), 0xFF808080);
}

TEST(BevelFilter, OuterBevelLiesOutsideTheShape) {
  Square scene({make<BevelFilter>(BevelFilter::Settings{.type = BevelType::Outer})}, 0x808080);
  EXPECT_EQ(scene.at(kLeft + 1, kMiddle), 0xFF808080);
  // The second pixel outside on the lit side and, below, on the shaded side. There is no grey
  // beneath them, so the highlight and shadow colours can be checked almost exactly.
  EXPECT_GT(scene.alpha(kLeft - 2, kMiddle), 100);
  EXPECT_TRUE(colourNear(scene.colour(kLeft - 2, kMiddle), kWhite, 3));
  EXPECT_TRUE(colourNear(scene.colour(kRight + 1, kMiddle), kBlack, 3));
}

TEST(BevelFilter, KnockoutLeavesOnlyTheBevel) {
  Square scene({make<BevelFilter>(BevelFilter::Settings{.knockout = true})}, 0x808080);
  // The middle lies beyond the reach of the bevel, so with the object cut out nothing is left
  // there.
  EXPECT_EQ(scene.alpha(kMiddle, kMiddle), 0);
  EXPECT_GT(scene.alpha(kLeft + 1, kMiddle), 200);
}

// --- ColorMatrixFilter ------------------------------------------------------------------------

TEST(ColorMatrixFilter, GreyscaleTurnsRedIntoTheGreyOfItsLuminance) {
  Square scene({make<ColorMatrixFilter>(ColorMatrixFilter::greyscale())}, 0xFF0000);
  int grey = int(std::lround(255 * ColorAdjustment::kLuminanceRed));
  // Multiplying by 0x010101 copies the grey level into all three colour bytes.
  std::uint32_t expected = 0xFF000000u | std::uint32_t(grey) * 0x010101u;
  EXPECT_TRUE(colourNear(scene.at(kMiddle, kMiddle), expected, 1)) << hex(scene.at(kMiddle, kMiddle));
  EXPECT_EQ(scene.alpha(kLeft - 2, kMiddle), 0);
}

struct AlphaCase {
  const char* name;
  ColorMatrix matrix;
  std::uint32_t straight;  ///< the expected colour without its alpha
};
std::ostream& operator<<(std::ostream& os, const AlphaCase& c) { return os << c.name; }

class ColorMatrixAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(ColorMatrixAlpha, KeepsTheObjectsAlpha) {
  const AlphaCase& c = GetParam();
  // Half alpha shows whether the matrix works on straight colour: applied to red already
  // multiplied by its alpha, the inversion would start from 128 instead of 255 and miss the
  // expected cyan.
  Square scene({make<ColorMatrixFilter>(c.matrix)}, 0xFF0000, 0.5);
  EXPECT_NEAR(scene.alpha(kMiddle, kMiddle), 128, 1);
  EXPECT_TRUE(colourNear(scene.colour(kMiddle, kMiddle), c.straight, 3)) << hex(scene.colour(kMiddle, kMiddle));
  EXPECT_EQ(scene.alpha(kLeft - 2, kMiddle), 0);
}

// Each matrix ends in the row 0, 0, 0, 1, 0, which passes alpha through. The input is red:
// inverting gives 255 - 255 = 0 for red and 255 for the other two, and the swap feeds red into the
// blue row alone.
INSTANTIATE_TEST_SUITE_P(
    Matrices, ColorMatrixAlpha,
    ::testing::Values(
        AlphaCase{"greyscale", ColorMatrixFilter::greyscale(), 0xFF363636},
        AlphaCase{"inverted", {-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0}, 0xFF00FFFF},
        AlphaCase{"channels swapped", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 0xFF0000FF}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) ch = ch == ' ' ? '_' : ch;
      return name;
    });

// --- Filters in a row -------------------------------------------------------------------------

TEST(FilterPainter, FiltersApplyInOrderEachToTheResultOfTheLast) {
  FilterPtr glow = make<GlowFilter>();
  FilterPtr grey = make<ColorMatrixFilter>(ColorMatrixFilter::greyscale());
  // Same two filters, opposite order. Here the matrix runs last and takes the colour out of the
  // glow as well.
  Square greyGlow({glow, grey});
  std::uint32_t c = greyGlow.colour(kRight, kMiddle);
  EXPECT_EQ((c >> 16) & 0xFF, c & 0xFF) << hex(c);  // the glow was greyed too
  Square redGlow({grey, glow});
  EXPECT_TRUE(colourNear(redGlow.colour(kRight, kMiddle), kRed, 4));
  // Equal red and green show that the square itself was greyed before the glow was added.
  EXPECT_EQ((redGlow.at(kMiddle, kMiddle) >> 16) & 0xFF, (redGlow.at(kMiddle, kMiddle) >> 8) & 0xFF);
}

TEST(FilterPainter, FiltersInARowHaveRoomForAllTheyAdd) {
  // The shadow of a glow reaches as far as both together.
  Square scene({make<GlowFilter>(), make<DropShadowFilter>(DropShadowFilter::Settings{
                                        .distance = 10, .angle = 0, .blurX = 0, .blurY = 0})});
  // The glow's outermost pixel is kRight + 2, and the shadow carries it 10 further. If the picture
  // only had room for the larger of the two filters, this pixel would be cut off.
  EXPECT_GT(scene.alpha(kRight + 10 + 2, kMiddle), 0);
}

TEST(FilterPainter, GlowOfAnObjectJustOffTheSurfaceReachesIn) {
  FilterScene scene;
  // The square covers pixels -20..-2, so no part of it is visible. Its glow fills -1..1, which
  // makes column 0 the second glow pixel; skipping objects whose own bounds miss the surface would
  // lose it.
  scene.rect(0x0000FF, -20, 20, 19, 20)->setFilters({make<GlowFilter>()});
  scene.draw();
  EXPECT_GT(scene.alpha(0, 30), 0);
  EXPECT_TRUE(colourNear(scene.colour(0, 30), kRed, 4));
}

TEST(FilterPainter, ReachGrowsWithTheTransformAndAddsUp) {
  std::vector<FilterPtr> glow{make<GlowFilter>()};
  EXPECT_EQ(FilterPainter::deviceReach(glow, {}).x, 3);
  // Reach is worked out per axis, so stretching x alone doubles it there and leaves y at 3.
  EXPECT_EQ(FilterPainter::deviceReach(glow, Matrix::scaling(2, 1)).x, 6);
  EXPECT_EQ(FilterPainter::deviceReach(glow, Matrix::scaling(2, 1)).y, 3);
  std::vector<FilterPtr> two{make<GlowFilter>(), make<GlowFilter>()};
  EXPECT_EQ(FilterPainter::deviceReach(two, {}).x, 6);
  std::vector<FilterPtr> inner{make<GlowFilter>(GlowFilter::Settings{.inner = true})};
  // An inner glow never draws outside the object and so needs no extra room.
  EXPECT_EQ(FilterPainter::deviceReach(inner, {}).x, 0);
  std::vector<FilterPtr> far{make<DropShadowFilter>(DropShadowFilter::Settings{.distance = 1e9})};
  // The cap keeps a huge distance from demanding a picture of that size.
  EXPECT_EQ(FilterPainter::deviceReach(far, {}).x, FilterPainter::kMaxReach);
}

// --- Settings ---------------------------------------------------------------------------------

TEST(GlowFilter, SettingsOutsideTheirRangesAreBroughtIntoThem) {
  // Each setting is brought to the nearest end of its range without an error, so callers may pass
  // rough values: a blur of 300 becomes 255, a quality of 7 becomes 3 and a quality of 0 becomes
  // 1.
  GlowFilter glow({.alpha = 2, .blurX = -3, .blurY = 300, .strength = -1, .quality = 7});
  EXPECT_EQ(glow.settings().alpha, 1);
  EXPECT_EQ(glow.settings().blurX, 0);
  EXPECT_EQ(glow.settings().blurY, 255);
  EXPECT_EQ(glow.settings().strength, 0);
  EXPECT_EQ(glow.settings().quality, 3);
  EXPECT_EQ(GlowFilter({.quality = 0}).settings().quality, 1);
}

TEST(GlowFilter, NumbersThatAreNotFiniteAreRefused) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN compares false with every number, so it has no nearest limit to be moved to; the
  // constructor throws instead. Infinity is refused in the same way, though a merely large
  // distance is accepted.
  EXPECT_THROW(GlowFilter({.blurX = nan}), std::invalid_argument);
  EXPECT_THROW(DropShadowFilter({.distance = std::numeric_limits<double>::infinity()}), std::invalid_argument);
  EXPECT_THROW(BevelFilter({.angle = nan}), std::invalid_argument);
  ColorMatrix m = ColorMatrixFilter::identity();
  m[4] = nan;
  // The braces matter: ColorMatrixFilter(m) as a statement would declare a new variable named m
  // instead of building a filter from the matrix.
  EXPECT_THROW(ColorMatrixFilter{m}, std::invalid_argument);
}

TEST(GlowFilter, DefaultsAreThoseOfTheClassicPlayer) {
  GlowFilter::Settings glow = GlowFilter().settings();
  EXPECT_EQ(glow.color, 0xFF0000u);
  EXPECT_EQ(glow.blurX, 6);
  EXPECT_EQ(glow.strength, 2);
  DropShadowFilter::Settings shadow = DropShadowFilter().settings();
  EXPECT_EQ(shadow.distance, 4);
  EXPECT_EQ(shadow.angle, 45);
  EXPECT_EQ(shadow.blurX, 4);
  BevelFilter::Settings bevel = BevelFilter().settings();
  EXPECT_EQ(bevel.highlightColor, 0xFFFFFFu);
  EXPECT_EQ(bevel.type, BevelType::Inner);
}

TEST(DropShadowFilter, PaddingIsTheBlursReachPlusTheDistance) {
  // The distance of 4 plus the reach of a blur of 4, which is 2. The full distance is counted
  // whatever the angle.
  EXPECT_EQ(DropShadowFilter().padding(), 4 + 2);
  EXPECT_EQ(GlowFilter().padding(), 3);
  // The wider of the two blurs decides: 12 reaches 6 per pass, and two passes make 12, while the
  // blur of 4 would need only 4.
  EXPECT_EQ(GlowFilter({.blurX = 12, .blurY = 4, .quality = 2}).padding(), 12);
  EXPECT_EQ(GlowFilter({.inner = true}).padding(), 0);
  EXPECT_EQ(ColorMatrixFilter().padding(), 0);
}

TEST(FilterPainter, ExtremeSettingsStayWithinThePicture) {
  // Blurs far wider than the picture, moves far beyond it: drawn without reading or writing
  // outside the picture (the sanitizer build watches), the object still shown.
  FilterScene scene(64, 64, 4);
  auto shape = scene.rect(0x0000FF, 22, 22, 20, 20);
  // This first chain has no pixel checks; it is there to push large blurs, a far offset and a
  // negative distance through each kind of filter in turn.
  shape->setFilters({make<GlowFilter>(GlowFilter::Settings{.blurX = 255, .blurY = 255, .quality = 3}),
                     make<DropShadowFilter>(DropShadowFilter::Settings{.distance = 1e7, .blurX = 255}),
                     make<BevelFilter>(BevelFilter::Settings{.distance = -50, .blurY = 200, .type = BevelType::Full}),
                     make<GlowFilter>(GlowFilter::Settings{.blurX = 100, .inner = true, .knockout = true}),
                     make<ColorMatrixFilter>(ColorMatrixFilter::greyscale())});
  scene.draw();
  // Replaces the whole chain, so the pixels checked below come from a single very wide glow around
  // a square that is blue again.
  shape->setFilters({make<GlowFilter>(GlowFilter::Settings{.blurX = 255, .blurY = 255})});
  scene.draw();
  EXPECT_EQ(scene.at(32 * 4, 32 * 4), kBlue);
  EXPECT_GT(scene.alpha(22 * 4 - 80, 32 * 4), 0);  // a box of 1020 device pixels
}
