#pragma once

#include <vector>

#include "book/interfaces/IComponentWithPH.h"
#include "platform/display/DisplayObject.h"

namespace gr::vop::zerva {

/** A placed component that adopts the drawn children of its placeholder. */
class IControllerWithPH : public virtual IComponentWithPH {
 public:
  /** The children in their former child order, the first at the bottom. */
  virtual void addChildren(const std::vector<platform::DisplayObjectPtr>& children) = 0;
};

}  // namespace gr::vop::zerva
