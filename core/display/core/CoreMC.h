#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/display/core/EventListener.h"
#include "core/display/core/EventObject.h"
#include "core/interfaces/ICoreMC.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/reflect/Value.h"

namespace gr::vop {

/** The base of the book's display classes: a timeline clip with a fixed life cycle, a listener book
 *  that keeps at most one listener per event type, and child queries by type. Abstract: only
 *  subclasses are created (its constructor is protected, and its registry class refuses creation
 *  by name).
 *
 *  initWithStage is armed at creation as the object's "addedToStage" listener, so it runs the first
 *  time the object reaches the stage. A root class, which the original book has created already on
 *  the stage, is made with createOnStage: the host that puts the root on the stage gets the same
 *  once through its armed listener when it uses a plain addChild. */
class CoreMC : public platform::TimelineClip, public virtual ICoreMC {
 public:
  /** Creates a T and adds it to the parent. When the parent is on the stage, T's initWithStage runs
   *  as the last step of the creation (its arming listener is dropped first), and what it throws
   *  reaches the caller; off the stage T stays armed. */
  template <class T, class... Args>
  static std::shared_ptr<T> createOnStage(platform::Container& parent, Args&&... args);

  ~CoreMC() override;

  void activate() override;
  void deactivate() override;
  /** Removes the listeners, then removes the children (the first each time), destroying each one
   *  that is a CoreMC after it was removed. The object stays in its parent and is not deactivated,
   *  and is marked destroyed for good. */
  void destroy() override;

  /** Keeps at most one listener per type: when the type has one, this one is ignored, whoever
   *  registers it. Registers weakly (never keeping the listener's owner alive), at priority 0, for
   *  the target and bubbling phases; useCapture, priority and useWeakReference are ignored. */
  void addEventListener(std::string_view type, EventListener listener, bool useCapture = false, int priority = 0,
                        bool useWeakReference = true);
  /** Removes the type's listener when it is this listener; does nothing otherwise. */
  void removeEventListener(std::string_view type, const EventListener& listener, bool useCapture = false);
  /** Removes every listener, the first registered first. */
  void removeListeners();

  bool isActivated() const { return _isActivated; }
  /** Whether destroy has run: what a service keeps for the object (a sound's end, an asset's
   *  answer) no longer calls it back. */
  bool isDestroyed() const { return _isDestroyed; }
  /** Whether the object is a CoreMC that has been destroyed; false for null and other objects. */
  static bool wasDestroyed(const platform::Object* object);
  /** The listener book, in registration order. */
  std::vector<EventObject> listenerRecords() const;

  /** Appends every child that is a T (class or interface), in child order; returns the list. */
  template <class T>
  std::vector<std::shared_ptr<T>>& collectChildrenToVector(std::vector<std::shared_ptr<T>>& list) const;
  /** As above for a typed list value: appends the children of its element class (class or
   *  interface, by the registry); throws std::invalid_argument for a list without element type. */
  platform::Value& collectChildrenToVector(platform::Value& list) const;
  /** The first child that is a T, in child order, or null. */
  template <class T>
  std::shared_ptr<T> getFirstChildOfType() const;
  /** The last child that is a T, searching from the last child backwards, or null. */
  template <class T>
  std::shared_ptr<T> getLastChildOfType() const;
  /** By a class or interface name of the registry. */
  platform::DisplayObjectPtr getFirstChildOfType(std::string_view className) const;
  platform::DisplayObjectPtr getLastChildOfType(std::string_view className) const;

 protected:
  CoreMC();

  /** Work that needs the stage goes into overrides, which call the base first; the base drops the
   *  registration that armed it. Runs once per arming. */
  virtual void initWithStage(platform::Event* event = nullptr);
  /** The listener that arms initWithStage: registering it again for "addedToStage" on this same
   *  object arms it again. */
  const EventListener& initWithStageListener() const { return _initWithStageListener; }

  /** A listener that calls a method of this object; not during construction. */
  template <class Self, class E>
  EventListener listener(void (Self::*method)(E&));
  template <class Self>
  EventListener listener(void (Self::*method)());

  bool _isActivated = false;

 private:
  struct Registration {
    EventObject record;
    platform::ListenerId id;
  };
  std::vector<Registration>::const_iterator findRegistration(std::string_view type) const;

  std::vector<Registration> _listeners;
  EventListener _initWithStageListener;
  bool _isDestroyed = false;
};

template <class T, class... Args>
std::shared_ptr<T> CoreMC::createOnStage(platform::Container& parent, Args&&... args) {
  static_assert(std::derived_from<T, CoreMC>, "createOnStage makes CoreMC subclasses");
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  CoreMC& core = *object;
  if (!parent.stage()) {
    parent.addChild(object);
    return object;
  }
  core.removeEventListener(platform::Event::ADDED_TO_STAGE, core._initWithStageListener);
  parent.addChild(object);
  core.initWithStage(nullptr);
  return object;
}

template <class T>
std::vector<std::shared_ptr<T>>& CoreMC::collectChildrenToVector(std::vector<std::shared_ptr<T>>& list) const {
  for (const auto& child : children()) {
    if (auto typed = std::dynamic_pointer_cast<T>(child)) list.push_back(std::move(typed));
  }
  return list;
}

template <class T>
std::shared_ptr<T> CoreMC::getFirstChildOfType() const {
  for (const auto& child : children()) {
    if (auto typed = std::dynamic_pointer_cast<T>(child)) return typed;
  }
  return nullptr;
}

template <class T>
std::shared_ptr<T> CoreMC::getLastChildOfType() const {
  for (auto it = children().rbegin(); it != children().rend(); ++it) {
    if (auto typed = std::dynamic_pointer_cast<T>(*it)) return typed;
  }
  return nullptr;
}

template <class Self, class E>
EventListener CoreMC::listener(void (Self::*method)(E&)) {
  return EventListener(self<Self>(), method);
}

template <class Self>
EventListener CoreMC::listener(void (Self::*method)()) {
  return EventListener(self<Self>(), method);
}

}  // namespace gr::vop
