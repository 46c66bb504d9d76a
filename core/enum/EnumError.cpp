/*
 * Gives each such error the same fixed message through std::logic_error.
 */
#include "core/enum/EnumError.h"

namespace gr::vop {

EnumError::EnumError() : std::logic_error("Enums cannot be instantiated.") {}

}  // namespace gr::vop
