/*
 * Applies a rectangle through the position and size setters, position first.
 */
#include "core/display/core/Graphic.h"

namespace gr::vop {

void Graphic::setBounds(const platform::Rectangle& rectangle) {
  setX(rectangle.x);
  setY(rectangle.y);
  setWidth(rectangle.width);
  setHeight(rectangle.height);
}

}  // namespace gr::vop
