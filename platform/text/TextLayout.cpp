/*
 * Turns a field's text, formats and box into a Pango layout and answers geometry questions about
 * it. A rebuild joins the composition into the text, translates format runs to byte ranges,
 * configures the layout and records line metrics; the queries then read that result. Pango speaks
 * in bytes and its own units, callers in characters and pixels, so the offset table and the origin
 * link the two sides. Character boxes are measured only on demand and kept until the next rebuild.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/FontContext.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

// The text stands this far inside the box on every side.
constexpr double kGutter = 2;
// Named after the wanted font in the family list, so Pango can take from it the glyphs the first
// family lacks.
constexpr const char* kFallbackFamily = "DejaVu Sans";

double px(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }
// Rounds to the nearest Pango unit, of which a pixel has 1024: 12 pixels become 12288.
int units(double pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }

double fontSize(const TextFormat& f) {
  double size = f.size.value_or(12);
  // NaN and infinity become 12; a size of 0 is raised to 1.
  return std::isfinite(size) ? std::clamp(size, 1.0, 4096.0) : 12.0;
}

std::string families(const TextFormat& f) { return f.font.value_or("Andika") + "," + kFallbackFamily; }

// The range is in bytes with the end excluded. The list takes ownership of the attribute, so it
// must not be freed or inserted twice.
void insert(PangoAttrList* list, PangoAttribute* attr, int begin, int end) {
  attr->start_index = static_cast<guint>(begin);
  attr->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attr);
}

void addFormat(PangoAttrList* list, const TextFormat& f, int begin, int end) {
  if (begin >= end) return;
  insert(list, pango_attr_family_new(families(f).c_str()), begin, end);
  insert(list, pango_attr_size_new_absolute(units(fontSize(f))), begin, end);
  insert(list, pango_attr_weight_new(f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), begin, end);
  insert(list, pango_attr_style_new(f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), begin, end);
  unsigned rgb = f.color.value_or(0);
  // Pango's channels have 16 bits; times 257 maps 0xFF to 0xFFFF exactly and 0 to 0.
  insert(list, pango_attr_foreground_new(((rgb >> 16) & 0xFF) * 257, ((rgb >> 8) & 0xFF) * 257, (rgb & 0xFF) * 257),
         begin, end);
}

// The caller owns the result and must free it.
PangoFontDescription* describe(const TextFormat& f) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, families(f).c_str());
  pango_font_description_set_absolute_size(d, units(fontSize(f)));
  pango_font_description_set_weight(d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

double finiteOr0(std::optional<double> v) { return v && std::isfinite(*v) ? *v : 0; }

}  // namespace

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() {
  if (_layout) g_object_unref(_layout);
}

void TextLayout::rebuild(const TextField& field, const std::string& composition) {
  PangoContext* context = text::fontContext();
  // A layout stays tied to the context it was created with, so a new font generation gets a new
  // layout. Otherwise the old one is reused and its properties are set again below.
  if (!_layout || _fontGeneration != text::fontGeneration()) {
    if (_layout) g_object_unref(_layout);
    _layout = pango_layout_new(context);
    _fontGeneration = text::fontGeneration();
  }

  // The text shown: the composition goes in at the caret.
  const std::string& committed = field.text();
  const std::vector<int> committedOffsets = text::charOffsets(committed);
  int caret = std::clamp(field.caretIndex(), 0, field.length());
  // The offset table ends with the text's size, so a caret after the last character is a valid
  // index too.
  int caretByte = committedOffsets[caret];
  int composeBytes = static_cast<int>(composition.size());
  _shown = committed.substr(0, caretByte) + composition + committed.substr(caretByte);
  _offsets = text::charOffsets(_shown);
  _composeBegin = caret;
  // The table has one entry more than there are characters, hence the - 1: a two-character
  // composition at caret 3 gives [3, 5).
  _composeEnd = caret + static_cast<int>(text::charOffsets(composition).size()) - 1;

  PangoAttrList* attrs = pango_attr_list_new();
  // A run that begins at the caret starts after the composition; one that ends there, before it.
  auto shownBegin = [&](int c) { return committedOffsets[c] + (c < caret ? 0 : composeBytes); };
  // With "abcd", the caret at 2 and a 3-byte composition, the run [0, 2) covers bytes 0 to 2 and
  // the run [2, 4) covers bytes 5 to 7.
  auto shownEnd = [&](int c) { return committedOffsets[c] + (c <= caret ? 0 : composeBytes); };
  for (const auto& run : field.formatRuns()) {
    // A run around the caret is cut in two, so its format does not spread over the composition. In
    // the example above, a run [0, 4) becomes bytes 0 to 2 and 5 to 7.
    if (run.begin < caret && caret < run.end) {
      addFormat(attrs, run.format, shownBegin(run.begin), caretByte);
      addFormat(attrs, run.format, caretByte + composeBytes, shownEnd(run.end));
    } else {
      addFormat(attrs, run.format, shownBegin(run.begin), shownEnd(run.end));
    }
  }
  if (composeBytes > 0) {
    // The composition takes the field's default format, not that of the text around it.
    addFormat(attrs, field.defaultTextFormat(), caretByte, caretByte + composeBytes);
    insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), caretByte, caretByte + composeBytes);
  }

  // Alignment, indent, margins and leading are the field's: those of its first character.
  const TextFormat& para = field.formatRuns().empty() ? field.defaultTextFormat() : field.formatRuns().front().format;
  TextAlign align = para.align.value_or(TextAlign::Left);
  double left = finiteOr0(para.leftMargin), right = finiteOr0(para.rightMargin);
  double available = field.boxWidth() - 2 * kGutter - left - right;

  PangoFontDescription* base = describe(field.defaultTextFormat());
  pango_layout_set_font_description(_layout, base);
  pango_font_description_free(base);
  pango_layout_set_text(_layout, _shown.data(), static_cast<int>(_shown.size()));
  pango_layout_set_attributes(_layout, attrs);
  // The layout holds its own reference to the list, so this one can be dropped.
  pango_attr_list_unref(attrs);
  pango_layout_set_indent(_layout, units(finiteOr0(para.indent)));
  pango_layout_set_spacing(_layout, units(finiteOr0(para.leading)));
  pango_layout_set_justify(_layout, align == TextAlign::Justify && field.wordWrap());
  pango_layout_set_alignment(_layout, align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                      : align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_LEFT);
  pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
  // A reused layout may still have the width of an earlier rebuild; it is cleared so that the
  // extents below are measured without wrapping.
  pango_layout_set_width(_layout, -1);
  if (field.wordWrap()) {
    // Margins wider than the box make `available` negative, and Pango reads a width of -1 as no
    // wrapping; 1 is the narrowest width that still wraps.
    pango_layout_set_width(_layout, std::max(1, units(available)));
  } else if (align == TextAlign::Center || align == TextAlign::Right) {
    // Lines are aligned in the box but never broken: the layout is as wide as the box, or as
    // the widest line where that is wider (which then starts at the left).
    PangoRectangle natural;
    pango_layout_get_extents(_layout, nullptr, &natural);
    // The extra unit keeps the layout wider than its widest line, so no line is broken. With 96
    // pixels available and a 120-pixel line the width is 122880 + 1 units.
    pango_layout_set_width(_layout, std::max(units(available), natural.width) + 1);
  }

  _origin = {kGutter + left, kGutter};
  PangoRectangle logical;
  pango_layout_get_extents(_layout, nullptr, &logical);
  // Pango gives an empty layout one line, so the height is still a line's height while the width
  // is reported as 0.
  _textWidth = _shown.empty() ? 0 : px(logical.width);
  _textHeight = px(logical.height);

  // The old boxes belong to the previous text; the next charBox call measures anew.
  _charBoxes.clear();
  _charBoxesMeasured = false;
  _lines.clear();
  double leading = finiteOr0(para.leading);
  PangoLayoutIter* it = pango_layout_get_iter(_layout);
  do {
    PangoRectangle line;
    pango_layout_iter_get_line_extents(it, nullptr, &line);
    int baseline = pango_layout_iter_get_baseline(it);
    TextLineMetrics m;
    m.x = _origin.x + px(line.x);
    m.y = _origin.y + px(line.y);
    m.width = px(line.width);
    // Baseline and line top are both measured from the layout's top. A line at 0 that is 20 pixels
    // high with its baseline at 15 has ascent 15 and descent 5; with a leading of 2 its height is
    // 22.
    m.ascent = px(baseline - line.y);
    m.descent = px(line.y + line.height - baseline);
    m.leading = leading;
    m.height = m.ascent + m.descent + m.leading;
    _lines.push_back(m);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
}

// Also true before the first rebuild, when there is no layout yet.
bool TextLayout::stale() const { return !_layout || _fontGeneration != text::fontGeneration(); }

// Finds the last character starting at or before the byte. With offsets {0, 1, 3, 4}, byte 2 lies
// inside character 1, and byte 4, the text's size, gives length().
int TextLayout::charOfByte(int byte) const {
  auto it = std::upper_bound(_offsets.begin(), _offsets.end(), byte);
  return static_cast<int>(it - _offsets.begin()) - 1;
}

Rectangle TextLayout::charBox(int index) const {
  if (!_layout || index < 0 || index >= length()) return {};
  if (!_charBoxesMeasured) measureCharBoxes();
  return _charBoxes[static_cast<std::size_t>(index)];
}

Rectangle TextLayout::boxOf(const PangoRectangle& r) const {
  // Pango reports a right-to-left character with a negative width, x being its right edge: x = 30
  // and width = -10 pixels become a box from 20 to 30.
  double x = px(std::min(r.x, r.x + r.width)), w = px(std::abs(r.width));
  return {_origin.x + x, _origin.y + px(r.y), w, px(r.height)};
}

// The index must lie in 0..length() and a layout must exist; neither is checked here.
Rectangle TextLayout::charBoxFromPango(int index) const {
  PangoRectangle r;
  pango_layout_index_to_pos(_layout, _offsets[index], &r);
  return boxOf(r);
}

// One walk over the clusters of the laid-out lines. A cluster of one character that is a grapheme
// of its own, in a left-to-right run, is that character's box: as wide as the cluster, as high as
// its run, as Pango gives it. What is rare (letters with combining accents, right-to-left runs, the
// rest of a line break after its first character) is asked of Pango one character at a time.
void TextLayout::measureCharBoxes() const {
  const int n = length();
  _charBoxes.assign(static_cast<std::size_t>(n), Rectangle{});
  std::vector<bool> measured(static_cast<std::size_t>(n), false);
  auto place = [&](int index, PangoRectangle box, const PangoRectangle& run) {
    // The end of the last line maps to index n, which is no character and has no box.
    if (index < 0 || index >= n) return;
    // The horizontal extent comes from the cluster, the vertical one from the run, so neighbours
    // in a run share top and height.
    box.y = run.y;
    box.height = run.height;
    _charBoxes[static_cast<std::size_t>(index)] = boxOf(box);
    measured[static_cast<std::size_t>(index)] = true;
  };

  // A cluster is placed once the next one shows where it ends.
  struct Cluster {
    int begin = -1;  // byte
    PangoRectangle box{};
    PangoRectangle run{};
  } pending;
  // Pango widens the box of a character that is part of a larger grapheme (a letter and its
  // accent) to the whole grapheme, whatever the clusters.
  int attrCount = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(_layout, &attrCount);
  auto wholeGrapheme = [&](int index) {
    // Pango keeps one entry more than there are characters, so index + 1 is valid for the last
    // one. A caret stop on both sides means the character is a grapheme by itself.
    return index + 1 < attrCount && attrs[index].is_cursor_position && attrs[index + 1].is_cursor_position;
  };
  auto settle = [&](int endByte) {
    if (pending.begin < 0) return;
    const int first = charOfByte(pending.begin), end = charOfByte(endByte);
    if (end - first == 1 && wholeGrapheme(first)) {
      place(first, pending.box, pending.run);
    } else {
      // These characters are left to the per-character pass at the end. A letter followed by a
      // combining accent in one cluster spans two characters, so both go there.
      for (int i = first; i < end && i < n; ++i) measured[static_cast<std::size_t>(i)] = false;
    }
    pending.begin = -1;
  };

  PangoLayoutIter* it = pango_layout_get_iter(_layout);
  const PangoLayoutLine* line = nullptr;
  const PangoLayoutRun* run = nullptr;
  PangoRectangle runBox{};
  bool started = false;
  do {
    const PangoLayoutLine* hereLine = pango_layout_iter_get_line_readonly(it);
    const PangoLayoutRun* hereRun = pango_layout_iter_get_run_readonly(it);
    // Empty lines in a row all have a null run, so the line is compared as well; otherwise runBox
    // would stay that of the earlier line.
    if (!started || hereLine != line || hereRun != run) {
      // No cluster of the old run follows to show where its last one ends, so the run's own end is
      // used.
      if (run) settle(run->item->offset + run->item->length);
      line = hereLine;
      run = hereRun;
      pango_layout_iter_get_run_extents(it, nullptr, &runBox);
      started = true;
      if (run && run->item->analysis.level % 2 != 0) {
        const int end = charOfByte(run->item->offset + run->item->length);
        // An odd level means right to left. The end of a wrapped line may already have placed this
        // run's first character, so the marks are cleared and Pango is asked later.
        for (int i = charOfByte(run->item->offset); i < end && i < n; ++i) measured[static_cast<std::size_t>(i)] = false;
      }
    }
    const int byte = pango_layout_iter_get_index(it);
    if (!run) {
      // The end of a line: where a line break stands, or, for a wrapped line, where the next
      // line's first character stands until that line places it.
      place(charOfByte(byte), runBox, runBox);
      // In a do-while this goes on to the condition, so the iterator still advances.
      continue;
    }
    if (run->item->analysis.level % 2 != 0) continue;
    // In a left-to-right run clusters come in byte order, so this one's start is the pending one's
    // end.
    settle(byte);
    pending.begin = byte;
    pango_layout_iter_get_cluster_extents(it, nullptr, &pending.box);
    pending.run = runBox;
  } while (pango_layout_iter_next_cluster(it));
  // Settles the last cluster if the walk stopped inside a run; if nothing is pending this does
  // nothing.
  if (run) settle(run->item->offset + run->item->length);
  pango_layout_iter_free(it);

  for (int i = 0; i < n; ++i) {
    if (!measured[static_cast<std::size_t>(i)]) _charBoxes[static_cast<std::size_t>(i)] = charBoxFromPango(i);
  }
  _charBoxesMeasured = true;
}

int TextLayout::charAt(Point p) const {
  if (!_layout) return -1;
  int byte = 0, trailing = 0;
  bool inside = pango_layout_xy_to_index(_layout, units(p.x - _origin.x), units(p.y - _origin.y), &byte, &trailing);
  if (!inside) return -1;
  int index = charOfByte(byte);
  // Pango may settle on a character whose box does not hold the point, so the box has the last
  // word.
  return charBox(index).contains(p.x, p.y) ? index : -1;
}

int TextLayout::caretAt(Point p) const {
  if (!_layout) return 0;
  int byte = 0, trailing = 0;
  // The return value is ignored on purpose: for a point outside the text Pango still gives the
  // nearest position.
  pango_layout_xy_to_index(_layout, units(p.x - _origin.x), units(p.y - _origin.y), &byte, &trailing);
  // `trailing` counts the characters to step over when the point is nearer the far edge: 0 in the
  // near half, 1 in the far half of a plain letter, 2 for a letter and its combining accent.
  return std::clamp(charOfByte(byte) + trailing, 0, length());
}

Rectangle TextLayout::caretBox(int index) const {
  if (!_layout) return {};
  index = std::clamp(index, 0, length());
  PangoRectangle strong;
  // At length() the offset is the text's size, which gives the caret after the last character.
  // Only the strong cursor is asked for, the one for text in the base direction.
  pango_layout_get_cursor_pos(_layout, _offsets[index], &strong, nullptr);
  return {_origin.x + px(strong.x), _origin.y + px(strong.y), 0, px(strong.height)};
}

bool TextLayout::isCursorPosition(int index) const {
  if (!_layout || index < 0 || index > length()) return false;
  int n = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(_layout, &n);
  return index >= n || attrs[index].is_cursor_position;
}

int TextLayout::lineOfChar(int index) const {
  if (!_layout || index < 0 || index > length()) return -1;
  int line = 0, x = 0;
  // FALSE asks for the character's leading edge; x is needed for the call but not used.
  pango_layout_index_to_line_x(_layout, _offsets[index], FALSE, &line, &x);
  return line;
}

}  // namespace platform
