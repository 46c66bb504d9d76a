// Hit testing on geometry: fills hit on their fill, strokes on their stroke, masked content only
// inside its mask; alpha 0 still hits, invisible does not.
#include <functional>

#include "platform/display/Container.h"
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

bool insideMask(const DisplayObject& object, Point stagePoint) {
  const auto& mask = object.mask();
  if (!mask) return true;
  return geometryHit(*mask, stagePoint, true);
}

}  // namespace

bool geometryHit(const DisplayObject& object, Point stagePoint, bool shapeFlag) {
  if (!object.visible() && !object.isMask()) return false;
  if (!insideMask(object, stagePoint)) return false;
  Point local = object.globalToLocal(stagePoint);
  if (shapeFlag ? object.hitsContent(local) : object.contentBounds().contains(local.x, local.y)) return true;
  if (auto* container = dynamic_cast<const Container*>(&object)) {
    for (auto it = container->children().rbegin(); it != container->children().rend(); ++it) {
      if ((*it)->isMask()) continue;
      if (geometryHit(**it, stagePoint, shapeFlag)) return true;
    }
  }
  return false;
}

HitResult findTarget(DisplayObject& object, Point stagePoint) {
  if (!object.visible() || object.isMask()) return {};
  if (!insideMask(object, stagePoint)) return {};
  auto* container = dynamic_cast<Container*>(&object);
  if (container) {
    for (int i = container->numChildren() - 1; i >= 0; --i) {
      // Copy: a child must stay alive while we look at it.
      DisplayObjectPtr child = container->getChildAt(i);
      if (child->isMask()) continue;
      HitResult r = findTarget(*child, stagePoint);
      if (!r.geometry) continue;
      if (!container->mouseChildren()) {
        if (container->mouseEnabled()) return {true, container};
        continue;
      }
      if (r.target) return r;
      if (!child->isInteractive() && container->mouseEnabled()) return {true, container};
      // A child that is not a target itself lets the pointer through to what lies beneath it.
    }
  }
  Point local = object.globalToLocal(stagePoint);
  if (object.hitsContent(local)) {
    if (object.isInteractive() && object.mouseEnabled()) return {true, &object};
    return {true, nullptr};
  }
  return {};
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  return geometryHit(*this, {stageX, stageY}, shapeFlag);
}

}  // namespace platform
