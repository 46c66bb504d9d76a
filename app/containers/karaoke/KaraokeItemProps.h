#pragma once

namespace tavrin {

/** A timed karaoke item: when it starts and ends. */
class KaraokeItemProps {
 public:
  KaraokeItemProps(int startTime, int endTime) : startTime(startTime), endTime(endTime) {}
  virtual ~KaraokeItemProps() = default;

  int startTime;
  int endTime;
};

}  // namespace tavrin
