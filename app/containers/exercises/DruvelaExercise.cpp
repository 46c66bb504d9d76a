/*
 * Gathers an exercise's items and solution button and keeps the button in step with them. An item
 * reports a change through solvableUpdated, which asks the items again and sets the button; a
 * press arrives at solutionPressed, which reads the button's state and calls the show or hide hook
 * that subclasses can extend. Sounds go out through AudioManager. The narration wait and the
 * end-of-sound callback hold the exercise weakly, so neither keeps it alive.
 */
#include "app/containers/exercises/DruvelaExercise.h"

#include "app/display/components/buttons/SolutionButton.h"
#include "book/audio/AudioManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::ButtonState;
using gr::vop::zerva::AudioManager;
using gr::vop::zerva::SoundCallback;

void DruvelaExercise::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _solvables.clear();
  collectChildrenToVector(_solvables);
  auto delegate = std::dynamic_pointer_cast<IExerciseDelegate>(self<DruvelaExercise>());
  for (const auto& item : _solvables) item->setDelegate(delegate);
  _solutionButton = getFirstChildOfType<SolutionButton>();
  if (_solutionButton) {
    _solutionButton->addEventListener(gr::vop::ButtonEvent::PRESSED, listener(&DruvelaExercise::solutionPressed));
  }
  // The flag is read only here, so it must be set before initialisation to have an effect.
  if (_isAudioPlayerDependent) {
    setVisible(false);
    std::weak_ptr<DruvelaExercise> weak = self<DruvelaExercise>();
    _narration.start(shared_from_this(), [weak] {
      if (auto exercise = weak.lock()) exercise->setVisible(true);
    });
  }
}

void DruvelaExercise::activate() {
  ControllerWithPH::activate();
  for (const auto& item : _solvables) {
    // ISolvable items are switched through ICoreMC; an item that does not implement it is passed
    // over.
    if (auto core = std::dynamic_pointer_cast<gr::vop::ICoreMC>(item)) core->activate();
  }
  if (_solutionButton) _solutionButton->setState(ButtonState::UP);
}

void DruvelaExercise::deactivate() {
  ControllerWithPH::deactivate();
  for (const auto& item : _solvables) {
    if (auto core = std::dynamic_pointer_cast<gr::vop::ICoreMC>(item)) core->deactivate();
  }
  if (_solutionButton) _solutionButton->setState(ButtonState::DISABLED);
}

// The reporting item is ignored and the whole set is checked: with two of three items solved the
// button is UP, the third turns it DOWN, and an item that becomes unsolved turns it UP again.
bool DruvelaExercise::solvableUpdated(ISolvable&) {
  const bool complete = isCompletelySolved();
  if (_solutionButton) _solutionButton->setState(complete ? ButtonState::DOWN : ButtonState::UP);
  return complete;
}

bool DruvelaExercise::isCompletelySolved() {
  for (const auto& item : _solvables) {
    if (!item->isSolved()) return false;
  }
  return true;
}

void DruvelaExercise::solutionPressed() {
  if (!_solutionButton) return;
  if (_solutionButton->state() == ButtonState::DOWN) {
    showExerciseSolution();
  } else {
    hideExerciseSolution();
  }
}

void DruvelaExercise::showExerciseSolution() {
  AudioManager::stopAll(true);
  if (!soundOnSolutionPress.empty()) playModuleSound(soundOnSolutionPress);
}

void DruvelaExercise::hideExerciseSolution() { AudioManager::stopAll(true); }

void DruvelaExercise::playSound(bool correct) {
  if (_isMute) return;
  AudioManager::loadSound(correct ? CORRECT_SOUND : WRONG_SOUND, true, true, true);
}

void DruvelaExercise::playCompletionSound() {
  if (_soundOnComplete.empty()) return;
  AudioManager::loadSound(_soundOnComplete, true, true, true);
}

void DruvelaExercise::playModuleSound(const std::string& name, std::function<void()> then) {
  SoundCallback callback;
  if (then) {
    std::weak_ptr<DruvelaExercise> weak = self<DruvelaExercise>();
    callback = SoundCallback(shared_from_this(), [weak, then = std::move(then)] {
      // destroy() can run while others still hold the exercise, so a successful lock is not enough
      // and the flag is checked as well.
      auto exercise = weak.lock();
      if (exercise && !exercise->_isDestroyed) then();
    });
  }
  AudioManager::loadSound(name, true, true, false, false, std::move(callback));
}

void DruvelaExercise::reportMissingEntry(const char* list, std::size_t index) {
  gr::vop::log("content error: no entry", static_cast<int>(index), "in", list);
}

// Stops by name, so the sounds of other parts go on unless they share one of these names.
void DruvelaExercise::stopOwnSounds() {
  AudioManager::stop(CORRECT_SOUND, true);
  AudioManager::stop(WRONG_SOUND, true);
  if (!_soundOnComplete.empty()) AudioManager::stop(_soundOnComplete, true);
}

void DruvelaExercise::refresh() {
  ControllerWithPH::refresh();
  stopOwnSounds();
  if (_solutionButton) _solutionButton->setState(ButtonState::UP);
}

void DruvelaExercise::destroy() {
  // Set first, so that a sound callback arriving during the teardown no longer runs its `then`.
  _isDestroyed = true;
  _narration.stop();
  stopOwnSounds();
  _solvables.clear();
  _solutionButton.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
