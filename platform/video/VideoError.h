#pragma once

#include <stdexcept>

namespace platform {

/** A video file that cannot be opened or decoded; the message says why, for the log. */
class VideoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
