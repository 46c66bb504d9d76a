/*
 * Runs a fill-in made of sentences that can be checked together or solved together. Settings may
 * arrive before or after the components: they are kept, and are handed out by whichever of
 * setSettings and initWithComponents comes last. The check button and the solution button hold
 * each other back, since marks on display disable the solution and a solved sentence disables
 * checking. The sentences do the marking and filling; this class only coordinates them and the
 * buttons.
 */
#include "app/containers/exercises/fillin/FIExercise.h"

#include <algorithm>

#include "app/containers/exercises/fillin/FISentence.h"
#include "app/display/components/buttons/CheckButton.h"
#include "app/display/components/buttons/SolutionButton.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::ButtonEvent;
using gr::vop::ButtonState;

void FIExercise::initWithComponents() {
  DruvelaExercise::initWithComponents();
  if (sentences().size() != solvables().size()) gr::vop::log("content error: an item of a fill-in is not a sentence");
  _checkButton = getLastChildOfType<CheckButton>();
  // Kept in a field so that destroy() can remove the very listener that was added.
  _checkListener = listener(&FIExercise::checkPressed);
  if (_checkButton) _checkButton->addEventListener(ButtonEvent::PRESSED, _checkListener);
  if (_settings.isNull()) gr::vop::log("content error: a fill-in without its settings");
  applySettings();
}

std::vector<std::shared_ptr<FISentence>> FIExercise::sentences() const { return solvablesOfType<FISentence>(); }

void FIExercise::setSettings(const platform::Value::Record& settings) {
  _settings = platform::Value::record(settings);
  // Before initialisation the sentences aren't known yet, so the settings only wait in _settings.
  if (componentsInitialised()) applySettings();
}

void FIExercise::applySettings() {
  if (_settings.isNull()) return;
  const platform::Value& entries = _settings.get("sentencesSettings");
  // A missing or malformed list is passed on as an empty one, so applyEntries still runs with the
  // actual sentences.
  applyEntries(entries.isList() ? entries.asList() : platform::Value::List{}, "sentencesSettings", sentences(),
               [](FISentence& sentence, const platform::Value& entry) { sentence.setSettings(entry.asRecord()); });
}

void FIExercise::setCheckState(bool pressable) {
  if (_checkButton) _checkButton->setState(pressable ? ButtonState::UP : ButtonState::DISABLED);
}

bool FIExercise::solvableUpdated(ISolvable& item) {
  const auto all = sentences();
  // One sentence showing its answers is enough to block checking; with three sentences, all three
  // must be unsolved for the button to be UP.
  setCheckState(std::none_of(all.begin(), all.end(), [](const auto& sentence) { return sentence->isSolved(); }));
  return DruvelaExercise::solvableUpdated(item);
}

void FIExercise::checkPressed() {
  if (!_checkButton) return;
  const auto all = sentences();
  if (_checkButton->state() == ButtonState::DOWN) {
    if (solutionButton()) solutionButton()->setState(ButtonState::DISABLED);
    // Every sentence is checked even after a wrong one, because check() also locks the blanks and
    // shows the mark. It doesn't call solvableUpdated, so the check button stays DOWN and can be
    // pressed again to reopen the sentences.
    for (const auto& sentence : all) sentence->check();
    // Asked only after the loop, as check() is what puts the button of each right sentence DOWN.
    playSound(isCompletelySolved());
  } else {
    if (solutionButton()) solutionButton()->setState(ButtonState::UP);
    for (const auto& sentence : all) sentence->uncheck();
  }
}

void FIExercise::showExerciseSolution() {
  DruvelaExercise::showExerciseSolution();
  for (const auto& sentence : sentences()) sentence->solve();
  // solve() on a sentence sends no update to the exercise, so the check button has to be set here.
  setCheckState(false);
}

void FIExercise::hideExerciseSolution() {
  DruvelaExercise::hideExerciseSolution();
  for (const auto& sentence : sentences()) sentence->reset();
  setCheckState(true);
}

void FIExercise::refresh() {
  DruvelaExercise::refresh();
  for (const auto& sentence : sentences()) sentence->reset();
  setCheckState(true);
}

void FIExercise::destroy() {
  if (_checkButton) _checkButton->removeEventListener(ButtonEvent::PRESSED, _checkListener);
  _checkButton.reset();
  _settings = platform::Value();
  DruvelaExercise::destroy();
}

}  // namespace tavrin
