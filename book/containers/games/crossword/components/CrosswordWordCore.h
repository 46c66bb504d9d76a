#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "book/containers/games/crossword/buttons/WordIndicatorButton.h"
#include "book/containers/games/crossword/components/CrosswordLetter.h"
#include "book/containers/games/crossword/misc/LetterCoordinates.h"
#include "platform/events/EventDispatcher.h"

namespace gr::vop::zerva {

/** One word of a crossword: its cells from the first, its number button, typing into its free
 *  cells (neither CORRECT nor EXAMPLE) one after another, erasing, testing, resetting and
 *  solving. It tells what happens by CrosswordEvent. */
class CrosswordWordCore : public platform::EventDispatcher {
 public:
  ~CrosswordWordCore() override = default;

  /** Given by the builder, before the number. */
  void setLetters(std::vector<std::shared_ptr<CrosswordLetter>> letters) { _letters = std::move(letters); }
  /** Makes the number button inside the first cell, beside it: above a word running down and to
   *  the left of one running across, the other way round when the position is inverted. */
  void setNumber(std::int32_t number);

  /** Every free cell to be typed, the first focused; "wordUncheckable". Nothing when correct. */
  virtual void focus();
  /** A correct word's button DISABLED; otherwise its free cells cleared and its button UP. */
  virtual void unfocus();
  /** Compares the cells: the right beginning turns CORRECT, the first wrong cell blinks, the free
   *  cells after it are cleared; "wordCheckComplete" at once or after the blink. */
  virtual void check();
  /** Every cell cleared, every blink stopped, the button UP. */
  virtual void reset();
  /** Every cell CORRECT, the button DISABLED. */
  void solve();
  void setSelectionEnabled(bool enabled);

  /** The first of its cells at the coordinates, or none. */
  std::shared_ptr<CrosswordLetter> hasLetterAt(const LetterCoordinates& coordinates) const;
  std::int32_t length() const;
  bool isVertical() const { return start.j == end.j; }
  /** Every cell CORRECT or EXAMPLE. */
  bool isCorrect() const;

  const std::vector<std::shared_ptr<CrosswordLetter>>& letters() const { return _letters; }
  const std::shared_ptr<WordIndicatorButton>& numberButton() const { return _button; }
  std::int32_t focusedIndex() const { return _focused; }
  virtual void destroy();

  LetterCoordinates start;
  LetterCoordinates end;
  std::string chars;

 protected:
  CrosswordWordCore(LetterCoordinates start, LetterCoordinates end, std::string chars, bool inversedIndicator);

  static bool isFree(const CrosswordLetter& letter);
  virtual void numberClicked();
  virtual void erasePreviousLetter();
  /** From the cell before the focused one downward, the first free one, or -1. */
  std::int32_t findPreviousLetter() const;
  /** From the cell after the focused one upward, the first free one becomes FOCUSED (the focused
   *  one UPDATING); its index, or -1 when none is left. */
  virtual std::int32_t focusNextLetter();
  /** A character was put into the focused cell: on to the next free one, or filled. */
  void letterUpdated();
  virtual void checkComplete();
  void send(const char* type);
  void listenForRepresentation(const std::shared_ptr<CrosswordLetter>& letter);
  void stopListeningForRepresentations();

  std::vector<std::shared_ptr<CrosswordLetter>> _letters;
  std::shared_ptr<WordIndicatorButton> _button;
  std::int32_t _focused = -1;
  bool _inversedIndicator = false;

 private:
  std::vector<std::pair<std::weak_ptr<CrosswordLetter>, platform::ListenerId>> _representationListeners;
};

}  // namespace gr::vop::zerva
