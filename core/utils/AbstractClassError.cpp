/*
 * Gives each such error the same fixed message through std::logic_error.
 */
#include "core/utils/AbstractClassError.h"

namespace gr::vop {

AbstractClassError::AbstractClassError() : std::logic_error("An abstract class cannot be instanciated.") {}

}  // namespace gr::vop
