/*
 * Answers each call with a newly allocated ModeClear; the data parameter is unnamed because it is
 * not read.
 */
#include "app/utils/TitlebarModeResolverDemo.h"

#include <string>

#include "app/display/titlebar/modes/ModeClear.h"

namespace tavrin {

std::shared_ptr<gr::vop::zerva::IModeBehaviour> TitlebarModeResolverDemo::resolveModeFromData(const platform::Value&) {
  return std::make_shared<ModeClear>();
}

}  // namespace tavrin
