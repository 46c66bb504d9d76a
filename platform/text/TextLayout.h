#pragma once

#include <pango/pango.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/text/TextLineMetrics.h"

namespace platform {

class TextField;

/** The Pango layout of a text field, as shown: the field's text with the text being composed at
 *  the caret. Indices here count the characters shown (TextField::displayIndex maps to them);
 *  positions are in the field's space. */
class TextLayout {
 public:
  TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  ~TextLayout();

  /** Lays out the field's text, formats, box and wrapping with the composition at its caret. */
  void rebuild(const TextField& field, const std::string& composition);
  /** Whether fonts were pinned again since the last rebuild. */
  bool stale() const;

  PangoLayout* pangoLayout() const { return _layout; }
  /** Where the layout's top-left corner lies in the field's space. */
  Point origin() const { return _origin; }
  const std::string& shownText() const { return _shown; }
  int length() const { return static_cast<int>(_offsets.size()) - 1; }
  /** The composition's characters are [compositionBegin, compositionEnd). */
  int compositionBegin() const { return _composeBegin; }
  int compositionEnd() const { return _composeEnd; }

  double textWidth() const { return _textWidth; }
  double textHeight() const { return _textHeight; }
  const std::vector<TextLineMetrics>& lines() const { return _lines; }
  /** The box of a character; empty outside 0..length()-1. The boxes of all characters are
   *  measured together the first time one is asked for, in time linear in the length. */
  Rectangle charBox(int index) const;
  /** The character whose box holds the point, or -1. */
  int charAt(Point p) const;
  /** The insertion point nearest to the point. */
  int caretAt(Point p) const;
  /** The caret before the character: zero width, the line's height. */
  Rectangle caretBox(int index) const;
  /** Whether the caret may stand before the character (not inside a cluster such as a letter
   *  and its accent). */
  bool isCursorPosition(int index) const;
  /** The line holding the character, or -1 outside 0..length(). */
  int lineOfChar(int index) const;

 private:
  int charOfByte(int byte) const;
  void measureCharBoxes() const;
  /** Pango's answer for one character, which walks the text up to it. */
  Rectangle charBoxFromPango(int index) const;
  /** A rectangle in Pango units of the layout, in the field's space. */
  Rectangle boxOf(const PangoRectangle& r) const;

  PangoLayout* _layout = nullptr;
  std::uint64_t _fontGeneration = 0;
  std::string _shown;
  std::vector<int> _offsets{0};
  int _composeBegin = 0, _composeEnd = 0;
  Point _origin;
  double _textWidth = 0, _textHeight = 0;
  std::vector<TextLineMetrics> _lines;
  mutable std::vector<Rectangle> _charBoxes;
  mutable bool _charBoxesMeasured = false;
};

}  // namespace platform
