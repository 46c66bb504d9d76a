/*
 * Paints text fields into in-memory cairo images and checks the resulting pixels. A test builds a
 * field, hands it to Picture, then counts non-white pixels in an area or reads single ones. Where
 * to look often comes from the field's own layout queries, whose coordinates are local to the box,
 * so the tests add kBox.x and kBox.y to reach image coordinates. The fixture's base pins the fonts
 * before the first test, which keeps the layout independent of the fonts installed on the machine.
 */
#include "platform/text/TextFieldPainter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "TextTestSupport.h"

using namespace platform;
using namespace platform::testing;

namespace {

// ARGB32 keeps alpha in the top byte, so an opaque colour such as 0x0066CC reads back as
// 0xFF0066CC.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// Covers columns 20 to 119 and rows 20 to 59; the right and bottom edges, 120 and 60, are
// exclusive.
constexpr Rectangle kBox{20, 20, 100, 40};

/** A white 200 x 100 picture with the field painted at (20, 20), scaled by `scale`. */
class Picture {
 public:
  explicit Picture(const TextField& field, double scale = 1)
      : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(200 * scale), int(100 * scale)),
                 cairo_surface_destroy) {
    cairo_t* cr = cairo_create(_surface.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Scaling comes before translating so that the offset is scaled too: at 2.5 the box starts at
    // (50, 50), where scaled(kBox, 2.5) expects it.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, kBox.x, kBox.y);
    paintTextField(cr, field);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly, as at() does.
    cairo_surface_flush(_surface.get());
  }

  int width() const { return cairo_image_surface_get_width(_surface.get()); }
  int height() const { return cairo_image_surface_get_height(_surface.get()); }
  std::uint32_t at(int x, int y) const {
    // The stride is in bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels. Coordinates are not checked and must lie inside the image.
    auto* row = cairo_image_surface_get_data(_surface.get()) + y * cairo_image_surface_get_stride(_surface.get());
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
  /** How many pixels of the area differ from white. */
  int inked(const Rectangle& area) const {
    int n = 0;
    // Edges are truncated to whole pixels and the far ones are left out, so kBox counts exactly
    // 100 x 40 = 4000 pixels.
    for (int y = int(area.y); y < int(area.bottom()); ++y) {
      for (int x = int(area.x); x < int(area.right()); ++x) n += at(x, y) != kWhite;
    }
    return n;
  }
  /** How many pixels outside the area differ from white. */
  int inkedOutside(const Rectangle& area) const {
    // The subtraction holds only for an area that lies wholly inside the picture.
    return inked({0, 0, double(width()), double(height())}) - inked(area);
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> _surface;
};

class TextFieldPainter : public PinnedFontsTest {};

Rectangle scaled(const Rectangle& r, double s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

}  // namespace

TEST_F(TextFieldPainter, TextIsDrawnInsideTheBoxAndNothingOutside) {
  auto field = makeField("Ενότητα 1", kBox.width, kBox.height);
  field->setTextFormat(sized(20));
  Picture picture(*field);
  Rectangle firstChar = field->getCharBoundaries(0);
  EXPECT_GT(picture.inked({kBox.x + firstChar.x, kBox.y + firstChar.y, firstChar.width, firstChar.height}), 10);
  EXPECT_EQ(picture.inkedOutside(kBox), 0);
}

TEST_F(TextFieldPainter, TextLongerThanTheBoxIsClippedToIt) {
  auto field = makeField("Ενότητα ένα και δύο και τρία\nκαι τέσσερα\nκαι πέντε", kBox.width, kBox.height);
  field->setTextFormat(sized(30));
  // These stop the test if the text happens to fit, because the clipping checks below would then
  // prove nothing.
  ASSERT_GT(field->textWidth(), kBox.width);
  ASSERT_GT(field->textHeight(), kBox.height);
  for (double scale : {1.0, 2.5}) {
    Picture picture(*field, scale);
    EXPECT_GT(picture.inked(scaled(kBox, scale)), 100) << scale;
    EXPECT_EQ(picture.inkedOutside(scaled(kBox, scale)), 0) << scale;
  }
}

TEST_F(TextFieldPainter, TextTakesItsColour) {
  auto field = makeField("ΕΕΕ", kBox.width, kBox.height);
  TextFormat f;
  f.size = 30;
  f.color = 0xFF0000;
  field->setTextFormat(f);
  Picture picture(*field);
  Rectangle e = field->getCharBoundaries(0);
  bool sawRed = false;
  for (int y = int(kBox.y + e.y); y < int(kBox.y + e.bottom()); ++y) {
    // Antialiased edges blend with the white page, so only a pixel fully covered by a stroke is
    // pure red; one is enough.
    for (int x = int(kBox.x + e.x); x < int(kBox.x + e.right()); ++x) sawRed |= picture.at(x, y) == 0xFFFF0000;
  }
  EXPECT_TRUE(sawRed);
}

TEST_F(TextFieldPainter, BorderIsDrawnOnTheBoxEdgeOnlyWhenOn) {
  auto field = makeField("", kBox.width, kBox.height);
  field->setBorderColor(0x0066CC);
  // A border colour alone draws nothing; the empty field stays blank until the border is switched
  // on.
  EXPECT_EQ(Picture(*field).inked(kBox), 0);
  field->setBorder(true);
  Picture picture(*field);
  // Midpoints of the left, right, top and bottom edges. The far ones are 20 + 100 - 1 = 119 and 20
  // + 40 - 1 = 59, so the line lies inside the box, and the exact colour shows it is not blurred
  // across two pixels.
  for (auto [x, y] : {std::pair{20, 40}, {119, 40}, {70, 20}, {70, 59}}) {
    EXPECT_EQ(picture.at(x, y), 0xFF0066CCu) << x << "," << y;
  }
  EXPECT_EQ(picture.at(70, 40), kWhite);
  EXPECT_EQ(picture.inkedOutside(kBox), 0);
}

TEST_F(TextFieldPainter, BackgroundFillsTheBox) {
  auto field = makeField("α", kBox.width, kBox.height);
  field->setBackground(true);
  field->setBackgroundColor(0x00FF00);
  Picture picture(*field);
  EXPECT_EQ(picture.at(20, 20), 0xFF00FF00u);
  EXPECT_EQ(picture.at(119, 59), 0xFF00FF00u);
  EXPECT_EQ(picture.inked(kBox), int(kBox.width * kBox.height));
  EXPECT_EQ(picture.inkedOutside(kBox), 0);
}

TEST_F(TextFieldPainter, CaretShowsOnlyInAFocusedInputField) {
  auto stage = std::make_shared<Stage>();
  auto field = makeField("", kBox.width, kBox.height);
  stage->addChild(field);
  // A strip one pixel wide and 12 high, two pixels in from the box corner; a visible caret must
  // ink more than 8 of its 12 pixels.
  Rectangle caretColumn{kBox.x + 2, kBox.y + 2, 1, 12};
  field->setType(TextFieldType::Input);
  EXPECT_EQ(Picture(*field).inked(caretColumn), 0) << "no focus";
  stage->setFocus(field);
  EXPECT_GT(Picture(*field).inked(caretColumn), 8);
  field->setType(TextFieldType::Dynamic);
  EXPECT_EQ(Picture(*field).inked(caretColumn), 0) << "not editable";
}

TEST_F(TextFieldPainter, CaretFollowsTheCompositionAndSelectionIsHighlighted) {
  auto stage = std::make_shared<Stage>();
  auto field = makeField("αβ", kBox.width, kBox.height);
  field->setType(TextFieldType::Input);
  stage->addChild(field);
  stage->setFocus(field);
  field->setSelection(2, 2);
  stage->textEditing("γ");
  Rectangle caret = field->caretBounds();
  // Character 1 is β, so a caret beyond its right edge has moved past the γ still being composed.
  EXPECT_GT(caret.x, field->getCharBoundaries(1).right());
  EXPECT_GT(Picture(*field).inked({kBox.x + caret.x, kBox.y + caret.y + 1, 1, caret.height - 2}), 5);
  stage->textEditing("");
  field->setSelection(0, 1);
  Rectangle alpha = field->getCharBoundaries(0);
  Picture picture(*field);
  // One pixel in from the top left corner of α's cell, a spot expected to show the highlight and
  // not the glyph.
  EXPECT_EQ(picture.at(int(kBox.x + alpha.x + 1), int(kBox.y + alpha.y + 1)), 0xFFB4D5FEu);
}
