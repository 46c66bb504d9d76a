#pragma once

#include <map>
#include <string>
#include <string_view>

#include "book/interfaces/IProps.h"
#include "platform/reflect/Value.h"

namespace tavrin::testing {

/** Props that hold whatever is written to them, for tests that need a props object. */
class PlainProps : public gr::vop::zerva::IProps {
 public:
  platform::Value getProp(std::string_view name) const override {
    auto it = _values.find(std::string(name));
    return it == _values.end() ? platform::Value() : it->second;
  }
  void setProp(std::string_view name, const platform::Value& value) override { _values[std::string(name)] = value; }

 private:
  std::map<std::string, platform::Value> _values;
};

}  // namespace tavrin::testing
