/*
 * Makes the numbered button; the loader is given just the class name, so create sets the label
 * afterwards, and number 7 reads "7".
 */
#include "book/containers/games/crossword/buttons/WordIndicatorButton.h"

#include <string>

#include "platform/loader/ModuleDocument.h"

namespace gr::vop::zerva {

WordIndicatorButton::WordIndicatorButton(std::int32_t number) : ButtonWithLabel(std::to_string(number)) {}

std::shared_ptr<WordIndicatorButton> WordIndicatorButton::create(std::int32_t number) {
  auto button = platform::loader::createDrawnOrPlain<WordIndicatorButton>(CLASS_NAME);
  button->setLabelText(std::to_string(number));
  return button;
}

}  // namespace gr::vop::zerva
