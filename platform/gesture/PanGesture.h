#pragma once

#include "platform/gesture/Gesture.h"

namespace platform {

/** The pan with one finger or more: "gesturePan" reports with the centre of the fingers and its
 *  movement since the previous report. It begins once the centre has moved THRESHOLD points from
 *  where the fingers went down (so a tap is no pan), reporting that movement, and ends when the
 *  last finger lifts. A finger joining or leaving moves the centre without a report. */
class PanGesture : public Gesture {
 public:
  static constexpr double THRESHOLD = 4;

  explicit PanGesture(const DisplayObjectPtr& target) : Gesture(target) {}

 protected:
  void fingerAdded() override;
  void fingersMoved() override;
  void fingerRemoved() override;
  void clearGesture() override;

 private:
  /** The centre at the previous report (or when the fingers last changed). */
  Point _last;
  /** The movement before the pan began. */
  Point _pending;
};

}  // namespace platform
