/*
 * Ties a show/hide child to the word search, so that answers open and close together with the
 * lines. Each override runs the base's step and then passes the same step to the child, if there
 * is one.
 */
#include "app/containers/exercises/cryptex/CryptexDruvelaWithSH.h"

#include "app/containers/exercises/showhide/ShowHide.h"

namespace tavrin {

void CryptexDruvelaWithSH::initWithComponents() {
  _showHide = getFirstChildOfType<ShowHide>();
  CryptexDruvela::initWithComponents();
}

int CryptexDruvelaWithSH::checkAttempt() {
  const int found = CryptexDruvela::checkAttempt();
  // The word's index doubles as the part's index: finding word 2 opens part 2, and a miss opens
  // nothing.
  if (found >= 0 && _showHide) _showHide->handlePartWithIndex(found, true);
  return found;
}

void CryptexDruvelaWithSH::showExerciseSolution() {
  CryptexDruvela::showExerciseSolution();
  if (_showHide) _showHide->solve();
}

void CryptexDruvelaWithSH::hideExerciseSolution() {
  CryptexDruvela::hideExerciseSolution();
  if (_showHide) _showHide->reset();
}

void CryptexDruvelaWithSH::destroy() {
  _showHide.reset();
  CryptexDruvela::destroy();
}

}  // namespace tavrin
