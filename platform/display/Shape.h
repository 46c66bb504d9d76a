#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/** A vector drawing in the tree. Not a pointer target itself: its hits go to its parent. */
class Shape : public DisplayObject {
 public:
  Shape() : _graphics(this) {}

  Graphics& graphics() { return _graphics; }
  const Graphics& graphics() const { return _graphics; }

  Rectangle contentBounds() const override { return _graphics.bounds(); }
  bool hitsContent(Point local) const override { return _graphics.hitTest(local); }

 private:
  Graphics _graphics;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace platform
