/*
 * Keeps the typing position of a crossword word and turns it into cell states, button states and
 * events. _focused is -1 with nothing focused, a cell's index while typing and length() once the
 * word is filled. Focusing and typing both advance through focusNextLetter(), which a subclass may
 * extend; check() ends in checkComplete(), either at once or when the wrong cell reports the end
 * of its blink. Cells may be shared with crossing words, so their states can change without this
 * word doing it.
 */
#include "book/containers/games/crossword/components/CrosswordWordCore.h"

#include <algorithm>

#include "book/containers/games/crossword/events/CrosswordEvent.h"
#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/core/EventListener.h"
#include "core/enum/ButtonState.h"

namespace gr::vop::zerva {

CrosswordWordCore::CrosswordWordCore(LetterCoordinates start, LetterCoordinates end, std::string chars,
                                     bool inversedIndicator)
    : start(start), end(end), chars(std::move(chars)), _inversedIndicator(inversedIndicator) {}

bool CrosswordWordCore::isFree(const CrosswordLetter& letter) {
  return letter.state() != CrosswordLetter::CORRECT && letter.state() != CrosswordLetter::EXAMPLE;
}

std::int32_t CrosswordWordCore::length() const { return static_cast<std::int32_t>(_letters.size()); }

bool CrosswordWordCore::isCorrect() const {
  // A word without cells passes too, so focus() does nothing with it.
  return std::none_of(_letters.begin(), _letters.end(), [](const auto& letter) { return isFree(*letter); });
}

void CrosswordWordCore::setNumber(std::int32_t number) {
  _button = WordIndicatorButton::create(number);
  const double w = _button->width();
  const double h = _button->height();
  // Example: running down and not inverted gives true != false, so a button 20 high gets y -20 and
  // ends where the cell begins. A word of one cell has equal columns and counts as running down.
  const bool above = isVertical() != _inversedIndicator;
  if (above) {
    _button->setY(-h);
  } else {
    _button->setX(-w);
  }
  // The cells must be set before this, or the button is put nowhere on the display.
  if (!_letters.empty()) _letters.front()->addChildAt(_button, 0);
  // Weak, as the word owns the button that keeps this callback.
  std::weak_ptr<CrosswordWordCore> weak = self<CrosswordWordCore>();
  _button->addEventListener(ButtonEvent::CLICKED, EventListener(weak, [weak](platform::Event&) {
                              if (auto word = weak.lock()) word->numberClicked();
                            }));
}

void CrosswordWordCore::numberClicked() {
  send(CrosswordEvent::WORD_FOCUSED);
  focus();
}

void CrosswordWordCore::focus() {
  if (isCorrect()) return;
  for (const auto& letter : _letters) {
    if (letter->state() != CrosswordLetter::CORRECT) letter->setState(CrosswordLetter::UPDATING);
  }
  // The search starts after _focused, so -1 makes it begin at the first cell and leaves no old
  // cell to turn back.
  _focused = -1;
  _focused = focusNextLetter();
  send(CrosswordEvent::WORD_UNCHECKABLE);
}

// Leaves _focused for the caller to set. Example: with _focused 1 and cell 2 CORRECT, cell 1 turns
// UPDATING, a free cell 3 turns FOCUSED, and 3 is returned.
std::int32_t CrosswordWordCore::focusNextLetter() {
  for (std::int32_t k = _focused + 1; k < length(); ++k) {
    if (!isFree(*_letters[static_cast<std::size_t>(k)])) continue;
    if (_focused > -1 && _focused < length()) _letters[static_cast<std::size_t>(_focused)]->setState(CrosswordLetter::UPDATING);
    _letters[static_cast<std::size_t>(k)]->setState(CrosswordLetter::FOCUSED);
    return k;
  }
  return -1;
}

void CrosswordWordCore::letterUpdated() {
  const std::int32_t next = focusNextLetter();
  if (next == -1) {
    if (_focused > -1 && _focused < length()) _letters[static_cast<std::size_t>(_focused)]->setState(CrosswordLetter::UPDATING);
    // One past the last index means filled: in a word of 4, the next erasing searches from cell 3
    // down.
    _focused = length();
    send(CrosswordEvent::WORD_CHECKABLE);
  } else {
    _focused = next;
  }
}

std::int32_t CrosswordWordCore::findPreviousLetter() const {
  for (std::int32_t k = std::min(_focused, length()) - 1; k >= 0; --k) {
    if (isFree(*_letters[static_cast<std::size_t>(k)])) return k;
  }
  return -1;
}

void CrosswordWordCore::erasePreviousLetter() {
  // Covers no focus (-1) and the first cell (0), which have nothing before them.
  if (_focused < 1) return;
  // The focus moves on after each character, so the letter to erase is in an earlier cell, not in
  // the focused one.
  const std::int32_t previous = findPreviousLetter();
  if (previous == -1) return;
  if (_focused < length()) _letters[static_cast<std::size_t>(_focused)]->setState(CrosswordLetter::UPDATING);
  _focused = previous;
  const auto& letter = _letters[static_cast<std::size_t>(previous)];
  letter->setState(CrosswordLetter::FOCUSED);
  letter->field()->setText("");
  send(CrosswordEvent::WORD_UNCHECKABLE);
}

void CrosswordWordCore::check() {
  bool wrongMet = false;
  for (const auto& letter : _letters) {
    // Example: HOUSE typed as HOSSE into free cells turns H and O CORRECT, makes the first S
    // blink, and clears the second S and the E although both are right.
    if (wrongMet && isFree(*letter)) {
      letter->setState(CrosswordLetter::DEFAULT);
    } else if (upperCase(letter->getChar()) != upperCase(letter->correctChar())) {
      // The listener must be on before the blink starts, or an end reported at once would be
      // missed.
      listenForRepresentation(letter);
      letter->representWrong();
      wrongMet = true;
    } else {
      letter->setState(CrosswordLetter::CORRECT);
    }
  }
  if (_button) _button->setState(ButtonState::DISABLED);
  if (!wrongMet) checkComplete();
}

void CrosswordWordCore::checkComplete() {
  // A shared cell can blink later for a crossing word; a listener left on it would report a check
  // that this word did not run.
  stopListeningForRepresentations();
  if (_button) _button->setState(ButtonState::UP);
  send(CrosswordEvent::WORD_CHECK_COMPLETE);
}

void CrosswordWordCore::unfocus() {
  if (isCorrect()) {
    if (_button) _button->setState(ButtonState::DISABLED);
    return;
  }
  for (const auto& letter : _letters) {
    if (letter->state() != CrosswordLetter::CORRECT) letter->setState(CrosswordLetter::DEFAULT);
  }
  // A blink still running then no longer leads to WORD_CHECK_COMPLETE.
  stopListeningForRepresentations();
  if (_button) _button->setState(ButtonState::UP);
  _focused = -1;
}

void CrosswordWordCore::reset() {
  // Every cell is cleared, shared ones too: a word left solved through cells it shares could not
  // be selected and typed again, and the crossword could never be finished.
  stopListeningForRepresentations();
  // The listeners are already off, so stopping a blink cannot come back as a completed check.
  for (const auto& letter : _letters) {
    letter->stopRepresentation();
    letter->setState(CrosswordLetter::DEFAULT);
  }
  if (_button) _button->setState(ButtonState::UP);
  _focused = -1;
}

void CrosswordWordCore::solve() {
  stopListeningForRepresentations();
  // Shared cells turn CORRECT for the crossing words as well.
  for (const auto& letter : _letters) letter->setState(CrosswordLetter::CORRECT);
  if (_button) _button->setState(ButtonState::DISABLED);
}

void CrosswordWordCore::setSelectionEnabled(bool enabled) {
  if (_button) _button->setState(enabled ? ButtonState::UP : ButtonState::DISABLED);
}

std::shared_ptr<CrosswordLetter> CrosswordWordCore::hasLetterAt(const LetterCoordinates& coordinates) const {
  for (const auto& letter : _letters) {
    if (letter->coordinates().areEqual(coordinates)) return letter;
  }
  return nullptr;
}

void CrosswordWordCore::send(const char* type) { dispatchEvent(CrosswordEvent(type)); }

void CrosswordWordCore::listenForRepresentation(const std::shared_ptr<CrosswordLetter>& letter) {
  std::weak_ptr<CrosswordWordCore> weak = self<CrosswordWordCore>();
  const platform::ListenerId id = letter->platform::EventDispatcher::addEventListener(
      CrosswordEvent::LETTER_REPRESENTATION_COMPLETE, self<CrosswordWordCore>(), [weak](platform::Event&) {
        if (auto word = weak.lock()) word->checkComplete();
      });
  _representationListeners.emplace_back(letter, id);
}

void CrosswordWordCore::stopListeningForRepresentations() {
  for (const auto& [weak, id] : _representationListeners) {
    if (auto letter = weak.lock()) letter->platform::EventDispatcher::removeEventListener(CrosswordEvent::LETTER_REPRESENTATION_COMPLETE, id);
  }
  _representationListeners.clear();
}

void CrosswordWordCore::destroy() {
  // Crossing words may keep the cells alive after _letters is cleared, so the listeners are
  // removed explicitly first.
  stopListeningForRepresentations();
  _letters.clear();
  _button.reset();
}

}  // namespace gr::vop::zerva
