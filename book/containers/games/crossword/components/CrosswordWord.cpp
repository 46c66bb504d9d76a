/*
 * Lets a crossword word follow the physical keyboard through two listeners, one on the cell being
 * typed and one on the stage for Backspace. Typing makes the cell send LETTER_UPDATED, the base's
 * letterUpdated() looks for the next free cell, and the override here moves the cell listener
 * along with the focus. focus() starts both listeners; check(), reset() and destroy() take both
 * off before the base works on the cells.
 */
#include "book/containers/games/crossword/components/CrosswordWord.h"

#include "book/containers/games/crossword/events/CrosswordEvent.h"
#include "platform/events/KeyboardEvent.h"

namespace gr::vop::zerva {

CrosswordWord::CrosswordWord(LetterCoordinates start, LetterCoordinates end, std::string chars, bool inversedIndicator)
    : CrosswordWordCore(start, end, std::move(chars), inversedIndicator) {}

void CrosswordWord::focus() {
  // The base returns by itself for a correct word, but listenToKeys() would still run.
  if (isCorrect()) return;
  CrosswordWordCore::focus();
  listenToKeys();
}

std::int32_t CrosswordWord::focusNextLetter() {
  const std::int32_t next = CrosswordWordCore::focusNextLetter();
  // At -1 the listener stays on the last cell typed.
  if (next != -1) listenToLetter(next);
  return next;
}

void CrosswordWord::erasePreviousLetter() {
  const std::int32_t before = _focused;
  CrosswordWordCore::erasePreviousLetter();
  if (_focused != before) listenToLetter(_focused);
}

void CrosswordWord::unfocus() {
  const bool correct = isCorrect();
  CrosswordWordCore::unfocus();
  if (correct) return;
  stopListeningToLetter();
  stopListeningToKeys();
}

void CrosswordWord::check() {
  stopListeningToKeys();
  stopListeningToLetter();
  CrosswordWordCore::check();
}

void CrosswordWord::reset() {
  stopListeningToLetter();
  stopListeningToKeys();
  CrosswordWordCore::reset();
}

void CrosswordWord::destroy() {
  stopListeningToLetter();
  stopListeningToKeys();
  CrosswordWordCore::destroy();
}

void CrosswordWord::listenToLetter(std::int32_t index) {
  stopListeningToLetter();
  // The index must be from 0 to length() - 1: nothing tests it here, and both callers rule out -1.
  const auto& letter = _letters[static_cast<std::size_t>(index)];
  std::weak_ptr<CrosswordWordCore> weak = self<CrosswordWordCore>();
  _letterListener = letter->platform::EventDispatcher::addEventListener(
      CrosswordEvent::LETTER_UPDATED, self<CrosswordWordCore>(), [weak](platform::Event&) {
        // letterUpdated() is protected in the base, so it can be called only through this class;
        // the cast holds because the pointer was taken from this word.
        if (auto word = std::static_pointer_cast<CrosswordWord>(weak.lock())) word->letterUpdated();
      });
  _listened = letter;
}

void CrosswordWord::stopListeningToLetter() {
  if (auto letter = _listened.lock()) letter->platform::EventDispatcher::removeEventListener(CrosswordEvent::LETTER_UPDATED, _letterListener);
  _listened.reset();
  _letterListener = 0;
}

void CrosswordWord::listenToKeys() {
  // Without this, a second focus() would leave two listeners and one Backspace would erase two
  // letters.
  stopListeningToKeys();
  if (_letters.empty()) return;
  platform::Stage* raw = _letters.front()->stage();
  // The stage is reached through the first cell, so a word focused while off the stage does not
  // hear Backspace.
  if (!raw) return;
  auto stage = raw->self<platform::Stage>();
  std::weak_ptr<CrosswordWordCore> weak = self<CrosswordWordCore>();
  _keyListener = stage->addEventListener(platform::KeyboardEvent::KEY_UP, self<CrosswordWordCore>(),
                                         [weak](platform::Event& event) {
                                           auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
                                           if (!key || key->keyCode() != platform::KeyboardEvent::BACKSPACE) return;
                                           if (auto word = std::static_pointer_cast<CrosswordWord>(weak.lock())) {
                                             word->erasePreviousLetter();
                                           }
                                         });
  _stage = stage;
}

void CrosswordWord::stopListeningToKeys() {
  if (auto stage = _stage.lock()) stage->removeEventListener(platform::KeyboardEvent::KEY_UP, _keyListener);
  _stage.reset();
  _keyListener = 0;
}

}  // namespace gr::vop::zerva
