/*
 * Checks the shapes and filters that VisualUtil hands out. Shapes are judged by their recorded
 * drawing commands: the helper below extracts the fills or line styles, and the tests compare
 * colour, opacity and scaling. Filters are judged by their settings, with the coloured glows
 * measured against the default glow. The grayscale filter is checked through its matrix.
 */
#include "core/utils/VisualUtil.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/display/filters/ColorAdjustment.h"

namespace gr::vop {
namespace {

using namespace platform::gfx;

// Commands are held in a variant, so get_if yields null for other kinds and they are skipped.
// Matches are copied out in drawing order.
template <class T>
std::vector<T> commandsOf(const platform::Shape& shape) {
  std::vector<T> found;
  for (const auto& command : shape.graphics().commands())
    if (auto* typed = std::get_if<T>(&command)) found.push_back(*typed);
  return found;
}

}  // namespace

TEST(VisualUtil, RectIsFilledWithoutOutline) {
  auto rect = VisualUtil::getRect(100, 50, 0x4F9BDB, 0.5);
  EXPECT_EQ(commandsOf<SolidFill>(*rect), std::vector<SolidFill>{(SolidFill{0x4F9BDB, 0.5})});
  // A line style command may be present as long as it draws no line; having none at all passes
  // too.
  for (const auto& style : commandsOf<LineStyle>(*rect)) EXPECT_FALSE(style.hasLine());
  EXPECT_EQ(rect->graphics().bounds(), (platform::Rectangle{0, 0, 100, 50}));
}

TEST(VisualUtil, BorderIsAnUnfilledOutlineThatDoesNotScale) {
  auto border = VisualUtil::getBorder(1024, 768, 3, 0x4F9BDB);
  auto styles = commandsOf<LineStyle>(*border);
  // Stops the test before styles[0] is read from an empty list.
  ASSERT_EQ(styles.size(), 1u);
  EXPECT_EQ(styles[0].thickness, 3);
  EXPECT_EQ(styles[0].color, 0x4F9BDBu);
  EXPECT_EQ(styles[0].alpha, 1);
  // Without a scale mode the line keeps its thickness when the shape is stretched.
  EXPECT_EQ(styles[0].scaleMode, platform::LineScaleMode::None);
  EXPECT_TRUE(commandsOf<SolidFill>(*border).empty());
}

TEST(VisualUtil, RectWithBorderHasAScalingWhiteLineByDefault) {
  auto shape = VisualUtil::getRectWithBorder(10, 20);
  auto styles = commandsOf<LineStyle>(*shape);
  ASSERT_EQ(styles.size(), 1u);
  EXPECT_EQ(styles[0].thickness, 2);
  EXPECT_EQ(styles[0].color, 0xFFFFFFu);
  EXPECT_EQ(styles[0].scaleMode, platform::LineScaleMode::Normal);
  EXPECT_EQ(commandsOf<SolidFill>(*shape), std::vector<SolidFill>{(SolidFill{0x000000, 1})});
}

TEST(VisualUtil, GlowsDifferFromTheDefaultOnlyInColourAndBlur) {
  const auto& base = VisualUtil::GF->settings();
  EXPECT_EQ(base.color, 0xFF0000u);
  EXPECT_EQ(base.blurX, 6);
  EXPECT_EQ(base.strength, 2);
  struct Case {
    const platform::GlowFilter* glow;
    unsigned color;
  };
  // The red glow has the same colour as the default one, so its blur of 12 against 6 is what sets
  // it apart.
  for (const Case& c : {Case{VisualUtil::BLUE_GF.get(), 0x0033FF}, Case{VisualUtil::RED_GF.get(), 0xFF0000},
                        Case{VisualUtil::GREEN_GF.get(), 0x00FF00}}) {
    const auto& s = c.glow->settings();
    EXPECT_EQ(s.color, c.color);
    EXPECT_EQ(s.alpha, 1);
    EXPECT_EQ(s.blurX, 12);
    EXPECT_EQ(s.blurY, 12);
    // These are compared with the default glow rather than with literals, so a change to the
    // default must reach the coloured glows as well.
    EXPECT_EQ(s.strength, base.strength);
    EXPECT_EQ(s.quality, base.quality);
    EXPECT_EQ(s.inner, base.inner);
    EXPECT_EQ(s.knockout, base.knockout);
  }
}

TEST(VisualUtil, ShadowAndBevelKeepThePlatformDefaults) {
  const auto& shadow = VisualUtil::DSF->settings();
  EXPECT_EQ(shadow.distance, 4);
  EXPECT_EQ(shadow.angle, 45);
  EXPECT_FALSE(shadow.inner);
  EXPECT_FALSE(shadow.hideObject);
  const auto& bevel = VisualUtil::BF->settings();
  EXPECT_EQ(bevel.highlightColor, 0xFFFFFFu);
  EXPECT_EQ(bevel.shadowColor, 0x000000u);
  EXPECT_EQ(bevel.type, platform::BevelType::Inner);
}

TEST(VisualUtil, GrayscaleFilterGivesEveryChannelTheSameSumAndIsShared) {
  const auto& filter = VisualUtil::grayscaleFilter();
  // Compares pointers: a second call must return the same filter object.
  EXPECT_EQ(filter, VisualUtil::grayscaleFilter());
  const platform::ColorMatrix& m = filter->matrix();
  // The matrix has four rows of five, for red, green, blue and alpha. Rows 1 and 2 must repeat row
  // 0, so m[5] and m[10] equal m[0].
  for (int row = 1; row < 3; ++row)
    for (int column = 0; column < 5; ++column) EXPECT_NEAR(m[row * 5 + column], m[column], 1e-12);
  // Weights that add up to 1, with no offset, keep white at 255 and leave existing greys
  // unchanged.
  EXPECT_NEAR(m[0] + m[1] + m[2], 1, 1e-12);
  EXPECT_EQ(m[3], 0);
  EXPECT_EQ(m[4], 0);
  // The last row takes alpha from alpha alone, so transparency is preserved.
  EXPECT_EQ((std::vector<double>(m.begin() + 15, m.end())), (std::vector<double>{0, 0, 0, 1, 0}));
}

}  // namespace gr::vop
