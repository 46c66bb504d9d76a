#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the title bar and its bases ("gr.vop.zerva.display.titlebar.Titlebar",
 *  "tavrin.display.titlebar.DruvelaTitlebar"), the screens ("gr.vop.zerva.display.screens.Screen",
 *  "gr.vop.zerva.display.screens.QuitScreen", "tavrin.display.screens.DruvelaQuitScreen"), the
 *  modes ("tavrin.display.titlebar.modes.ModeClear", ...), the resolvers
 *  ("tavrin.utils.TitlebarModeResolver", ...) and their interfaces. Needs the toolkit's and the
 *  book framework's classes. */
void registerTitlebarClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
