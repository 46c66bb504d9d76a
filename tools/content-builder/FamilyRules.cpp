#include "tools/content-builder/FamilyRules.h"

#include <array>

namespace tavrin::content {
namespace {

struct Rules {
  std::string_view family;
  std::span<const FamilyRule> rules;
};

constexpr std::array<FamilyRule, 1> kMenuRules{checkUnitMenu};

constexpr std::array<Rules, 1> kRules{{
    {"GenericMenu", kMenuRules},
}};

}  // namespace

std::span<const FamilyRule> familyRules(std::string_view family) {
  for (const Rules& entry : kRules) {
    if (entry.family == family) return entry.rules;
  }
  return {};
}

}  // namespace tavrin::content
