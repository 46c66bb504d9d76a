/*
 * Checks that the slots of a tap exercise can be filled by its answers. checkTapExercise first
 * tallies the answers by id, then takes the slots in list order and reports each one whose id has
 * run out. An entry without a numeric id is passed over on both sides, and a flag that is not a
 * boolean counts as unset.
 */
#include <map>
#include <optional>
#include <string>

#include "tools/content-builder/FamilyRules.h"

namespace tavrin::content {
namespace {

using platform::Value;

// The cast cuts a fraction off, so 2.7 and 2 are the same id.
std::optional<long long> idOf(const Value& entry) {
  const Value* id = entry.isRecord() ? entry.find("id") : nullptr;
  if (!id || !id->isNumeric()) return std::nullopt;
  return static_cast<long long>(id->toNumber());
}

bool flagOf(const Value& entry, std::string_view key) {
  const Value* flag = entry.isRecord() ? entry.find(key) : nullptr;
  return flag && flag->isBool() && flag->asBool();
}

}  // namespace

void checkTapExercise(const DeclarationView& view, const Report& report) {
  if (!view.params.isRecord()) return;
  const Value* answers = view.params.find("answersSettings");
  const Value* slots = view.params.find("slotsSettings");
  if (!answers || !answers->isList() || !slots || !slots->isList()) return;  // the list checks report it
  // What the answers that are no decoy can fill: single-use answers one slot each, a multi-clone
  // answer every slot of its id.
  std::map<long long, int> singleUse;
  std::map<long long, bool> multiClone;
  for (const Value& entry : answers->asList()) {
    auto id = idOf(entry);
    if (!id || flagOf(entry, "isOrphan")) continue;
    if (flagOf(entry, "hasMultiClones")) multiClone[*id] = true;
    else ++singleUse[*id];
  }
  std::map<long long, int> taken;
  const auto& entries = slots->asList();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    auto id = idOf(entries[k]);
    // The tests run left to right, so a multi-clone id leaves before taken grows. With two
    // single-use answers of id 3, the third slot of id 3 makes taken 3 against 2 and is reported.
    if (!id || multiClone[*id] || ++taken[*id] <= singleUse[*id]) continue;
    report(view.line, "slot " + std::to_string(k + 1) + " of " + inQuotes(view.kind.id) + " takes the id " +
                          std::to_string(*id) + ", and no answer that is left can fill it (" +
                          counted(static_cast<std::size_t>(singleUse[*id]), "single-use answer", "single-use answers") +
                          " that is no decoy carry it" + "); the exercise could never be complete");
  }
}

}  // namespace tavrin::content
