#pragma once

#include <stdexcept>

namespace gr::vop {

/** An abstract base created directly. */
class AbstractClassError : public std::logic_error {
 public:
  /** what() reads "An abstract class cannot be instanciated.". */
  AbstractClassError();
};

}  // namespace gr::vop
