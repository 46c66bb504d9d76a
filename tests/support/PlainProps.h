#pragma once

#include <map>
#include <string>
#include <string_view>

#include "book/interfaces/IProps.h"
#include "platform/reflect/Value.h"

namespace tavrin::testing {

/** Props that hold whatever is written to them, for tests that need a props object; a key never
 *  written reads as null. Tests may also fill `values` directly. */
class PlainProps : public gr::vop::zerva::IProps {
 public:
  platform::Value getProp(std::string_view name) const override {
    auto it = values.find(std::string(name));
    return it == values.end() ? platform::Value() : it->second;
  }
  void setProp(std::string_view name, const platform::Value& value) override { values[std::string(name)] = value; }

  std::map<std::string, platform::Value> values;
};

}  // namespace tavrin::testing
