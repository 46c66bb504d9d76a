/*
 * One class-wide layer number decides which of the layout's labels a key shows; swapping it
 * repaints nothing, so updateFunction has to run on the keys afterwards.
 */
#include "core/display/keyboard/MultiFunctionKey.h"

#include "core/display/keyboard/VirtualKeyboard.h"

namespace gr::vop {

MultiFunctionKey::MultiFunctionKey() { activeFunction = DEFAULT; }

MultiFunctionKey::MultiFunctionKey(double width, double height, const std::string& caption)
    : KeyWithLabel(width, height, caption) {
  activeFunction = DEFAULT;
}

void MultiFunctionKey::swapFunction() { activeFunction = activeFunction == DEFAULT ? ALTERNATIVE : DEFAULT; }

void MultiFunctionKey::updateFunction() {
  const auto& properties = VirtualKeyboard::getInstance()->properties();
  // Without a layout the key keeps the caption it has.
  if (!properties) return;
  setLabel(properties->getLabelForMultiFunctionKey(_ID - 1, activeFunction));
}

}  // namespace gr::vop
