/*
 * Works out a button's module path from the app props at the moment of the call; buttons store the
 * result, so later changes of the props do not move them.
 */
#include "book/containers/menus/NavigationPath.h"

#include "book/consts/CommonProps.h"
#include "book/interfaces/INavigationButton.h"
#include "book/utils/AppPropsManager.h"

namespace gr::vop::zerva {

std::string NavigationPath::resolve(const std::string& path, bool isRelative) {
  if (!isRelative) return path;
  return INavigationButton::relativeModulePath(AppPropsManager::getText(CommonProps::CURRENT_SWF_PATH), path,
                                               AppPropsManager::getText(CommonProps::DEFAULT_SWF_NAME));
}

}  // namespace gr::vop::zerva
