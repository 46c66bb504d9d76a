#pragma once

namespace gr::vop {

/** The life cycle of a display object of the book. CoreMC has these operations without declaring
 *  the interface to the registry; in C++ it inherits it virtually, so that a subclass of CoreMC
 *  that implements an interface extending ICoreMC takes CoreMC's operations as they are.
 *  Interfaces are always inherited virtually. */
class ICoreMC {
 public:
  virtual ~ICoreMC() = default;

  virtual void activate() = 0;
  virtual void deactivate() = 0;
  /** Releases listeners and children; the object stays where it is in its parent. */
  virtual void destroy() = 0;
};

}  // namespace gr::vop
