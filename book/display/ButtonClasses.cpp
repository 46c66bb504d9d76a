#include "book/display/ButtonClasses.h"

#include <cstdint>

#include "book/display/components/buttons/ButtonWithContent.h"
#include "book/display/components/buttons/ButtonWithSound.h"
#include "book/display/components/buttons/SimpleButton.h"

namespace gr::vop::zerva {

void defineButtonClasses(platform::ClassSpace& space) {
  constexpr const char* BUTTON_WITH_CONTENT = "gr.vop.zerva.display.components.buttons.ButtonWithContent";
  space.define<SimpleButton>("gr.vop.zerva.display.components.buttons.SimpleButton")
      .base("gr.vop.zerva.display.components.ComponentWithPH");
  space.define<ButtonWithContent>(BUTTON_WITH_CONTENT).base("gr.vop.zerva.display.components.ControllerWithPH");
  space.define<ButtonWithSound>("gr.vop.zerva.display.components.buttons.ButtonWithSound")
      .base(BUTTON_WITH_CONTENT)
      .property("sound", &ButtonWithSound::setSound)
      .property("highlightOnClick", [](ButtonWithSound& b, std::uint32_t color) { b.setHighlightOnClick(color); });
}

}  // namespace gr::vop::zerva
