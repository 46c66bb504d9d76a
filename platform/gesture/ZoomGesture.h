#pragma once

#include "platform/gesture/Gesture.h"

namespace platform {

/** The two-finger zoom: "gestureZoom" reports with the centre of the first two fingers down and
 *  the change of their distance since the previous report, the same in x and y. It begins as soon
 *  as a second finger is down, goes on with the next two when a third stays, and ends when fewer
 *  than two remain. */
class ZoomGesture : public Gesture {
 public:
  /** Fingers closer than this, in stage points, make no scale change: no zero or infinite scale. */
  static constexpr double MIN_DISTANCE = 1;

  explicit ZoomGesture(const DisplayObjectPtr& target) : Gesture(target) {}

 protected:
  void fingerAdded() override;
  void fingersMoved() override;
  void fingerRemoved() override;
  void clearGesture() override {}

 private:
  /** The centre and the distance of the first two fingers. */
  void measure(Point& centre, double& distance) const;

  Point _centre;
  /** The distance of the previous report; scales are taken against it. */
  double _distance = 0;
};

}  // namespace platform
