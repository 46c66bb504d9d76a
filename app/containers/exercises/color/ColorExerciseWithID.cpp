/*
 * Judges each tap against the region's own target colour. The targets are dealt out from colorIDs
 * after the base's set-up, and again if the list arrives later. A matching tap colours the region
 * and asks solvableUpdated whether the page is complete, which also locks the parts; showing the
 * solution uses the same targets.
 */
#include "app/containers/exercises/color/ColorExerciseWithID.h"

#include "app/containers/exercises/color/ColorPalette.h"
#include "app/containers/exercises/color/ColorableObjectWithID.h"

namespace tavrin {

void ColorExerciseWithID::setColorIDs(const platform::Value::List& colors) {
  _colorIDs = colorsOf(colors);
  if (componentsInitialised()) applyColorIDs();
}

void ColorExerciseWithID::initWithComponents() {
  ColorExercise::initWithComponents();
  applyColorIDs();
}

void ColorExerciseWithID::applyColorIDs() {
  // Counts only the regions that have an ID, so others use up no entry: with a plain region
  // between two such regions, the two take entries 0 and 1.
  std::size_t k = 0;
  for (const auto& region : regions()) {
    auto withID = std::dynamic_pointer_cast<ColorableObjectWithID>(region);
    if (!withID) continue;
    if (k < _colorIDs.size()) {
      withID->setID(_colorIDs[k]);
    } else {
      reportMissingEntry("colorIDs", k);
    }
    ++k;
  }
}

void ColorExerciseWithID::colorRegion(ColorableObject& region, std::uint32_t color) {
  auto* withID = dynamic_cast<ColorableObjectWithID*>(&region);
  // A target left at 0 is never matched, since colorableSelected lets no colour 0 through.
  if (!withID || color != withID->ID()) {
    playSound(false);
    return;
  }
  region.setColor(color);
  if (solvableUpdated(region) && !soundOnComplete().empty()) {
    playCompletionSound();
  } else {
    afterRegionSound(region, [this] { playSound(); });
  }
}

bool ColorExerciseWithID::solvableUpdated(ISolvable& item) {
  const bool complete = ColorExercise::solvableUpdated(item);
  if (complete) lockParts();
  return complete;
}

void ColorExerciseWithID::showExerciseSolution() {
  for (const auto& region : regions()) {
    if (auto withID = std::dynamic_pointer_cast<ColorableObjectWithID>(region)) withID->setColor(withID->ID());
  }
  lockParts();
  ColorExercise::showExerciseSolution();
}

void ColorExerciseWithID::hideExerciseSolution() {
  clearParts();
  ColorExercise::hideExerciseSolution();
}

}  // namespace tavrin
