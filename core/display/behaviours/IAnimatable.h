#pragma once

namespace gr::vop {

/** An object that animates in and out; implementations delegate to an animation behaviour. */
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;

  /** Brings the object in with its entry animation. */
  virtual void animationInit() = 0;
  /** Takes the object out with its exit animation. */
  virtual void animationTerminate() = 0;
};

}  // namespace gr::vop
