/*
 * Runs a crossword in which one button checks the active word and another fills or clears the
 * whole grid. Events from the words arrive in wordRequest, which switches the check button and
 * hands a finished check to handleCheckResult, where the feedback is played and the right words
 * are counted. Either button may be missing from the layout, so their uses are guarded. The
 * solution button is out of use from the start of a check until its result arrives.
 */
#include "app/containers/exercises/crossword/DruvelaCrossword.h"

#include <algorithm>

#include "app/containers/exercises/DruvelaExercise.h"
#include "app/containers/exercises/WordSound.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "book/audio/AudioManager.h"
#include "book/containers/games/crossword/events/CrosswordEvent.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"

namespace tavrin {

using gr::vop::ButtonState;
using gr::vop::zerva::AudioManager;
using gr::vop::zerva::CrosswordEvent;

void DruvelaCrossword::initWithComponents() {
  Crossword::initWithComponents();
  _solutionButton = getFirstChildOfType<SolutionButton>();
  if (_solutionButton) {
    _solutionButton->addEventListener(gr::vop::ButtonEvent::PRESSED, listener(&DruvelaCrossword::solutionPressed));
  }
  _checkButton = getFirstChildOfType<CheckButton>();
  // The check button starts DISABLED; a WORD_CHECKABLE event from the active word is what enables
  // it.
  setCheckingEnabled(false);
  _correctCounter = 0;
}

void DruvelaCrossword::setCheckingEnabled(bool enabled) {
  if (!_checkButton) return;
  if (enabled) {
    _checkButton->setState(ButtonState::UP);
    _checkButton->addEventListener(gr::vop::ButtonEvent::PRESSED, listener(&DruvelaCrossword::checkWord));
  } else {
    _checkButton->setState(ButtonState::DISABLED);
    _checkButton->removeEventListener(gr::vop::ButtonEvent::PRESSED, listener(&DruvelaCrossword::checkWord));
  }
}

void DruvelaCrossword::wordRequest(platform::Event& event, const std::shared_ptr<gr::vop::zerva::CrosswordWordCore>& word) {
  const std::string& type = event.type();
  // Events from other words must not switch the check button or give feedback, but they still
  // reach the base below.
  if (word == _activeWord) {
    if (type == CrosswordEvent::WORD_CHECKABLE) setCheckingEnabled(true);
    if (type == CrosswordEvent::WORD_UNCHECKABLE) setCheckingEnabled(false);
    if (type == CrosswordEvent::WORD_CHECK_COMPLETE) handleCheckResult(_activeWord->isCorrect());
  }
  Crossword::wordRequest(event, word);
}

void DruvelaCrossword::resetActiveWord() {
  // Read before the base call, which may clear _activeWord; afterwards it would be too late to
  // tell whether a word was dropped.
  const bool hadWord = _activeWord != nullptr;
  Crossword::resetActiveWord();
  if (hadWord) setCheckingEnabled(false);
}

void DruvelaCrossword::checkWord() {
  if (!_activeWord) return;
  // Stays DISABLED until handleCheckResult puts it UP or DOWN, so the grid can't be filled or
  // cleared by a press in the middle of a check.
  if (_solutionButton) _solutionButton->setState(ButtonState::DISABLED);
  Crossword::checkWord();
  setCheckingEnabled(false);
}

void DruvelaCrossword::countCorrectWords() {
  // Words completed through their crossings count as well: they can never be tested, and without
  // them the crossword would never be complete.
  _correctCounter = static_cast<std::int32_t>(
      std::count_if(_words.begin(), _words.end(), [](const auto& word) { return word->isCorrect(); }));
}

void DruvelaCrossword::handleCheckResult(bool correct) {
  if (!correct) {
    if (_solutionButton) _solutionButton->setState(ButtonState::UP);
    AudioManager::loadSound(DruvelaExercise::WRONG_SOUND, true, true, true);
    return;
  }
  countCorrectWords();
  // With 5 words of which 4 are right the button goes UP; once the count is 5 it goes DOWN, so the
  // next press offers to clear.
  const bool complete = _correctCounter == static_cast<std::int32_t>(_words.size());
  if (_solutionButton) _solutionButton->setState(complete ? ButtonState::DOWN : ButtonState::UP);
  playWordThenCorrect(shared_from_this(), _activeWord->chars);
}

void DruvelaCrossword::solutionPressed() {
  if (!_solutionButton) return;
  // The button already holds its new state when the press arrives: DOWN asks for the answers, any
  // other state for an empty grid.
  if (_solutionButton->state() == ButtonState::DOWN) {
    solve();
  } else {
    reset();
  }
}

void DruvelaCrossword::solve() {
  resetActiveWord();
  for (const auto& word : _words) word->solve();
  // Set directly rather than recounted, since every word has just been filled.
  _correctCounter = static_cast<std::int32_t>(_words.size());
  setCheckingEnabled(false);
}

void DruvelaCrossword::reset() {
  resetActiveWord();
  Crossword::reset();
  _correctCounter = 0;
  setCheckingEnabled(false);
}

void DruvelaCrossword::refresh() {
  Crossword::refresh();
  AudioManager::stop(DruvelaExercise::CORRECT_SOUND, true);
  AudioManager::stop(DruvelaExercise::WRONG_SOUND, true);
  for (const auto& word : _words) AudioManager::stop(word->chars + ".mp3");
  // reset() leaves the solution button alone because it also serves a press, when the button
  // already has its state; a refresh has to raise it here.
  if (_solutionButton) _solutionButton->setState(ButtonState::UP);
  reset();
}

void DruvelaCrossword::destroy() {
  _solutionButton.reset();
  _checkButton.reset();
  Crossword::destroy();
}

}  // namespace tavrin
