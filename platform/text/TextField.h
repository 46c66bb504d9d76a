#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLineMetrics.h"

namespace platform {

class TextLayout;

/** Static and dynamic fields behave alike; an input field takes typing while it has the focus. */
enum class TextFieldType { Static, Dynamic, Input };

/** Text in a box of its own size: formats over character ranges, wrapping, line metrics, the
 *  character at a point, and, for an input field with the keyboard focus, typing with the
 *  device's keyboard. Every index and count is in characters (Unicode code points), never bytes.
 *  The text sits 2 pixels inside the box on every side. The box is a size, not a scale: resizing
 *  it lays the text out again (DisplayObject::setWidth still scales, as for any object). */
class TextField : public DisplayObject {
 public:
  struct FormatRun {
    int begin = 0;
    int end = 0;
    TextFormat format;  ///< every attribute set
    friend bool operator==(const FormatRun&, const FormatRun&) = default;
  };

  TextField();
  ~TextField() override;

  /** UTF-8; malformed bytes are replaced by U+FFFD. Setting the text gives it the default format. */
  const std::string& text() const { return _text; }
  void setText(std::string_view utf8);
  void appendText(std::string_view utf8);
  /** Replaces characters [begin, end) by the text, in the default format. Throws std::out_of_range
   *  unless 0 <= begin <= end <= length(). */
  void replaceText(int begin, int end, std::string_view utf8);
  int length() const { return static_cast<int>(_offsets.size()) - 1; }

  /** The format of text set or typed from now on; attributes it leaves unset keep their value. */
  const TextFormat& defaultTextFormat() const { return _defaultFormat; }
  void setDefaultTextFormat(const TextFormat& format);
  /** Applies the format's set attributes to characters [begin, end): begin -1 means the whole
   *  text, end -1 the one character at begin. Throws std::out_of_range for a range outside the text. */
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  /** The attributes every character of the range shares (the default format for an empty text). */
  TextFormat getTextFormat(int begin = -1, int end = -1) const;
  /** The formats of the text, in order, covering it without gaps. */
  const std::vector<FormatRun>& formatRuns() const { return _runs; }

  double boxWidth() const { return _boxWidth; }
  double boxHeight() const { return _boxHeight; }
  void setBoxSize(double width, double height);

  TextFieldType type() const { return _type; }
  void setType(TextFieldType type);
  /** The same as type() == Input; making an input field not editable makes it dynamic. */
  bool editable() const { return _type == TextFieldType::Input; }
  void setEditable(bool v);
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool v);
  /** Whether typing may start a new line (Enter and line breaks in typed text). */
  bool multiline() const { return _multiline; }
  void setMultiline(bool v) { _multiline = v; }
  bool selectable() const { return _selectable; }
  void setSelectable(bool v) { _selectable = v; }
  /** The most characters typing may leave in the field; 0 for no limit. Code may set more. */
  int maxChars() const { return _maxChars; }
  void setMaxChars(int n) { _maxChars = n < 0 ? 0 : n; }

  bool border() const { return _border; }
  void setBorder(bool v);
  unsigned borderColor() const { return _borderColor; }
  void setBorderColor(unsigned rgb);
  bool background() const { return _background; }
  void setBackground(bool v);
  unsigned backgroundColor() const { return _backgroundColor; }
  void setBackgroundColor(unsigned rgb);

  /** The insertion point, 0..length(): the caret stands before the character of that index. */
  int caretIndex() const { return _caret; }
  int selectionBeginIndex() const { return std::min(_anchor, _caret); }
  int selectionEndIndex() const { return std::max(_anchor, _caret); }
  /** Selects [begin, end) with the caret at end; both are clamped to the text. */
  void setSelection(int begin, int end);
  /** Text being composed at the caret by an input method: shown, not yet part of text(). */
  const std::string& composition() const { return _composition; }
  /** Whether the field is the keyboard focus of the stage it is on. */
  bool hasFocus() const;

  /** The size of the laid-out text, without the gutter. */
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  /** Throws std::out_of_range for a line that does not exist. */
  TextLineMetrics getLineMetrics(int line) const;
  /** The character whose box holds the point (field space), or -1. */
  int getCharIndexAtPoint(double x, double y) const;
  /** The box of a character in the field's space; an empty rectangle outside 0..length()-1. */
  Rectangle getCharBoundaries(int index) const;
  /** The line holding the character (the last line for length()), or -1 outside the text. */
  int getLineIndexOfChar(int index) const;

  bool isInteractive() const override { return true; }
  /** The box: a field is drawn and hit in its box, wherever the text is. */
  Rectangle contentBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
  bool hitsContent(Point local) const override { return contentBounds().contains(local.x, local.y); }

  /** The layout as it stands now (laid out again first when anything changed). */
  const TextLayout& layout() const;
  /** Where the caret is drawn, in the field's space: a zero-width box of the line's height. */
  Rectangle caretBounds() const;
  /** Display characters (the composition shown at the caret) for a character of the text. */
  int displayIndex(int index) const;

 private:
  void changed();
  void clampSelection();
  void splitRunAt(int index);
  void mergeRuns();
  void edit(int begin, int end, const std::string& utf8);
  void onMouseDown(Event& event);
  void onKeyDown(Event& event);
  void onTextInput(Event& event);
  void onTextEditing(Event& event);
  bool takesKeys(const Event& event) const;
  void userReplace(std::string utf8);
  void userDelete(int begin, int end);
  void moveCaret(int direction, bool extend);

  std::string _text;
  std::vector<int> _offsets{0};  // byte offset of each character, then the text's size
  std::vector<FormatRun> _runs;
  TextFormat _defaultFormat = TextFormat::defaults();
  double _boxWidth = 100, _boxHeight = 100;
  TextFieldType _type = TextFieldType::Dynamic;
  bool _wordWrap = false;
  bool _multiline = false;
  bool _selectable = true;
  int _maxChars = 0;
  bool _border = false;
  unsigned _borderColor = 0x000000;
  bool _background = false;
  unsigned _backgroundColor = 0xFFFFFF;
  int _caret = 0;
  int _anchor = 0;
  std::string _composition;
  mutable std::unique_ptr<TextLayout> _layout;
  mutable bool _layoutValid = false;
  mutable std::string _laidOutComposition;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
