/*
 * Gives display objects a one-time stage hook, an activation flag, a recursive teardown and child
 * lookup by class name. Listeners added through its own addEventListener are written in a book, at
 * most one for each event type, next to the id the platform dispatcher returned.
 * removeEventListener and destroy work from that book, so a listener registered directly with the
 * dispatcher is not covered by them.
 */
#include "core/display/core/CoreMC.h"

#include <algorithm>
#include <string>

#include "core/utils/ObjectUtil.h"
#include "platform/reflect/ClassSpace.h"

namespace gr::vop {

CoreMC::CoreMC() {
  // Bound to this object and registered only in its own book, so it cannot outlive the object
  // (and needs no owner, which a constructor cannot hand out yet).
  _initWithStageListener = EventListener([this](platform::Event& event) { initWithStage(&event); });
  addEventListener(platform::Event::ADDED_TO_STAGE, _initWithStageListener);
}

CoreMC::~CoreMC() = default;

// Unregisters itself on the first arrival, so a later return to the stage does not initialise
// again. An override has to call this base version to keep that.
void CoreMC::initWithStage(platform::Event*) {
  removeEventListener(platform::Event::ADDED_TO_STAGE, _initWithStageListener);
}

void CoreMC::activate() { _isActivated = true; }

void CoreMC::deactivate() { _isActivated = false; }

void CoreMC::destroy() {
  // Listeners run during the teardown may drop the last outside reference; this one holds the
  // object until the end. For an object not held by shared_ptr, lock gives null and does not
  // throw.
  auto keepAlive = weak_from_this().lock();
  _isDestroyed = true;
  // Goes first, so this object's booked listeners do not hear its children leave.
  removeListeners();
  // As many as there were; a listener that takes children away early ends it early.
  for (int remaining = numChildren(); remaining > 0 && numChildren() > 0; --remaining) {
    // Taking index 0 goes through the children from bottom to top. With three children at most
    // three are removed, so a listener that keeps adding new ones cannot make the loop endless.
    platform::DisplayObjectPtr child = removeChildAt(0);
    if (auto core = std::dynamic_pointer_cast<CoreMC>(child)) core->destroy();
  }
  // Whatever was registered while the children went is dropped with the book.
  removeListeners();
  _listeners.shrink_to_fit();
}

// False for null and for objects that are no CoreMC.
bool CoreMC::wasDestroyed(const platform::Object* object) {
  const auto* core = dynamic_cast<const CoreMC*>(object);
  return core && core->_isDestroyed;
}

void CoreMC::addEventListener(std::string_view type, EventListener listener, bool, int, bool) {
  // A second listener for a type is dropped silently, even if it is a different one; the first
  // must be removed before another can take its place. The three unnamed parameters have no
  // effect.
  if (findRegistration(type) != _listeners.end()) return;
  // A listener without an owner of its own is bound to this object (no owner yet in a constructor).
  platform::WeakObject owner = listener.hasOwner() ? listener.owner() : platform::WeakObject(weak_from_this());
  platform::ListenerId id = platform::EventDispatcher::addEventListener(
      type, [listener](platform::Event& event) { listener(event); }, platform::ListenerOptions{false, 0, owner});
  _listeners.push_back({EventObject(std::string(type), std::move(listener)), id});
}

void CoreMC::removeEventListener(std::string_view type, const EventListener& listener, bool) {
  auto it = findRegistration(type);
  // A listener other than the booked one leaves the registration untouched.
  if (it == _listeners.end() || !(it->record.listener() == listener)) return;
  // Copied out because erase invalidates the iterator.
  platform::ListenerId id = it->id;
  _listeners.erase(it);
  platform::EventDispatcher::removeEventListener(type, id);
}

void CoreMC::removeListeners() {
  // The book is emptied before the dispatcher is called, so the loop runs over a list that nothing
  // else can change.
  std::vector<Registration> book = std::move(_listeners);
  _listeners.clear();
  for (const auto& registration : book) {
    platform::EventDispatcher::removeEventListener(registration.record.type(), registration.id);
  }
}

std::vector<EventObject> CoreMC::listenerRecords() const {
  std::vector<EventObject> records;
  records.reserve(_listeners.size());
  for (const auto& registration : _listeners) records.push_back(registration.record);
  return records;
}

// The list's own element type decides which children qualify. Matches are appended in child order
// after what the list already holds, and the same list is returned.
platform::Value& CoreMC::collectChildrenToVector(platform::Value& list) const {
  std::string type = ObjectUtil::getTypeOfVector(list);
  const platform::ClassSpace& space = *platform::ClassSpace::application();
  for (const auto& child : children()) {
    if (space.isA(*child, type)) list.push(platform::Value(child));
  }
  return list;
}

platform::DisplayObjectPtr CoreMC::getFirstChildOfType(std::string_view className) const {
  const platform::ClassSpace& space = *platform::ClassSpace::application();
  // isA also accepts a child whose base class or interface has the given name.
  auto it = std::find_if(children().begin(), children().end(),
                         [&](const platform::DisplayObjectPtr& child) { return space.isA(*child, className); });
  return it == children().end() ? nullptr : *it;
}

platform::DisplayObjectPtr CoreMC::getLastChildOfType(std::string_view className) const {
  const platform::ClassSpace& space = *platform::ClassSpace::application();
  // Searches from the top of the child list down, so the first hit is the last match.
  auto it = std::find_if(children().rbegin(), children().rend(),
                         [&](const platform::DisplayObjectPtr& child) { return space.isA(*child, className); });
  return it == children().rend() ? nullptr : *it;
}

// Compares the type alone, which is enough because the book holds one entry for each type.
std::vector<CoreMC::Registration>::const_iterator CoreMC::findRegistration(std::string_view type) const {
  return std::find_if(_listeners.begin(), _listeners.end(),
                      [&](const Registration& r) { return r.record.type() == type; });
}

}  // namespace gr::vop
