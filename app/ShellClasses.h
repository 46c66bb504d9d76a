#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the main application's classes and the master containers: gr.vop.zerva.swf.MainSWF,
 *  tavrin.Tavrin, gr.vop.zerva.containers.MasterContainer and
 *  tavrin.containers.DruvelaMasterContainer (with the interface gr.vop.zerva.interfaces.IMasterContainer).
 *  A master container made by name is handed to navigation like one made in code. */
void registerShellClasses(platform::ClassSpace& space);

}  // namespace tavrin
