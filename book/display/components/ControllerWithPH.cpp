/*
 * Adopts a placeholder's children and holds back initWithComponents until the nested placeholders
 * have reported complete. addChildren records them as weak references and listens to each one; a
 * report removes its entry, and the one that empties the list starts the components.
 */
#include "book/display/components/ControllerWithPH.h"

#include <algorithm>

#include "core/display/core/EventListener.h"
#include "core/utils/ObjectUtil.h"
#include "platform/events/Event.h"

namespace gr::vop::zerva {

void ControllerWithPH::setBounds(const platform::Rectangle& rectangle) {
  setX(rectangle.x);
  setY(rectangle.y);
}

void ControllerWithPH::addChildren(const std::vector<platform::DisplayObjectPtr>& children) {
  for (const auto& child : children) addChild(child);

  std::vector<platform::DisplayObjectPtr> placeholders;
  // Scans all children and not only the new ones, so a placeholder the controller already had is
  // awaited too.
  for (const auto& child : this->children()) {
    if (ObjectUtil::implementsInterface(*child, "IPlaceholder")) placeholders.push_back(child);
  }
  if (placeholders.empty()) {
    startComponents();
    return;
  }

  // The list is filled before the first listener is added, so one early report cannot empty it
  // while others are still to come.
  _placeholders.assign(placeholders.begin(), placeholders.end());
  platform::WeakObject owner = weak_from_this();
  for (const auto& placeholder : placeholders) {
    // The raw pointer is only an identity to compare with the entries; it is not dereferenced and
    // does not keep the placeholder alive.
    const platform::DisplayObject* raw = placeholder.get();
    auto onComplete = [this, raw](platform::Event&) { placeholderCompleted(raw); };
    if (auto core = std::dynamic_pointer_cast<CoreMC>(placeholder)) {
      core->addEventListener(platform::Event::COMPLETE, EventListener(owner, onComplete));
    } else {
      placeholder->platform::EventDispatcher::addEventListener(platform::Event::COMPLETE, onComplete,
                                                               platform::ListenerOptions{false, 0, owner});
    }
  }
}

std::vector<platform::DisplayObjectPtr> ControllerWithPH::awaitedPlaceholders() const {
  std::vector<platform::DisplayObjectPtr> awaited;
  for (const auto& entry : _placeholders) {
    if (auto placeholder = entry.lock()) awaited.push_back(std::move(placeholder));
  }
  return awaited;
}

void ControllerWithPH::initWithComponents() {}

void ControllerWithPH::placeholderCompleted(const platform::DisplayObject* placeholder) {
  auto it = std::find_if(_placeholders.begin(), _placeholders.end(),
                         [placeholder](const std::weak_ptr<platform::DisplayObject>& entry) {
                           return entry.lock().get() == placeholder;
                         });
  // A repeated report from the same placeholder finds no entry and is not counted again.
  if (it == _placeholders.end()) return;
  _placeholders.erase(it);
  // With two placeholders, the first report leaves one entry and the second leaves none, which
  // starts the components.
  if (_placeholders.empty()) startComponents();
}

void ControllerWithPH::startComponents() {
  if (_componentsInitialised) return;
  // Set before the hook runs, so a report arriving from inside it cannot start the components
  // twice.
  _componentsInitialised = true;
  _placeholders.clear();
  _placeholders.shrink_to_fit();
  initWithComponents();
}

}  // namespace gr::vop::zerva
