/*
 * Carries the failure text as a standard runtime error's what().
 */
#include "book/library/LibraryError.h"

namespace gr::vop::zerva {

LibraryError::LibraryError(const std::string& message) : std::runtime_error(message) {}

}  // namespace gr::vop::zerva
