#pragma once

#include "platform/reflect/ClassSpace.h"

namespace tavrin {

/** Defines the button bar ("gr.vop.zerva.display.buttonbar.ButtonBar", abstract, and
 *  ".ButtonBarButton", abstract), the application's bar and its parts
 *  ("tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard", ".DruvelaButtonBar",
 *  ".DruvelaButtonBarButton", ".SubMenuButton", ".UnitIndicator") and the bar's interfaces. Needs
 *  the toolkit's, the book framework's and the narration player's classes. */
void registerButtonBarClasses(platform::ClassSpace& space = *platform::ClassSpace::application());

}  // namespace tavrin
