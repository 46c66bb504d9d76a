/*
 * Compares the kinds declared by each unit with the expected table, and their sum with the count
 * of the whole book. A unit takes part only when the number of its activities found equals what
 * activitiesOfUnit gives; a single unit that falls short also switches off the comparison for the
 * book.
 */
#include "tools/content-builder/KindCounts.h"

#include <string>

#include "tools/content-builder/Declarations.h"
#include "tools/content-builder/Units.h"

namespace tavrin::content {

void checkKindCounts(const std::filesystem::path& contentDir, const std::map<int, std::pair<int, int>>& activitiesAndKinds,
                     int homeKinds, std::vector<platform::doc::Diagnostic>& out) {
  int book = homeKinds;
  bool whole = true;
  for (int unit = 1; unit <= 9; ++unit) {
    auto found = activitiesAndKinds.find(unit);
    const int activities = activitiesOfUnit(unit).value_or(0);
    if (found == activitiesAndKinds.end() || found->second.first != activities) {
      whole = false;
      continue;
    }
    const int kinds = found->second.second;
    book += kinds;
    const int expected = kKindsOfUnit[unit - 1];
    // Units 1 to 3 still add to the book's sum but get no message here.
    if (unit >= 4 && kinds != expected) {
      out.push_back({(contentDir / ("{Unit " + std::to_string(unit) + "}")).string(), 0,
                     "the " + std::to_string(activities) + " activities of unit " + std::to_string(unit) +
                         " declare " + counted(static_cast<std::size_t>(kinds), "kind", "kinds") + "; the unit has " +
                         std::to_string(expected)});
    }
  }
  // The nine unit counts add up to 855, so 856 leaves exactly one kind for the home module.
  if (whole && book != kKindsOfBook) {
    out.push_back({contentDir.string(), 0,
                   "the book declares " + counted(static_cast<std::size_t>(book), "kind", "kinds") + "; it has " +
                       std::to_string(kKindsOfBook) + " (every unit's and the home menu)"});
  }
}

}  // namespace tavrin::content
