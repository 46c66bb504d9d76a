#pragma once

#include <memory>
#include <vector>

#include "book/containers/games/crossword/components/CrosswordWordCore.h"
#include "book/display/components/ControllerWithPH.h"
#include "platform/events/Event.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A crossword: its words and cells built from its data, one word active at a time, selected by
 *  its number button; a wrong word is refocused for another try. */
class Crossword : public ControllerWithPH {
 public:
  /** wordsData, letterSize, customNumbering: builds the words and adds their cells. */
  void setProperties(const platform::Value& properties);
  void destroy() override;

  const std::vector<std::shared_ptr<CrosswordWordCore>>& words() const { return _words; }
  const std::shared_ptr<CrosswordWordCore>& activeWord() const { return _activeWord; }

 protected:
  Crossword() = default;

  /** Every word event the crossword listens to, with the word that sent it. */
  virtual void wordRequest(platform::Event& event, const std::shared_ptr<CrosswordWordCore>& word);
  /** Lets the active word go: no longer listened to, unfocused. */
  virtual void resetActiveWord();
  /** Every word reset, in data order. */
  virtual void reset();
  /** Tests the active word, the other words locked meanwhile. */
  virtual void checkWord();

  std::vector<std::shared_ptr<CrosswordWordCore>> _words;
  std::shared_ptr<CrosswordWordCore> _activeWord;

 private:
  void listen(const std::shared_ptr<CrosswordWordCore>& word, const char* type);
  void stopListening(const std::shared_ptr<CrosswordWordCore>& word, const char* type);
  std::vector<std::pair<const char*, platform::ListenerId>> _activeListeners;
};

}  // namespace gr::vop::zerva
