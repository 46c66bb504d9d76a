#pragma once

#include <memory>

#include "app/containers/exercises/cryptex/CryptexDruvela.h"

namespace tavrin {

class ShowHide;

/** A word search that uncovers a hidden answer per word: finding word k opens part k of its
 *  show/hide child (a part beyond the show/hide's parts stays as it is); its solution button shows
 *  every answer with every line, and clears them all with the lines. */
class CryptexDruvelaWithSH : public CryptexDruvela {
 public:
  CryptexDruvelaWithSH() = default;

  void destroy() override;

  const std::shared_ptr<ShowHide>& showHide() const { return _showHide; }

 protected:
  void initWithComponents() override;
  int checkAttempt() override;
  void showExerciseSolution() override;
  void hideExerciseSolution() override;

 private:
  std::shared_ptr<ShowHide> _showHide;
};

}  // namespace tavrin
