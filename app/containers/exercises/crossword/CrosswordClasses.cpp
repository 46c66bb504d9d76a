/*
 * Registers the crossword's cell, number button and exercise in a class space, each with the name
 * of its base.
 */
#include "app/containers/exercises/crossword/CrosswordClasses.h"

#include "app/containers/exercises/crossword/DruvelaCrossword.h"
#include "app/library/Library.h"
#include "book/containers/games/crossword/buttons/WordIndicatorButton.h"
#include "book/containers/games/crossword/components/CrosswordLetter.h"

namespace tavrin {

void registerCrosswordClasses(platform::ClassSpace& space) {
  using namespace gr::vop::zerva;
  // The cell and the button go by their own CLASS_NAME, while the crossword takes its name from
  // Library.
  space.define<CrosswordLetter>(CrosswordLetter::CLASS_NAME).base("gr.vop.display.core.CoreMC");
  space.define<WordIndicatorButton>(WordIndicatorButton::CLASS_NAME).base("gr.vop.display.components.buttons.ButtonWithLabel");
  space.define<DruvelaCrossword>(Library::CROSSWORD)
      .base("gr.vop.zerva.display.components.ControllerWithPH")
      .property("properties", &DruvelaCrossword::setProperties);
}

}  // namespace tavrin
