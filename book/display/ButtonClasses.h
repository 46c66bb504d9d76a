#pragma once

#include "platform/reflect/ClassSpace.h"

namespace gr::vop::zerva {

/** Defines the book's click-only buttons ("gr.vop.zerva.display.components.buttons.SimpleButton",
 *  "...ButtonWithContent", "...ButtonWithSound" with its params sound and highlightOnClick) and the
 *  drawn push buttons of the title bar, the button bar and the narration player ("...QuitButton",
 *  "...ButtonBarNaviButton", "...AudioPlayerStopButton") in the space. Needs the toolkit's button
 *  bases. Needs the book runtime's classes first. */
void defineButtonClasses(platform::ClassSpace& space);

}  // namespace gr::vop::zerva
