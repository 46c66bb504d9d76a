/*
 * Writes a grid cell as text, column first, such as "[column: 2 row: 5]".
 */
#include "core/utils/GridCoordinates.h"

namespace gr::vop {

std::string GridCoordinates::toString() const {
  return "[column: " + std::to_string(i) + " row: " + std::to_string(j) + "]";
}

}  // namespace gr::vop
