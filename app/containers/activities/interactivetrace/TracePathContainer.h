#pragma once

#include "book/display/components/ControllerWithPH.h"
#include "platform/display/Shape.h"

namespace tavrin {

/** Holds the guide of a traced stroke: its first child, a shape drawn as one stroked path, made
 *  fully transparent (it still takes the pointer). */
class TracePathContainer : public gr::vop::zerva::ControllerWithPH {
 public:
  TracePathContainer() = default;

  void destroy() override;

  /** The guide shape, or null when the first child is no shape. */
  const platform::ShapePtr& shape() const { return _shape; }

 protected:
  /** Takes child 0 as the guide and sets its alpha to 0. */
  void initWithComponents() override;

 private:
  platform::ShapePtr _shape;
};

}  // namespace tavrin
