/*
 * Follows fingers from their press on the target to their release on the stage and hands the
 * changes to a recognizer subclass. The target is listened to for the gesture's whole life, the
 * stage only from the first finger down to the last one up. The pointer handlers update _fingers
 * first and then call the subclass hook, which may send a report whose listeners can reset,
 * dispose or release this object. Code that runs after a hook must therefore hold a reference and
 * check _disposed again.
 */
#include "platform/gesture/Gesture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// A listener for one phase only: capture sees the events of descendants, the at-target phase
// those of the object itself; bubbling would see the descendants' events a second time.
Listener atTargetOnly(Listener listener) {
  return [listener = std::move(listener)](Event& event) {
    if (event.eventPhase() == EventPhase::AtTarget) listener(event);
  };
}

// Registers the handler for the capture and at-target phases of the type; returns both ids.
template <class Handler>
std::vector<ListenerId> listenAllPhases(EventDispatcher& dispatcher, const char* type,
                                        const std::shared_ptr<Object>& owner, Handler handler) {
  Listener listener = [handler](Event& event) {
    if (auto* mouse = dynamic_cast<MouseEvent*>(&event)) handler(*mouse);
  };
  return {dispatcher.addEventListener(type, owner, listener, true),
          dispatcher.addEventListener(type, owner, atTargetOnly(listener), false)};
}

// The ids are cleared even when the dispatcher is gone, since its registrations went with it.
void removeAll(EventDispatcher* dispatcher, const char* type, std::vector<ListenerId>& ids) {
  if (dispatcher) {
    for (ListenerId id : ids) dispatcher->removeEventListener(type, id);
  }
  ids.clear();
}

}  // namespace

Gesture::Gesture(const DisplayObjectPtr& target) : _target(target) {
  if (!target) throw std::invalid_argument("A gesture needs a target.");
  _targetListeners = listenAllPhases(*target, MouseEvent::MOUSE_DOWN, _lifetime,
                                     [this](MouseEvent& e) { pointerDown(e); });
}

Gesture::~Gesture() { releaseInput(); }

// Advancing the epoch makes a report() in progress return false. _ignoring is set only while
// fingers are down, because it is the last lift that clears it; set with none down, it would
// swallow the next gesture.
void Gesture::reset() {
  ++_epoch;
  _inProgress = false;
  clearGesture();
  _ignoring = !_fingers.empty();
}

void Gesture::dispose() {
  if (_disposed) return;
  ++_epoch;
  _disposed = true;
  releaseInput();
  removeAllEventListeners();
}

DisplayObjectPtr Gesture::target() const { return _disposed ? nullptr : _target.lock(); }

Point Gesture::centroid() const {
  if (_fingers.empty()) return {};
  Point sum;
  for (const auto& f : _fingers) sum.x += f.position.x, sum.y += f.position.y;
  double n = static_cast<double>(_fingers.size());
  return {sum.x / n, sum.y / n};
}

// inProgress() changes before the dispatch, so listeners already see the new state. Comparing
// epochs catches a reset as well as a disposal, even if a listener did both.
bool Gesture::report(GestureEvent& event) {
  std::uint64_t epoch = _epoch;
  if (event.phase() == GesturePhase::Began) _inProgress = true;
  if (event.phase() == GesturePhase::Ended) _inProgress = false;
  dispatchEvent(event);
  return epoch == _epoch;
}

void Gesture::pointerDown(MouseEvent& event) {
  int id = event.pointerId();
  auto target = _target.lock();
  // Refuses a pointer id below 1 and a second press of a finger already followed, which would
  // otherwise be counted twice in the centroid.
  if (_disposed || !target || id < 1 || find(id)) return;
  Stage* onStage = target->stage();
  if (!onStage) return;
  auto stage = std::static_pointer_cast<Stage>(onStage->shared_from_this());
  auto keepAlive = weak_from_this().lock();
  if (!_fingers.empty() && _stage.lock() != stage) {
    // Fingers on a stage that is gone (or another one) can never lift here.
    if (!_stage.expired()) return;
    forgetFingers();
  }
  if (_fingers.empty()) listenToStage(stage);
  _fingers.push_back({id, {event.stageX(), event.stageY()}});
  if (!_ignoring) fingerAdded();
}

void Gesture::pointerMove(MouseEvent& event) {
  // The stage listeners can outlive the target, so its destruction is noticed here and in
  // pointerUp.
  if (_target.expired()) return dispose();
  Finger* finger = find(event.pointerId());
  if (!finger) return;
  Point at{event.stageX(), event.stageY()};
  if (finger->position == at) return;
  auto keepAlive = weak_from_this().lock();
  finger->position = at;
  if (!_ignoring) fingersMoved();
}

void Gesture::pointerUp(MouseEvent& event) {
  if (_target.expired()) return dispose();
  int id = event.pointerId();
  Finger* finger = find(id);
  if (!finger) return;
  auto keepAlive = weak_from_this().lock();
  Point at{event.stageX(), event.stageY()};
  // A lift at a new position counts as a last move, so the subclass gets that movement before the
  // finger goes.
  if (finger->position != at) {
    finger->position = at;
    if (!_ignoring) fingersMoved();
    if (_disposed) return;
  }
  // Erases by id because a listener run by fingersMoved() may have changed _fingers and left the
  // finger pointer stale.
  std::erase_if(_fingers, [id](const Finger& f) { return f.id == id; });
  if (!_ignoring) fingerRemoved();
  if (_disposed || !_fingers.empty()) return;
  // After a reset with two fingers down, the first lift returns above and the second gets here, so
  // the next press starts a new gesture.
  _ignoring = false;
  stopListeningToStage();
}

Gesture::Finger* Gesture::find(int id) {
  auto it = std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
  return it == _fingers.end() ? nullptr : &*it;
}

void Gesture::listenToStage(const std::shared_ptr<Stage>& stage) {
  // Releases the previous stage's listeners first, as their ids are about to be overwritten.
  stopListeningToStage();
  _stage = stage;
  _stageMoveListeners = listenAllPhases(*stage, MouseEvent::MOUSE_MOVE, _lifetime,
                                        [this](MouseEvent& e) { pointerMove(e); });
  _stageUpListeners = listenAllPhases(*stage, MouseEvent::MOUSE_UP, _lifetime,
                                      [this](MouseEvent& e) { pointerUp(e); });
}

void Gesture::stopListeningToStage() {
  auto stage = _stage.lock();
  removeAll(stage.get(), MouseEvent::MOUSE_MOVE, _stageMoveListeners);
  removeAll(stage.get(), MouseEvent::MOUSE_UP, _stageUpListeners);
  _stage.reset();
}

void Gesture::forgetFingers() {
  _fingers.clear();
  _ignoring = false;
  _inProgress = false;
  clearGesture();
  stopListeningToStage();
}

// Also runs from the destructor, when the subclass part is already destroyed, so it must not call
// the virtual clearGesture() as forgetFingers() does.
void Gesture::releaseInput() {
  _fingers.clear();
  _ignoring = false;
  _inProgress = false;
  stopListeningToStage();
  auto target = _target.lock();
  removeAll(target.get(), MouseEvent::MOUSE_DOWN, _targetListeners);
}

}  // namespace platform
