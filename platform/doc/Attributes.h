#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::doc {

/** A string map that keeps its entries in the order they were first set (document order). */
class Attributes {
 public:
  using Entry = std::pair<std::string, std::string>;

  Attributes() = default;
  /** The entries in order; a name given again keeps its first place and takes the later value. */
  static Attributes fromEntries(std::vector<Entry> entries) {
    Attributes result;
    if (entries.size() <= 8) {
      for (auto& entry : entries) result.set(std::move(entry.first), std::move(entry.second));
      return result;
    }
    std::unordered_map<std::string_view, std::size_t> slot;  // name -> place in the result
    std::vector<std::size_t> first, last;                     // per place: entries giving name, value
    slot.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto [it, added] = slot.try_emplace(entries[i].first, first.size());
      if (added) {
        first.push_back(i);
        last.push_back(i);
      } else {
        last[it->second] = i;
      }
    }
    result._entries.reserve(first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
      result._entries.emplace_back(std::move(entries[first[k]].first), std::move(entries[last[k]].second));
    }
    return result;
  }

  /** Replaces the value of an existing name in place, or appends the name. */
  void set(std::string name, std::string value) {
    for (auto& entry : _entries) {
      if (entry.first == name) {
        entry.second = std::move(value);
        return;
      }
    }
    _entries.emplace_back(std::move(name), std::move(value));
  }

  /** The value of the name, or null when it is not set. */
  const std::string* find(std::string_view name) const {
    for (auto& entry : _entries) {
      if (entry.first == name) return &entry.second;
    }
    return nullptr;
  }
  std::string_view get(std::string_view name, std::string_view fallback = {}) const {
    auto* value = find(name);
    return value ? std::string_view(*value) : fallback;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  const Entry& operator[](std::size_t index) const { return _entries[index]; }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  friend bool operator==(const Attributes&, const Attributes&) = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace platform::doc
