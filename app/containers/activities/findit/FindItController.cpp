/*
 * Runs a find-it page by pairing its places and keeping places, picture and solution button in
 * agreement. A clicked place disables itself and sends SELECT; placeFound then disables its
 * partner, checks for completion and plays the sound. The solution button and refresh instead move
 * every place at once through setAll. The order of the place children matters, since pairing goes
 * by index.
 */
#include "app/containers/activities/findit/FindItController.h"

#include "app/containers/activities/findit/FindItImage.h"
#include "app/containers/activities/findit/FindItIndicator.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "book/audio/AudioManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::ButtonState;

void FindItController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _image = getFirstChildOfType<FindItImage>();
  if (_image) _image->activate();
  _solutionButton = getLastChildOfType<SolutionButton>();
  if (_solutionButton) {
    _solutionButton->addEventListener(gr::vop::ButtonEvent::PRESSED, listener(&FindItController::solutionPressed));
  }
  _indicators.clear();
  collectChildrenToVector(_indicators);
  // Integer division: 6 places give 3, so places 3 to 5 are partners; 5 places give 2.
  _dummiesStart = static_cast<int>(_indicators.size() / 2);
  if (!_image || _indicators.empty() || !_solutionButton) {
    gr::vop::log("content error: a find-it page needs its picture, its places and its solution button");
  }
  if (_indicators.size() % 2 != 0) {
    gr::vop::log("content error: find-it place", static_cast<int>(_indicators.size()) - 1, "has no place of its own");
  }
  // The listeners are kept in a member, so a strong pointer in them would make the controller own
  // itself.
  std::weak_ptr<FindItController> weak = self<FindItController>();
  _selectListeners.clear();
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    // The index is captured by value because it is what placeFound uses to work out the partner.
    _selectListeners.emplace_back(weak, [weak, i] {
      if (auto controller = weak.lock()) controller->placeFound(i);
    });
    _indicators[i]->addEventListener(FindItIndicator::SELECT, _selectListeners.back());
    if (static_cast<int>(i) >= _dummiesStart) _indicators[i]->setAsDummy();
  }
}

void FindItController::placeFound(std::size_t index) {
  const std::size_t half = static_cast<std::size_t>(_dummiesStart);
  // With an odd count the last partner has no place of its own: it finds only itself.
  const std::size_t partner = index < half ? half + index : index - half;
  // With 5 places half is 2: place 1 pairs with 3, but place 4 works out to 2, which is in the
  // same half and is left alone. Setting the partner's state sends no SELECT, so this does not
  // call back into placeFound.
  if (partner < _indicators.size() && (index < half) != (partner < half)) {
    _indicators[partner]->setState(FindItIndicator::DISABLED);
  }
  if (isComplete()) {
    if (_solutionButton) _solutionButton->setState(ButtonState::DOWN);
    if (_image) _image->deactivate();
  }
  gr::vop::zerva::AudioManager::loadSound(CORRECT_SOUND, true, true, true);
}

// Checks the first half only, which is enough because finding a partner also disables its
// counterpart there. An unpaired last place does not hold up completion.
bool FindItController::isComplete() const {
  for (std::size_t i = 0; i < static_cast<std::size_t>(_dummiesStart); ++i) {
    if (_indicators[i]->state() == FindItIndicator::ENABLED) return false;
  }
  return true;
}

void FindItController::solutionPressed() {
  if (!_solutionButton) return;
  // The button's state decides the direction: DOWN reveals every place, anything else puts them
  // all back to be found.
  const bool down = _solutionButton->state() == ButtonState::DOWN;
  setAll(down ? FindItIndicator::DISABLED : FindItIndicator::ENABLED);
  _solutionButton->setState(down ? ButtonState::DOWN : ButtonState::UP);
}

void FindItController::setAll(int state) {
  for (const auto& place : _indicators) place->setState(state);
  if (!_image) return;
  if (state == FindItIndicator::ENABLED) {
    _image->activate();
  } else {
    _image->deactivate();
  }
}

void FindItController::refresh() {
  ControllerWithPH::refresh();
  setAll(FindItIndicator::ENABLED);
  if (_solutionButton) _solutionButton->setState(ButtonState::UP);
}

void FindItController::destroy() {
  for (std::size_t i = 0; i < _indicators.size() && i < _selectListeners.size(); ++i) {
    // Removal needs the very listener that was added, so this must run before the two lists are
    // cleared.
    _indicators[i]->removeEventListener(FindItIndicator::SELECT, _selectListeners[i]);
  }
  _selectListeners.clear();
  _indicators.clear();
  _image.reset();
  _solutionButton.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
