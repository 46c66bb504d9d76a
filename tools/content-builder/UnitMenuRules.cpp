/*
 * Checks a unit menu declaration in two independent steps, its buttonPaths param and then its
 * button count, reporting each mismatch.
 */
#include <string>

#include "tools/content-builder/FamilyRules.h"

namespace tavrin::content {

// Params that are not a record count as a missing buttonPaths, so one message covers absent,
// non-text and wrong values.
void checkUnitMenu(const DeclarationView& view, const Report& report) {
  const platform::Value* paths = view.params.isRecord() ? view.params.find("buttonPaths") : nullptr;
  if (!paths || !paths->isText() || paths->asText() != kHomeMenuPathsKey) {
    report(view.line, inQuotes(view.kind.id) + " needs the params {\"buttonPaths\": " + inQuotes(kHomeMenuPathsKey) +
                          "}: the application props key that holds the menu's folder paths");
  }
  // Reached even after a params report, so one declaration can yield both messages.
  int buttons = view.clipChildren();
  if (buttons != kUnits) {
    report(view.kind.line, inQuotes(view.kind.id) + " holds " + counted(buttons, "button", "buttons") +
                               " (clips among its direct children); the unit menu holds one per unit, " +
                               std::to_string(kUnits) + ", in unit order");
  }
}

}  // namespace tavrin::content
