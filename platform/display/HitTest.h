#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

struct HitResult {
  bool geometry = false;              ///< something in the subtree was hit
  DisplayObject* target = nullptr;    ///< the object that receives the pointer event, if any
};

/** Whether the stage point hits the object's drawing or its subtree's. */
bool geometryHit(const DisplayObject& object, Point stagePoint, bool shapeFlag);
/** The pointer target under the stage point within the object's subtree. */
HitResult findTarget(DisplayObject& object, Point stagePoint);

}  // namespace platform
