/*
 * Hands the settings to the questions and picks the sounds that answer each tap. A question
 * reports through solvableUpdated after updating its own state; the base then decides whether the
 * exercise is complete, and that answer selects the sound branch. Settings given before set-up are
 * kept and applied once the components exist.
 */
#include "app/containers/exercises/multiplechoice/MChoiceExercise.h"

#include "app/containers/exercises/multiplechoice/MChoiceSentence.h"

namespace tavrin {

MChoiceExercise::MChoiceExercise() { setSoundOnComplete(COMPLETE_SOUND); }

void MChoiceExercise::initWithComponents() {
  DruvelaExercise::initWithComponents();
  applySettings();
}

std::vector<std::shared_ptr<MChoiceSentence>> MChoiceExercise::sentences() const {
  return solvablesOfType<MChoiceSentence>();
}

void MChoiceExercise::setSettings(platform::Value::List settings) {
  _settings = std::move(settings);
  if (componentsInitialised()) applySettings();
}

void MChoiceExercise::applySettings() {
  applyEntries(_settings, "settings", sentences(), [](MChoiceSentence& question, const platform::Value& entry) {
    question.setSettings(entry.asRecord());
  });
}

bool MChoiceExercise::solvableUpdated(ISolvable& item) {
  // The base goes first because its answer decides whether the completion sound replaces the tap's
  // other sounds.
  const bool complete = DruvelaExercise::solvableUpdated(item);
  auto* question = dynamic_cast<MChoiceSentence*>(&item);
  if (!question) return complete;
  const std::string choiceSound = question->selectedChoiceSound();
  const std::string& questionSound = question->soundOnComplete();
  if (complete && !soundOnComplete().empty()) {
    playCompletionSound();
  } else if (question->isSolved() && !choiceSound.empty()) {
    // The question's sound may be empty here; playChain then goes straight from the choice's sound
    // to the closing one.
    playChain(choiceSound, questionSound);
  } else if (question->isSolved() && !questionSound.empty()) {
    playChain(questionSound, {});
  } else if (question->selectedChoiceIsCorrect() && !choiceSound.empty()) {
    // Reached when the tapped choice is right but the question still needs others, so the
    // question's own sound is left out.
    playChain(choiceSound, {});
  } else {
    playSound(question->selectedChoiceIsCorrect());
  }
  return complete;
}

void MChoiceExercise::playChain(const std::string& first, const std::string& second) {
  if (second.empty()) {
    playModuleSound(first, [this] { playSound(); });
    return;
  }
  // The callback can run after this method has returned, so it captures a copy of `second` rather
  // than the reference.
  playModuleSound(first, [this, second] { playModuleSound(second, [this] { playSound(); }); });
}

void MChoiceExercise::showExerciseSolution() {
  for (const auto& question : sentences()) question->solve();
  DruvelaExercise::showExerciseSolution();
}

void MChoiceExercise::hideExerciseSolution() {
  for (const auto& question : sentences()) question->reset();
  DruvelaExercise::hideExerciseSolution();
}

void MChoiceExercise::destroy() {
  _settings.clear();
  DruvelaExercise::destroy();
}

}  // namespace tavrin
