/*
 * Ties a word to its line both ways; the line's pointer back owns nothing.
 */
#include "book/containers/games/cryptex/CryptexWord.h"

#include "book/containers/games/cryptex/CryptexLine.h"

namespace gr::vop::zerva {

void CryptexWord::setLine(const std::shared_ptr<CryptexLine>& line) {
  _line = line;
  if (_line) _line->word = this;
}

}  // namespace gr::vop::zerva
