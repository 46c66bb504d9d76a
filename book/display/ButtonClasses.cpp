/*
 * Registers the book's buttons under their full class names, in two families: the click-only ones
 * built on the placeholder classes, and the drawn push buttons built on the toolkit's CoreButton.
 * Bases are given by name, so each string has to match the name its base was registered under.
 */
#include "book/display/ButtonClasses.h"

#include <cstdint>

#include "book/display/components/buttons/AudioPlayerStopButton.h"
#include "book/display/components/buttons/ButtonBarNaviButton.h"
#include "book/display/components/buttons/ButtonWithContent.h"
#include "book/display/components/buttons/ButtonWithSound.h"
#include "book/display/components/buttons/QuitButton.h"
#include "book/display/components/buttons/SimpleButton.h"

namespace gr::vop::zerva {

void defineButtonClasses(platform::ClassSpace& space) {
  constexpr const char* BUTTON_WITH_CONTENT = "gr.vop.zerva.display.components.buttons.ButtonWithContent";
  space.define<SimpleButton>("gr.vop.zerva.display.components.buttons.SimpleButton")
      .base("gr.vop.zerva.display.components.ComponentWithPH");
  space.define<ButtonWithContent>(BUTTON_WITH_CONTENT).base("gr.vop.zerva.display.components.ControllerWithPH");
  // Extends the class defined just above, through the same constant. The color passes through a
  // lambda that fixes its type as a 32-bit unsigned number, while sound binds its setter directly.
  space.define<ButtonWithSound>("gr.vop.zerva.display.components.buttons.ButtonWithSound")
      .base(BUTTON_WITH_CONTENT)
      .property("sound", &ButtonWithSound::setSound)
      .property("highlightOnClick", [](ButtonWithSound& b, std::uint32_t color) { b.setHighlightOnClick(color); });

  constexpr const char* CORE_BUTTON = "gr.vop.display.components.buttons.CoreButton";
  space.define<QuitButton>("gr.vop.zerva.display.components.buttons.QuitButton").base(CORE_BUTTON);
  space.define<ButtonBarNaviButton>("gr.vop.zerva.display.components.buttons.ButtonBarNaviButton").base(CORE_BUTTON);
  space.define<AudioPlayerStopButton>("gr.vop.zerva.display.components.buttons.AudioPlayerStopButton")
      .base(CORE_BUTTON);
}

}  // namespace gr::vop::zerva
