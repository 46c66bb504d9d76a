#pragma once

namespace gr::vop {

/** A tap on an object of this kind never hides the on-screen keyboard. */
class IKeyboardRelated {
 public:
  virtual ~IKeyboardRelated() = default;
};

}  // namespace gr::vop
