/*
 * Checks how gradients are read from a document and how fills and strokes refer to them. Most
 * tests parse one shared snippet and then look at a single side of it: references, stops,
 * inheritance through href, or the radial focus. The last two build their own input, for
 * references that lead nowhere and for href chains that are too long.
 */
#include <gtest/gtest.h>

#include "tests/doc/DocumentFixture.h"

namespace platform::doc {
namespace {

using Gradients = testing::DocumentFixture;

// The order matters here. The rect uses both gradients before they are defined, `derived` relies
// on `base` for its stops, and `glow` sits in a plain group instead of in defs, so references must
// be resolved without regard to position.
constexpr const char* kGradients = R"svg(<rect id="early" fill="url(#derived)" stroke="url('#glow') red" width="1" height="1"/>
<defs>
  <linearGradient id="base" spreadMethod="reflect">
    <stop offset="0" stop-color="#f00"/>
    <stop offset="60%" style="stop-color:blue;stop-opacity:.5"/>
    <stop offset="0.4" stop-color="lime"/>
  </linearGradient>
  <linearGradient id="derived" xlink:href="#base" xmlns:xlink="http://www.w3.org/1999/xlink"
     x1="0" y1="0" x2="0" y2="100%" gradientTransform="rotate(90)"/>
</defs>
<g><radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="50%" cy="100" r="10" fx="5">
  <stop offset="0" stop-color="white"/><stop offset="1" stop-color="white" stop-opacity="0"/>
</radialGradient></g>
<radialGradient id="glow2" href="#glow" r="20"/>)svg";

TEST_F(Gradients, FillsReferToGradientsDefinedAnywhere) {
  auto document = parseBody(kGradients);
  auto* rect = find(document, "early");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->style.fill, Paint::gradientRef("derived"));
  EXPECT_EQ(rect->style.stroke, Paint::gradientRef("glow"));
  // The streamed message is evaluated only when the expectation fails, and then the list has a
  // front element.
  EXPECT_TRUE(document.diagnostics.empty()) << document.diagnostics.front().toString();
}

TEST_F(Gradients, StopsAreClampedInOrderWithTheirOpacity) {
  auto document = parseBody(kGradients);
  auto* base = document.findGradient("base");
  ASSERT_NE(base, nullptr);
  ASSERT_EQ(base->stops.size(), 3u);
  EXPECT_EQ(base->stops[0], (Gradient::Stop{0, {0xFF0000, 1}}));
  EXPECT_EQ(base->stops[1], (Gradient::Stop{0.6, {0x0000FF, 0.5}}));
  // The third stop is written as 0.4 but follows one at 60%, so it is raised to 0.6.
  EXPECT_EQ(base->stops[2], (Gradient::Stop{0.6, {0x00FF00, 1}})) << "an offset never goes back";
  EXPECT_EQ(base->spread, Gradient::Spread::Reflect);
}

TEST_F(Gradients, HrefInheritsStopsAndUnsetAttributes) {
  auto document = parseBody(kGradients);
  auto* derived = document.findGradient("derived");
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->stops, document.findGradient("base")->stops);
  EXPECT_EQ(derived->spread, Gradient::Spread::Reflect);
  // Neither gradient sets gradientUnits, so the default applies, and y2="100%" becomes the
  // fraction 1 of the box.
  EXPECT_EQ(derived->units, Gradient::Units::ObjectBoundingBox);
  EXPECT_DOUBLE_EQ(derived->x2, 0);
  EXPECT_DOUBLE_EQ(derived->y2, 1);
  // rotate(90) has cosine 0 and sine 1, giving a = 0, b = 1, c = -1; the tolerance absorbs the
  // rounding of pi.
  EXPECT_NEAR(derived->transform.a, 0, 1e-12);
  EXPECT_NEAR(derived->transform.b, 1, 1e-12);
  EXPECT_NEAR(derived->transform.c, -1, 1e-12);

  auto* glow2 = document.findGradient("glow2");
  ASSERT_NE(glow2, nullptr);
  EXPECT_EQ(glow2->type, Gradient::Type::Radial);
  EXPECT_EQ(glow2->units, Gradient::Units::UserSpaceOnUse);
  EXPECT_DOUBLE_EQ(glow2->r, 20);
  // Inherited from `glow` along with its units: 50% of the 1024 wide viewport is 512. The radius
  // of 20 is its own and replaces the inherited 10.
  EXPECT_DOUBLE_EQ(glow2->cx, 512);
  EXPECT_EQ(glow2->stops.size(), 2u);
}

TEST_F(Gradients, RadialFocusDefaultsToTheCentre) {
  auto document = parseBody(kGradients);
  auto* glow = document.findGradient("glow");
  EXPECT_DOUBLE_EQ(glow->cx, 512) << "userSpaceOnUse percentages are of the viewport";
  EXPECT_DOUBLE_EQ(glow->cy, 100);
  EXPECT_DOUBLE_EQ(glow->fx, 5);
  // `glow` sets fx but not fy, so fy takes the value of cy, 100, independently of fx.
  EXPECT_DOUBLE_EQ(glow->fy, 100);
  EXPECT_EQ(glow->stops[1].color, (Color{0xFFFFFF, 0}));
}

TEST_F(Gradients, AMissingGradientFallsBackToTheGivenColourOrNone) {
  auto document = parseBody(R"svg(<rect id="a" fill="url(#nope) #0f0" width="1" height="1"/>
<rect id="b" fill="url(#nope)" width="1" height="1"/>)svg");
  // The colour after the url is the fallback; without one, as in `b`, the paint is none. Both
  // cases are still reported.
  EXPECT_EQ(find(document, "a")->style.fill, Paint::solid({0x00FF00, 1}));
  EXPECT_TRUE(find(document, "b")->style.fill.isNone());
  EXPECT_TRUE(hasDiagnostic(document, 2, "missing gradient '#nope'"));
  EXPECT_TRUE(hasDiagnostic(document, 3, "missing gradient '#nope'"));
}

TEST_F(Gradients, LongHrefChainsAreCut) {
  // g0 -> g1 -> ... -> g39, stops only at the far end.
  std::string body;
  for (int i = 0; i < 39; ++i) {
    body += "<linearGradient id=\"g" + std::to_string(i) + "\" href=\"#g" + std::to_string(i + 1) + "\"/>";
  }
  body += R"svg(<linearGradient id="g39"><stop offset="0" stop-color="red"/></linearGradient>)svg";
  auto document = parseBody(body);
  EXPECT_TRUE(hasDiagnostic(document, 2, "chain longer than 16 links"));
  EXPECT_TRUE(document.findGradient("g0")->stops.empty());
  // g30 is 9 links from the stops at g39, within the limit of 16, while g0 is 39 links away and
  // ends up with no stops.
  EXPECT_EQ(document.findGradient("g30")->stops.size(), 1u);
}

}  // namespace
}  // namespace platform::doc
