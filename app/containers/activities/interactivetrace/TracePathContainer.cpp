/*
 * Keeps a guide's first child as the path from which a stroke builds its spots, hiding it by
 * transparency so that it stays among the children.
 */
#include "app/containers/activities/interactivetrace/TracePathContainer.h"

#include "core/utils/log.h"

namespace tavrin {

void TracePathContainer::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _shape = numChildren() > 0 ? std::dynamic_pointer_cast<platform::Shape>(getChildAt(0)) : nullptr;
  if (!_shape) {
    gr::vop::log("content error: a guide holds no shape as its first child");
    return;
  }
  _shape->setAlpha(0);
}

void TracePathContainer::destroy() {
  _shape.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
