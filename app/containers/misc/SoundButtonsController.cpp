/*
 * Pairs buttons with sound names by position and plays the matching one on a click. The buttons
 * arrive when the components are initialised and the names through the setter, in either order.
 * The two lists may differ in length, so each use of a position is checked against both.
 */
#include "app/containers/misc/SoundButtonsController.h"

#include <algorithm>

#include "app/containers/exercises/PartClicks.h"
#include "book/audio/AudioManager.h"
#include "book/display/components/buttons/SimpleButton.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;
using gr::vop::zerva::SimpleButton;

void SoundButtonsController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _buttons.clear();
  collectChildrenToVector(_buttons);
  routePartClicks(self<SoundButtonsController>(), _buttons, &SoundButtonsController::buttonClicked);
  checkSounds();
}

void SoundButtonsController::setButtonSounds(platform::Value::List sounds) {
  _buttonSounds.clear();
  for (const auto& sound : sounds) _buttonSounds.push_back(sound.isText() ? sound.asText() : std::string());
  // Before initialisation the buttons are not yet gathered, so the comparison is left to
  // initWithComponents.
  if (componentsInitialised()) checkSounds();
}

void SoundButtonsController::checkSounds() const {
  // Only a shortage is logged; surplus names are simply not used.
  if (_buttonSounds.size() < _buttons.size()) {
    gr::vop::log("content error: buttonSounds has", static_cast<int>(_buttonSounds.size()), "entries for",
                 static_cast<int>(_buttons.size()), "buttons");
  }
}

void SoundButtonsController::buttonClicked(const std::shared_ptr<SimpleButton>& button) {
  const auto found = std::find(_buttons.begin(), _buttons.end(), button);
  const auto k = static_cast<std::size_t>(found - _buttons.begin());
  // The position is tested before it indexes _buttonSounds; an empty name, which also stands for
  // an entry that was not text, plays nothing.
  if (found == _buttons.end() || k >= _buttonSounds.size() || _buttonSounds[k].empty()) return;
  AudioManager::loadSound(_buttonSounds[k]);
}

void SoundButtonsController::stopSounds() {
  // Runs to the end of the shorter list: with three buttons and two names, entries 0 and 1 are
  // visited.
  for (std::size_t k = 0; k < _buttons.size() && k < _buttonSounds.size(); ++k) {
    if (!_buttonSounds[k].empty()) AudioManager::stop(_buttonSounds[k]);
  }
}

void SoundButtonsController::refresh() {
  ControllerWithPH::refresh();
  stopSounds();
}

void SoundButtonsController::destroy() {
  ControllerWithPH::destroy();
  // Has to come before _buttons is cleared, because stopSounds walks that list and would stop
  // nothing if it were empty.
  stopSounds();
  _buttons.clear();
}

}  // namespace tavrin
