/*
 * Keeps script steps in a plain vector searched from the front, so names stay unique and in the
 * order first added.
 */
#include "host/StepTable.h"

#include <algorithm>

namespace platform::host {

void StepTable::add(std::string name, std::string usage, Parser parse) {
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
  // The moves empty the arguments, so the search by name has to come first.
  Entry entry{std::move(name), std::move(usage), std::move(parse)};
  if (it != _entries.end()) {
    *it = std::move(entry);
  } else {
    _entries.push_back(std::move(entry));
  }
}

const StepTable::Entry* StepTable::find(std::string_view name) const {
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
  // The pointer leads into the vector, so a later add() may leave it dangling.
  return it == _entries.end() ? nullptr : &*it;
}

std::vector<std::string> StepTable::names() const {
  std::vector<std::string> out;
  for (auto& e : _entries) out.push_back(e.name);
  return out;
}

}  // namespace platform::host
