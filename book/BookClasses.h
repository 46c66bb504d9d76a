#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop::zerva {

/** Defines the book framework's classes and interfaces in the space by their qualified names
 *  (gr.vop.zerva and the folder: "gr.vop.zerva.interfaces.IExternalSWF"); needs the toolkit's,
 *  defined by gr::vop::defineCoreClasses, for the interfaces they extend. */
void defineBookClasses(platform::ClassSpace& space);

}  // namespace gr::vop::zerva
