#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop {

/** Names the text-input classes: the target interface and the cursor (made in code, never by name). */
void defineTextfieldClasses(platform::ClassSpace& space);

}  // namespace gr::vop
