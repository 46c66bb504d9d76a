#pragma once

// Finding a display object of a kind below another, and tapping one as a child's finger does.

#include <memory>

#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Runtime.h"

namespace tavrin::testing {

/** The first object that is a T, the object itself or below it, depth first in child order, or null. */
template <class T>
std::shared_ptr<T> firstOf(const platform::DisplayObjectPtr& object) {
  if (auto typed = std::dynamic_pointer_cast<T>(object)) return typed;
  if (const auto* container = dynamic_cast<const platform::Container*>(object.get())) {
    for (const auto& child : container->children()) {
      if (auto found = firstOf<T>(child)) return found;
    }
  }
  return nullptr;
}

/** A press and release on the middle of the object's bounds on the stage. */
inline void tapMiddle(platform::Runtime& runtime, const platform::DisplayObject& object) {
  const platform::Rectangle box = object.getBounds(nullptr);
  runtime.pointerDown(box.x + box.width / 2, box.y + box.height / 2);
  runtime.pointerUp(box.x + box.width / 2, box.y + box.height / 2);
}

}  // namespace tavrin::testing
