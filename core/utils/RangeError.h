#pragma once

#include <stdexcept>
#include <string>

namespace gr::vop {

/** A value outside the range an operation accepts. */
class RangeError : public std::range_error {
 public:
  explicit RangeError(const std::string& message);
};

}  // namespace gr::vop
