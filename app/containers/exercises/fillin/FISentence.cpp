/*
 * Manages the blanks of one sentence, its accepted answers and its button. Blanks, answers and
 * limits are matched by position, so entry k must always belong to blank k. Settings can come
 * before or after the blanks are built, and the limits are applied at either point. The button's
 * state is also the sentence's solved state: solve, reset, check and uncheck change it silently,
 * and only a press by the user is reported to the exercise.
 */
#include "app/containers/exercises/fillin/FISentence.h"

#include <algorithm>

#include "app/containers/exercises/fillin/FITFManager.h"
#include "app/display/components/buttons/SolutionButtonWithCheck.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/enum/ButtonState.h"
#include "core/utils/log.h"
#include "platform/text/TextField.h"

namespace tavrin {

using gr::vop::ButtonEvent;
using gr::vop::ButtonState;
using gr::vop::ITFManager;

void FISentence::initWithComponents() {
  ControllerWithPH::initWithComponents();
  // Clearing both lists first keeps a repeated initialisation from adding the same blanks and
  // buttons twice.
  _fields.clear();
  _buttons.clear();
  _pressListener = listener(&FISentence::buttonPressed);
  // On touch screens each manager adds its cursor to this sentence: walk a copy of the children.
  const std::vector<platform::DisplayObjectPtr> drawn = children();
  for (const auto& child : drawn) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) {
      // Typed text and the solution keep the drawn look of the blank.
      field->setDefaultTextFormat(field->getTextFormat());
      auto blank = std::make_shared<FITFManager>(field);
      blank->setState(ITFManager::DEFAULT);
      blank->clear();
      _fields.push_back(std::move(blank));
    } else if (auto button = std::dynamic_pointer_cast<SolutionButtonWithCheck>(child)) {
      button->addEventListener(ButtonEvent::PRESSED, _pressListener);
      _buttons.push_back(button);
      // Overwritten by each further button, so the last one in child order is the one whose state
      // counts.
      _solutionButton = std::move(button);
    }
  }
  applyLimits();
  // A sentence still waiting for its settings isn't reported; setSettings makes the count once
  // they come.
  if (_hasSettings) checkAnswerCount();
}

void FISentence::setSettings(const platform::Value::Record& entries) {
  const platform::Value settings = platform::Value::record(entries);
  _hasSettings = true;
  _correctAnswers.clear();
  const platform::Value& answers = settings.get("correctAnswers");
  if (answers.isList()) {
    for (const auto& entry : answers.asList()) {
      // The list is added before the entry is examined, so a malformed entry still takes its
      // place. From [["a", "an"], null, ["the"]] come three lists, the second one empty, and "the"
      // stays with the third blank.
      std::vector<std::string>& accepted = _correctAnswers.emplace_back();
      if (!entry.isList()) continue;
      for (const auto& answer : entry.asList()) {
        if (answer.isText()) accepted.push_back(answer.asText());
      }
    }
  }
  _maxChars.reset();
  const platform::Value& limits = settings.get("maxChars");
  if (limits.isList()) {
    _maxChars.emplace();
    // A limit that isn't a number becomes 0, which keeps the positions aligned and which
    // setMaxChars ignores; 5.7 is cut to 5.
    for (const auto& limit : limits.asList()) _maxChars->push_back(limit.isNumeric() ? static_cast<int>(limit.toNumber()) : 0);
  }
  if (!componentsInitialised()) return;
  // Settings handed over once the blanks stand (as the exercise may) still bring their limits.
  applyLimits();
  checkAnswerCount();
}

void FISentence::applyLimits() {
  if (!_maxChars) return;
  // Stops at the shorter list: with 3 blanks and 2 limits the third blank keeps the limit it has.
  for (std::size_t k = 0; k < _fields.size() && k < _maxChars->size(); ++k) _fields[k]->setMaxChars((*_maxChars)[k]);
}

void FISentence::checkAnswerCount() const {
  if (_correctAnswers.size() >= _fields.size()) return;
  gr::vop::log("content error: correctAnswers has", static_cast<int>(_correctAnswers.size()), "entries for",
               static_cast<int>(_fields.size()), "blanks");
}

void FISentence::buttonPressed() {
  if (!_solutionButton) return;
  if (_solutionButton->state() == ButtonState::DOWN) {
    solve();
  } else {
    reset();
  }
  // Told after the change, so that the exercise reads the new state through isSolved().
  if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

void FISentence::solve() {
  for (std::size_t k = 0; k < _fields.size(); ++k) {
    // A blank without an entry has nothing to show.
    const bool known = k < _correctAnswers.size() && !_correctAnswers[k].empty();
    _fields[k]->setText(known ? _correctAnswers[k].front() : std::string());
    // Locked even when there was nothing to show, so a solved sentence can't be typed into until
    // it is reset.
    _fields[k]->setState(ITFManager::DISABLED);
  }
  if (_solutionButton) _solutionButton->setState(ButtonState::DOWN);
}

void FISentence::reset() {
  for (const auto& blank : _fields) {
    blank->clear();
    blank->setState(ITFManager::DEFAULT);
  }
  if (_solutionButton) _solutionButton->uncheck();
}

bool FISentence::blankIsRight(std::size_t k) const {
  if (k >= _correctAnswers.size()) return false;
  const std::vector<std::string>& accepted = _correctAnswers[k];
  // The comparison is exact: for an accepted "cat", both "Cat" and "cat " are wrong. A blank with
  // an empty list can never be right.
  return std::find(accepted.begin(), accepted.end(), _fields[k]->text()) != accepted.end();
}

bool FISentence::check() {
  bool right = true;
  // Stops at the first wrong blank, since the mark is for the whole sentence; a sentence without
  // blanks counts as right.
  for (std::size_t k = 0; k < _fields.size() && right; ++k) right = blankIsRight(k);
  if (_solutionButton) _solutionButton->check(right);
  // Wrong blanks are locked too; uncheck() opens them again with their text, whereas reset() would
  // empty them.
  for (const auto& blank : _fields) blank->setState(ITFManager::DISABLED);
  if (_solutionButton) _solutionButton->setState(right ? ButtonState::DOWN : ButtonState::UP);
  return right;
}

void FISentence::uncheck() {
  if (_solutionButton) _solutionButton->uncheck();
  for (const auto& blank : _fields) blank->setState(ITFManager::DEFAULT);
}

// A sentence without a button never counts as solved, whatever its blanks hold.
bool FISentence::isSolved() const { return _solutionButton && _solutionButton->state() == ButtonState::DOWN; }

void FISentence::destroy() {
  for (const auto& blank : _fields) blank->destroy();
  _fields.clear();
  // Listeners go while _buttons still holds every button that got one, not just the last.
  for (const auto& button : _buttons) button->removeEventListener(ButtonEvent::PRESSED, _pressListener);
  _buttons.clear();
  _solutionButton.reset();
  _correctAnswers.clear();
  _maxChars.reset();
  _delegate.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
