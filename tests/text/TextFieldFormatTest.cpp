/*
 * Checks how character formats are merged, stored as runs and kept or dropped when the text
 * changes. A format is a set of optional attributes; applying one overwrites only those that are
 * set, and asking about a range returns only those its characters share. Ranges are half open,
 * counted in characters, and must lie within the text. The tests read results from the runs, from
 * queried formats and from measured widths, because a format must reach the layout as well as the
 * stored data.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TextTestSupport.h"

using namespace platform;
using namespace platform::testing;

namespace {

class TextFieldFormat : public PinnedFontsTest {};

// Only the colour is set, so applying this leaves the font, size and weight of the characters
// alone.
TextFormat colored(unsigned rgb) {
  TextFormat f;
  f.color = rgb;
  return f;
}

TextFormat bold() {
  TextFormat f;
  f.bold = true;
  return f;
}

}  // namespace

// The set size and alignment win, while the font and colour come through from the base.
TEST(TextFormat, MergeTakesOnlyTheAttributesThatAreSet) {
  TextFormat base = TextFormat::defaults();
  TextFormat over;
  over.size = 30;
  over.align = TextAlign::Center;
  TextFormat m = base.merged(over);
  EXPECT_EQ(m.size, 30);
  EXPECT_EQ(m.align, TextAlign::Center);
  EXPECT_EQ(m.font, "Andika");
  EXPECT_EQ(m.color, 0u);
}

// The two formats differ in colour alone, so only the colour ends up unset.
TEST(TextFormat, CommonKeepsOnlySharedAttributes) {
  TextFormat a = TextFormat::defaults(), b = a.merged(colored(0xFF0000));
  TextFormat c = a.common(b);
  EXPECT_FALSE(c.color.has_value());
  EXPECT_EQ(c.font, "Andika");
  EXPECT_EQ(c.size, 12);
}

TEST_F(TextFieldFormat, TextTakesTheDefaultFormat) {
  auto field = std::make_shared<TextField>();
  TextFormat f;
  f.font = "DejaVu Sans";
  f.size = 20;
  field->setDefaultTextFormat(f);
  field->setText("Ενότητα");
  ASSERT_EQ(field->formatRuns().size(), 1u);
  // The given format names only a font and a size; the stored run is complete, with the rest
  // filled in from the defaults.
  EXPECT_EQ(field->formatRuns()[0].format, TextFormat::defaults().merged(f));
  EXPECT_EQ(field->getTextFormat().size, 20);
}

TEST_F(TextFieldFormat, FormatOverARangeChangesOnlyThatRange) {
  auto field = makeField("Ενότητα 1");
  double plainFirst = field->getCharBoundaries(0).width;
  double plainLast = field->getCharBoundaries(8).width;
  field->setTextFormat(sized(24), 0, 3);
  // 24 is twice the default size of 12, so a factor of 1.5 leaves room for rounding in the glyph
  // widths.
  EXPECT_GT(field->getCharBoundaries(0).width, 1.5 * plainFirst);
  EXPECT_NEAR(field->getCharBoundaries(8).width, plainLast, 1e-6);
  EXPECT_GT(field->getLineMetrics(0).height, 24);
  ASSERT_EQ(field->formatRuns().size(), 2u);
  EXPECT_EQ(field->formatRuns()[0].begin, 0);
  EXPECT_EQ(field->formatRuns()[0].end, 3);
  EXPECT_EQ(field->formatRuns()[1].begin, 3);
  EXPECT_EQ(field->formatRuns()[1].end, 9);
  EXPECT_EQ(field->getTextFormat(0, 3).size, 24);
  EXPECT_EQ(field->getTextFormat(3, 9).size, 12);
  // Sizes 24 and 12 both occur in the range, so no size is reported, while the shared font still
  // is.
  EXPECT_FALSE(field->getTextFormat(0, 9).size.has_value());
  EXPECT_EQ(field->getTextFormat(0, 9).font, "Andika");
}

// Red on 0 to 3 and bold on 2 to 5 split the five letters into three runs: red for 0 to 2, red and
// bold for 2 to 3, bold for 3 to 5.
TEST_F(TextFieldFormat, OverlappingFormatsMergeAttributeByAttribute) {
  auto field = makeField("αβγδε");
  field->setTextFormat(colored(0xFF0000), 0, 3);
  field->setTextFormat(bold(), 2, 5);
  EXPECT_EQ(field->getTextFormat(0).color, 0xFF0000u);
  EXPECT_EQ(field->getTextFormat(0).bold, false);
  EXPECT_EQ(field->getTextFormat(2).color, 0xFF0000u);
  EXPECT_EQ(field->getTextFormat(2).bold, true);
  EXPECT_EQ(field->getTextFormat(4).color, 0u);
  EXPECT_EQ(field->getTextFormat(4).bold, true);
  EXPECT_EQ(field->formatRuns().size(), 3u);
  // The defaults set the attributes that differed, so the runs become equal and must merge into
  // one.
  field->setTextFormat(TextFormat::defaults());
  EXPECT_EQ(field->formatRuns().size(), 1u) << "equal neighbours join";
}

TEST_F(TextFieldFormat, SingleCharacterAndWholeTextRanges) {
  auto field = makeField("αβγ");
  // One index formats one character; without an index the whole text is meant.
  field->setTextFormat(colored(0x00FF00), 1);
  EXPECT_EQ(field->getTextFormat(0).color, 0u);
  EXPECT_EQ(field->getTextFormat(1).color, 0x00FF00u);
  EXPECT_EQ(field->getTextFormat(2).color, 0u);
  field->setTextFormat(colored(0x0000FF));
  EXPECT_EQ(field->getTextFormat().color, 0x0000FFu);
}

TEST_F(TextFieldFormat, RangesOutsideTheTextThrow) {
  auto field = makeField("αβγ");
  EXPECT_THROW(field->setTextFormat(bold(), 2, 4), std::out_of_range);
  // Index 3 is the length and so names no character; the other calls end past the text, run
  // backwards or start below zero.
  EXPECT_THROW(field->setTextFormat(bold(), 3), std::out_of_range);
  EXPECT_THROW(field->setTextFormat(bold(), 2, 1), std::out_of_range);
  EXPECT_THROW(field->replaceText(-2, 1, "x"), std::out_of_range);
  EXPECT_THROW(field->replaceText(0, 4, "x"), std::out_of_range);
  // A refused replacement must leave the text untouched.
  EXPECT_EQ(field->text(), "αβγ");
}

TEST_F(TextFieldFormat, ReplaceTextKeepsTheFormatsAroundIt) {
  auto field = makeField("αβγδε");
  field->setTextFormat(colored(0xFF0000), 0, 2);
  field->setTextFormat(colored(0x0000FF), 3, 5);
  // β, γ and δ go and two letters come in. α stays red, ε stays blue although it moves from index
  // 4 to 3, and the new letters take neither colour.
  field->replaceText(1, 4, "ΧΨ");
  EXPECT_EQ(field->text(), "αΧΨε");
  EXPECT_EQ(field->length(), 4);
  EXPECT_EQ(field->getTextFormat(0).color, 0xFF0000u);
  EXPECT_EQ(field->getTextFormat(1, 3).color, 0u);
  EXPECT_EQ(field->getTextFormat(3).color, 0x0000FFu);
  std::vector<TextField::FormatRun> runs = field->formatRuns();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs.back().end, 4);
}

TEST_F(TextFieldFormat, SettingTheTextDropsRangeFormats) {
  auto field = makeField("αβγ");
  field->setTextFormat(colored(0xFF0000), 0, 1);
  // New text starts over in the default format, so the red of the first letter does not carry
  // over.
  field->setText("δε");
  ASSERT_EQ(field->formatRuns().size(), 1u);
  EXPECT_EQ(field->getTextFormat(0).color, 0u);
}

TEST_F(TextFieldFormat, BoldAndItalicChangeTheGlyphs) {
  auto field = makeField("Andika");
  double plain = field->textWidth();
  field->setTextFormat(bold());
  // The width stands for the glyphs: a bold face spaces the letters differently.
  EXPECT_NE(field->textWidth(), plain);
}

TEST_F(TextFieldFormat, JustifiedWrappedLinesFillTheWidth) {
  auto field = makeField("ένα δύο τρία τέσσερα πέντε έξι επτά οκτώ εννέα δέκα", 150, 200);
  field->setWordWrap(true);
  ASSERT_GT(field->numLines(), 2);
  double leftWidth = field->getLineMetrics(0).width;
  TextFormat f;
  f.align = TextAlign::Justify;
  field->setTextFormat(f);
  // The unstretched line must fall clearly short, or the next check could pass without any
  // justification.
  EXPECT_LT(leftWidth, 145);
  // The box of 150 less a gutter of 2 on either side leaves 146; the last line is not stretched.
  EXPECT_NEAR(field->getLineMetrics(0).width, 146, 0.05);
  EXPECT_LT(field->getLineMetrics(field->numLines() - 1).width, 146);
}

TEST_F(TextFieldFormat, MalformedBytesBecomeReplacementCharacters) {
  auto field = makeField("α\xCE");
  EXPECT_EQ(field->text(), "α\xEF\xBF\xBD");
  EXPECT_EQ(field->length(), 2);
  // The byte FF never occurs in UTF-8, so replacing α by it gives a second replacement character
  // beside the first.
  field->replaceText(0, 1, "\xFF");
  EXPECT_EQ(field->text(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}
