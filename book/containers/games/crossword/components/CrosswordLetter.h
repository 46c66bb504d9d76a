#pragma once

#include <array>
#include <memory>
#include <string>

#include "book/containers/games/crossword/misc/LetterCoordinates.h"
#include "core/display/core/CoreMC.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "platform/time/CallLater.h"

namespace gr::vop::zerva {

class CrosswordWordCore;

/** One cell of a crossword: the library's drawing with one frame per state and a letter field.
 *  A cell shared by two crossing words knows both. */
class CrosswordLetter : public CoreMC {
 public:
  static constexpr const char* CLASS_NAME = "gr.vop.zerva.containers.games.crossword.components.CrosswordLetter";
  static constexpr int DEFAULT = 1;
  static constexpr int FOCUSED = 2;
  static constexpr int UPDATING = 3;
  static constexpr int CORRECT = 4;
  static constexpr int WRONG = 5;
  static constexpr int EXAMPLE = 6;
  static constexpr double DEFAULT_SIZE = 45;
  static constexpr unsigned EXAMPLE_COLOR = 0x0066FF;
  static constexpr double BLINK_MS = 500;
  static constexpr double HINT_MS = 1000;

  CrosswordLetter() = default;

  /** A cell with the library's drawing (a plain field when the library has none), sized to size(). */
  static std::shared_ptr<CrosswordLetter> create();

  /** The side of every cell; 45 when unset or 0. */
  static double size();
  static void setSize(double value) { _size = value; }

  int state() const { return _state; }
  /** Nothing for the current state, nor once EXAMPLE; else shows the state's frame and text. */
  void setState(int value);
  /** Shows the character in upper case. */
  void setChar(const std::string& c);
  std::string getChar() const;
  const std::string& correctChar() const { return _correctChar; }
  void setCorrectChar(std::string c) { _correctChar = std::move(c); }
  const std::shared_ptr<platform::TextField>& field() const { return _field; }
  const LetterCoordinates& coordinates() const { return _coordinates; }
  /** Places the cell at its column and row in the crossword. */
  void setCoordinates(const LetterCoordinates& coordinates);

  /** The blink of a wrong answer (WRONG and UPDATING every 500 ms, cleared at the fourth tick),
   *  then its correct character 500 ms later as a hint for 1000 ms, then DEFAULT and
   *  "letterRepresentationComplete". */
  void representWrong();
  /** Stops a blink or hint under way, back to DEFAULT; nothing otherwise. */
  void stopRepresentation();
  bool isRepresenting() const { return _timer != platform::CallId{}; }
  /** Whether the other word of this shared cell is correct (both, when the word is neither). */
  bool belongsToCorrectWord(const CrosswordWordCore* word) const;

  void destroy() override;

  /** The two words of a shared cell, the later first; empty for a cell of one word. */
  std::array<CrosswordWordCore*, 2> words{nullptr, nullptr};
  bool isShared() const { return words[0] != nullptr; }

 private:
  void takeDrawing();
  void blinkTick();
  void showHint();
  void endHint();
  void after(double ms, void (CrosswordLetter::*step)());
  void fieldChanged(platform::Event& event);

  static inline double _size = 0;
  std::shared_ptr<platform::TextField> _field;
  platform::CallId _timer{};
  platform::ListenerId _changeListener = 0;
  int _blinkCount = 0;
  bool _usesVirtualKeyboard = false;
  LetterCoordinates _coordinates;
  std::string _correctChar;
  int _state = 0;
};

/** The text in upper case, Greek included. */
std::string upperCase(const std::string& text);

}  // namespace gr::vop::zerva
