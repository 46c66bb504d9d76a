#pragma once

#include "platform/events/Event.h"

namespace platform {

/** A pointer event from the mouse or a finger, with the point in the current target's space. */
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  /** Sent to the object pressed when the release happens anywhere else. */
  static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown, int pointerId = 0,
             bool multiTouch = false)
      : Event(std::move(type), bubbles), _stageX(stageX), _stageY(stageY), _buttonDown(buttonDown),
        _pointerId(pointerId), _multiTouch(multiTouch) {}

  double stageX() const { return _stageX; }
  double stageY() const { return _stageY; }
  /** The point in the space of the object whose listeners run now. */
  double localX() const;
  double localY() const;
  bool buttonDown() const { return _buttonDown; }
  /** 0 for the mouse, the finger's number for touch. */
  int pointerId() const { return _pointerId; }
  /** For a finger that was down together with another finger (a pinch, a pan of several
   *  fingers) since its press: such a press and release make no click. */
  bool isMultiTouch() const { return _multiTouch; }

 private:
  double _stageX, _stageY;
  bool _buttonDown;
  int _pointerId;
  bool _multiTouch;
};

}  // namespace platform
