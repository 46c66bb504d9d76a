/*
 * Registers the word search's cell, grid and abstract controller in the class space and binds the
 * params that reach their setters.
 */
#include "book/containers/games/cryptex/CryptexClasses.h"

#include "book/containers/games/cryptex/Cryptex.h"
#include "book/containers/games/cryptex/CryptexGrid.h"
#include "book/containers/games/cryptex/CryptexLetter.h"
#include "core/utils/AbstractClassEnforcer.h"

namespace gr::vop::zerva {

void defineCryptexClasses(platform::ClassSpace& space) {
  constexpr const char* CONTROLLER = "gr.vop.zerva.display.components.ControllerWithPH";
  // The same constant is what CryptexLetter::create looks the drawing up by, so both stay on one
  // name.
  space.define<CryptexLetter>(CryptexLetter::CLASS_NAME).base("gr.vop.display.core.CoreMC");
  space.define<CryptexGrid>("gr.vop.zerva.containers.games.cryptex.CryptexGrid")
      .base(CONTROLLER)
      .property("settings", &CryptexGrid::setSettings);
  // The refusing factory lets the name act as a base without being instantiated itself.
  space.define<Cryptex>("gr.vop.zerva.containers.games.cryptex.Cryptex")
      .base(CONTROLLER)
      .factory(AbstractClassEnforcer::refusingFactory())
      .property("words", &Cryptex::setWords)
      .property("lineProps", &Cryptex::setLineProps);
}

}  // namespace gr::vop::zerva
