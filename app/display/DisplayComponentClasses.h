#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the buttons and animating clips by their qualified names
 *  ("tavrin.display.components.buttons.SolutionButton",
 *  "tavrin.display.components.animatingmc.InteractiveAnimatingMC", ...) with their params, after
 *  the toolkit's behaviours and button bases (gr::vop::defineDisplayComponentClasses) and the
 *  book's click-only buttons (gr::vop::zerva::defineButtonClasses), which it defines first. Needs
 *  the toolkit's, the book framework's and the runtime's classes. */
void registerDisplayComponentClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
