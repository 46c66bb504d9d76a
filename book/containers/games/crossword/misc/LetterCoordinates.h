#pragma once

#include <cstdint>

namespace gr::vop::zerva {

/** One cell of a crossword: its row and its column, from 0 at the top left. */
struct LetterCoordinates {
  /** The row. */
  std::int32_t i = 0;
  /** The column. */
  std::int32_t j = 0;

  bool areEqual(const LetterCoordinates& other) const { return i == other.i && j == other.j; }
};

}  // namespace gr::vop::zerva
