#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/doc/Diagnostic.h"

namespace tavrin::content {

/** How many declaration kinds each unit of the book declares across its activities, unit 1 first. */
inline constexpr int kKindsOfUnit[9] = {106, 98, 81, 204, 65, 80, 50, 83, 88};
/** How many declaration kinds the whole book declares: every unit's and the home module's menu. */
inline constexpr int kKindsOfBook = 856;

/** Checks the kinds of units 4 to 9, each once all its activities are there, against the unit's
 *  count, and the whole book's once every unit is whole; the tracing units are checked against
 *  their strokes (TracingUnits). activitiesAndKinds: by unit, its activities and their kinds. */
void checkKindCounts(const std::filesystem::path& contentDir, const std::map<int, std::pair<int, int>>& activitiesAndKinds,
                     int homeKinds, std::vector<platform::doc::Diagnostic>& out);

}  // namespace tavrin::content
