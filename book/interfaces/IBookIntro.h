#pragma once

namespace gr::vop::zerva {

/** The intro shown once the component library has loaded: it starts when created and dispatches a
 *  complete event, once, when it is over. */
class IBookIntro {
 public:
  virtual ~IBookIntro() = default;
};

}  // namespace gr::vop::zerva
