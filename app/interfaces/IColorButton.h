#pragma once

#include <cstdint>

#include "core/interfaces/ICoreMC.h"

namespace tavrin {

/** A palette button of the colouring exercises. */
class IColorButton : public virtual gr::vop::ICoreMC {
 public:
  /** The colour 0xRRGGBB the button stands for. */
  virtual std::uint32_t color() const = 0;
  virtual void setColor(std::uint32_t color) = 0;
  /** Stops reacting to taps and loses its selection glow. */
  void deactivate() override = 0;
  /** Reacts to taps again and loses its selection glow. */
  void activate() override = 0;
};

}  // namespace tavrin
