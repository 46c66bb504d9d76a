#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A small strategy that sets up one display object (its owner) for a mode. */
class IModeBehaviour {
 public:
  virtual ~IModeBehaviour() = default;

  /** Shows the mode on the owner; nothing without an owner. */
  virtual void apply() = 0;
  /** Held weakly: the mode never keeps its owner alive. */
  virtual void setOwner(const std::shared_ptr<platform::DisplayObject>& owner) = 0;
  virtual void setData(const platform::Value& data) = 0;
};

}  // namespace gr::vop::zerva
