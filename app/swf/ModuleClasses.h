#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the module runtime in the space (the application's by default): "tavrin.swf.SWF", the
 *  root class of the content modules, and its abstract bases "gr.vop.zerva.swf.ExternalSWF" and
 *  "gr.vop.zerva.swf.CoreSWF" unless the space knows them already. Needs the toolkit's classes
 *  (gr::vop::defineCoreClasses) and the book's interfaces (gr::vop::zerva::defineBookClasses). */
void registerModuleClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
