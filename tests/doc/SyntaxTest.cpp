/*
 * Checks the small parsers for colours, transform lists and lengths on their own, without a
 * document around them. Each has a table of inputs with the values they must give and a set of
 * inputs that must give no value at all. A rejected input comes back as an empty optional, so the
 * tests assert that a value is there before reading it.
 */
#include <gtest/gtest.h>

#include "platform/doc/ColorSyntax.h"
#include "platform/doc/Length.h"
#include "platform/doc/TransformSyntax.h"

namespace platform::doc {
namespace {

struct ColorCase {
  const char* text;
  // Packed as 0xRRGGBB; alpha is kept apart, from 0 to 1.
  unsigned rgb;
  double alpha;
};

// Makes GoogleTest show the input text when a case fails.
std::ostream& operator<<(std::ostream& out, const ColorCase& c) { return out << '"' << c.text << '"'; }

class ColorSyntaxCases : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorSyntaxCases, ParsesToRgbAndAlpha) {
  auto color = parseColor(GetParam().text);
  ASSERT_TRUE(color.has_value());
  EXPECT_EQ(color->rgb, GetParam().rgb);
  EXPECT_DOUBLE_EQ(color->alpha, GetParam().alpha);
}

// A short form doubles each digit, so #0a3 is 00 AA 33. Numbers out of range are clamped:
// rgb(300,-5,0) becomes 255, 0, 0. Percentages are taken of 255 and rounded, so 50% is 127.5 and
// gives 0x80. Names ignore case.
INSTANTIATE_TEST_SUITE_P(
    ColorSyntax, ColorSyntaxCases,
    ::testing::Values(ColorCase{"#fff", 0xFFFFFF, 1}, ColorCase{"#0a3", 0x00AA33, 1},
                      ColorCase{"#FF8000", 0xFF8000, 1}, ColorCase{"  #4f9bdb ", 0x4F9BDB, 1},
                      ColorCase{"red", 0xFF0000, 1}, ColorCase{"Orange", 0xFFA500, 1}, ColorCase{"navy", 0x000080, 1},
                      ColorCase{"fuchsia", 0xFF00FF, 1}, ColorCase{"silver", 0xC0C0C0, 1},
                      ColorCase{"rgb(255, 0, 128)", 0xFF0080, 1}, ColorCase{"rgb( 300 ,-5,0 )", 0xFF0000, 1},
                      ColorCase{"rgb(100%,0%,50%)", 0xFF0080, 1}, ColorCase{"rgba(0,0,255,0.5)", 0x0000FF, 0.5},
                      ColorCase{"transparent", 0x000000, 0}));

class BadColorCases : public ::testing::TestWithParam<const char*> {};

TEST_P(BadColorCases, GiveNoColour) { EXPECT_FALSE(parseColor(GetParam()).has_value()); }

// "none", "currentColor" and url(...) are valid as paints but are not colours, so this parser
// turns them down along with malformed text.
INSTANTIATE_TEST_SUITE_P(ColorSyntax, BadColorCases,
                         ::testing::Values("", "#ff", "#ggg", "#12345", "blu", "rgb(1,2)", "rgb(1,2,3",
                                           "rgb(1,2,3) x", "none", "currentColor", "url(#g)"));

struct TransformCase {
  const char* text;
  Matrix expected;
};

std::ostream& operator<<(std::ostream& out, const TransformCase& c) { return out << '"' << c.text << '"'; }

class TransformSyntaxCases : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformSyntaxCases, ComposesTheList) {
  auto matrix = parseTransform(GetParam().text);
  ASSERT_TRUE(matrix.has_value());
  const Matrix& e = GetParam().expected;
  // Compared field by field with a tolerance, since the sine and cosine of 90 or 180 degrees don't
  // come out as exact zeros.
  EXPECT_NEAR(matrix->a, e.a, 1e-12);
  EXPECT_NEAR(matrix->b, e.b, 1e-12);
  EXPECT_NEAR(matrix->c, e.c, 1e-12);
  EXPECT_NEAR(matrix->d, e.d, 1e-12);
  EXPECT_NEAR(matrix->tx, e.tx, 1e-12);
  EXPECT_NEAR(matrix->ty, e.ty, 1e-12);
}

// The rightmost entry acts on a point first, so translate(10) scale(2) moves by 10, but
// scale(2),translate(10) moves by 20. A rotation with a centre is a shift there, a turn and a
// shift back: the origin under rotate(90 10 10) goes to 20, 0. An empty list is the identity, not
// an error.
INSTANTIATE_TEST_SUITE_P(
    TransformSyntax, TransformSyntaxCases,
    ::testing::Values(TransformCase{"", {}}, TransformCase{"  ", {}},
                      TransformCase{"translate(10,20)", {1, 0, 0, 1, 10, 20}},
                      TransformCase{"translate(5)", {1, 0, 0, 1, 5, 0}}, TransformCase{"scale(2)", {2, 0, 0, 2, 0, 0}},
                      TransformCase{"scale(2 3)", {2, 0, 0, 3, 0, 0}},
                      TransformCase{"rotate(90)", {0, 1, -1, 0, 0, 0}},
                      TransformCase{"rotate(90 10 10)", {0, 1, -1, 0, 20, 0}},
                      TransformCase{"skewX(45)", {1, 0, 1, 1, 0, 0}}, TransformCase{"skewY(45)", {1, 1, 0, 1, 0, 0}},
                      TransformCase{"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
                      TransformCase{"matrix(1,2,3,4,5,6)", {1, 2, 3, 4, 5, 6}},
                      TransformCase{"translate(10) scale(2)", {2, 0, 0, 2, 10, 0}},
                      TransformCase{"scale(2),translate(10)", {2, 0, 0, 2, 20, 0}},
                      TransformCase{"translate(-5e1 .5)rotate(180)", {-1, 0, 0, -1, -50, 0.5}}));

class BadTransformCases : public ::testing::TestWithParam<const char*> {};

TEST_P(BadTransformCases, GiveNoMatrix) { EXPECT_FALSE(parseTransform(GetParam()).has_value()); }

// The number of arguments must fit the function: rotate takes one or three, so two are refused.
// The last case has valid parts, but their product, 1e616, overflows a double.
INSTANTIATE_TEST_SUITE_P(TransformSyntax, BadTransformCases,
                         ::testing::Values("translate(1,2,3)", "foo(1)", "scale()", "rotate(10", "rotate(1,2)",
                                           "translate(1)x", "matrix(1 2 3 4 5)", "translate(1,,2)", "(1)",
                                           "scale(1e308) scale(1e308)"));

TEST(TransformSyntax, RotationAboutACentreKeepsTheCentreInPlace) {
  auto matrix = parseTransform("rotate(37, 12, -4)");
  ASSERT_TRUE(matrix.has_value());
  // The centre is the one point a rotation leaves alone, so this holds for any angle and needs no
  // matrix worked out by hand.
  Point centre = matrix->apply(Point{12, -4});
  EXPECT_NEAR(centre.x, 12, 1e-9);
  EXPECT_NEAR(centre.y, -4, 1e-9);
}

struct LengthCase {
  const char* text;
  // In pixels, or the bare number before the sign when `percent` is true.
  double value;
  bool percent;
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c) { return out << '"' << c.text << '"'; }

class LengthCases : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthCases, ConvertsToPixels) {
  auto length = Length::parse(GetParam().text);
  ASSERT_TRUE(length.has_value());
  EXPECT_NEAR(length->value, GetParam().value, 1e-9);
  EXPECT_EQ(length->percent, GetParam().percent);
}

// An inch is 96 pixels, and 72pt and 25.4mm are both one inch. A percentage stays 50, as what it
// refers to is not known at this point.
INSTANTIATE_TEST_SUITE_P(Length, LengthCases,
                         ::testing::Values(LengthCase{"12", 12, false}, LengthCase{" 12px ", 12, false},
                                           LengthCase{"1in", 96, false}, LengthCase{"72pt", 96, false},
                                           LengthCase{"25.4mm", 96, false}, LengthCase{"50%", 50, true}));

TEST(Length, RejectsWhatIsNoLength) {
  // White space around a length is allowed, but not between number and unit. "nan", "inf" and
  // "1e999" are listed because common number parsers accept or overflow on them, and a length must
  // be finite.
  for (const char* text : {"", "px", "12 px", "12furlongs", "nan", "inf", "1e999"}) {
    EXPECT_FALSE(Length::parse(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace platform::doc
