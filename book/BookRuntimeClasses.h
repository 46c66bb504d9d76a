#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop::zerva {

/** Defines the book runtime's classes and interfaces in the space by their qualified names: the
 *  placeholder ("gr.vop.zerva.display.components.Placeholder"), the placed-component bases with
 *  their display properties, the page clip, and the interfaces of props, refresh, the library and
 *  placement ("gr.vop.zerva.interfaces.IPlaceholder", ...). Their bases of the toolkit are those
 *  that gr::vop::defineCoreClasses defines. */
void defineBookRuntimeClasses(platform::ClassSpace& space);

}  // namespace gr::vop::zerva
