#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"

namespace gr::vop {

/** The blinking cursor of a text field typed through the on-screen keyboard. It lies in the field's
 *  parent and stands after the character of its index (-1: before the first character). */
class TextCursor : public platform::Shape {
 public:
  static constexpr double BLINK_RATE = 0.5;

  /** Starts hidden, before the first character. */
  explicit TextCursor(const platform::TextFieldPtr& field);
  ~TextCursor() override;

  /** A vertical line of the height of the field's first line. */
  void draw();
  void startBlinking();
  void stopBlinking();
  void charAdded();
  void charRemoved();
  /** A point (field space) on a character puts the cursor after it; right of or below the text at the end. */
  void forcePositionAtPoint(double userX, double userY);
  void forcePositionAtIndex(int index);
  void resetPosition();
  /** Forgets the field and stops blinking for good. */
  void destroy();

  int charIndex() const { return _charIndex; }
  bool isBlinking() const { return _isBlinking; }
  const platform::Rectangle& emptyFieldRect() const { return _emptyFieldRect; }
  const platform::TextFieldPtr& field() const { return _field; }
  bool blinkTimerRunning() const { return _blinkTimer && _blinkTimer->running(); }

 private:
  void place();
  void blink();
  double firstLineHeight() const;

  platform::TextFieldPtr _field;
  int _charIndex = -1;
  platform::Rectangle _emptyFieldRect;
  bool _isBlinking = false;
  platform::TimerPtr _blinkTimer;
};

using TextCursorPtr = std::shared_ptr<TextCursor>;

}  // namespace gr::vop
