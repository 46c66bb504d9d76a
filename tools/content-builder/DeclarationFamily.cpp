#include "tools/content-builder/DeclarationFamily.h"

#include <algorithm>
#include <array>

namespace tavrin::content {
namespace {


// name, component, adopts children, own depth, exercise, per-child lists
const std::array<DeclarationFamily, 17> kFamilies{{
    {"GenericMenu", "tavrin.containers.menus.GenericMenu", true, false, false, {}},
    {"TraceController", "tavrin.containers.activities.interactivetrace.TraceObjectsController", true, false, false, {}},
    {"Traceable", "tavrin.containers.activities.interactivetrace.TraceObject", true, false, false, {}},
    {"Segment", "tavrin.containers.activities.interactivetrace.TraceObjectSegment", true, true, false, {}},
    {"Path", "tavrin.containers.activities.interactivetrace.TracePathContainer", true, false, false, {}},
    {"Indicator", "tavrin.containers.activities.interactivetrace.BoundIndicator", false, false, false, {}},
    {"ColorExerciseWithID", "tavrin.containers.exercises.color.ColorExerciseWithID", true, false, true,
     {{"colorIDs", "ColorableObject"}}},
    {"ColorPalette", "tavrin.containers.exercises.color.ColorPalette", true, false, false,
     {{"colorsOrder", "ColorButtonWithContent"}}},
    {"ColorButtonWithContent", "tavrin.containers.exercises.color.ColorButtonWithContent", true, false, false, {}},
    {"ColorableObject", "tavrin.containers.exercises.color.ColorableObjectWithID", true, false, false, {}},
    {"SolutionButton", "tavrin.display.components.buttons.SolutionButton", false, false, false, {}},
    {"TapTap", "tavrin.containers.exercises.tap.TapTap", true, false, true,
     {{"answersSettings", "TapAnswer"}, {"slotsSettings", "TapSlot"}}},
    {"TapAnswer", "tavrin.containers.exercises.tap.TapAnswer", true, false, false, {}},
    {"TapSlot", "tavrin.containers.exercises.tap.TapSlot", true, false, false, {}},
    {"MChoiceExercise", "tavrin.containers.exercises.multiplechoice.MChoiceExercise", true, false, true,
     {{"settings", "MChoiceSentence"}}},
    {"MChoiceSentence", "tavrin.containers.exercises.multiplechoice.MChoiceSentence", true, false, false, {}},
    {"MChoice", "tavrin.containers.exercises.multiplechoice.MChoice", true, false, false, {}},
}};

}  // namespace

std::span<const DeclarationFamily> declarationFamilies() { return kFamilies; }

const DeclarationFamily* findFamily(std::string_view name) {
  auto it = std::find_if(kFamilies.begin(), kFamilies.end(), [name](const auto& family) { return family.name == name; });
  return it == kFamilies.end() ? nullptr : &*it;
}

}  // namespace tavrin::content
