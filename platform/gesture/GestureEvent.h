#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

enum class GesturePhase { Began, Changed, Ended };

/** A report of a zoom or pan gesture, sent to the recognizer itself (it does not bubble). The
 *  scale and the offset are the change since the recognizer's previous report: the scale is 1 and
 *  the offset the movement so far on Began; Ended adds no change of its own. */
class GestureEvent : public Event {
 public:
  static constexpr const char* GESTURE_ZOOM = "gestureZoom";
  static constexpr const char* GESTURE_PAN = "gesturePan";

  GestureEvent(std::string type, GesturePhase phase, double stageX, double stageY, double scaleX = 1,
               double scaleY = 1, double offsetX = 0, double offsetY = 0)
      : Event(std::move(type)), _phase(phase), _stageX(stageX), _stageY(stageY), _scaleX(scaleX),
        _scaleY(scaleY), _offsetX(offsetX), _offsetY(offsetY) {}

  GesturePhase phase() const { return _phase; }
  /** The centre of the fingers, in stage coordinates. */
  double stageX() const { return _stageX; }
  double stageY() const { return _stageY; }
  double scaleX() const { return _scaleX; }
  double scaleY() const { return _scaleY; }
  double offsetX() const { return _offsetX; }
  double offsetY() const { return _offsetY; }

 private:
  GesturePhase _phase;
  double _stageX, _stageY;
  double _scaleX, _scaleY;
  double _offsetX, _offsetY;
};

}  // namespace platform
