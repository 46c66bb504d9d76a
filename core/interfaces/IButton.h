#pragma once

#include "core/enum/ButtonState.h"

namespace gr::vop {

/** A button with a state. */
class IButton {
 public:
  virtual ~IButton() = default;

  virtual const ButtonState& state() const = 0;
  virtual void setState(const ButtonState& state) = 0;
  /** A toggle button reports when pressed, a push button when clicked. */
  virtual bool isToggle() const = 0;
};

}  // namespace gr::vop
