#pragma once

#include <string_view>

#include "app/props/SWFProps.h"

namespace platform {
class ClassSpace;
}

namespace e2e_test {

/** The test props clip "test.e2e.KeyboardProps": a module's props clip that also declares
 *  "keyboardEnabled", set to true, for a module that wants the on-screen keyboard. */
class KeyboardProps : public tavrin::SWFProps {
 public:
  static constexpr const char* CLASS_NAME = "test.e2e.KeyboardProps";

  static void define(platform::ClassSpace& space);

  platform::Value getProp(std::string_view name) const override;
};

}  // namespace e2e_test
