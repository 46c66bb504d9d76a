/*
 * Runs the tap exercise: a tap on an answer makes it active, and a tap on a slot then tries to
 * place it. A match takes a clone from the answer, binds it to the slot and flies it there;
 * binding reports back through solvableUpdated, which closes the leftovers on completion. Showing
 * the solution uses the same matching without playMatchSound, and hiding it empties the slots and
 * frees the answers. Settings may arrive before the components, in which case initWithComponents
 * applies them.
 */
#include "app/containers/exercises/tap/TapTap.h"

#include <algorithm>

#include "app/containers/exercises/PartClicks.h"
#include "app/containers/exercises/tap/TapAnswer.h"
#include "app/containers/exercises/tap/TapSlot.h"
#include "book/audio/AudioManager.h"
#include "platform/tween/Tweens.h"

namespace tavrin {

using gr::vop::zerva::AudioManager;

TapTap::TapTap() { setSoundOnComplete(COMPLETE_SOUND); }

void TapTap::initWithComponents() {
  DruvelaExercise::initWithComponents();
  _answers.clear();
  collectChildrenToVector(_answers);
  routePartClicks(self<TapTap>(), _answers, &TapTap::answerClicked);
  routePartClicks(self<TapTap>(), slots(), &TapTap::slotClicked);
  applyAnswersSettings();
  applySlotsSettings();
  if (_slotsSoundGrouper) _slotsSoundGrouper->setSlots(slots());
}

std::vector<std::shared_ptr<TapSlot>> TapTap::slots() const { return solvablesOfType<TapSlot>(); }

void TapTap::setAnswersSettings(platform::Value::List settings) {
  _answersSettings = std::move(settings);
  if (componentsInitialised()) applyAnswersSettings();
}

void TapTap::setSlotsSettings(platform::Value::List settings) {
  _slotsSettings = std::move(settings);
  if (componentsInitialised()) applySlotsSettings();
}

void TapTap::setSlotsWithSound(platform::Value::List groups) {
  _slotsSoundGrouper.emplace(std::move(groups));
  if (componentsInitialised()) _slotsSoundGrouper->setSlots(slots());
}

void TapTap::applyAnswersSettings() {
  applyEntries(_answersSettings, "answersSettings", _answers,
               [](TapAnswer& answer, const platform::Value& entry) { answer.setSettings(entry); });
}

void TapTap::applySlotsSettings() {
  applyEntries(_slotsSettings, "slotsSettings", slots(),
               [](TapSlot& slot, const platform::Value& entry) { slot.setSettings(entry); });
}

void TapTap::answerClicked(const std::shared_ptr<TapAnswer>& answer) {
  // The answer has already toggled itself. A tap on another one clears the old selection; a second
  // tap on the active one finds it deselected, so nothing is active afterwards.
  if (_activeAnswer) _activeAnswer->deselect();
  _activeAnswer.reset();
  if (answer->isSelected()) _activeAnswer = answer;
}

bool TapTap::slotMatchesWithAnswer(const TapSlot& slot, const TapAnswer& answer) const {
  return slot.hasID(answer.id());
}

void TapTap::slotClicked(const std::shared_ptr<TapSlot>& slot) {
  // An answer greyed meanwhile (a decoy when the solution was shown) is no longer selected.
  if (_activeAnswer && !_activeAnswer->isSelected()) _activeAnswer.reset();
  if (!_activeAnswer) return;
  // A wrong slot leaves the answer active, so it can be tried on another slot at once.
  if (slot->isOrphan() || !slotMatchesWithAnswer(*slot, *_activeAnswer)) {
    playSound(false);
    if (_highlightWrong) slot->indicateWrong();
    return;
  }
  const std::shared_ptr<TapAnswer> answer = _activeAnswer;
  const bool complete = matchAnswerWithSlot(slot, answer);
  answer->deselect();
  _activeAnswer.reset();
  playMatchSound(*slot, answer->id(), complete);
}

bool TapTap::matchAnswerWithSlot(const std::shared_ptr<TapSlot>& slot, const std::shared_ptr<TapAnswer>& answer) {
  auto clone = answer->getClone();
  if (!clone) return isCompletelySolved();
  clone->setX(answer->x());
  clone->setY(answer->y());
  addChild(clone);
  // Binding reports at once, so the slot counts as solved before the clone has begun to fly.
  slot->bindWithAnswer(answer, clone);
  std::weak_ptr<TapSlot> target = slot;
  std::weak_ptr<platform::TimelineClip> flying = clone;
  platform::TweenOptions options;
  options.onComplete = [target, flying] {
    auto landed = target.lock();
    if (landed) landed->cloneBind(flying.lock());
  };
  // Ended flights are dropped here so that the list does not grow with every match.
  std::erase_if(_flights, [](const platform::TweenPtr& flight) { return !flight->active(); });
  _flights.push_back(
      platform::Tweens::main().to(clone, FLIGHT_SECONDS, {.x = slot->x(), .y = slot->y()}, std::move(options)));
  return isCompletelySolved();
}

// The slot's own sound comes first, then its group's, and only then the completion or correct
// sound. This must run after the match, because the group lookup needs this slot to be solved
// already. When a sound is found, the last choice goes to playModuleSound as a callback, with
// completion captured by value because it is a local.
void TapTap::playMatchSound(const TapSlot& slot, std::uint32_t answerID, bool complete) {
  const bool completion = complete && !soundOnComplete().empty();
  auto completionOrCorrect = [this, completion] {
    if (completion) {
      playCompletionSound();
    } else {
      playSound();
    }
  };
  std::string sound = slot.soundFor(answerID);
  if (sound.empty() && _slotsSoundGrouper) sound = _slotsSoundGrouper->getSoundOfGroupWithSlot(slot);
  if (sound.empty()) {
    completionOrCorrect();
  } else {
    playModuleSound(sound, completionOrCorrect);
  }
}

bool TapTap::solvableUpdated(ISolvable& item) {
  const bool complete = DruvelaExercise::solvableUpdated(item);
  if (complete) {
    disableOrphans();
    // Single-use answers disabled themselves when their copy was taken; reusable ones are still
    // open and are closed here.
    for (const auto& answer : _answers) {
      if (answer->hasMultiClones()) answer->disable();
    }
  }
  return complete;
}

void TapTap::disableOrphans() {
  for (const auto& answer : _answers) {
    if (answer->isOrphan()) answer->disable();
  }
  for (const auto& slot : slots()) {
    if (slot->isOrphan()) slot->disable();
  }
}

void TapTap::showExerciseSolution() {
  DruvelaExercise::showExerciseSolution();
  // Decoys go first, because the search below skips disabled answers. With two slots for id 3 and
  // two single-use answers of id 3, the first answer disables itself on giving its copy, so the
  // second slot gets the second answer.
  disableOrphans();
  for (const auto& slot : slots()) {
    if (slot->isSolved() || slot->isOrphan()) continue;
    auto found = std::find_if(_answers.begin(), _answers.end(), [this, &slot](const auto& answer) {
      return !answer->isDisabled() && slotMatchesWithAnswer(*slot, *answer);
    });
    if (found != _answers.end()) matchAnswerWithSlot(slot, *found);
  }
}

void TapTap::hideExerciseSolution() {
  // Emptying a slot ends its clone's flight and returns the clone to the pool; enabling slots and
  // answers also undoes disableOrphans.
  for (const auto& slot : slots()) slot->enable();
  for (const auto& answer : _answers) answer->enable();
  _activeAnswer.reset();
  DruvelaExercise::hideExerciseSolution();
}

std::size_t TapTap::flightsUnderWay() const {
  return static_cast<std::size_t>(
      std::count_if(_flights.begin(), _flights.end(), [](const platform::TweenPtr& flight) { return flight->active(); }));
}

void TapTap::stopFlights() {
  for (const auto& flight : _flights) flight->kill();
  _flights.clear();
}

void TapTap::stopGroupSound() {
  if (_slotsSoundGrouper && !_slotsSoundGrouper->latestSoundRequested().empty()) {
    AudioManager::stop(_slotsSoundGrouper->latestSoundRequested());
  }
}

void TapTap::refresh() {
  DruvelaExercise::refresh();
  _activeAnswer.reset();
  stopGroupSound();
}

void TapTap::destroy() {
  stopFlights();
  // Must come before the grouper is destroyed, since the name of the sound to stop is kept there.
  stopGroupSound();
  _answers.clear();
  _activeAnswer.reset();
  _answersSettings.clear();
  _slotsSettings.clear();
  if (_slotsSoundGrouper) _slotsSoundGrouper->destroy();
  _slotsSoundGrouper.reset();
  DruvelaExercise::destroy();
}

}  // namespace tavrin
