#pragma once

#include <memory>
#include <string>

#include "platform/base/Object.h"

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

/** An event: a type, whether it bubbles, and where it is in its dispatch. */
class Event {
 public:
  // The platform's own event types.
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}
  Event(const Event&) = default;
  virtual ~Event() = default;

  const std::string& type() const { return _type; }
  bool bubbles() const { return _bubbles; }
  bool cancelable() const { return _cancelable; }

  /** The object the event was dispatched to. */
  EventDispatcher* target() const { return _target; }
  /** The object whose listeners are running now. */
  EventDispatcher* currentTarget() const { return _currentTarget; }
  EventPhase eventPhase() const { return _phase; }

  /** Listeners of the current object still run; no further object is visited. */
  void stopPropagation() { _stopped = true; }
  /** No further listener runs, on this object or any other. */
  void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
  void preventDefault() { if (_cancelable) _defaultPrevented = true; }
  bool isDefaultPrevented() const { return _defaultPrevented; }

  bool propagationStopped() const { return _stopped; }
  bool immediatePropagationStopped() const { return _stoppedNow; }

 private:
  friend class EventDispatcher;
  std::string _type;
  bool _bubbles;
  bool _cancelable;
  bool _stopped = false;
  bool _stoppedNow = false;
  bool _defaultPrevented = false;
  EventPhase _phase = EventPhase::None;
  EventDispatcher* _target = nullptr;
  EventDispatcher* _currentTarget = nullptr;
};

}  // namespace platform
