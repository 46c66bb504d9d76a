/*
 * Checks that a lesson menu directly holds as many LessonNaviButton declarations as its unit has
 * activities. The unit comes from the module id in the kind's own name, not from the folder. The
 * message goes to the kind's line, since the buttons are children of the kind whichever placement
 * is being checked.
 */
#include <string>

#include "tools/content-builder/FamilyRules.h"
#include "tools/content-builder/KindName.h"
#include "tools/content-builder/Units.h"

namespace tavrin::content {

void checkLessonMenu(const DeclarationView& view, const Report& report) {
  auto name = KindName::parse(view.kind.id);
  auto unit = name ? KindName::unitOf(name->moduleId) : std::nullopt;
  auto activities = unit ? activitiesOfUnit(*unit) : std::nullopt;
  if (!activities) return;  // the kind's name is reported on its own
  std::size_t buttons = view.children("LessonNaviButton").size();
  if (static_cast<int>(buttons) != *activities) {
    report(view.kind.line, inQuotes(view.kind.id) + " holds " +
                               counted(buttons, "PHLessonNaviButton declaration", "PHLessonNaviButton declarations") +
                               " as direct children; button k leads to \"Activity k\", and unit " + std::to_string(*unit) +
                               " has " + std::to_string(*activities) + " activities, one button each");
  }
}

}  // namespace tavrin::content
