#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/containers/exercises/SoundGroups.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class MChoice;

/** Sounds shared by groups of choices: a group's sound is given once every choice of the group
 *  shows its found look. */
class ChoicesSoundGrouper {
 public:
  /** The entries of choicesWithSound: `choices` (1-based choice positions) and `sound`. */
  explicit ChoicesSoundGrouper(platform::Value::List choicesWithSound);

  void setChoices(const std::vector<std::shared_ptr<MChoice>>& choices);
  /** The sound of the first group holding the choice when every choice of it is found; else
   *  empty. */
  std::string getSoundOfGroupWithChoice(const MChoice& choice) const;
  void destroy();

 private:
  SoundGroups<MChoice> _groups;
};

}  // namespace tavrin
