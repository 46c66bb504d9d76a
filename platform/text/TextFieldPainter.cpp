/*
 * Draws one field back to front, so each layer covers the ones before it. The field supplies state
 * and colours, its layout supplies the glyphs and character boxes, and the small helpers set a
 * colour or fill a rectangle. Everything happens between one save and one restore, so the clip,
 * line width and colour set on the way do not reach the caller.
 */
#include "platform/text/TextFieldPainter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {

constexpr unsigned kSelectionColor = 0xB4D5FE;

void setColor(cairo_t* cr, unsigned rgb) {
  Color c{rgb};
  cairo_set_source_rgb(cr, c.red(), c.green(), c.blue());
}

void fill(cairo_t* cr, const Rectangle& r, unsigned rgb) {
  setColor(cr, rgb);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_fill(cr);
}

}  // namespace

void paintTextField(cairo_t* cr, const TextField& field) {
  double w = field.boxWidth(), h = field.boxHeight();
  if (w <= 0 || h <= 0) return;
  const TextLayout& layout = field.layout();
  bool focused = field.hasFocus();

  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  if (field.background()) fill(cr, {0, 0, w, h}, field.backgroundColor());

  int begin = field.selectionBeginIndex(), end = field.selectionEndIndex();
  if (focused && (field.selectable() || field.editable())) {
    // Selection indices count the field's own text, while charBox counts the characters shown, so
    // each index is mapped first.
    for (int i = begin; i < end; ++i) fill(cr, layout.charBox(field.displayIndex(i)), kSelectionColor);
  }

  Point origin = layout.origin();
  cairo_move_to(cr, origin.x, origin.y);
  pango_cairo_show_layout(cr, layout.pangoLayout());

  if (focused && field.editable() && begin == end) {
    Rectangle caret = field.caretBounds();
    setColor(cr, field.defaultTextFormat().color.value_or(0));
    cairo_set_line_width(cr, 1);
    // A 1-wide stroke centred on x + 0.5 covers x to x + 1; centred on x it would straddle two
    // pixel columns.
    cairo_move_to(cr, caret.x + 0.5, caret.y);
    cairo_line_to(cr, caret.x + 0.5, caret.bottom());
    cairo_stroke(cr);
  }

  if (field.border()) {
    setColor(cr, field.borderColor());
    cairo_set_line_width(cr, 1);
    // The half-unit inset keeps the whole stroke inside the clip: for w = 100 it covers 0 to 100.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace platform
