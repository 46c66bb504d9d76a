/*
 * Builds a module's path by plain joining; no "." or ".." is resolved.
 */
#include "book/interfaces/INavigationButton.h"

namespace gr::vop::zerva {

std::string INavigationButton::relativeModulePath(std::string_view currentModulePath, std::string_view path,
                                                  std::string_view moduleFileName) {
  std::string result;
  auto slash = currentModulePath.rfind('/');
  // From "a/b/c.swf", path "d" and file "m.swf" the result is "a/b/d/m.swf"; from "c.swf" it is
  // "d/m.swf".
  if (slash != std::string_view::npos) {
    result.append(currentModulePath.substr(0, slash));
    result.push_back('/');
  }
  result.append(path);
  result.push_back('/');
  result.append(moduleFileName);
  return result;
}

}  // namespace gr::vop::zerva
