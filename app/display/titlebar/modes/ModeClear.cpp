/*
 * Puts the owner clip on frame 1, handing show no text at all.
 */
#include "app/display/titlebar/modes/ModeClear.h"

#include <string>

namespace tavrin {

ModeClear::ModeClear(const std::shared_ptr<platform::DisplayObject>& owner) : Mode(owner) {}

void ModeClear::apply() {
  show(1, nullptr, nullptr);
}

}  // namespace tavrin
