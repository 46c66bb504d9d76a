#pragma once

#include "book/display/components/PlaceholderSettings.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A drawn placeholder that turns into a component of the library. */
class IPlaceholder {
 public:
  virtual ~IPlaceholder() = default;

  /** params: a record of the component's settings by property name, or null. */
  virtual void setup(const PlaceholderSettings& settings, const platform::Value& params = {}) = 0;
};

}  // namespace gr::vop::zerva
