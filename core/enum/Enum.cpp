/*
 * Turns enumeration values into decimal text and rejects outside instances with EnumError.
 */
#include "core/enum/Enum.h"

#include "core/enum/EnumError.h"

namespace gr::vop {

std::string Enum::toString() const { return std::to_string(value); }

// It throws while the base's argument is evaluated, so no instance is ever constructed.
int Enum::refuse(int) { throw EnumError(); }

}  // namespace gr::vop
