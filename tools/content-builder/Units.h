#pragma once

#include <array>
#include <optional>

namespace tavrin::content {

/** How many activities each unit has, unit 1 first. */
inline constexpr std::array<int, 9> kActivitiesOfUnit{12, 12, 9, 9, 8, 8, 5, 11, 12};

/** How many activities the unit has, or nothing for a unit the book does not have. */
inline std::optional<int> activitiesOfUnit(int unit) {
  if (unit < 1 || unit > static_cast<int>(kActivitiesOfUnit.size())) return std::nullopt;
  return kActivitiesOfUnit[static_cast<std::size_t>(unit - 1)];
}

}  // namespace tavrin::content
