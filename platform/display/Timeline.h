#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

/** One drawn child of a timeline: the frames it lives on and how to make it. */
struct TimelineElement {
  int firstFrame = 1;  ///< 1-based, inclusive
  int lastFrame = 1;   ///< 1-based, inclusive
  std::string name;
  std::function<std::shared_ptr<DisplayObject>()> create;
};

/** The drawn frames of a clip, shared by every instance of a kind. Elements are in depth order,
 *  the first at the bottom. */
struct Timeline {
  int totalFrames = 1;
  std::vector<TimelineElement> elements;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace platform
