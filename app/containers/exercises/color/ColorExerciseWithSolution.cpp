/*
 * Lets the player colour only the regions whose 1-based positions are listed in correctObjects.
 * Set-up turns the list into isCorrect marks, which colorRegion checks at each tap, while
 * completion and the shown solution go back to the list through listedRegions. solvableUpdated
 * ties the lock on palette and regions to the answer.
 */
#include "app/containers/exercises/color/ColorExerciseWithSolution.h"

#include <algorithm>

#include "app/containers/exercises/color/ColorPalette.h"
#include "app/containers/exercises/color/ColorableObject.h"
#include "core/utils/Randomizer.h"
#include "core/utils/log.h"

namespace tavrin {

void ColorExerciseWithSolution::setCorrectObjects(const platform::Value::List& positions) {
  _correctObjects.clear();
  for (const platform::Value& position : positions) _correctObjects.push_back(position.toInt());
}

void ColorExerciseWithSolution::initWithComponents() {
  ColorExercise::initWithComponents();
  const auto& all = regions();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const int position = static_cast<int>(k) + 1;
    all[k]->setIsCorrect(std::find(_correctObjects.begin(), _correctObjects.end(), position) != _correctObjects.end());
  }
  // The loop above never meets a position outside the regions, so these are looked for separately:
  // with four regions, 0 and 5 are both logged.
  for (int position : _correctObjects) {
    if (position < 1 || position > static_cast<int>(all.size())) {
      gr::vop::log("content error: no region at position", position, "of correctObjects");
    }
  }
}

std::vector<ColorableObject*> ColorExerciseWithSolution::listedRegions() const {
  std::vector<ColorableObject*> listed;
  const auto& all = regions();
  for (int position : _correctObjects) {
    // Keeps list order and repeats: with four regions, the list 3, 1, 9 gives the third region,
    // then the first.
    if (position >= 1 && position <= static_cast<int>(all.size())) listed.push_back(all[position - 1].get());
  }
  return listed;
}

void ColorExerciseWithSolution::colorRegion(ColorableObject& region, std::uint32_t color) {
  if (!region.isCorrect()) {
    playSound(false);
    if (_highlightWrong) region.indicateWrong();
    return;
  }
  region.setColor(color);
  // solvableUpdated is asked first, so on completion the parts are already locked while the
  // region's sound plays. The completion sound waits for that sound to end.
  if (solvableUpdated(region) && !soundOnComplete().empty()) {
    afterRegionSound(region, [this] { playCompletionSound(); });
  } else {
    afterRegionSound(region, [this] { playSound(); });
  }
}

bool ColorExerciseWithSolution::isCompletelySolved() {
  const auto listed = listedRegions();
  // Other regions need no check here, as colorRegion turns their taps away. With nothing listed
  // the answer is true.
  return std::all_of(listed.begin(), listed.end(), [](const ColorableObject* region) { return region->color() != 0; });
}

bool ColorExerciseWithSolution::solvableUpdated(ISolvable& item) {
  const bool complete = ColorExercise::solvableUpdated(item);
  if (complete) {
    lockParts();
  } else {
    unlockParts();
  }
  return complete;
}

void ColorExerciseWithSolution::showExerciseSolution() {
  const std::vector<std::uint32_t> colors = palette() ? palette()->colorsOrder() : std::vector<std::uint32_t>{};
  // Without colours the range below would run from 0 to -1, so the regions stay as they are and
  // only the locking follows. Three colours give the range 0 to 2.
  if (!colors.empty()) {
    for (ColorableObject* region : listedRegions()) {
      const auto pick = gr::vop::Randomizer::getRandomInt(0, static_cast<std::int32_t>(colors.size()) - 1);
      region->setColor(colors[static_cast<std::size_t>(pick)]);
    }
  }
  lockParts();
  ColorExercise::showExerciseSolution();
}

void ColorExerciseWithSolution::hideExerciseSolution() {
  clearParts();
  ColorExercise::hideExerciseSolution();
}

}  // namespace tavrin
