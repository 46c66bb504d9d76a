#pragma once

namespace gr::vop {

/** A strategy that animates one display object in and out. */
class IAnimationBehaviour {
 public:
  virtual ~IAnimationBehaviour() = default;

  virtual void animateIn() = 0;
  virtual void animateOut() = 0;
  /** Back to the start state, without completing what runs. */
  virtual void reset() = 0;
};

}  // namespace gr::vop
