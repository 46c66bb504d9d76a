/*
 * Turns shifts of the fingers' centre into pan reports, saving them in _pending until the
 * threshold is reached and sending each one directly after that.
 */
#include "platform/gesture/PanGesture.h"

#include <cmath>

namespace platform {

void PanGesture::fingerAdded() { _last = centroid(); }

void PanGesture::fingersMoved() {
  Point centre = centroid();
  double dx = centre.x - _last.x, dy = centre.y - _last.y;
  _last = centre;
  if (dx == 0 && dy == 0) return;
  if (inProgress()) {
    GestureEvent changed(GestureEvent::GESTURE_PAN, GesturePhase::Changed, centre.x, centre.y, 1, 1, dx, dy);
    report(changed);
    return;
  }
  // Moves are summed with their sign: 3 right and 1 right reach 4 and begin the pan, while 3 right
  // and 3 left cancel out.
  _pending.x += dx, _pending.y += dy;
  if (std::hypot(_pending.x, _pending.y) < THRESHOLD) return;
  Point offset = _pending;
  _pending = {};
  GestureEvent began(GestureEvent::GESTURE_PAN, GesturePhase::Began, centre.x, centre.y, 1, 1, offset.x, offset.y);
  report(began);
}

void PanGesture::fingerRemoved() {
  if (!fingers().empty()) {
    _last = centroid();
    return;
  }
  _pending = {};
  if (!inProgress()) return;
  // Uses _last because the centroid of no fingers would be the origin.
  GestureEvent ended(GestureEvent::GESTURE_PAN, GesturePhase::Ended, _last.x, _last.y);
  report(ended);
}

void PanGesture::clearGesture() {
  _pending = {};
  _last = centroid();
}

}  // namespace platform
