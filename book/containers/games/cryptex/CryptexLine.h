#pragma once

#include <cstdint>

#include "core/display/core/CoreMC.h"

namespace gr::vop::zerva {

class CryptexWord;

/** The stroke over a dragged or found word, drawn in code from its own position (the cell where
 *  the drag began) with a black inner glow and multiply blending; it takes no pointer input. */
class CryptexLine : public CoreMC {
 public:
  CryptexLine(double x, double y, std::int32_t size, unsigned color);

  /** Draws one straight stroke from its own position to the point, in its parent's space. */
  void moveTo(double x, double y);
  void destroy() override;

  std::int32_t size;
  unsigned color;
  /** The word that owns the line; none while it is the line of a drag. */
  CryptexWord* word = nullptr;
};

}  // namespace gr::vop::zerva
