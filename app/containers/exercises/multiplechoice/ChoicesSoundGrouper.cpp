/*
 * Holds a group's sound back until its last choice is found; setChoices links the configured
 * positions to the actual choices.
 */
#include "app/containers/exercises/multiplechoice/ChoicesSoundGrouper.h"

#include "app/containers/exercises/multiplechoice/MChoice.h"

namespace tavrin {

ChoicesSoundGrouper::ChoicesSoundGrouper(platform::Value::List choicesWithSound)
    : _groups(std::move(choicesWithSound), "choices") {}

void ChoicesSoundGrouper::setChoices(const std::vector<std::shared_ptr<MChoice>>& choices) {
  _groups.resolve(choices);
}

std::string ChoicesSoundGrouper::getSoundOfGroupWithChoice(const MChoice& choice) const {
  const auto* group = _groups.groupWith(choice);
  // The empty result covers both a choice without a group and a group still incomplete, so a
  // caller cannot tell them apart.
  if (!group || !group->all([](const MChoice& member) { return member.isSolved(); })) return {};
  return group->sound;
}

void ChoicesSoundGrouper::destroy() { _groups.clear(); }

}  // namespace tavrin
