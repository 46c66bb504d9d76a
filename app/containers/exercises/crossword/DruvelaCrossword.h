#pragma once

#include <cstdint>
#include <memory>

#include "book/containers/games/crossword/Crossword.h"

namespace tavrin {

class CheckButton;
class SolutionButton;

/** The book's crossword: a check button that tests the active word while it is filled, a right
 *  word's own sound (the module's "<chars>.mp3") followed by "correct.mp3", "wrong.mp3" after a
 *  wrong word's blink and hint, and a solution button that fills every word (DOWN) or clears the
 *  crossword (UP), going DOWN by itself once every word is right. */
class DruvelaCrossword : public gr::vop::zerva::Crossword {
 public:
  DruvelaCrossword() = default;

  /** Stops the feedback and word sounds, the solution button UP, every word reset. */
  void refresh() override;
  void destroy() override;

  std::int32_t correctCounter() const { return _correctCounter; }
  const std::shared_ptr<SolutionButton>& solutionButton() const { return _solutionButton; }
  const std::shared_ptr<CheckButton>& checkButton() const { return _checkButton; }

 protected:
  void initWithComponents() override;
  void wordRequest(platform::Event& event, const std::shared_ptr<gr::vop::zerva::CrosswordWordCore>& word) override;
  void resetActiveWord() override;
  void checkWord() override;
  void reset() override;
  void handleCheckResult(bool correct);
  void solve();

 private:
  void setCheckingEnabled(bool enabled);
  void solutionPressed();
  void countCorrectWords();

  std::shared_ptr<SolutionButton> _solutionButton;
  std::shared_ptr<CheckButton> _checkButton;
  std::int32_t _correctCounter = 0;
};

}  // namespace tavrin
