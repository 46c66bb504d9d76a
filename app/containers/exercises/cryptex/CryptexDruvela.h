#pragma once

#include <memory>

#include "book/containers/games/cryptex/Cryptex.h"

namespace tavrin {

class SolutionButton;

/** The book's word search: a found word speaks its own sound (the module's "<chars>.mp3") and then
 *  "correct.mp3", a miss plays "wrong.mp3"; its solution button draws every missing line (DOWN) or
 *  clears every line for a fresh start (UP), and goes DOWN by itself when every word is found. */
class CryptexDruvela : public gr::vop::zerva::Cryptex {
 public:
  CryptexDruvela() = default;

  /** Stops the feedback sounds, the solution button UP, every line cleared. */
  void refresh() override;
  void destroy() override;

  const std::shared_ptr<SolutionButton>& solutionButton() const { return _solutionButton; }

 protected:
  void initWithComponents() override;
  int checkAttempt() override;
  bool isSolved() override;

  virtual void showExerciseSolution();
  virtual void hideExerciseSolution();
  /** A line from the centre of the word's first cell to the centre of its last, given to it. */
  void drawLineForWord(std::size_t k);
  void destroyLineForWord(std::size_t k);

 private:
  void solutionPressed();

  std::shared_ptr<SolutionButton> _solutionButton;
};

}  // namespace tavrin
