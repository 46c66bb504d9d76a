#pragma once

#include <string>

namespace gr::vop::zerva {

/** The module path a menu button leads to. */
class NavigationPath {
 public:
  NavigationPath() = delete;

  /** Relative: the folder of props "currentSWFPath", "/", path, "/" and props "DEFAULT_SWF_NAME",
   *  read now; otherwise path unchanged. */
  static std::string resolve(const std::string& path, bool isRelative = true);
};

}  // namespace gr::vop::zerva
