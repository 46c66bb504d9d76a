#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/containers/exercises/SoundGroups.h"
#include "platform/reflect/Value.h"

namespace tavrin {

class TapSlot;

/** Sounds shared by groups of slots: a group's sound is given once every slot of the group is
 *  solved. */
class SlotsSoundGrouper {
 public:
  /** The entries of slotsWithSound: `slots` (1-based slot positions) and `sound`. */
  explicit SlotsSoundGrouper(platform::Value::List slotsWithSound);

  /** Resolves the groups among the slots, in slot order. */
  void setSlots(const std::vector<std::shared_ptr<TapSlot>>& slots);
  /** The sound of the first group holding the slot, when every slot of it is solved (and then
   *  remembered as latestSoundRequested); else empty. */
  std::string getSoundOfGroupWithSlot(const TapSlot& slot);
  const std::string& latestSoundRequested() const { return _latestSoundRequested; }
  void destroy();

 private:
  SoundGroups<TapSlot> _groups;
  std::string _latestSoundRequested;
};

}  // namespace tavrin
