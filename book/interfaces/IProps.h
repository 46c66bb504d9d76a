#pragma once

#include <string_view>

#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A props object: values stored under string keys (the application props, a module's props clip). */
class IProps {
 public:
  virtual ~IProps() = default;

  /** The value stored under the key, or null when there is none. */
  virtual platform::Value getProp(std::string_view name) const = 0;
  virtual void setProp(std::string_view name, const platform::Value& value) = 0;
};

}  // namespace gr::vop::zerva
