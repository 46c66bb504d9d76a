/*
 * Checks how style reaches an element: from its own attributes, from its style attribute and from
 * the groups around it. The parser resolves inheritance, so tests read finished values from the
 * element found by id. Properties that don't inherit are checked on a parent and its child
 * together, and the last test combines two styles by hand, as for a symbol and its instance.
 */
#include <gtest/gtest.h>

#include "tests/doc/DocumentFixture.h"

namespace platform::doc {
namespace {

using StyleInheritance = testing::DocumentFixture;

TEST_F(StyleInheritance, GroupsPassInheritedPropertiesDown) {
  auto document = parseBody(R"svg(<g id="outer" fill="red" stroke="#00f" style="stroke-width:3; stroke-linecap: round"
  opacity="0.5" font-family="'Comic Neue', sans-serif" font-size="20">
  <g fill-opacity="50%" stroke-linejoin="bevel"><rect id="inner" width="1" height="1"/></g>
  <rect id="green" fill="green" width="1" height="1"/>
  <text id="t" font-weight="bold" text-anchor="middle">A</text>
</g>)svg");
  // Two groups contribute here: the outer one gives fill and stroke, the unnamed inner one fill
  // opacity and line join.
  auto* inner = find(document, "inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->style.fill, Paint::solid({0xFF0000, 1}));
  // Percentages are stored as fractions, so 50% is 0.5.
  EXPECT_DOUBLE_EQ(inner->style.fillOpacity, 0.5);
  EXPECT_EQ(inner->style.stroke, Paint::solid({0x0000FF, 1}));
  EXPECT_DOUBLE_EQ(inner->style.strokeWidth, 3);
  EXPECT_EQ(inner->style.lineCap, LineCap::Round);
  EXPECT_EQ(inner->style.lineJoin, LineJoin::Bevel);
  EXPECT_DOUBLE_EQ(inner->opacity, 1) << "opacity belongs to the group, not to its content";
  EXPECT_DOUBLE_EQ(find(document, "outer")->opacity, 0.5);
  EXPECT_EQ(find(document, "green")->style.fill, Paint::solid({0x008000, 1}));
  auto* text = find(document, "t");
  // The quotes around a family name are dropped, the comma separated list is kept.
  EXPECT_EQ(text->style.fontFamily, "Comic Neue, sans-serif");
  EXPECT_DOUBLE_EQ(text->style.fontSize, 20);
  // The keyword bold is stored as its numeric weight.
  EXPECT_EQ(text->style.fontWeight, 700);
  EXPECT_EQ(text->style.textAnchor, TextAnchor::Middle);
}

TEST_F(StyleInheritance, TheStyleAttributeWinsOverPresentationAttributes) {
  auto document = parseBody(R"svg(<rect id="r" fill="red" style="fill:#0000ff !important;stroke-miterlimit:8"
  stroke-miterlimit="2" width="1" height="1"/>)svg");
  auto* rect = find(document, "r");
  // "!important" is accepted after a value and must not spoil the colour before it.
  EXPECT_EQ(rect->style.fill, Paint::solid({0x0000FF, 1}));
  EXPECT_DOUBLE_EQ(rect->style.miterLimit, 8);
}

TEST_F(StyleInheritance, DefaultsAreBlackFillAndNoStroke) {
  auto document = parseBody(R"svg(<path id="p" d="M0 0 L1 1"/>)svg");
  auto* path = find(document, "p");
  EXPECT_EQ(path->style.fill, Paint::solid({0x000000, 1}));
  EXPECT_TRUE(path->style.stroke.isNone());
  EXPECT_DOUBLE_EQ(path->style.strokeWidth, 1);
  EXPECT_EQ(path->style.fillRule, FillRule::NonZero);
  // `specified` has a bit for each property that was set, so a default black fill can be told from
  // a black fill that was written out.
  EXPECT_EQ(path->style.specified, 0u);
}

TEST_F(StyleInheritance, VisibilityInheritsAndCanBeTurnedBackOn) {
  auto document = parseBody(R"svg(<g visibility="hidden"><rect id="hidden" width="1" height="1"/>
<rect id="shown" visibility="visible" width="1" height="1"/></g>
<rect id="none" style="display:none" width="1" height="1"/>)svg");
  EXPECT_FALSE(find(document, "hidden")->style.visible);
  EXPECT_TRUE(find(document, "shown")->style.visible);
  // display and visibility are kept apart: a child can turn visibility back on inside a hidden
  // group, as `shown` does, so a hidden element still counts as displayed.
  EXPECT_FALSE(find(document, "none")->displayed);
  EXPECT_TRUE(find(document, "hidden")->displayed);
}

TEST_F(StyleInheritance, NonScalingStrokeAndBlendModeStayOnTheirElement) {
  auto document = parseBody(R"svg(<g id="g" vector-effect="non-scaling-stroke" style="mix-blend-mode:multiply">
<path id="p" d="M0 0" fill-rule="evenodd"/></g>
<path id="q" d="M0 0" style="vector-effect:non-scaling-stroke"/>)svg");
  EXPECT_EQ(find(document, "g")->blendMode, BlendMode::Multiply);
  // Blending applies to the group as a whole; if its children inherited the mode, they would be
  // blended twice.
  EXPECT_EQ(find(document, "p")->blendMode, BlendMode::Normal);
  EXPECT_FALSE(find(document, "p")->style.nonScalingStroke);
  EXPECT_TRUE(find(document, "q")->style.nonScalingStroke);
  EXPECT_EQ(find(document, "p")->style.fillRule, FillRule::EvenOdd);
}

TEST_F(StyleInheritance, SymbolContentDoesNotInheritFromWhereTheSymbolSits) {
  auto document = parseBody(R"svg(<g fill="red"><symbol id="S" stroke="blue"><rect id="r" width="1" height="1"/></symbol></g>)svg");
  auto* rect = find(document, "r");
  // The red group around the symbol has no effect, so the fill is the default black. The symbol's
  // own blue stroke does pass down to its content.
  EXPECT_EQ(rect->style.fill, Paint::solid({0x000000, 1}));
  EXPECT_EQ(rect->style.stroke, Paint::solid({0x0000FF, 1}));
}

TEST_F(StyleInheritance, UnderTakesFromTheInstanceWhatTheSymbolLeftOpen) {
  Style inside;
  inside.stroke = Paint::solid({0x00FF00, 1});
  // No parser runs here, so the bits are set by hand along with the values they stand for.
  inside.specified = Style::StrokeProperty;
  Style instance;
  instance.fill = Paint::solid({0xFF0000, 1});
  instance.stroke = Paint::solid({0x0000FF, 1});
  instance.strokeWidth = 4;
  instance.specified = Style::FillProperty | Style::StrokeProperty | Style::StrokeWidthProperty;
  // The stroke is set on both sides and the symbol's green wins over the instance's blue. Fill and
  // stroke width are not marked inside, so red and 4 come from the instance.
  Style seen = inside.under(instance);
  EXPECT_EQ(seen.fill, instance.fill);
  EXPECT_EQ(seen.stroke, inside.stroke);
  EXPECT_DOUBLE_EQ(seen.strokeWidth, 4);
}

}  // namespace
}  // namespace platform::doc
