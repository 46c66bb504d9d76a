#include "book/containers/games/crossword/buttons/WordIndicatorButton.h"

#include <string>

#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"

namespace gr::vop::zerva {

WordIndicatorButton::WordIndicatorButton(std::int32_t number) : ButtonWithLabel(std::to_string(number)) {}

std::shared_ptr<WordIndicatorButton> WordIndicatorButton::create(std::int32_t number) {
  std::shared_ptr<WordIndicatorButton> button;
  const auto& space = platform::ClassSpace::application();
  if (space && space->find(CLASS_NAME)) {
    button = std::dynamic_pointer_cast<WordIndicatorButton>(platform::loader::createDisplayObject(*space, CLASS_NAME));
  }
  if (!button) button = std::make_shared<WordIndicatorButton>();
  button->setLabelText(std::to_string(number));
  return button;
}

}  // namespace gr::vop::zerva
