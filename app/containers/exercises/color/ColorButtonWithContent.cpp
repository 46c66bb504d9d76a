/*
 * Ties the glow and the sound of a palette button to its taps. A tap sets the glow and starts the
 * sound before the base handles the click; activating, deactivating or refreshing the button
 * clears the glow.
 */
#include "app/containers/exercises/color/ColorButtonWithContent.h"

#include "book/audio/AudioManager.h"
#include "core/utils/VisualUtil.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

ColorButtonWithContent::ColorButtonWithContent() { deactivate(); }

void ColorButtonWithContent::activate() {
  ButtonWithContent::activate();
  setFilters({});
}

void ColorButtonWithContent::deactivate() {
  ButtonWithContent::deactivate();
  setFilters({});
}

void ColorButtonWithContent::refresh() {
  ButtonWithContent::refresh();
  if (!_sound.empty()) AudioManager::stop(_sound);
  // Runs last, so the glow is gone whatever the base's refresh did to the filters.
  activate();
}

void ColorButtonWithContent::destroy() {
  if (!_sound.empty()) AudioManager::stop(_sound);
  ButtonWithContent::destroy();
}

void ColorButtonWithContent::mouseClick(platform::MouseEvent& event) {
  setFilters({gr::vop::VisualUtil::GF});
  if (!_sound.empty()) AudioManager::loadSound(_sound);
  ButtonWithContent::mouseClick(event);
}

}  // namespace tavrin
