#pragma once

#include "book/containers/games/crossword/components/CrosswordWordCore.h"
#include "core/display/textfield/ITFManager.h"

namespace gr::vop::zerva {

/** A crossword word typed through the on-screen keyboard: a target of the keyboard service from
 *  its making to its destruction, taking characters only while FOCUSED. */
class CrosswordWordWithVKeyboard : public CrosswordWordCore, public virtual ITFManager {
 public:
  CrosswordWordWithVKeyboard(LetterCoordinates start, LetterCoordinates end, std::string chars,
                             bool inversedIndicator = false);

  int state() const override { return _state; }
  void setState(int value) override { _state = value; }
  /** Into the focused cell, in upper case; never "\n", nor into a filled or correct word. */
  void updateWithChar(const std::string& c) override;
  void eraseChar() override;

  void focus() override;
  void unfocus() override;
  void check() override;
  void reset() override;
  void destroy() override;

 protected:
  void checkComplete() override;

 private:
  int _state = ITFManager::DEFAULT;
  bool _registered = false;
};

}  // namespace gr::vop::zerva
