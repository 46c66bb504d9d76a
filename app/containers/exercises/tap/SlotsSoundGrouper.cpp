/*
 * Gives a group's sound once its slots are all solved, and remembers it so that the exercise can
 * stop it later.
 */
#include "app/containers/exercises/tap/SlotsSoundGrouper.h"

#include "app/containers/exercises/tap/TapSlot.h"

namespace tavrin {

SlotsSoundGrouper::SlotsSoundGrouper(platform::Value::List slotsWithSound)
    : _groups(std::move(slotsWithSound), "slots") {}

void SlotsSoundGrouper::setSlots(const std::vector<std::shared_ptr<TapSlot>>& slots) { _groups.resolve(slots); }

std::string SlotsSoundGrouper::getSoundOfGroupWithSlot(const TapSlot& slot) {
  const auto* group = _groups.groupWith(slot);
  // A slot without a group, a soundless group or an unsolved member gives an empty string and
  // leaves the sound remembered earlier in place.
  if (!group || group->sound.empty() || !group->all([](const TapSlot& member) { return member.isSolved(); })) {
    return {};
  }
  _latestSoundRequested = group->sound;
  return group->sound;
}

void SlotsSoundGrouper::destroy() {
  _groups.clear();
  _latestSoundRequested.clear();
}

}  // namespace tavrin
