#pragma once

#include <cstdint>
#include <string>

namespace gr::vop {

/** One cell of a letter grid. */
class GridCoordinates {
 public:
  GridCoordinates(std::int32_t i, std::int32_t j) : i(i), j(j) {}

  /** The column. */
  std::int32_t i;
  /** The row. */
  std::int32_t j;

  bool areEqual(const GridCoordinates& other) const { return i == other.i && j == other.j; }
  /** "[column: i row: j]". */
  std::string toString() const;
};

}  // namespace gr::vop
