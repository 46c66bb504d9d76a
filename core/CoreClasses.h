#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop {

/** Defines the toolkit's classes and interfaces in the space by their qualified names (the package
 *  gr.vop and the folder of the class: "gr.vop.display.core.CoreMC"), so that objects of the
 *  book can be asked for their bases and interfaces by name. The abstract bases refuse creation by
 *  name. The application does this once, at start-up. */
void defineCoreClasses(platform::ClassSpace& space);

}  // namespace gr::vop
