/*
 * Builds one title from the owner's module path: a segment 1 of "{Module 3}" gives "Unit 3".
 */
#include "app/display/titlebar/modes/ModeModule.h"

#include <string>

namespace tavrin {

ModeModule::ModeModule(const std::shared_ptr<platform::DisplayObject>& owner) : Mode(owner) {}

void ModeModule::apply() {
  const std::string main = replaceFirst(withoutEnds(segment(ownerPath(), 1)), "Module", "Unit");
  show(2, &main, nullptr);
}

}  // namespace tavrin
