#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the tracing components (controller, figure, stroke, guide, marker) and the success
 *  animation in the class space. */
void registerInteractiveTraceClasses(platform::ClassSpace& space);

}  // namespace tavrin
