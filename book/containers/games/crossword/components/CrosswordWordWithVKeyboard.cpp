/*
 * Types a crossword word from the characters handed over by the keyboard service, with _state as
 * the gate: focus() opens it with FOCUSED, while unfocus(), check() and reset() close it. It needs
 * no listener on the cells, since updateWithChar() calls letterUpdated() itself.
 */
#include "book/containers/games/crossword/components/CrosswordWordWithVKeyboard.h"

#include "core/display/keyboard/KeyboardManager.h"

namespace gr::vop::zerva {

CrosswordWordWithVKeyboard::CrosswordWordWithVKeyboard(LetterCoordinates start, LetterCoordinates end,
                                                       std::string chars, bool inversedIndicator)
    : CrosswordWordCore(start, end, std::move(chars), inversedIndicator) {
  KeyboardManager::registerTarget(*this);
  _registered = true;
}

void CrosswordWordWithVKeyboard::updateWithChar(const std::string& c) {
  if (_state != ITFManager::FOCUSED || _focused < 0 || _focused >= length() || c == "\n" || isCorrect()) return;
  _letters[static_cast<std::size_t>(_focused)]->setChar(c);
  letterUpdated();
}

void CrosswordWordWithVKeyboard::eraseChar() {
  if (_state == ITFManager::FOCUSED) erasePreviousLetter();
}

void CrosswordWordWithVKeyboard::focus() {
  if (isCorrect()) return;
  CrosswordWordCore::focus();
  KeyboardManager::focusRequest(*this);
  // Set last, so the word ends up FOCUSED whatever the request did through setState().
  _state = ITFManager::FOCUSED;
}

void CrosswordWordWithVKeyboard::unfocus() {
  CrosswordWordCore::unfocus();
  _state = ITFManager::DEFAULT;
}

void CrosswordWordWithVKeyboard::check() {
  // Must come before the base check, which calls checkComplete() at once when no cell is wrong;
  // the other way round the word would stay DISABLED.
  _state = ITFManager::DISABLED;
  CrosswordWordCore::check();
}

void CrosswordWordWithVKeyboard::checkComplete() {
  _state = ITFManager::DEFAULT;
  CrosswordWordCore::checkComplete();
}

void CrosswordWordWithVKeyboard::reset() {
  CrosswordWordCore::reset();
  _state = ITFManager::DEFAULT;
}

void CrosswordWordWithVKeyboard::destroy() {
  // The flag keeps a second destroy() from unregistering again.
  if (_registered) KeyboardManager::unregister(*this);
  _registered = false;
  CrosswordWordCore::destroy();
}

}  // namespace gr::vop::zerva
