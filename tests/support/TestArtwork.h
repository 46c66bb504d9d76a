#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"

namespace tavrin::testing {

/** A filled rectangle from (0, 0): the stand-in for drawn artwork. */
inline std::shared_ptr<platform::Shape> rect(double w, double h) {
  auto shape = std::make_shared<platform::Shape>();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(0, 0, w, h);
  return shape;
}

/** A drawn element that lives on frames first to last. */
inline platform::TimelineElement element(int first, int last, std::function<platform::DisplayObjectPtr()> create) {
  platform::TimelineElement e;
  e.firstFrame = first;
  e.lastFrame = last;
  e.create = std::move(create);
  return e;
}

inline platform::TimelinePtr frames(int count, std::vector<platform::TimelineElement> elements) {
  auto timeline = std::make_shared<platform::Timeline>();
  timeline->totalFrames = count;
  timeline->elements = std::move(elements);
  return timeline;
}

}  // namespace tavrin::testing
