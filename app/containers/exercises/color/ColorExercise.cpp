/*
 * Runs the tap cycle shared by the colouring exercises. A region's click reaches regionClicked,
 * which finds the region, and colorableSelected hands it to the virtual colorRegion if the
 * palette's colour would change it; subclasses override that last step to judge the tap. Locking
 * and unlocking the palette and regions is kept apart from the exercise's own activated state.
 */
#include "app/containers/exercises/color/ColorExercise.h"

#include "app/containers/exercises/color/ColorPalette.h"
#include "app/containers/exercises/color/ColorableObject.h"
#include "core/display/components/buttons/ButtonEvent.h"

namespace tavrin {

ColorExercise::ColorExercise() { setSoundOnComplete(COMPLETE_SOUND); }

void ColorExercise::initWithComponents() {
  DruvelaExercise::initWithComponents();
  _palette = getFirstChildOfType<ColorPalette>();
  _regions = solvablesOfType<ColorableObject>();
  // Comes after both lookups, because activation walks the palette and regions found above. A
  // subclass's own set-up therefore runs with the regions already listening.
  activate();
}

void ColorExercise::activate() {
  if (_isActivated) return;
  unlockParts();
  DruvelaExercise::activate();
}

void ColorExercise::deactivate() {
  if (!_isActivated) return;
  lockParts();
  DruvelaExercise::deactivate();
}

void ColorExercise::unlockParts() {
  if (_palette) _palette->activate();
  activateRegions();
}

void ColorExercise::lockParts() {
  if (_palette) _palette->deactivate();
  deactivateRegions();
}

void ColorExercise::clearParts() {
  for (const auto& region : _regions) region->reset();
  // Unlocks directly, as activate() would return at once while the exercise is still activated. It
  // comes after the resets because each one reports to the region's delegate, and a subclass's
  // solvableUpdated can lock the parts.
  unlockParts();
}

void ColorExercise::activateRegions() {
  for (const auto& region : _regions) {
    region->addEventListener(gr::vop::ButtonEvent::CLICKED, listener(&ColorExercise::regionClicked));
    region->activate();
  }
}

void ColorExercise::deactivateRegions() {
  for (const auto& region : _regions) {
    region->removeEventListener(gr::vop::ButtonEvent::CLICKED, listener(&ColorExercise::regionClicked));
    region->deactivate();
  }
}

std::uint32_t ColorExercise::selectedColor() const { return _palette ? _palette->selectedColor() : 0; }

void ColorExercise::regionClicked(platform::Event& event) {
  for (const auto& region : _regions) {
    if (static_cast<platform::EventDispatcher*>(region.get()) == event.target()) {
      colorableSelected(*region);
      return;
    }
  }
}

void ColorExercise::colorableSelected(ColorableObject& region) {
  const std::uint32_t color = selectedColor();
  // 0 stands for no colour on both sides: nothing selected in the palette, or a region still
  // uncoloured.
  if (color == 0 || region.color() == color) return;
  colorRegion(region, color);
}

void ColorExercise::colorRegion(ColorableObject& region, std::uint32_t color) {
  region.setColor(color);
  playSound(true);
}

void ColorExercise::afterRegionSound(const ColorableObject& region, std::function<void()> then) {
  if (region.sound().empty()) {
    then();
  } else {
    playModuleSound(region.sound(), std::move(then));
  }
}

void ColorExercise::refresh() {
  DruvelaExercise::refresh();
  activateRegions();
}

void ColorExercise::destroy() {
  _palette.reset();
  _regions.clear();
  DruvelaExercise::destroy();
}

}  // namespace tavrin
