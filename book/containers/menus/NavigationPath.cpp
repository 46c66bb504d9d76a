#include "book/containers/menus/NavigationPath.h"

#include "book/consts/CommonProps.h"
#include "book/interfaces/INavigationButton.h"
#include "book/utils/AppPropsManager.h"

namespace gr::vop::zerva {

namespace {

std::string textProp(const char* name) {
  platform::Value value = AppPropsManager::getProp(name);
  return value.isText() ? value.asText() : std::string();
}

}  // namespace

std::string NavigationPath::resolve(const std::string& path, bool isRelative) {
  if (!isRelative) return path;
  return INavigationButton::relativeModulePath(textProp(CommonProps::CURRENT_SWF_PATH), path,
                                               textProp(CommonProps::DEFAULT_SWF_NAME));
}

}  // namespace gr::vop::zerva
