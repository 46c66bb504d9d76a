#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gr::vop {

/** The parts of the text between the separators, empty ones included: "a,,b" gives three parts,
 *  an empty text one empty part. */
inline std::vector<std::string> splitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace gr::vop
