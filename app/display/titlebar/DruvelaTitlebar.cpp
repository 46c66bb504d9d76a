/*
 * Creates the mode resolver from a class name in the props while the title bar is being built, so
 * a bad setting fails at once.
 */
#include "app/display/titlebar/DruvelaTitlebar.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/display/screens/DruvelaQuitScreen.h"
#include "book/utils/AppPropsManager.h"
#include "platform/reflect/ClassSpace.h"

namespace tavrin {

DruvelaTitlebar::DruvelaTitlebar() {
  const platform::Value type = gr::vop::zerva::AppPropsManager::getProp(RESOLVER_TYPE_KEY);
  if (!type.isText()) throw std::invalid_argument("props \"TITLEBAR_RESOLVER_TYPE\" names no resolver class");
  auto made = platform::ClassSpace::application()->create(type.asText());
  // The cast gives null for an object of another type, and the check below then throws, so no
  // title bar exists without a resolver.
  _modeResolver = std::dynamic_pointer_cast<gr::vop::zerva::IModeResolver>(made);
  if (!_modeResolver) throw std::invalid_argument("the class \"" + type.asText() + "\" is not a mode resolver");
  _quitScreenClass = DruvelaQuitScreen::CLASS_NAME;
}

}  // namespace tavrin
