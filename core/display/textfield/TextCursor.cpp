/*
 * Draws a vertical line and keeps it beside the character at _charIndex, in the coordinates of the
 * field's parent. Typing, erasing and tapping change the index first and then go through place,
 * which turns it into a position. Blinking runs apart from this: each timer tick starts a fade to
 * the opposite alpha, and place changes the visibility only while blinking is on.
 */
#include "core/display/textfield/TextCursor.h"

#include <optional>
#include <stdexcept>

#include "platform/time/TimerEvent.h"
#include "platform/tween/Tweens.h"

namespace gr::vop {

namespace {
constexpr unsigned CURSOR_COLOR = 0x0066CC;
constexpr double EDGE = 2;
}  // namespace

TextCursor::TextCursor(const platform::TextFieldPtr& field) : _field(field) {
  if (!_field) throw std::invalid_argument("TextCursor needs a text field");
  double lineX = 0;
  try {
    lineX = _field->getLineMetrics(0).x;
  } catch (const std::out_of_range&) {
  }
  // A first line that starts further in than EDGE puts the cursor of an empty field at mid-box, x
  // = 50 for a width of 100. With no line to measure, lineX stays 0 and the left edge is used.
  if (lineX > EDGE) {
    _emptyFieldRect = {_field->boxWidth() / 2, EDGE, 0, 0};
  } else {
    _emptyFieldRect = {EDGE, EDGE, 0, 0};
  }
  draw();
  stopBlinking();
  resetPosition();
}

TextCursor::~TextCursor() {
  // The timer's listener captures this, so no tick may come after the cursor is gone.
  if (_blinkTimer) _blinkTimer->stop();
}

double TextCursor::firstLineHeight() const {
  if (!_field) return 0;
  try {
    return _field->getLineMetrics(0).height;
  } catch (const std::out_of_range&) {
    return 0;
  }
}

void TextCursor::draw() {
  auto& g = graphics();
  g.clear();
  g.lineStyle(1, CURSOR_COLOR);
  g.moveTo(0, 0);
  g.lineTo(0, firstLineHeight());
}

void TextCursor::startBlinking() {
  setVisible(true);
  _isBlinking = true;
  if (!_blinkTimer) {
    _blinkTimer = std::make_shared<platform::Timer>(BLINK_RATE * 1000);
    _blinkTimer->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { blink(); });
  }
  _blinkTimer->start();
}

void TextCursor::stopBlinking() {
  setVisible(false);
  _isBlinking = false;
  // Must precede setAlpha, or a running fade would go on changing the alpha.
  platform::Tweens::main().killTweensOf(this);
  setAlpha(1);
  if (_blinkTimer) _blinkTimer->reset();
}

void TextCursor::blink() {
  // A fade lasts as long as the interval between ticks, so the limit of 0.9 allows for one that
  // has not quite ended.
  double target = alpha() > 0.9 ? 0 : 1;
  platform::Tweens::main().to(self<TextCursor>(), BLINK_RATE, {.alpha = target});
}

void TextCursor::charAdded() {
  ++_charIndex;
  place();
}

void TextCursor::charRemoved() {
  if (_charIndex < 0) return;
  --_charIndex;
  place();
}

void TextCursor::forcePositionAtPoint(double userX, double userY) {
  if (!_field) return;
  _charIndex = _field->getCharIndexAtPoint(userX, userY);
  // No character lies under the point: right of the first one's left edge, a text of 5 characters
  // gets index 4; otherwise the index stays -1.
  if (_charIndex == -1 && _field->length() > 0 && _field->getCharBoundaries(0).x < userX) {
    _charIndex = _field->length() - 1;
  }
  place();
}

void TextCursor::forcePositionAtIndex(int index) {
  _charIndex = index;
  place();
}

void TextCursor::resetPosition() {
  _charIndex = -1;
  place();
}

void TextCursor::place() {
  if (!_field) return;
  std::optional<platform::Rectangle> box;
  int length = _field->length();
  if (_charIndex >= 0) {
    if (_charIndex < length) box = _field->getCharBoundaries(_charIndex);
  } else if (length > 0) {
    auto first = _field->getCharBoundaries(0);
    // The shift cancels the width added below: a first character at x = 2 and 8 wide gives -6 + 8
    // = 2, its left edge.
    first.x -= first.width;
    box = first;
  } else {
    box = _emptyFieldRect;
  }
  // An index past the text, or a box reaching below the field, leaves the old position and hides
  // the cursor. Without blinking there is nothing to hide, since stopBlinking has done so.
  if (!box || box->bottom() > _field->boxHeight()) {
    if (_isBlinking) setVisible(false);
    return;
  }
  if (_isBlinking) setVisible(true);
  setX(_field->x() + box->x + box->width);
  setY(_field->y() + box->y);
}

void TextCursor::destroy() {
  _field.reset();
  if (_blinkTimer) _blinkTimer->stop();
  _blinkTimer.reset();
  platform::Tweens::main().killTweensOf(this);
}

}  // namespace gr::vop
