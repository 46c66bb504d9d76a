#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Script.h"

namespace platform::host {

/** The steps a script may use, by name: each reads its line's arguments into an action. New
 *  steps join by `add`, so gestures and the like can be taught without touching the reader. */
class StepTable {
 public:
  /** Reads a line's arguments into the step's action; throws ScriptError on bad arguments. */
  using Parser = std::function<StepAction(const ScriptLine&)>;
  struct Entry {
    std::string name;
    std::string usage;
    Parser parse;
  };

  /** Adds a step, or replaces the step of the same name. */
  void add(std::string name, std::string usage, Parser parse);

  /** The step of that name, or null. */
  const Entry* find(std::string_view name) const;
  /** The names in the order they were added. */
  std::vector<std::string> names() const;

 private:
  std::vector<Entry> _entries;
};

}  // namespace platform::host
