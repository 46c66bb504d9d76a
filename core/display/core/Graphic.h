#pragma once

#include "core/display/core/CoreMC.h"
#include "platform/base/Geometry.h"

namespace gr::vop {

/** A CoreMC placed and sized by a rectangle. */
class Graphic : public CoreMC {
 public:
  Graphic() = default;

  /** x, y, width and height from the rectangle; the drawing is scaled to the size. */
  void setBounds(const platform::Rectangle& rectangle);
};

}  // namespace gr::vop
