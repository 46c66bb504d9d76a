#pragma once

#include <stdexcept>

namespace gr::vop {

/** An instance of an enumeration made outside its own constants. */
class EnumError : public std::logic_error {
 public:
  /** what() reads "Enums cannot be instantiated.". */
  EnumError();
};

}  // namespace gr::vop
