#include "core/utils/RangeError.h"

namespace gr::vop {

RangeError::RangeError(const std::string& message) : std::range_error(message) {}

}  // namespace gr::vop
