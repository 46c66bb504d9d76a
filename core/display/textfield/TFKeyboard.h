#pragma once

#include <memory>

#include "core/display/textfield/ITFManager.h"

namespace gr::vop {

/** The keyboard service that text-field managers talk to: KeyboardManager, unless another service
 *  is put in its place (a stand-in for tests). */
class TFKeyboard {
 public:
  class Service {
   public:
    virtual ~Service() = default;
    /** Whether the on-screen keyboard runs (decided once per manager, at its creation). */
    virtual bool enabled() const = 0;
    /** Sets the target's state to DEFAULT. The target unregisters before it is destroyed. */
    virtual void registerTarget(ITFManager& target) = 0;
    /** Sets the target's state to DISABLED; nothing for a target that is not registered. */
    virtual void unregisterTarget(ITFManager& target) = 0;
    virtual void focusRequest(ITFManager& target) = 0;
  };

  TFKeyboard() = delete;

  /** Null puts KeyboardManager back. */
  static void install(std::shared_ptr<Service> service);
  static Service& service();
  static bool enabled() { return service().enabled(); }
};

}  // namespace gr::vop
