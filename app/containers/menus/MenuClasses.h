#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the menus and their navigation buttons by their qualified names
 *  ("tavrin.containers.menus.GenericMenu" with its param buttonPaths,
 *  "gr.vop.zerva.containers.menus.NavigationMenu", "tavrin.containers.menus.lesson.LessonMenu",
 *  ...). Needs the book framework's classes and the click-only buttons
 *  (registerDisplayComponentClasses) defined. */
void registerMenuClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
