/*
 * Chains the figures of a page by events: a figure's COMPLETE arms its successor, and the last
 * figure's SOUND_COMPLETE starts the success animation. Listeners are registered once while
 * building, and their ids are kept with weak references to the figures so that destroy can take
 * them off again. Refreshing puts the figures back to their starting state without registering
 * anew.
 */
#include "app/containers/activities/interactivetrace/TraceObjectsController.h"

#include <algorithm>

#include "core/utils/log.h"
#include "platform/loader/ModuleDocument.h"
#include "platform/reflect/ClassSpace.h"

namespace tavrin {

namespace {

/** The library's animation with its artwork; a bare one where the library lacks it. */
std::shared_ptr<GamesAnimation> makeGamesAnimation() {
  try {
    auto made = std::dynamic_pointer_cast<GamesAnimation>(
        platform::loader::createDisplayObject(*platform::ClassSpace::application(), GamesAnimation::CLASS_NAME));
    // A library object of another type falls through to the bare animation without a log entry; an
    // exception is logged first.
    if (made) return made;
  } catch (const std::exception& e) {
    gr::vop::log("no success animation in the library", e.what());
  }
  return std::make_shared<GamesAnimation>();
}

}  // namespace

void TraceObjectsController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _objects.clear();
  collectChildrenToVector(_objects);
  if (_objects.empty()) gr::vop::log("content error: a tracing controller without figures");
  // The listeners hold the controller weakly, since it owns the figures that hold them and a
  // strong capture would close a cycle.
  std::weak_ptr<TraceObjectsController> weak = self<TraceObjectsController>();
  for (const auto& object : _objects) {
    // Used to identify the sender by address and never dereferenced.
    const TraceObject* target = object.get();
    platform::ListenerId id = object->platform::EventDispatcher::addEventListener(
        platform::Event::COMPLETE, weak.lock(), [weak, target](platform::Event&) {
          if (auto controller = weak.lock()) controller->objectCompleted(target);
        });
    _subscriptions.push_back({object, platform::Event::COMPLETE, id});
  }
  if (!_objects.empty()) {
    const auto& last = _objects.back();
    platform::ListenerId id = last->platform::EventDispatcher::addEventListener(
        TraceObject::SOUND_COMPLETE, weak.lock(), [weak](platform::Event&) {
          if (auto controller = weak.lock()) controller->lastSoundCompleted();
        });
    _subscriptions.push_back({last, TraceObject::SOUND_COMPLETE, id});
  }
  _gameAnimation = makeGamesAnimation();
  // At the middle of what the controller holds, wherever its drawing lies from its origin.
  const platform::Rectangle drawn = getBounds(this);
  // The bounds were taken before the animation was added, so its own artwork does not shift the
  // middle: a drawing from x = -20 with width 200 puts it at 80.
  _gameAnimation->setX(drawn.x + drawn.width / 2);
  _gameAnimation->setY(drawn.y + drawn.height / 2);
  addChild(_gameAnimation);
  // Armed last, once the listeners are in place.
  if (!_objects.empty()) _objects.front()->activate();
}

void TraceObjectsController::objectCompleted(const TraceObject* object) {
  auto found = std::find_if(_objects.begin(), _objects.end(),
                            [object](const auto& candidate) { return candidate.get() == object; });
  // The last figure has no successor; what follows it is left to lastSoundCompleted.
  if (found == _objects.end() || std::next(found) == _objects.end()) return;
  (*std::next(found))->activate();
}

void TraceObjectsController::lastSoundCompleted() {
  if (_gameAnimation) _gameAnimation->startAnimation();
}

void TraceObjectsController::refresh() {
  ControllerWithPH::refresh();
  // Every figure is switched off before the first is armed, so one left active halfway through the
  // page cannot take presses out of turn.
  for (const auto& object : _objects) {
    object->reset();
    object->deactivate();
  }
  if (!_objects.empty()) _objects.front()->activate();
  if (_gameAnimation) _gameAnimation->stopAnimation();
}

void TraceObjectsController::destroy() {
  // Runs while _objects still holds the figures, so the weak references can be locked.
  for (const auto& subscription : _subscriptions) {
    if (auto object = subscription.object.lock()) {
      object->platform::EventDispatcher::removeEventListener(subscription.type, subscription.id);
    }
  }
  _subscriptions.clear();
  _objects.clear();
  _gameAnimation.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
