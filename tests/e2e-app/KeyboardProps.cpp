/*
 * Answers one property name itself, with true, and leaves the others to the base props clip, whose
 * values thus stay as they are.
 */
#include "KeyboardProps.h"

#include "book/consts/CommonProps.h"
#include "platform/reflect/ClassSpace.h"

namespace e2e_test {

void KeyboardProps::define(platform::ClassSpace& space) {
  space.define<KeyboardProps>(CLASS_NAME).base("tavrin.props.SWFProps").implements("gr.vop.zerva.interfaces.IProps");
}

platform::Value KeyboardProps::getProp(std::string_view name) const {
  if (name == gr::vop::zerva::CommonProps::KEYBOARD_ENABLED) return true;
  return SWFProps::getProp(name);
}

}  // namespace e2e_test
