/*
 * Maps a family name to the rules that only this family follows, through a small constant table
 * searched in order. ModuleCheck::checkParams runs what it gets on each view; a name without an
 * entry gets an empty span, so its loop does nothing.
 */
#include "tools/content-builder/FamilyRules.h"

#include <array>

#include "tools/content-builder/TracingUnits.h"

namespace tavrin::content {
namespace {

struct Rules {
  std::string_view family;
  std::span<const FamilyRule> rules;
};

// These arrays need static storage, because the spans in kRules and the span handed to callers
// only point at them.
constexpr std::array<FamilyRule, 1> kMenuRules{checkUnitMenu};
constexpr std::array<FamilyRule, 1> kLessonMenuRules{checkLessonMenu};
constexpr std::array<FamilyRule, 1> kFigureRules{checkFigureStrokes};
constexpr std::array<FamilyRule, 1> kTapRules{checkTapExercise};
constexpr std::array<FamilyRule, 1> kColourExerciseRules{checkTargetsOffered};
constexpr std::array<FamilyRule, 1> kPaletteRules{checkPaletteColours};

constexpr std::array<Rules, 6> kRules{{
    {"GenericMenu", kMenuRules},
    {"LessonMenu", kLessonMenuRules},
    {"Traceable", kFigureRules},
    {"TapTap", kTapRules},
    {"ColorExerciseWithID", kColourExerciseRules},
    {"ColorPalette", kPaletteRules},
}};

}  // namespace

std::span<const FamilyRule> familyRules(std::string_view family) {
  for (const Rules& entry : kRules) {
    if (entry.family == family) return entry.rules;
  }
  return {};
}

}  // namespace tavrin::content
