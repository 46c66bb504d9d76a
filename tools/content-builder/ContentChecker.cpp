/*
 * Finds the module files of a content tree, checks where they lie and what they hold, and gathers
 * the findings as diagnostics. checkTree leads: it sorts the paths, passes them to checkFolders,
 * sends each loaded document through checkModule, and at the end compares the number of declared
 * kinds with what is expected. _diagnostics and _kinds only grow, so kind names are compared
 * across modules, and a checker used for a second tree would still hold the findings and names of
 * the first.
 */
#include "tools/content-builder/ContentChecker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "tools/content-builder/Declarations.h"
#include "tools/content-builder/KindCounts.h"
#include "tools/content-builder/FamilyRules.h"
#include "tools/content-builder/KindName.h"
#include "tools/content-builder/ModuleCheck.h"
#include "tools/content-builder/TracingChecks.h"
#include "tools/content-builder/TracingUnits.h"
#include "tools/content-builder/Units.h"

namespace tavrin::content {
namespace {

using platform::doc::Diagnostic;

/** The number that the folder name holds after prefix and before suffix, written without a leading zero. */
std::optional<int> numberIn(std::string_view folder, std::string_view prefix, std::string_view suffix) {
  // The size test leaves at least one character for the number, so "{Unit }" is refused, and it
  // keeps the substr length below from wrapping around.
  if (!folder.starts_with(prefix) || !folder.ends_with(suffix) || folder.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  std::string_view digits = folder.substr(prefix.size(), folder.size() - prefix.size() - suffix.size());
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must use up the whole text and read the same when written back: "3x" stops early,
  // and "03" comes back as "3". A negative number such as "-3" does get through, so callers have
  // to check the range.
  if (error != std::errc() || end != digits.data() + digits.size() || std::to_string(number) != digits) return std::nullopt;
  return number;
}

std::optional<int> unitNumber(std::string_view folder) { return numberIn(folder, "{Unit ", "}"); }
std::optional<int> activityNumber(std::string_view folder) { return numberIn(folder, "Activity ", ""); }

/** Why a module may not lie in that folder below the content folder, or nothing when it may. */
std::optional<std::string> misplaced(const std::vector<std::string>& parts) {
  // No parts means the content folder itself, the place of the home module.
  if (parts.empty()) return std::nullopt;
  auto unit = unitNumber(parts[0]);
  if (parts.size() == 2 && unit && activityNumber(parts[1])) {
    int units = static_cast<int>(kActivitiesOfUnit.size());
    // This range test has to come before the table is indexed with unit - 1.
    if (*unit < 1 || *unit > units) return "the book has units 1 to " + std::to_string(units);
    int activities = kActivitiesOfUnit[static_cast<std::size_t>(*unit - 1)];
    if (*activityNumber(parts[1]) < 1 || *activityNumber(parts[1]) > activities)
      return "unit " + std::to_string(*unit) + " has activities 1 to " + std::to_string(activities);
    return std::nullopt;
  }
  if (parts.size() == 1 && unit) {
    // The unit's own module, its lesson menu.
    if (!activitiesOfUnit(*unit)) return "the book has units 1 to " + std::to_string(kActivitiesOfUnit.size());
    return std::nullopt;
  }
  // From here on the folder is refused in any case; the order of the tests only picks the reason
  // that fits best.
  if (parts.size() == 1 && activityNumber(parts[0]))
    return "an activity folder lies inside its unit's folder \"{Unit u}\"";
  if (parts.size() > 2 && unit && activityNumber(parts[1])) return "activity folders hold no further modules";
  return "it is neither the content folder, nor a unit folder \"{Unit u}\", nor \"{Unit u}/Activity a\" inside it "
         "(numbers without leading zeros)";
}

}  // namespace

void ContentChecker::checkTree(const std::filesystem::path& contentDir) {
  std::error_code error;
  if (!std::filesystem::is_directory(contentDir, error)) {
    _diagnostics.push_back(Diagnostic{contentDir.string(), 0, "no content folder here"});
    return;
  }
  std::vector<std::filesystem::path> modules;
  // The error code overloads turn a folder that cannot be read into the end of the loop and a
  // diagnostic, instead of an exception.
  for (auto it = std::filesystem::recursive_directory_iterator(contentDir, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && it->path().filename() == kModuleFile) modules.push_back(it->path());
  }
  if (error) _diagnostics.push_back(Diagnostic{contentDir.string(), 0, "cannot read the folder: " + error.message()});
  // A directory iterator promises no order. Sorting keeps the diagnostics the same from run to
  // run, and settles which module counts as the first to define a kind.
  std::sort(modules.begin(), modules.end());
  // A misplaced module gets its diagnostic here but stays in the list, so its content is checked
  // below as well.
  checkFolders(contentDir, modules);

  // The activities of each unit and the declaration kinds they declare together.
  std::map<int, std::pair<int, int>> activitiesAndKinds;
  int homeKinds = 0;
  for (const auto& file : modules) {
    std::filesystem::path folder = file.parent_path().lexically_relative(contentDir);
    auto moduleId = KindName::moduleIdOf(folder);
    platform::doc::Document document = platform::doc::loadDocument(file);
    checkModule(document, moduleId.value_or(""));
    const int declared = static_cast<int>(std::count_if(document.symbols.begin(), document.symbols.end(),
                                                        [](const auto& entry) { return isDeclarationKind(entry.second); }));
    auto parts = std::distance(folder.begin(), folder.end());
    // Only modules in "{Unit u}/Activity a" add to a unit's sums; the unit's own menu module is
    // left out.
    if (auto unit = unitNumber(folder.begin()->string()); unit && parts == 2 && activityNumber(folder.filename().string())) {
      auto& [activities, kinds] = activitiesAndKinds[*unit];
      ++activities;
      kinds += declared;
    } else if (folder.empty() || folder == ".") {
      // For the home module the relative path is ".", not an empty path.
      homeKinds = declared;
    }
  }
  // A unit's table is whole once all its activities are there.
  for (const auto& [unit, counts] : activitiesAndKinds) {
    // With an activity missing, the sum of kinds would fall short for that reason alone, so the
    // unit is passed over.
    if (counts.first != activitiesOfUnit(unit)) continue;
    if (auto why = unitKindsMismatch(unit, counts.second)) {
      _diagnostics.push_back(Diagnostic{(contentDir / ("{Unit " + std::to_string(unit) + "}")).string(), 0, *why});
    }
  }
  checkKindCounts(contentDir, activitiesAndKinds, homeKinds, _diagnostics);
}

void ContentChecker::checkFolders(const std::filesystem::path& contentDir, const std::vector<std::filesystem::path>& modules) {
  bool home = false;
  // The module files of each unit's activities, by unit and activity number.
  std::map<int, std::map<int, std::filesystem::path>> activities;
  for (const auto& file : modules) {
    std::filesystem::path folder = file.parent_path().lexically_relative(contentDir);
    std::vector<std::string> parts;
    for (const auto& part : folder) {
      // Dropping "." leaves the home module with no parts, which is how misplaced and the branches
      // below recognise it.
      if (!part.empty() && part != ".") parts.push_back(part.string());
    }
    if (auto why = misplaced(parts)) {
      _diagnostics.push_back(Diagnostic{file.string(), 0,
                                        "the module lies in the folder " + inQuotes(folder.generic_string()) + ": " + *why});
    } else if (parts.empty()) {
      home = true;
    } else if (parts.size() == 2) {
      // misplaced accepts two parts only when both numbers could be read, so both optionals hold a
      // value. A unit's own module has one part and needs no entry.
      activities[*unitNumber(parts[0])][*activityNumber(parts[1])] = file;
    }
  }
  if (!home) {
    _diagnostics.push_back(Diagnostic{(contentDir / kModuleFile).string(), 0,
                                      "the content folder holds no home module; the book starts with it"});
  }
  for (const auto& [unit, files] : activities) {
    int previous = 0;
    // The map goes by number, so 10 follows 9, which the sorted paths would not give. For
    // activities 1, 3 and 4 the finding is at 3 and names Activity 2; 4 follows 3 and passes, so
    // one gap is reported once.
    for (const auto& [activity, file] : files) {
      if (activity != previous + 1) {
        _diagnostics.push_back(Diagnostic{file.string(), 0,
                                          "there is no \"Activity " + std::to_string(previous + 1) + "/" +
                                              std::string(kModuleFile) + "\" in \"{Unit " + std::to_string(unit) +
                                              "}\" before it; a unit's activities are numbered from 1 without a gap"});
      }
      previous = activity;
    }
  }
}

void ContentChecker::checkModule(const platform::doc::Document& document, std::string_view moduleId) {
  for (const auto& diagnostic : document.diagnostics) _diagnostics.push_back(diagnostic);
  ModuleCheck(document, moduleId, _diagnostics).run();
  checkTracing(document, _diagnostics);

  for (const auto& [id, symbol] : document.symbols) {
    // Other symbols may share an id between modules; only declaration and props kinds must be
    // unique.
    if (!isDeclarationKind(symbol) && symbol.className != kPropsClass) continue;
    // try_emplace keeps the entry that is there, so a third definition is also reported against
    // the first.
    auto [it, added] = _kinds.try_emplace(id, Definition{document.file, symbol.line});
    if (!added) {
      _diagnostics.push_back(Diagnostic{document.file, symbol.line,
                                        "the kind " + inQuotes(id) + " is already defined at " + it->second.file + ":" +
                                            std::to_string(it->second.line)});
    }
  }
}

}  // namespace tavrin::content
