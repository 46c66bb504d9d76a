#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/log.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** Groups of an exercise's parts that share a sound, from entries that name 1-based positions
 *  among the parts (under `positionsKey`) and a `sound`. A position past the parts is logged as a
 *  content error and left out. */
template <class Part>
class SoundGroups {
 public:
  struct Group {
    std::vector<std::weak_ptr<Part>> members;
    std::string sound;

    /** Whether every member is still there and its test holds. */
    template <class Test>
    bool all(Test test) const {
      return std::all_of(members.begin(), members.end(), [&test](const auto& member) {
        auto alive = member.lock();
        return alive && test(*alive);
      });
    }
  };

  SoundGroups(platform::Value::List entries, const char* positionsKey)
      : _entries(std::move(entries)), _positionsKey(positionsKey) {}

  void resolve(const std::vector<std::shared_ptr<Part>>& parts) {
    _groups.clear();
    for (const auto& entry : _entries) {
      Group group;
      if (entry.isRecord()) {
        const platform::Value& sound = entry.get("sound");
        if (sound.isText()) group.sound = sound.asText();
        const platform::Value& positions = entry.get(_positionsKey);
        if (positions.isList()) {
          for (const auto& position : positions.asList()) {
            const int p = position.isNumeric() ? static_cast<int>(position.toNumber()) : 0;
            if (p >= 1 && p <= static_cast<int>(parts.size())) {
              group.members.push_back(parts[static_cast<std::size_t>(p - 1)]);
            } else {
              gr::vop::log("content error: no part at position", p, "in the", _positionsKey, "of a sound group");
            }
          }
        }
      }
      _groups.push_back(std::move(group));
    }
  }

  /** The first group that holds the part, or null. */
  const Group* groupWith(const Part& part) const {
    for (const auto& group : _groups) {
      if (std::any_of(group.members.begin(), group.members.end(),
                      [&part](const auto& member) { return member.lock().get() == &part; })) {
        return &group;
      }
    }
    return nullptr;
  }

  void clear() {
    _groups.clear();
    _entries.clear();
  }

 private:
  platform::Value::List _entries;
  const char* _positionsKey;
  std::vector<Group> _groups;
};

}  // namespace tavrin
