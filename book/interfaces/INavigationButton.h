#pragma once

#include <string>
#include <string_view>

#include "book/interfaces/ILibraryComponent.h"
#include "core/display/behaviours/IAnimatable.h"

namespace gr::vop::zerva {

/** A menu button that leads to a module. */
class INavigationButton : public virtual IAnimatable, public virtual ILibraryComponent {
 public:
  /** Relative (the default): the module file `path` names below the current module's folder, as
   *  relativeModulePath makes it from props "currentSWFPath" and "DEFAULT_SWF_NAME"; otherwise
   *  the path as it is. */
  virtual void setPathToNavigate(const std::string& path, bool isRelative = true) = 0;
  virtual const std::string& pathToNavigate() const = 0;

  /** The folder of currentModulePath (without its last "/" segment), "/", path, "/" and
   *  moduleFileName. A current path without a folder gives path, "/" and moduleFileName. */
  static std::string relativeModulePath(std::string_view currentModulePath, std::string_view path,
                                        std::string_view moduleFileName);
};

}  // namespace gr::vop::zerva
