/*
 * Measures the first two fingers and reports how they differ from the stored centre and distance.
 * Those two fields carry the state from call to call: fingerAdded fills them, fingersMoved
 * advances them, and fingerRemoved refills them when at least two fingers stay.
 */
#include "platform/gesture/ZoomGesture.h"

#include <cmath>

namespace platform {

void ZoomGesture::fingerAdded() {
  if (fingers().size() < 2 || inProgress()) return;
  measure(_centre, _distance);
  GestureEvent began(GestureEvent::GESTURE_ZOOM, GesturePhase::Began, _centre.x, _centre.y);
  report(began);
}

void ZoomGesture::fingersMoved() {
  if (!inProgress()) return;
  Point centre;
  double distance;
  measure(centre, distance);
  double scale = 1;
  // With a stored distance of 100, a move to 110 reports 1.1 and stores 110. A reading of 0.5
  // reports 1 and keeps the 110 to compare with next.
  if (distance >= MIN_DISTANCE) {
    if (_distance >= MIN_DISTANCE) scale = distance / _distance;
    _distance = distance;
  }
  if (scale == 1 && centre == _centre) return;
  _centre = centre;
  GestureEvent changed(GestureEvent::GESTURE_ZOOM, GesturePhase::Changed, centre.x, centre.y, scale, scale);
  report(changed);
}

void ZoomGesture::fingerRemoved() {
  if (!inProgress()) return;
  if (fingers().size() >= 2) {
    // Another pair takes over from where it stands: no jump in scale.
    measure(_centre, _distance);
    return;
  }
  GestureEvent ended(GestureEvent::GESTURE_ZOOM, GesturePhase::Ended, _centre.x, _centre.y);
  report(ended);
}

void ZoomGesture::measure(Point& centre, double& distance) const {
  const Point& a = fingers()[0].position;
  const Point& b = fingers()[1].position;
  centre = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  distance = std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace platform
