/*
 * Converts the stored stage point on each call into the space of the current target, or of the
 * target while none is current; without a display object it returns stage coordinates.
 */
#include "platform/display/MouseEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

double MouseEvent::localX() const {
  auto* object = dynamic_cast<const DisplayObject*>(currentTarget() ? currentTarget() : target());
  return object ? object->globalToLocal({_stageX, _stageY}).x : _stageX;
}

double MouseEvent::localY() const {
  auto* object = dynamic_cast<const DisplayObject*>(currentTarget() ? currentTarget() : target());
  return object ? object->globalToLocal({_stageX, _stageY}).y : _stageY;
}

}  // namespace platform
