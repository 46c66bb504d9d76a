#pragma once

#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"

namespace platform {
class Stage;
}

namespace platform::host {

/** The object a script path names, or null: "a.b.c" is a chain of child names from the stage;
 *  "*name" is the first object of that name anywhere below the stage (depth first, parents
 *  before children, in child order). */
DisplayObjectPtr findByPath(const Stage& stage, std::string_view path);

/** The class name shown for an object: its registered class's name when it was created by name,
 *  else its C++ type, demangled ("platform::TimelineClip"). */
std::string classNameOf(const DisplayObject& object);

}  // namespace platform::host
