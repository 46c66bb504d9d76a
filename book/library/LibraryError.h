#pragma once

#include <stdexcept>
#include <string>

namespace gr::vop::zerva {

/** The component library failed: it could not be loaded ("Library not loaded"), or a class it was
 *  asked for cannot be made as a component. */
class LibraryError : public std::runtime_error {
 public:
  static constexpr const char* NOT_LOADED = "Library not loaded";

  explicit LibraryError(const std::string& message = NOT_LOADED);
};

}  // namespace gr::vop::zerva
