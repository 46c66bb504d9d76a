/*
 * Takes both titles from the owner's module path: segment 1 "{Unit 4}" gives "Unit 4", and segment
 * 2 "Lesson12b3" gives "12".
 */
#include "app/display/titlebar/modes/ModeUnitLesson.h"

#include <string>

namespace tavrin {

ModeUnitLesson::ModeUnitLesson(const std::shared_ptr<platform::DisplayObject>& owner) : Mode(owner) {}

void ModeUnitLesson::apply() {
  const std::string path = ownerPath();
  const std::string main = replaceFirst(replaceFirst(segment(path, 1), "{", ""), "}", "");
  const std::string secondary = firstDigits(segment(path, 2));
  show(3, &main, &secondary);
}

}  // namespace tavrin
