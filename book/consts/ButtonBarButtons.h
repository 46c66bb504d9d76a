#pragma once

namespace gr::vop::zerva {

/** The ids of the button bar's buttons, carried by ButtonBarEvent and passed to IButtonBar. */
class ButtonBarButtons {
 public:
  ButtonBarButtons() = delete;

  /** To the home module. */
  static constexpr int HOME = 0;
  /** To the parent module. */
  static constexpr int BACK = 1;
  /** To the previous module. */
  static constexpr int PREV = 2;
  /** To the next module. */
  static constexpr int NEXT = 3;
  /** The page back to its first state. */
  static constexpr int REFRESH = 4;
  /** The previous page of the shown module. */
  static constexpr int INT_PREV = 5;
  /** The next page of the shown module. */
  static constexpr int INT_NEXT = 6;
  /** No bar has this button and nothing handles it. */
  static constexpr int WORDLIST = 7;
  /** Shows or hides the narration player; the bar handles it itself. */
  static constexpr int AUDIOPLAYER = 8;
  /** Shows the on-screen keyboard; the bar handles it itself. */
  static constexpr int KEYBOARD = 9;
};

}  // namespace gr::vop::zerva
