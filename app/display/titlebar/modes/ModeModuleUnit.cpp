/*
 * Builds two titles from the owner's module path: segments 1 and 2 of "{Module 2}" and "Unit 5"
 * give "Unitet 2" and "Kapitull 5".
 */
#include "app/display/titlebar/modes/ModeModuleUnit.h"

#include <string>

namespace tavrin {

ModeModuleUnit::ModeModuleUnit(const std::shared_ptr<platform::DisplayObject>& owner) : Mode(owner) {}

void ModeModuleUnit::apply() {
  const std::string path = ownerPath();
  const std::string main = replaceFirst(withoutEnds(segment(path, 1)), "Module", "Unitet");
  const std::string secondary = replaceFirst(segment(path, 2), "Unit", "Kapitull");
  show(3, &main, &secondary);
}

}  // namespace tavrin
