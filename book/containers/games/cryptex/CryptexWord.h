#pragma once

#include <memory>
#include <string>

#include "core/utils/GridCoordinates.h"

namespace gr::vop::zerva {

class CryptexLine;

/** One hidden word of a word search: its letters (also the name of its sound), the cells of its
 *  first and last letter, and the line it holds once found. */
class CryptexWord {
 public:
  CryptexWord(std::string chars, GridCoordinates start, GridCoordinates end)
      : chars(std::move(chars)), startCoordinates(start), endCoordinates(end) {}

  /** Giving it a line makes it found and makes the line its own; none makes it not found. */
  void setLine(const std::shared_ptr<CryptexLine>& line);
  const std::shared_ptr<CryptexLine>& line() const { return _line; }
  bool isFound() const { return _line != nullptr; }
  void destroy() { _line.reset(); }

  std::string chars;
  GridCoordinates startCoordinates;
  GridCoordinates endCoordinates;

 private:
  std::shared_ptr<CryptexLine> _line;
};

}  // namespace gr::vop::zerva
