#pragma once

#include <cstdint>

#include "core/display/components/buttons/ButtonWithLabel.h"
#include "core/display/keyboard/IKeyboardRelated.h"

namespace gr::vop::zerva {

/** The numbered button that selects a crossword word; a click on it leaves the on-screen keyboard
 *  up. */
class WordIndicatorButton : public ButtonWithLabel, public virtual IKeyboardRelated {
 public:
  static constexpr const char* CLASS_NAME = "gr.vop.zerva.containers.games.crossword.buttons.WordIndicatorButton";

  explicit WordIndicatorButton(std::int32_t number = 0);

  /** The library's drawing with the number as its label. */
  static std::shared_ptr<WordIndicatorButton> create(std::int32_t number);
};

}  // namespace gr::vop::zerva
