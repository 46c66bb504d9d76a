/*
 * Builds the words from the data and runs the play by their events, which all end in wordRequest.
 * Focus events are heard from every word, the check events from the active word alone, with their
 * listener ids kept in _activeListeners for removal. checkWord locks the other words and tests the
 * active one; the completion event then releases or refocuses it and unlocks the rest.
 */
#include "book/containers/games/crossword/Crossword.h"

#include <algorithm>
#include <cstring>

#include "book/containers/games/crossword/events/CrosswordEvent.h"
#include "book/containers/games/crossword/utils/CrosswordBuilder.h"

namespace gr::vop::zerva {

void Crossword::setProperties(const platform::Value& properties) {
  if (!properties.isRecord()) return;
  const platform::Value* size = properties.find("letterSize");
  const platform::Value* numbering = properties.find("customNumbering");
  // A missing or non-numeric letterSize reaches the builder as 0.
  _words = CrosswordBuilder::build(properties.get("wordsData"), size && size->isNumeric() ? size->toNumber() : 0,
                                   numbering ? *numbering : platform::Value());
  for (const auto& word : _words) {
    // The word stores this listener, so a strong reference to the word inside it would keep the
    // word alive.
    std::weak_ptr<Crossword> weak = self<Crossword>();
    std::weak_ptr<CrosswordWordCore> sender = word;
    word->addEventListener(CrosswordEvent::WORD_FOCUSED, self<Crossword>(), [weak, sender](platform::Event& event) {
      auto crossword = weak.lock();
      auto from = sender.lock();
      if (crossword && from) crossword->wordRequest(event, from);
    });
    for (const auto& letter : word->letters()) addChild(letter);
  }
}

void Crossword::listen(const std::shared_ptr<CrosswordWordCore>& word, const char* type) {
  std::weak_ptr<Crossword> weak = self<Crossword>();
  std::weak_ptr<CrosswordWordCore> sender = word;
  const platform::ListenerId id = word->addEventListener(type, self<Crossword>(), [weak, sender](platform::Event& event) {
    auto crossword = weak.lock();
    auto from = sender.lock();
    if (crossword && from) crossword->wordRequest(event, from);
  });
  _activeListeners.emplace_back(type, id);
}

// The list does not record which word an id belongs to, so the word passed must be the one the
// entries were made on. Types are compared by content, not by pointer.
void Crossword::stopListening(const std::shared_ptr<CrosswordWordCore>& word, const char* type) {
  for (auto it = _activeListeners.begin(); it != _activeListeners.end();) {
    if (std::strcmp(it->first, type) == 0) {
      word->removeEventListener(type, it->second);
      it = _activeListeners.erase(it);
    } else {
      ++it;
    }
  }
}

void Crossword::wordRequest(platform::Event& event, const std::shared_ptr<CrosswordWordCore>& word) {
  const std::string& type = event.type();
  if (type == CrosswordEvent::WORD_FOCUSED) {
    // The former word must go before _activeWord changes, since its listeners are removed through
    // that field.
    resetActiveWord();
    _activeWord = word;
    listen(word, CrosswordEvent::WORD_CHECKABLE);
    listen(word, CrosswordEvent::WORD_UNCHECKABLE);
  } else if (word != _activeWord) {
    return;
  } else if (type == CrosswordEvent::WORD_CHECKABLE) {
    // Removing first keeps a repeated WORD_CHECKABLE from adding a second listener, which would
    // handle one completion twice.
    stopListening(word, CrosswordEvent::WORD_CHECK_COMPLETE);
    listen(word, CrosswordEvent::WORD_CHECK_COMPLETE);
  } else if (type == CrosswordEvent::WORD_UNCHECKABLE) {
    stopListening(word, CrosswordEvent::WORD_CHECK_COMPLETE);
  } else if (type == CrosswordEvent::WORD_CHECK_COMPLETE) {
    if (_activeWord->isCorrect()) {
      resetActiveWord();
    } else {
      _activeWord->focus();
    }
    // After a correct answer _activeWord is null, so every unsolved word is unlocked; after a
    // wrong one the refocused word is left out.
    for (const auto& other : _words) {
      if (other != _activeWord && !other->isCorrect()) other->setSelectionEnabled(true);
    }
  }
}

void Crossword::resetActiveWord() {
  if (!_activeWord) return;
  for (const char* type : {CrosswordEvent::WORD_CHECKABLE, CrosswordEvent::WORD_UNCHECKABLE, CrosswordEvent::WORD_CHECK_COMPLETE}) {
    stopListening(_activeWord, type);
  }
  // Moved out first, so no word is active any more while unfocus runs.
  auto word = std::move(_activeWord);
  _activeWord.reset();
  word->unfocus();
}

void Crossword::reset() {
  for (const auto& word : _words) word->reset();
}

// The locked words are freed on WORD_CHECK_COMPLETE, which is heard only after the active word has
// sent WORD_CHECKABLE, so that must come first.
void Crossword::checkWord() {
  if (!_activeWord) return;
  for (const auto& other : _words) {
    if (other != _activeWord && !other->isCorrect()) other->setSelectionEnabled(false);
  }
  _activeWord->check();
}

void Crossword::destroy() {
  // The active word is dropped without unfocus, as all words are destroyed below.
  _activeWord.reset();
  _activeListeners.clear();
  ControllerWithPH::destroy();
  for (const auto& word : _words) word->destroy();
  _words.clear();
}

}  // namespace gr::vop::zerva
