/*
 * Keeps listeners sorted by priority and runs them for events sent along a parent chain or
 * broadcast as enter-frame. Each dispatcher owns its registrations, while enter-frame ones are
 * also entered in one process-wide list, so adding, removing and destroying must keep both in
 * step. Dispatch works on snapshots: a listener may change registrations while it runs, and the
 * removed flag or a fresh lookup by id keeps a dropped one from being called. Registrations whose
 * owner has died are discarded when a run comes across them.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"
#include "platform/base/NoDestructor.h"

namespace platform {
namespace {

ListenerId nextId() {
  static ListenerId counter = 0;
  return ++counter;
}

// Tells a weak pointer that was never set from one whose object has died; expired() is true for
// both. An owner that is already gone must still count as weak, or its callback would run as if it
// had no owner.
bool isEmptyWeak(const std::weak_ptr<const Object>& w) {
  std::weak_ptr<const Object> empty;
  return !w.owner_before(empty) && !empty.owner_before(w);
}

// Every enter-frame registration of every dispatcher, in registration order. The list outlives
// every dispatcher, including those destroyed with static state at exit.
struct FrameEntry {
  std::weak_ptr<Object> dispatcher;
  // Serves as the identity in the destructor, where the weak pointer can no longer be locked.
  // Follow it only while a lock on dispatcher is held.
  EventDispatcher* raw;
  ListenerId id;
};
std::vector<FrameEntry>& frameEntries() {
  static NoDestructor<std::vector<FrameEntry>> entries;
  return *entries;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
  auto& entries = frameEntries();
  std::erase_if(entries, [this](const FrameEntry& e) { return e.raw == this; });
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener, ListenerOptions options) {
  auto reg = std::make_shared<Registration>();
  reg->type = std::string(type);
  reg->id = nextId();
  reg->callback = std::make_shared<Listener>(std::move(listener));
  reg->owner = options.owner;
  reg->weak = !isEmptyWeak(options.owner);
  reg->useCapture = options.useCapture;
  reg->priority = options.priority;
  // Higher priority first; equal priorities keep registration order.
  auto at = std::find_if(_registrations.begin(), _registrations.end(),
                         [&](const auto& r) { return r->priority < reg->priority; });
  _registrations.insert(at, reg);
  if (type == Event::ENTER_FRAME) {
    // The weak pointer is taken now, so the dispatcher must already be held by a shared_ptr for
    // broadcasts to reach it.
    frameEntries().push_back({weak_from_this(), this, reg->id});
  }
  return reg->id;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, const std::shared_ptr<const Object>& owner,
                                             Listener listener, bool useCapture, int priority) {
  return addEventListener(type, std::move(listener), ListenerOptions{useCapture, priority, owner});
}

// Both id and type must match. The removed flag is set before erasing because a running
// invokeListeners may still hold this registration in its snapshot.
void EventDispatcher::removeEventListener(std::string_view type, ListenerId id) {
  for (auto it = _registrations.begin(); it != _registrations.end(); ++it) {
    if ((*it)->id == id && (*it)->type == type) {
      (*it)->removed = true;
      _registrations.erase(it);
      break;
    }
  }
  if (type == Event::ENTER_FRAME) {
    std::erase_if(frameEntries(), [&](const FrameEntry& e) { return e.raw == this && e.id == id; });
  }
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& r : _registrations) r->removed = true;
  _registrations.clear();
  std::erase_if(frameEntries(), [this](const FrameEntry& e) { return e.raw == this; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(_registrations.begin(), _registrations.end(), [&](const auto& r) {
    return r->type == type && (!r->weak || !r->owner.expired());
  });
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  // A snapshot, so a listener may add or remove listeners, or destroy this object's parent.
  std::vector<std::shared_ptr<Registration>> matching;
  for (auto& r : _registrations) {
    if (r->type == event.type() && r->useCapture == capturePhase) matching.push_back(r);
  }
  if (matching.empty()) return;
  // A listener may release the last reference to this object, and the loop still needs it
  // afterwards.
  auto keepAlive = weak_from_this().lock();
  event._currentTarget = this;
  for (auto& r : matching) {
    if (r->removed) continue;
    if (r->weak) {
      auto owner = r->owner.lock();
      if (!owner) {
        removeEventListener(r->type, r->id);
        continue;
      }
      auto callback = r->callback;
      guarded([&] { (*callback)(event); });
    } else {
      auto callback = r->callback;
      guarded([&] { (*callback)(event); });
    }
    // Only the immediate stop ends this loop; a plain stopPropagation is acted on in
    // dispatchEvent, between objects.
    if (event._stoppedNow) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  auto keepAlive = weak_from_this().lock();
  event._target = this;
  event._stopped = event._stoppedNow = false;
  // The route is fixed, and its objects held, before the first listener runs, so reparenting or
  // releasing an ancestor midway neither changes the path nor leaves a dangling pointer.
  std::vector<std::shared_ptr<Object>> chainOwners;
  std::vector<EventDispatcher*> chain;
  for (auto* p = eventParent(); p; p = p->eventParent()) {
    chain.push_back(p);
    chainOwners.push_back(p->weak_from_this().lock());
  }
  event._phase = EventPhase::Capturing;
  // The chain is stored nearest first, so capture walks it backwards. For C inside B inside A the
  // visits are A, B, then C, then B, A if the event bubbles. Capture listeners on C itself do not
  // run.
  for (auto it = chain.rbegin(); it != chain.rend() && !event._stopped; ++it) (*it)->invokeListeners(event, true);
  if (!event._stopped) {
    event._phase = EventPhase::AtTarget;
    invokeListeners(event, false);
  }
  if (event.bubbles()) {
    event._phase = EventPhase::Bubbling;
    for (auto* p : chain) {
      if (event._stopped) break;
      p->invokeListeners(event, false);
    }
  }
  event._phase = EventPhase::None;
  event._currentTarget = nullptr;
  return !event._defaultPrevented;
}

void EventDispatcher::broadcastEnterFrame() {
  // Iterating over a copy lets callbacks add or remove listeners; one added during the broadcast
  // first runs in the next.
  auto snapshot = frameEntries();
  for (auto& entry : snapshot) {
    auto alive = entry.dispatcher.lock();
    if (!alive) continue;
    auto& regs = entry.raw->_registrations;
    auto it = std::find_if(regs.begin(), regs.end(), [&](const auto& r) { return r->id == entry.id; });
    if (it == regs.end()) continue;
    auto reg = *it;
    if (reg->weak && reg->owner.expired()) {
      entry.raw->removeEventListener(Event::ENTER_FRAME, reg->id);
      continue;
    }
    // A new event for each listener, so stopping propagation in one has no effect on the others.
    Event event(Event::ENTER_FRAME);
    event._target = event._currentTarget = entry.raw;
    event._phase = EventPhase::AtTarget;
    auto callback = reg->callback;
    guarded([&] { (*callback)(event); });
  }
}

}  // namespace platform
