#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the on-screen keyboard's classes ("gr.vop.display.keyboard.VirtualKeyboard", its keys,
 *  its call button, its interfaces) and the layouts, this application's
 *  "tavrin.display.keyboard.TavrinKeyboardProperties" among them. The keyboard, the keys that are
 *  placed and the call button can be made by name, so the library's artwork links to them.
 *  Needs the toolkit's classes. */
void registerKeyboardClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
