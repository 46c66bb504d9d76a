/*
 * Registers the word search classes from the most general to the most special, so that each base
 * named here is defined before the class that builds on it.
 */
#include "app/containers/exercises/cryptex/WordSearchClasses.h"

#include "app/containers/exercises/cryptex/CryptexDruvela.h"
#include "app/containers/exercises/cryptex/CryptexDruvelaWithSH.h"
#include "app/library/Library.h"
#include "book/containers/games/cryptex/CryptexClasses.h"

namespace tavrin {

void registerWordSearchClasses(platform::ClassSpace& space) {
  gr::vop::zerva::defineCryptexClasses(space);
  space.define<CryptexDruvela>(Library::CRYPTEX).base("gr.vop.zerva.containers.games.cryptex.Cryptex");
  space.define<CryptexDruvelaWithSH>(Library::CRYPTEX_WITH_SH).base(Library::CRYPTEX);
}

}  // namespace tavrin
