#pragma once

#include <string>

#include "platform/reflect/Value.h"

namespace platform {
class DisplayObject;
}

namespace platform::host {

/** The display tree below and including `object`, as a record for every object: "class", "name",
 *  "bounds" on the stage ({x, y, width, height}), "visible", "alpha", for timeline clips
 *  "currentFrame" and "totalFrames", and for containers "children" in child order. Numbers are
 *  rounded to thousandths, so dumps compare as text across machines. */
Value dumpTree(const DisplayObject& object);

/** The dump as indented JSON text, ending in a newline. */
std::string dumpTreeJson(const DisplayObject& object);

}  // namespace platform::host
