#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop {

/** Defines the toolkit's animation behaviours ("gr.vop.display.behaviours.AnimationScale", ...)
 *  and state-frame button bases ("gr.vop.display.components.buttons.CoreButton", ...) in the
 *  space; the abstract bases refuse creation by name. Needs gr::vop::defineCoreClasses first. */
void defineDisplayComponentClasses(platform::ClassSpace& space);

}  // namespace gr::vop
