/*
 * The typed character is looked up at the moment of asking, from the keyboard's layout and the
 * shared layer, so a layer swap takes effect without touching the key.
 */
#include "core/display/keyboard/SimpleKey.h"

#include "core/display/keyboard/MultiFunctionKey.h"
#include "core/display/keyboard/VirtualKeyboard.h"

namespace gr::vop {

SimpleKey::SimpleKey() = default;

SimpleKey::SimpleKey(double width, double height, const std::string& caption) : Key(width, height, caption) {}

std::optional<std::string> SimpleKey::getChar() const {
  const auto& properties = VirtualKeyboard::getInstance()->properties();
  if (!properties) return std::nullopt;
  return properties->getCharForKey(_ID - 1, MultiFunctionKey::activeFunction);
}

}  // namespace gr::vop
