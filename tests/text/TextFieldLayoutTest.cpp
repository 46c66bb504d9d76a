/*
 * Checks the geometry a text field reports: character boxes, line metrics, hit tests, wrapping,
 * alignment and the caret. Coordinates are the field's own, with a gutter of 2 inside the box, so
 * a box 200 wide leaves 196 for a line. Most tests compare measurements with each other rather
 * than with fixed pixel values, which depend on the fonts. Two parameterized suites add an
 * alignment formula and a comparison of the character boxes with those asked of Pango one at a
 * time. Further tests change a field after measuring it, so that stale results would show.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using namespace platform;
using namespace platform::testing;

namespace {

class TextFieldLayout : public PinnedFontsTest {};

// Seven Greek letters of two bytes, a space and a digit: 16 bytes but 9 characters, so an index
// that counts bytes shows up at once.
const char* kUnit = "Ενότητα 1";

}  // namespace

TEST_F(TextFieldLayout, GreekTextCountsCharactersNotBytes) {
  auto field = makeField(kUnit);
  EXPECT_EQ(field->text().size(), 16u);
  EXPECT_EQ(field->length(), 9);
}

TEST_F(TextFieldLayout, CharacterBoxesAdvanceLeftToRightOnOneLine) {
  auto field = makeField(kUnit);
  ASSERT_EQ(field->numLines(), 1);
  TextLineMetrics line = field->getLineMetrics(0);
  Rectangle first = field->getCharBoundaries(0);
  EXPECT_DOUBLE_EQ(first.x, 2);  // the gutter
  for (int i = 0; i < field->length(); ++i) {
    Rectangle box = field->getCharBoundaries(i);
    EXPECT_FALSE(box.isEmpty()) << i;
    EXPECT_GE(box.y, line.y - 1e-6) << i;
    EXPECT_LE(box.bottom(), line.y + line.height + 1e-6) << i;
    if (i > 0) {
      Rectangle before = field->getCharBoundaries(i - 1);
      // Each box begins where the one before it ends, without gap or overlap.
      EXPECT_NEAR(box.x, before.right(), 1e-6) << i;
    }
  }
  // The text width runs from the first box to the last and leaves out the gutters.
  EXPECT_NEAR(field->getCharBoundaries(8).right() - first.x, field->textWidth(), 1e-6);
}

TEST_F(TextFieldLayout, CharBoundariesOutsideTheTextAreEmpty) {
  auto field = makeField(kUnit);
  // The last character has index 8; 9 is the length and is already outside.
  for (int i : {-1, 9, 100}) EXPECT_EQ(field->getCharBoundaries(i), Rectangle{}) << i;
  EXPECT_EQ(makeField("")->getCharBoundaries(0), Rectangle{});
}

TEST_F(TextFieldLayout, CharIndexAtPointFindsEachCharacterInsideItsBox) {
  auto field = makeField(kUnit);
  for (int i = 0; i < field->length(); ++i) {
    Rectangle box = field->getCharBoundaries(i);
    EXPECT_EQ(field->getCharIndexAtPoint(box.x + box.width / 2, box.y + box.height / 2), i);
    // A point just inside the top left corner belongs to this character and not to its left
    // neighbour.
    EXPECT_EQ(field->getCharIndexAtPoint(box.x + 0.1, box.y + 0.1), i);
  }
}

TEST_F(TextFieldLayout, CharIndexAtPointIsMinusOneWhereNoCharacterIs) {
  auto field = makeField(kUnit, 300, 100);
  // The box is far larger than the text, so the points to the right and below still lie within the
  // field and only miss the characters.
  Rectangle last = field->getCharBoundaries(8);
  double midY = last.y + last.height / 2;
  EXPECT_EQ(field->getCharIndexAtPoint(last.right() + 5, midY), -1);    // right of the text
  EXPECT_EQ(field->getCharIndexAtPoint(1, midY), -1);                   // in the gutter
  EXPECT_EQ(field->getCharIndexAtPoint(last.x, last.bottom() + 5), -1);  // below the last line
  EXPECT_EQ(field->getCharIndexAtPoint(-10, -10), -1);
  EXPECT_EQ(makeField("")->getCharIndexAtPoint(3, 3), -1);
}

TEST_F(TextFieldLayout, WordWrapBreaksLinesThatDoNotFit) {
  auto field = makeField("Ενότητα ένα και δύο και τρία", 80, 200);
  EXPECT_EQ(field->numLines(), 1);
  // 76 is the width of 80 less both gutters; without wrapping the single line may run past it.
  EXPECT_GT(field->textWidth(), 76);
  field->setWordWrap(true);
  EXPECT_GT(field->numLines(), 2);
  EXPECT_LE(field->textWidth(), 76);
  for (int i = 1; i < field->numLines(); ++i) {
    EXPECT_GT(field->getLineMetrics(i).y, field->getLineMetrics(i - 1).y);
    EXPECT_DOUBLE_EQ(field->getLineMetrics(i).x, 2);
  }
  EXPECT_EQ(field->getLineIndexOfChar(0), 0);
  EXPECT_EQ(field->getLineIndexOfChar(field->length() - 1), field->numLines() - 1);
}

TEST_F(TextFieldLayout, LineBreaksStartNewLinesWithoutWrapping) {
  auto field = makeField("α\nβ\rγ");
  EXPECT_EQ(field->numLines(), 3);
  // Both breaks count as characters, so γ has index 4, and the lone carriage return opens a line
  // just as the line feed does.
  EXPECT_EQ(field->length(), 5);
  EXPECT_EQ(field->getLineIndexOfChar(4), 2);
}

namespace {

// One alignment with the share of the free width expected to the left of the line.
struct AlignCase {
  const char* name;
  TextAlign align;
  bool wordWrap;
  double factor;  // a line of width w starts at 2 + factor * (196 - w) in a 200-wide box
  // GoogleTest finds this by argument type and prints the case's name in its messages instead of
  // the raw bytes.
  friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }
};

class TextFieldAlignment : public PinnedFontsTest, public ::testing::WithParamInterface<AlignCase> {};

}  // namespace

TEST_P(TextFieldAlignment, AlignmentMovesTheLineInTheBox) {
  auto field = makeField("Ενότητα", 200, 40);
  field->setWordWrap(GetParam().wordWrap);
  TextFormat f;
  f.align = GetParam().align;
  field->setTextFormat(f);
  TextLineMetrics line = field->getLineMetrics(0);
  EXPECT_NEAR(line.x, 2 + GetParam().factor * (196 - line.width), 0.01);
  EXPECT_NEAR(field->getCharBoundaries(0).x, line.x, 0.01);
}

// The one line of the justified case is also the last of its paragraph, so it is not stretched and
// its factor is 0. The names become part of the test names and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TextFieldAlignment,
                         ::testing::Values(AlignCase{"Left", TextAlign::Left, false, 0},
                                           AlignCase{"Center", TextAlign::Center, false, 0.5},
                                           AlignCase{"Right", TextAlign::Right, false, 1},
                                           AlignCase{"CenterWrapped", TextAlign::Center, true, 0.5},
                                           AlignCase{"RightWrapped", TextAlign::Right, true, 1},
                                           AlignCase{"JustifyLastLineLeft", TextAlign::Justify, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFieldLayout, CenteredLineWiderThanTheBoxStartsAtTheGutter) {
  auto field = makeField("Ενότητα ένα και δύο", 40, 40);
  TextFormat f;
  f.align = TextAlign::Center;
  field->setTextFormat(f);
  EXPECT_NEAR(field->getLineMetrics(0).x, 2, 0.01);
}

TEST_F(TextFieldLayout, TextWidthGrowsWithTheText) {
  auto field = makeField("");
  EXPECT_EQ(field->textWidth(), 0);
  double previous = 0;
  for (const char* t : {"Ε", "Εν", "Ενό", "Ενότητα", "Ενότητα 1"}) {
    field->setText(t);
    EXPECT_GT(field->textWidth(), previous) << t;
    previous = field->textWidth();
  }
}

TEST_F(TextFieldLayout, LineMetricsAddUpAndLeadingSpacesLines) {
  auto field = makeField("α\nβ", 200, 100);
  TextLineMetrics first = field->getLineMetrics(0);
  EXPECT_GT(first.ascent, 0);
  EXPECT_GT(first.descent, 0);
  // The height of a line includes its leading, which is why adding leading pushes down the next
  // line.
  EXPECT_DOUBLE_EQ(first.height, first.ascent + first.descent + first.leading);
  double secondY = field->getLineMetrics(1).y;
  TextFormat f;
  f.leading = 10;
  field->setTextFormat(f);
  EXPECT_DOUBLE_EQ(field->getLineMetrics(0).leading, 10);
  EXPECT_NEAR(field->getLineMetrics(1).y, secondY + 10, 0.01);
  // There are two lines, so 2 is the first index past the end.
  EXPECT_THROW(field->getLineMetrics(2), std::out_of_range);
  EXPECT_THROW(field->getLineMetrics(-1), std::out_of_range);
}

TEST_F(TextFieldLayout, MarginsAndIndentMoveTheText) {
  auto field = makeField("Ενότητα", 200, 40);
  TextFormat f;
  f.leftMargin = 10;
  f.indent = 5;
  field->setTextFormat(f);
  // Gutter 2, left margin 10 and first line indent 5 add up to 17.
  EXPECT_NEAR(field->getLineMetrics(0).x, 17, 0.01);
  EXPECT_NEAR(field->getCharBoundaries(0).x, 17, 0.01);
  TextFormat right;
  right.rightMargin = 30;
  // The indent has to be set to 0 explicitly: an unset attribute would leave the earlier 5 in
  // force.
  right.indent = 0;
  right.align = TextAlign::Right;
  field->setTextFormat(right);
  TextLineMetrics line = field->getLineMetrics(0);
  // The right edge is measured inwards from the box: its width, the gutter, then the right margin,
  // which gives 168.
  EXPECT_NEAR(line.x + line.width, 200 - 2 - 30, 0.01);
}

TEST_F(TextFieldLayout, EmptyFieldHasOneLineOfTheDefaultFormat) {
  auto field = makeField("");
  // An empty field still has a line, so that the caret has a place and a height.
  EXPECT_EQ(field->numLines(), 1);
  EXPECT_GT(field->getLineMetrics(0).height, 12);
  Rectangle caret = field->caretBounds();
  EXPECT_DOUBLE_EQ(caret.x, 2);
  EXPECT_DOUBLE_EQ(caret.y, 2);
}

TEST_F(TextFieldLayout, EmptyCentredFieldHasItsLineInTheMiddle) {
  auto field = makeField("", 200, 40);
  TextFormat f;
  f.align = TextAlign::Center;
  // There are no characters to carry a format, so the empty line takes its alignment from the
  // default one.
  field->setDefaultTextFormat(f);
  // A line of no width starts at 2 + 0.5 * 196 = 100, and the caret stands there.
  EXPECT_NEAR(field->getLineMetrics(0).x, 100, 0.01);
  EXPECT_NEAR(field->caretBounds().x, 100, 0.01);
}

TEST_F(TextFieldLayout, BoxSizeIsNotAScale) {
  auto field = makeField(kUnit, 100, 30);
  double width = field->textWidth();
  // Resizing changes the box alone: the scale stays 1 and the glyphs keep their size, unlike an
  // object stretched by its scale.
  field->setBoxSize(250, 80);
  EXPECT_EQ(field->boxWidth(), 250);
  EXPECT_EQ(field->boxHeight(), 80);
  EXPECT_EQ(field->scaleX(), 1);
  EXPECT_EQ(field->scaleY(), 1);
  EXPECT_EQ(field->width(), 250);
  EXPECT_EQ(field->height(), 80);
  EXPECT_EQ(field->contentBounds(), (Rectangle{0, 0, 250, 80}));
  EXPECT_DOUBLE_EQ(field->textWidth(), width);
}

TEST_F(TextFieldLayout, TheWholeBoxIsHitEvenWhereNoTextIs) {
  auto field = makeField("α", 100, 30);
  EXPECT_TRUE(field->hitsContent({90, 25}));
  // The right edge at x = 100 is already outside, as with half open ranges.
  EXPECT_FALSE(field->hitsContent({100, 10}));
  EXPECT_TRUE(field->isInteractive());
}

TEST_F(TextFieldLayout, ChangesInvalidateTheObjectAndTheLayout) {
  auto field = makeField(kUnit);
  double width = field->textWidth();
  // Runs one change and expects the field's revision to grow, which is how a change becomes
  // visible to whoever compares revisions.
  auto check = [&](const char* what, auto change) {
    auto before = field->subtreeRevision();
    change();
    EXPECT_GT(field->subtreeRevision(), before) << what;
  };
  check("text", [&] { field->setText("Ενότητα 12"); });
  EXPECT_GT(field->textWidth(), width);
  check("format", [&] { field->setTextFormat(sized(30)); });
  // The size goes from 12 to 30, a factor of 2.5, so more than double the first width is certain
  // even with rounding.
  EXPECT_GT(field->textWidth(), 2 * width);
  check("box", [&] { field->setBoxSize(50, 50); });
  // In a box 50 wide, the text at size 30 has to break.
  check("wrap", [&] { field->setWordWrap(true); });
  EXPECT_GT(field->numLines(), 1);
  // A border moves no text but changes what is drawn, so it must raise the revision too.
  check("border", [&] { field->setBorder(true); });
  check("replace", [&] { field->replaceText(0, 1, "ε"); });
  EXPECT_EQ(field->text(), "ενότητα 12");
}

TEST_F(TextFieldLayout, SettingTheSameTextAgainChangesNothingUnlessItsFormatsGo) {
  auto field = makeField(kUnit);
  auto before = field->subtreeRevision();
  field->setText(kUnit);
  // The same text in the same format is no change, so the revision stays put.
  EXPECT_EQ(field->subtreeRevision(), before);
  // With a range format present, setting the equal text again does have an effect: it removes that
  // format.
  field->setTextFormat(sized(30), 0, 3);
  before = field->subtreeRevision();
  field->setText(kUnit);  // back to the default format throughout
  EXPECT_GT(field->subtreeRevision(), before);
  EXPECT_EQ(field->formatRuns().size(), 1u);
}

namespace {

// A text, the width of its box and a step that formats the field. The step is a plain function
// pointer, so the lambdas below may not capture anything.
struct BoxCase {
  const char* name;
  std::string text;
  double width;
  void (*setUp)(TextField&);
};

// For cases that keep the field as it was made.
void none(TextField&) {}

/** The box of a character as Pango gives it one character at a time. */
Rectangle boxAskedOfPango(const TextField& field, int index) {
  const TextLayout& layout = field.layout();
  // Pango addresses text by byte offset, so character indices go through this table; after one
  // two-byte Greek letter, character 1 is at byte 2.
  const std::vector<int> offsets = text::charOffsets(layout.shownText());
  PangoRectangle r;
  // The display index allows for a composition shown inside the text, whose characters have no
  // index in the text itself.
  pango_layout_index_to_pos(layout.pangoLayout(), offsets[static_cast<std::size_t>(field.displayIndex(index))], &r);
  // For right-to-left text Pango gives the right edge and a negative width, so the smaller end is
  // taken as the left. With x = 3072 and width = -1024 the left is 2048, or 2 once divided by
  // PANGO_SCALE, which is 1024.
  const double x = double(std::min(r.x, r.x + r.width)) / PANGO_SCALE;
  // Pango's positions are relative to the layout; adding its origin gives the field's coordinates.
  return {layout.origin().x + x, layout.origin().y + double(r.y) / PANGO_SCALE, double(std::abs(r.width)) / PANGO_SCALE,
          double(r.height) / PANGO_SCALE};
}

// Compares the four values of each box with Pango's answer, up to the rounding of a double. An
// empty text passes without a comparison.
void expectPangosBoxes(const TextField& field) {
  for (int i = 0; i < field.length(); ++i) {
    const Rectangle box = field.getCharBoundaries(i), expected = boxAskedOfPango(field, i);
    EXPECT_DOUBLE_EQ(box.x, expected.x) << i;
    EXPECT_DOUBLE_EQ(box.y, expected.y) << i;
    EXPECT_DOUBLE_EQ(box.width, expected.width) << i;
    EXPECT_DOUBLE_EQ(box.height, expected.height) << i;
  }
}

// Runs the comparison once for each text and format below.
class TextFieldCharBoxes : public PinnedFontsTest, public ::testing::WithParamInterface<BoxCase> {};

}  // namespace

TEST_P(TextFieldCharBoxes, AreThoseThatPangoGivesOneByOne) {
  auto field = makeField(GetParam().text, GetParam().width, 400);
  // The step runs before any box is read, so the boxes belong to the finished format.
  GetParam().setUp(*field);
  expectPangosBoxes(*field);
}

// The texts are picked for places where characters, bytes and glyphs stop matching one to one:
// wrapped and blank lines, a two-character line break, stretched spaces, combining marks,
// right-to-left words and characters without a glyph.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFieldCharBoxes,
    ::testing::Values(
        BoxCase{"GreekAndEnglish", "Ενότητα 1, the cat", 300, none},
        BoxCase{"WrappedWords", "Ενότητα 1 the cat sat on the mat, η γάτα κάθεται στο χαλί.", 120,
                [](TextField& f) { f.setWordWrap(true); }},
        BoxCase{"WrappedInsideALongWord", std::string(60, 'm') + " αβγδεζηθικλμνξοπρστυφχψω", 90,
                [](TextField& f) { f.setWordWrap(true); }},
        BoxCase{"LineBreaks", "one\ntwo\r\nthree\n\nfour\n", 300, none},
        BoxCase{"Centred", "one\nlonger line", 300,
                [](TextField& f) {
                  TextFormat centred;
                  centred.align = TextAlign::Center;
                  f.setTextFormat(centred);
                }},
        BoxCase{"Justified", "the cat sat on the mat and the dog sat on the log", 150,
                [](TextField& f) {
                  // Without wrapping there would be a single line, which justification leaves
                  // unstretched.
                  f.setWordWrap(true);
                  TextFormat justified;
                  justified.align = TextAlign::Justify;
                  f.setTextFormat(justified);
                }},
        BoxCase{"MixedFormats", "small BIG bold Ενότητα", 300,
                [](TextField& f) {
                  // Characters 6 to 9 are the word BIG and 10 to 14 the word bold, so the formats
                  // meet inside one line.
                  f.setTextFormat(sized(30), 6, 9);
                  TextFormat bold;
                  bold.bold = true;
                  f.setTextFormat(bold, 10, 14);
                }},
        BoxCase{"CombiningMarks", "cafe\u0301 a\u0308b ό \u03b1\u0301", 300, none},
        BoxCase{"RightToLeft", "abc \u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd def", 300, none},
        BoxCase{"GlyphsTheFontsLack", "a\U0001F600b\u4e2dc", 300, none},
        BoxCase{"Empty", "", 300, none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFieldLayout, CharacterBoxesFollowAChangedText) {
  auto field = makeField("the cat sat", 300);
  // Reading a box first makes the field lay itself out, so the checks after the changes would
  // catch a kept result.
  const Rectangle before = field->getCharBoundaries(5);
  field->setTextFormat(sized(40), 0, 4);
  // Index 5 lies behind the enlarged first four characters and is pushed right although its own
  // format is the same.
  EXPECT_GT(field->getCharBoundaries(5).x, before.x);
  expectPangosBoxes(*field);
  field->setText("Ενότητα");
  expectPangosBoxes(*field);
  // Index 7 was valid in the old text but is the length of the new one.
  EXPECT_TRUE(field->getCharBoundaries(7).isEmpty());
}
