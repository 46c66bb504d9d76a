/*
 * Judges the taps on one question's choices and reports the result to its delegate. Settings are
 * stored first and applied to the choices by 1-based position once these are collected, so they
 * may come before or after set-up. A tap updates the tapped choice, then the solved flag computed
 * from all choices, and the delegate is told last. The sound queries that follow refer to the
 * choice remembered from that tap.
 */
#include "app/containers/exercises/multiplechoice/MChoiceSentence.h"

#include <algorithm>

#include "app/containers/exercises/CompletionMC.h"
#include "app/containers/exercises/PartClicks.h"
#include "app/containers/exercises/multiplechoice/MChoice.h"
#include "book/audio/AudioManager.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

void MChoiceSentence::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _choices.clear();
  collectChildrenToVector(_choices);
  _completionMC = getFirstChildOfType<CompletionMC>();
  routePartClicks(self<MChoiceSentence>(), _choices, &MChoiceSentence::choiceClicked);
  // Groups given before set-up could not be linked to choices yet, so it is done here.
  if (_soundGrouper) _soundGrouper->setChoices(_choices);
  applySettings();
}

void MChoiceSentence::setSettings(const platform::Value::Record& entries) {
  const platform::Value settings = platform::Value::record(entries);
  // Both lists are dropped first, so a new record without them does not inherit the old ones.
  _correctChoices.reset();
  _correctSounds.reset();
  const platform::Value& correct = settings.get("correctChoices");
  if (correct.isList()) {
    _correctChoices.emplace();
    for (const auto& position : correct.asList()) {
      // Entries that are not numeric are left out, and a fraction is cut off: 2.7 becomes position
      // 2.
      if (position.isNumeric()) _correctChoices->push_back(static_cast<int>(position.toNumber()));
    }
  }
  const platform::Value& sounds = settings.get("correctSounds");
  if (sounds.isList()) {
    _correctSounds.emplace();
    // An entry that is no text becomes an empty name instead of being dropped, so the later sounds
    // stay with their choices.
    for (const auto& sound : sounds.asList()) _correctSounds->push_back(sound.isText() ? sound.asText() : "");
  }
  const platform::Value& complete = settings.get("soundOnComplete");
  _soundOnComplete = complete.isText() ? complete.asText() : std::string();
  const platform::Value& retain = settings.get("retainSounds");
  _retainSounds = retain.isBool() && retain.asBool();
  const platform::Value& either = settings.get("solveOnEitherCorrectAnswer");
  _solveOnEitherCorrectAnswer = either.isBool() && either.asBool();
  applySettings();
}

void MChoiceSentence::setChoicesWithSound(platform::Value::List groups) {
  _soundGrouper.emplace(std::move(groups));
  if (componentsInitialised()) _soundGrouper->setChoices(_choices);
}

bool MChoiceSentence::isCorrectPosition(std::size_t position) const {
  return _correctChoices &&
         std::find(_correctChoices->begin(), _correctChoices->end(), static_cast<int>(position)) !=
             _correctChoices->end();
}

void MChoiceSentence::applySettings() {
  // Without a correctChoices list the choices keep the flags they already have, which solve then
  // uses.
  if (!_correctChoices || !componentsInitialised()) return;
  std::size_t nextSound = 0;
  for (std::size_t k = 0; k < _choices.size(); ++k) {
    const auto& choice = _choices[k];
    const bool correct = isCorrectPosition(k + 1);
    choice->setIsCorrect(correct);
    if (!correct || !_correctSounds) continue;
    // Sounds go to the correct choices in child order, whatever the order in correctChoices: with
    // positions 4 and 2 and sounds "a" and "b", choice 2 gets "a" and choice 4 gets "b".
    if (nextSound < _correctSounds->size()) choice->setSound((*_correctSounds)[nextSound]);
    ++nextSound;
    choice->setRetainSound(_retainSounds);
  }
}

void MChoiceSentence::choiceClicked(const std::shared_ptr<MChoice>& choice) {
  _tappedChoice = choice;
  // This must precede the checks below, because it sets the tapped choice's solved flag that they
  // read.
  choice->indicateChoice();
  // A question without a correct choice is never solved by a tap.
  const auto correct = [](const auto& c) { return c->isCorrect(); };
  const auto found = [](const auto& c) { return c->isCorrect() && c->isSolved(); };
  const bool anyCorrect = std::any_of(_choices.begin(), _choices.end(), correct);
  // Handled apart because the all_of test below would be true for a question with no correct
  // choice.
  if (!anyCorrect) {
    _isSolved = false;
  } else if (_solveOnEitherCorrectAnswer) {
    _isSolved = std::any_of(_choices.begin(), _choices.end(), found);
  } else {
    // Wrong choices pass automatically: with choices 1 and 3 correct, finding 1 gives false and
    // finding 3 as well gives true.
    _isSolved = std::all_of(_choices.begin(), _choices.end(), [](const auto& c) { return !c->isCorrect() || c->isSolved(); });
  }
  for (const auto& other : _choices) {
    // This clears the glow of the others but not their found look, so earlier right answers remain
    // visible and counted.
    if (other != choice) other->reset();
  }
  if (_isSolved) {
    if (_completionMC) _completionMC->setVisible(true);
    // Choices with retainSound ignore this call in their own deactivate.
    deactivate();
  }
  // Comes last because the exercise reads the solved flag and the tapped choice's sound during
  // this call.
  if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void MChoiceSentence::activate() {
  ControllerWithPH::activate();
  for (const auto& choice : _choices) choice->activate();
}

void MChoiceSentence::deactivate() {
  ControllerWithPH::deactivate();
  for (const auto& choice : _choices) choice->deactivate();
}

void MChoiceSentence::solve() {
  // Neither _isSolved nor the delegate is touched in this method, so a shown solution is not
  // reported as an answer.
  deactivate();
  for (std::size_t k = 0; k < _choices.size(); ++k) {
    const auto& choice = _choices[k];
    choice->reset();
    // Without correctChoices the choices' own flags tell the solution.
    choice->setView(_correctChoices ? isCorrectPosition(k + 1) : choice->isCorrect());
  }
  if (_completionMC) _completionMC->setVisible(true);
}

void MChoiceSentence::reset() {
  for (const auto& choice : _choices) {
    choice->reset();
    choice->setView(false);
    choice->activate();
  }
  if (_completionMC) _completionMC->setVisible(false);
  _isSolved = false;
}

std::string MChoiceSentence::selectedChoiceSound() const {
  auto tapped = _tappedChoice.lock();
  if (!tapped) return {};
  // With a grouper the choice's own sound is not used, even when the group is incomplete and the
  // result is empty.
  if (_soundGrouper) return _soundGrouper->getSoundOfGroupWithChoice(*tapped);
  return tapped->sound();
}

bool MChoiceSentence::selectedChoiceIsCorrect() const {
  auto tapped = _tappedChoice.lock();
  // False as well when nothing has been tapped or the tapped choice no longer exists.
  return tapped && tapped->isCorrect();
}

void MChoiceSentence::refresh() {
  ControllerWithPH::refresh();
  if (!_soundOnComplete.empty()) AudioManager::stop(_soundOnComplete);
  // Forgetting the tap makes selectedChoiceSound return an empty name until the next one.
  _tappedChoice.reset();
  _isSolved = false;
}

void MChoiceSentence::destroy() {
  // The sound is stopped by name, so this needs nothing from the members released below.
  if (!_soundOnComplete.empty()) AudioManager::stop(_soundOnComplete);
  _choices.clear();
  _correctChoices.reset();
  _correctSounds.reset();
  _tappedChoice.reset();
  _completionMC.reset();
  _delegate.reset();
  if (_soundGrouper) _soundGrouper->destroy();
  _soundGrouper.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
