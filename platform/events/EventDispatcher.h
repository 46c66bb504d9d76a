#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"
#include "platform/events/Event.h"

namespace platform {

using Listener = std::function<void(Event&)>;

/** Identifies one registration, for removal. 0 is never a registration. */
using ListenerId = std::uint64_t;

struct ListenerOptions {
  bool useCapture = false;
  int priority = 0;
  /** When set, the registration is weak: it never keeps the owner alive, and it is skipped and
   *  dropped once the owner is gone. Without an owner the registration owns its callback. */
  std::weak_ptr<const Object> owner = {};
};

/** Anything events are dispatched to. Display objects add the capture and bubble phases through
 *  their parent chain; other dispatchers have only the target phase. */
class EventDispatcher : public Object {
 public:
  EventDispatcher() = default;
  ~EventDispatcher() override;

  /** Registers a listener; higher priority runs first, equal priorities in registration order. */
  ListenerId addEventListener(std::string_view type, Listener listener, ListenerOptions options = {});
  /** Registers a listener bound weakly to `owner`. */
  ListenerId addEventListener(std::string_view type, const std::shared_ptr<const Object>& owner, Listener listener,
                              bool useCapture = false, int priority = 0);
  void removeEventListener(std::string_view type, ListenerId id);
  void removeAllEventListeners();
  bool hasEventListener(std::string_view type) const;

  /** Sends the event through its phases; returns false when a listener prevented its default. */
  bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

  /** The ancestors visited in the capture and bubble phases, nearest first. */
  virtual EventDispatcher* eventParent() const { return nullptr; }

  /** Broadcasts an enter-frame event to every enter-frame listener of every dispatcher,
   *  in the order of registration. */
  static void broadcastEnterFrame();

 protected:
  /** Runs the listeners of this object for the event's current phase. */
  void invokeListeners(Event& event, bool capturePhase);

 private:
  struct Registration {
    std::string type;
    ListenerId id;
    std::shared_ptr<Listener> callback;
    std::weak_ptr<const Object> owner = {};
    bool weak;
    bool useCapture;
    int priority;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Registration>> _registrations;
};

}  // namespace platform
