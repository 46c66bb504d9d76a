/*
 * Keeps a text as UTF-8 together with a table of character offsets and a list of format runs, and
 * edits all three together. Code changes it through setText, replaceText and the format setters;
 * typing arrives as events and ends in userReplace or userDelete, which also dispatch CHANGE. Both
 * paths share edit for ranges, and changed then marks the layout invalid, so that it is rebuilt
 * when layout is next called. Text being composed is held apart in _composition; layout indices
 * count it, and displayIndex converts text indices to those.
 */
#include "platform/text/TextField.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

std::string withoutLineBreaks(std::string s) {
  std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });
  return s;
}

// NaN, infinity and negative sizes become 0; NaN fails the comparison v > 0.
double boxSide(double v) { return v > 0 && std::isfinite(v) ? v : 0; }

}  // namespace

TextField::TextField() {
  // The field edits after every other listener of its own has seen the event, as it was before
  // the edit; one that stops the event's propagation at once keeps the field from editing.
  ListenerOptions last;
  last.priority = std::numeric_limits<int>::min();
  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) { onMouseDown(e); }, last);
  addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { onKeyDown(e); }, last);
  addEventListener(TextEvent::TEXT_INPUT, [this](Event& e) { onTextInput(e); }, last);
  addEventListener(TextEvent::TEXT_EDITING, [this](Event& e) { onTextEditing(e); }, last);
}

TextField::~TextField() = default;

// ----- Content -----

void TextField::setText(std::string_view utf8) {
  std::string text = text::sanitizeUtf8(utf8);
  std::vector<int> offsets = text::charOffsets(text);
  std::vector<FormatRun> runs;
  const int count = static_cast<int>(offsets.size()) - 1;
  // An empty text has no runs at all, and getTextFormat relies on that to answer with the default
  // format.
  if (count > 0) runs.push_back({0, count, _defaultFormat});
  // The same text in the same format again: nothing to lay out or draw anew.
  if (text == _text && runs == _runs) return;
  _text = std::move(text);
  _offsets = std::move(offsets);
  _runs = std::move(runs);
  clampSelection();
  changed();
}

void TextField::appendText(std::string_view utf8) { replaceText(length(), length(), utf8); }

void TextField::replaceText(int begin, int end, std::string_view utf8) {
  if (begin < 0 || begin > end || end > length()) {
    throw std::out_of_range("text range [" + std::to_string(begin) + ", " + std::to_string(end) +
                            ") lies outside the text of " + std::to_string(length()) + " characters");
  }
  edit(begin, end, text::sanitizeUtf8(utf8));
  clampSelection();
  changed();
}

// Replacing [2, 4) of six characters by three gives shift 1: a run [0, 6) leaves [0, 2) before and
// [5, 7) after, and the new text takes [2, 5) in the default format. A run wholly inside the range
// leaves nothing. The caller validates the range first, and afterwards brings caret and anchor
// back within the text and calls changed.
void TextField::edit(int begin, int end, const std::string& utf8) {
  int inserted = static_cast<int>(text::charOffsets(utf8).size()) - 1;
  int shift = inserted - (end - begin);
  _text.replace(_offsets[begin], _offsets[end] - _offsets[begin], utf8);
  _offsets = text::charOffsets(_text);

  std::vector<FormatRun> before, after;
  for (const auto& run : _runs) {
    if (run.begin < begin) before.push_back({run.begin, std::min(run.end, begin), run.format});
    if (run.end > end) after.push_back({std::max(run.begin, end) + shift, run.end + shift, run.format});
  }
  _runs = std::move(before);
  if (inserted > 0) _runs.push_back({begin, begin + inserted, _defaultFormat});
  _runs.insert(_runs.end(), after.begin(), after.end());
  mergeRuns();
}

// ----- Formats -----

void TextField::setDefaultTextFormat(const TextFormat& format) {
  // Runs already in the text keep their formats; the new default reaches only text set or inserted
  // later.
  _defaultFormat = _defaultFormat.merged(format);
  changed();
}

namespace {

// [begin, end) from the book's convention: begin -1 is the whole text, end -1 one character.
std::pair<int, int> resolveRange(int begin, int end, int length) {
  // With 5 characters, (3, -1) gives [3, 4), while (5, -1) would give [5, 6) and throws.
  if (begin == -1) return {0, length};
  if (end == -1) end = begin + 1;
  if (begin < 0 || begin > end || end > length) {
    throw std::out_of_range("text range [" + std::to_string(begin) + ", " + std::to_string(end) +
                            ") lies outside the text of " + std::to_string(length) + " characters");
  }
  return {begin, end};
}

}  // namespace

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
  auto [b, e] = resolveRange(begin, end, length());
  if (b == e) return;
  // After both splits a run lies either wholly inside [b, e) or wholly outside, so the loop can
  // format entire runs.
  splitRunAt(b);
  splitRunAt(e);
  for (auto& run : _runs) {
    if (run.begin >= b && run.end <= e) run.format = run.format.merged(format);
  }
  mergeRuns();
  changed();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
  auto [b, e] = resolveRange(begin, end, length());
  if (_runs.empty()) return _defaultFormat;
  if (b == e) {
    // An empty range asks for the format of the character there (the last one at the end).
    b = std::min(b, length() - 1);
    e = b + 1;
  }
  std::optional<TextFormat> shared;
  for (const auto& run : _runs) {
    if (run.end <= b || run.begin >= e) continue;
    shared = shared ? shared->common(run.format) : run.format;
  }
  return shared.value_or(_defaultFormat);
}

void TextField::splitRunAt(int index) {
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    // An index on a run's edge or at either end of the text matches no run, so nothing is split.
    if (_runs[i].begin < index && index < _runs[i].end) {
      FormatRun tail = {index, _runs[i].end, _runs[i].format};
      _runs[i].end = index;
      _runs.insert(_runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
      return;
    }
  }
}

void TextField::mergeRuns() {
  // Drops empty runs and joins touching neighbours of equal format: [0, 2) and [2, 5) become [0,
  // 5). setText counts on this when it compares runs.
  std::vector<FormatRun> merged;
  for (auto& run : _runs) {
    if (run.begin >= run.end) continue;
    if (!merged.empty() && merged.back().format == run.format && merged.back().end == run.begin) {
      merged.back().end = run.end;
    } else {
      merged.push_back(std::move(run));
    }
  }
  _runs = std::move(merged);
}

// ----- Box and look -----

void TextField::setBoxSize(double width, double height) {
  width = boxSide(width), height = boxSide(height);
  if (width == _boxWidth && height == _boxHeight) return;
  _boxWidth = width;
  _boxHeight = height;
  changed();
}

void TextField::setType(TextFieldType type) {
  if (type == _type) return;
  _type = type;
  if (!editable()) _composition.clear();
  changed();
}

void TextField::setEditable(bool v) {
  if (v) setType(TextFieldType::Input);
  else if (editable()) setType(TextFieldType::Dynamic);
}

void TextField::setWordWrap(bool v) {
  if (v == _wordWrap) return;
  _wordWrap = v;
  changed();
}

#define LOOK_SETTER(name, type, field) \
  void TextField::name(type v) {       \
    if (v == field) return;            \
    field = v;                         \
    invalidate();                      \
  }
LOOK_SETTER(setBorder, bool, _border)
LOOK_SETTER(setBorderColor, unsigned, _borderColor)
LOOK_SETTER(setBackground, bool, _background)
LOOK_SETTER(setBackgroundColor, unsigned, _backgroundColor)
#undef LOOK_SETTER

// ----- Caret, selection and focus -----

void TextField::setSelection(int begin, int end) {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, 0, length());
  if (begin == _anchor && end == _caret) return;
  _anchor = begin;
  _caret = end;
  changed();
}

void TextField::clampSelection() {
  _anchor = std::clamp(_anchor, 0, length());
  _caret = std::clamp(_caret, 0, length());
}

bool TextField::hasFocus() const {
  Stage* s = stage();
  return s && s->focus().get() == this;
}

// ----- Queries -----

const TextLayout& TextField::layout() const {
  if (!_layout) _layout = std::make_unique<TextLayout>();
  const std::string& shown = editable() && hasFocus() ? _composition : std::string();
  // Comparing the shown composition catches focus changes, which alter what is shown without going
  // through changed.
  if (!_layoutValid || shown != _laidOutComposition || _layout->stale()) {
    _layout->rebuild(*this, shown);
    _laidOutComposition = shown;
    _layoutValid = true;
  }
  return *_layout;
}

// With a composition of 2 characters at index 3, text index 2 stays 2 and index 3 becomes 5.
// Without one, its begin and end coincide and the index is unchanged.
int TextField::displayIndex(int index) const {
  const TextLayout& l = layout();
  return index < l.compositionBegin() ? index : index + (l.compositionEnd() - l.compositionBegin());
}

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }
int TextField::numLines() const { return static_cast<int>(layout().lines().size()); }

TextLineMetrics TextField::getLineMetrics(int line) const {
  const auto& lines = layout().lines();
  if (line < 0 || line >= static_cast<int>(lines.size())) {
    throw std::out_of_range("line " + std::to_string(line) + " of a field of " + std::to_string(lines.size()) +
                            " lines");
  }
  return lines[static_cast<std::size_t>(line)];
}

int TextField::getCharIndexAtPoint(double x, double y) const {
  const TextLayout& l = layout();
  int shown = l.charAt({x, y});
  if (shown < l.compositionBegin()) return shown;
  if (shown < l.compositionEnd()) return -1;
  return shown - (l.compositionEnd() - l.compositionBegin());
}

Rectangle TextField::getCharBoundaries(int index) const {
  if (index < 0 || index >= length()) return {};
  return layout().charBox(displayIndex(index));
}

int TextField::getLineIndexOfChar(int index) const {
  if (index < 0 || index > length()) return -1;
  return layout().lineOfChar(displayIndex(index));
}

Rectangle TextField::caretBounds() const { return layout().caretBox(displayIndex(_caret)); }

void TextField::changed() {
  _layoutValid = false;
  invalidate();
}

// ----- Typing with the device's keyboard -----

bool TextField::takesKeys(const Event& event) const {
  return event.target() == this && editable() && hasFocus();
}

void TextField::onMouseDown(Event& event) {
  auto* mouse = dynamic_cast<MouseEvent*>(&event);
  Stage* s = stage();
  if (!mouse || event.target() != this || !editable() || !s) return;
  // Cleared before layout is asked, so that caretAt counts only characters of the text and its
  // result needs no conversion for setSelection.
  _composition.clear();
  s->setFocus(self<DisplayObject>());
  int caret = layout().caretAt(globalToLocal({mouse->stageX(), mouse->stageY()}));
  setSelection(caret, caret);
  // setSelection returns early when the caret was already there, yet the focus may be new.
  invalidate();
}

void TextField::onTextInput(Event& event) {
  auto* input = dynamic_cast<TextEvent*>(&event);
  if (!input || !takesKeys(event)) return;
  if (!_composition.empty()) {
    _composition.clear();
    // userReplace may return without an edit when _maxChars leaves no room, so removing the
    // composition has to trigger its own redraw.
    changed();
  }
  std::string typed = text::sanitizeUtf8(input->text());
  userReplace(_multiline ? typed : withoutLineBreaks(typed));
}

void TextField::onTextEditing(Event& event) {
  auto* editing = dynamic_cast<TextEvent*>(&event);
  if (!editing || !takesKeys(event)) return;
  std::string composing = withoutLineBreaks(text::sanitizeUtf8(editing->text()));
  if (composing == _composition) return;
  // Shown through layout only; text() and the selection stay as they are, and no CHANGE is
  // dispatched for it.
  _composition = std::move(composing);
  changed();
}

void TextField::onKeyDown(Event& event) {
  auto* key = dynamic_cast<KeyboardEvent*>(&event);
  // While an input method composes, the keys are its own.
  if (!key || !takesKeys(event) || !_composition.empty()) return;
  int b = selectionBeginIndex(), e = selectionEndIndex();
  switch (key->keyCode()) {
    case KeyboardEvent::BACKSPACE:
      // A selection goes as a whole. Otherwise Backspace takes one code point, while Delete below
      // runs on to the next cursor position, so a letter and a combining mark with no cursor
      // position between them go together.
      if (b < e) userDelete(b, e);
      else if (_caret > 0) userDelete(_caret - 1, _caret);
      break;
    case KeyboardEvent::DELETE:
      if (b < e) {
        userDelete(b, e);
      } else if (_caret < length()) {
        int next = _caret + 1;
        while (next < length() && !layout().isCursorPosition(displayIndex(next))) ++next;
        userDelete(_caret, next);
      }
      break;
    case KeyboardEvent::LEFT: moveCaret(-1, key->shiftKey()); break;
    case KeyboardEvent::RIGHT: moveCaret(+1, key->shiftKey()); break;
    case KeyboardEvent::ENTER:
      if (_multiline) userReplace("\n");
      break;
    default: break;
  }
}

void TextField::moveCaret(int direction, bool extend) {
  int b = selectionBeginIndex(), e = selectionEndIndex();
  // A selection [2, 5) collapses without a step: to 2 on Left, to 5 on Right.
  if (!extend && b < e) {
    int to = direction < 0 ? b : e;
    setSelection(to, to);
    return;
  }
  // Steps on past indices where the layout allows no cursor, up to an end of the text. When
  // extending, the anchor stays: in plain letters, Shift with Left twice from 4 selects [2, 4).
  int to = std::clamp(_caret + direction, 0, length());
  while (to > 0 && to < length() && !layout().isCursorPosition(displayIndex(to))) to += direction;
  setSelection(extend ? _anchor : to, to);
}

void TextField::userReplace(std::string utf8) {
  int b = selectionBeginIndex(), e = selectionEndIndex();
  std::vector<int> offsets = text::charOffsets(utf8);
  int count = static_cast<int>(offsets.size()) - 1;
  if (_maxChars > 0) {
    // The selected characters are replaced, so they count as room: with _maxChars 5, 4 characters
    // and 1 selected, room is 2 and a third typed character is cut. A text that code made longer
    // than the limit can give 0.
    int room = std::max(0, _maxChars - (length() - (e - b)));
    if (count > room) {
      count = room;
      // offsets[room] is the byte where the first character without room begins, so the cut never
      // splits a UTF-8 sequence.
      utf8.resize(static_cast<std::size_t>(offsets[static_cast<std::size_t>(room)]));
    }
  }
  if (count == 0) return;
  // A CHANGE listener may remove the field and drop its last outside reference.
  auto keepAlive = shared_from_this();
  edit(b, e, utf8);
  _anchor = _caret = b + count;
  changed();
  dispatchEvent(Event(Event::CHANGE, true));
}

void TextField::userDelete(int begin, int end) {
  // The caret is set and the layout invalidated before the dispatch below, so listeners see the
  // finished edit.
  auto keepAlive = shared_from_this();
  edit(begin, end, "");
  _anchor = _caret = begin;
  changed();
  dispatchEvent(Event(Event::CHANGE, true));
}

}  // namespace platform
