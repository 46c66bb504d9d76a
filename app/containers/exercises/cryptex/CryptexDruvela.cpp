/*
 * Adds sounds and a solution button to the word search. Each attempt passes through checkAttempt,
 * which picks the sound from the index the base returns, while isSolved lowers the button once the
 * base reports the search solved. A press on the button draws the missing lines or removes all of
 * them, and the lines are held by the words themselves. The show and hide steps are virtual, so a
 * derived class can extend what a press or a refresh does.
 */
#include "app/containers/exercises/cryptex/CryptexDruvela.h"

#include "app/containers/exercises/DruvelaExercise.h"
#include "app/containers/exercises/WordSound.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "book/audio/AudioManager.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::ButtonState;
using gr::vop::zerva::AudioManager;

void CryptexDruvela::initWithComponents() {
  // The button is looked up before the base's part, so an override called from there already finds
  // it.
  _solutionButton = getFirstChildOfType<SolutionButton>();
  if (_solutionButton) {
    _solutionButton->addEventListener(gr::vop::ButtonEvent::PRESSED, listener(&CryptexDruvela::solutionPressed));
    _solutionButton->setState(ButtonState::UP);
  }
  Cryptex::initWithComponents();
}

bool CryptexDruvela::isSolved() {
  const bool solved = Cryptex::isSolved();
  // This query has a side effect: a solved search puts the button DOWN, and the next press then
  // clears the lines.
  if (solved && _solutionButton) _solutionButton->setState(ButtonState::DOWN);
  return solved;
}

int CryptexDruvela::checkAttempt() {
  const int found = Cryptex::checkAttempt();
  // A result of 0 or more is an index into _words; a negative one is a miss.
  if (found >= 0) {
    playWordThenCorrect(shared_from_this(), _words[static_cast<std::size_t>(found)]->chars);
  } else {
    AudioManager::loadSound(DruvelaExercise::WRONG_SOUND, true, true, true);
  }
  return found;
}

void CryptexDruvela::solutionPressed() {
  if (!_solutionButton) return;
  if (_solutionButton->state() == ButtonState::DOWN) {
    showExerciseSolution();
  } else {
    hideExerciseSolution();
  }
}

void CryptexDruvela::showExerciseSolution() {
  AudioManager::stopAll(true);
  deactivate();
  for (std::size_t k = 0; k < _words.size(); ++k) {
    // Found words are skipped so that they don't get a second line over the first.
    if (!_words[k]->isFound()) drawLineForWord(k);
  }
}

void CryptexDruvela::hideExerciseSolution() {
  AudioManager::stopAll(true);
  // Lines of words the player found go as well as those drawn by the solution.
  for (std::size_t k = 0; k < _words.size(); ++k) destroyLineForWord(k);
  activate();
}

void CryptexDruvela::drawLineForWord(std::size_t k) {
  if (!_grid) return;
  gr::vop::zerva::CryptexWord& word = *_words[k];
  const auto start = _grid->getLetterPositionByCoordinates(word.startCoordinates);
  const auto end = _grid->getLetterPositionByCoordinates(word.endCoordinates);
  if (!start || !end) {
    gr::vop::log("content error: no solution line for the word", word.chars, "outside the grid");
    return;
  }
  const auto& dims = _grid->letterDims();
  // Letter positions are relative to the grid, so its own offset is added, and half a letter moves
  // the point to the cell's centre: a grid at x 100 with letters 40 wide puts a letter at 80 on x
  // 200.
  const double dx = _grid->x() + dims.width * 0.5;
  const double dy = _grid->y() + dims.height * 0.5;
  auto line = addLine(start->x + dx, start->y + dy);
  line->moveTo(end->x + dx, end->y + dy);
  word.setLine(line);
}

void CryptexDruvela::destroyLineForWord(std::size_t k) {
  gr::vop::zerva::CryptexWord& word = *_words[k];
  // The line is dropped while the word still refers to it; a word without a line passes through
  // unharmed.
  if (auto line = word.line()) dropLine(line);
  word.setLine(nullptr);
}

void CryptexDruvela::refresh() {
  Cryptex::refresh();
  AudioManager::stop(DruvelaExercise::CORRECT_SOUND, true);
  AudioManager::stop(DruvelaExercise::WRONG_SOUND, true);
  if (_solutionButton) _solutionButton->setState(ButtonState::UP);
  // The call is virtual, so a refresh also clears whatever a derived class hides with the lines.
  hideExerciseSolution();
}

void CryptexDruvela::destroy() {
  _solutionButton.reset();
  Cryptex::destroy();
}

}  // namespace tavrin
