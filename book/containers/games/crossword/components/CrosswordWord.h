/*
 * Adds to the core word the two listeners that tie its focus to the physical keyboard.
 */
#pragma once

#include <memory>

#include "book/containers/games/crossword/components/CrosswordWordCore.h"
#include "platform/display/Stage.h"

namespace gr::vop::zerva {

/** A crossword word typed on the physical keyboard, straight into its focused cell; Backspace
 *  (key 8) erases. */
class CrosswordWord : public CrosswordWordCore {
 public:
  CrosswordWord(LetterCoordinates start, LetterCoordinates end, std::string chars, bool inversedIndicator = false);

  void focus() override;
  void unfocus() override;
  void check() override;
  void reset() override;
  void destroy() override;

 protected:
  // The base calls both through virtual dispatch, which lets the cell listener move with the
  // focus.
  std::int32_t focusNextLetter() override;
  void erasePreviousLetter() override;

 private:
  void listenToLetter(std::int32_t index);
  void stopListeningToLetter();
  void listenToKeys();
  void stopListeningToKeys();

  // Weak, as _letters owns the cell; _letterListener has a meaning only together with it.
  std::weak_ptr<CrosswordLetter> _listened;
  platform::ListenerId _letterListener = 0;
  // Paired in the same way with _keyListener.
  std::weak_ptr<platform::Stage> _stage;
  platform::ListenerId _keyListener = 0;
};

}  // namespace gr::vop::zerva
